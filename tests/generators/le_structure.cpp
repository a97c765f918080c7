/*
 * Checks a Light Esterel program line by line, in the layout the generator writes.
 * le_structure_faults splits the text into lines, and a Checker walks them with one cursor, at: an
 * optional data section first, then modules. Each module is made of interface blocks followed by
 * either a run body or an automaton with states and transitions. Data names, module names and run
 * targets live in the Checker across modules, and run targets are matched against the defined
 * modules only after the whole text. Faults are collected as messages and the walk goes on after
 * each.
 */
#include "le_structure.h"

#include <cctype>
#include <set>
#include <sstream>

#include "text_scan.h"

namespace gentest {

namespace {

using Names = std::set<std::string>;

// Words a condition may hold without any declaration; every other identifier in brackets must be
// one its module can test.
const Names condition_words = {"and", "or",  "not", "xor",  "xnor", "AND",
                               "OR",  "NOT", "XOR", "XNOR", "tick", "value"};

struct Checker {
    std::vector<std::string> lines;
    // Index of the current line. Each parsing method starts with at on its opening line and, when
    // the construct closes, leaves it just past the last line.
    size_t at = 0;
    std::vector<std::string> faults;
    Names data_names;  // functions and constants
    // Modules defined so far, to catch duplicates, and the names after "run ", which are checked
    // against them at the end.
    Names modules, run_targets;

    void fault(size_t line, const std::string& what) {
        faults.push_back("line " + std::to_string(line + 1) + ": " + what);
    }
    bool more() const { return at < lines.size(); }

    // Collects the second identifier of each indented line under "Method:" or "Constant:", so "
    // boolean f(integer);" gives f. Names under "Type: " are not collected, and a stray unindented
    // line is reported and skipped.
    void data_section() {
        const size_t open = at++;
        std::string block;
        for (; more(); ++at) {
            const std::string& l = lines[at];
            if (l == "end data") {
                ++at;
                return;
            }
            if (l == "Method:" || l == "Constant:" || starts_with(l, "Type: ")) {
                block = l;
                continue;
            }
            if (!starts_with(l, "  ")) {
                fault(at, "\"" + l + "\" in the data section");
                continue;
            }
            const std::vector<std::string> ids = identifiers(l);
            // "  result name(args)" and "  type name:=value": the second word.
            if ((block == "Method:" || block == "Constant:") && ids.size() >= 2)
                data_names.insert(ids[1]);
        }
        // Reached only when the text ends before "end data"; the fault points at the "data:" line.
        fault(open, "\"data:\" without \"end data\"");
    }

    // A line that opens a block of its own.
    static bool heading(const std::string& l) {
        return l == "Input:" || l == "Output:" || l == "Local: " || l == "Pre: " || l == "Run:" ||
               l == "automaton" || l == "end" || starts_with(l, "run ") ||
               starts_with(l, "module ");
    }

    // Members of an interface block up to the line that ends with ";".
    void interface_block(Names& declared) {
        // Leaves at just past the member that ends in ";". Meeting a heading first stops the loop
        // at that heading and reports the block as unclosed.
        const size_t open = at++;
        for (; more(); ++at) {
            if (heading(lines[at])) break;
            std::string member = trim(lines[at]);
            // Whether the member closes the block is decided before the mark is cut: "l;" is
            // member l and closes the block, while a lone ";" declares nothing and closes it.
            const bool last = !member.empty() && member.back() == ';';
            if (!member.empty() && (member.back() == ';' || member.back() == ','))
                member.pop_back();
            member = trim(member);
            if (!member.empty()) {
                // "name", "name: type", or for a pre "P : S $ 0".
                const std::vector<std::string> ids = identifiers(member);
                if (ids.empty())
                    fault(at, "\"" + lines[at] + "\" declares nothing");
                else
                    declared.insert(ids[0]);
            }
            if (last) {
                ++at;
                return;
            }
        }
        fault(open, "\"" + lines[open] + "\" block without \";\"");
    }

    void module() {
        const size_t open = at;
        const std::string head = lines[at++];
        // The name lies between "module " and the closing " : ", so "module ctl : " gives "ctl".
        const std::string name = trim(head.substr(7, head.size() - 7 - 2));
        if (head.size() < 10 || head.compare(head.size() - 3, 3, " : ") != 0 || name.empty())
            fault(open, "\"" + head + "\" is no module heading");
        if (!modules.insert(name).second) fault(open, "module \"" + name + "\" defined twice");
        Names inputs, outputs, locals, pres, runs;
        for (; more(); ++at) {
            const std::string& l = lines[at];
            if (l.empty()) continue;
            if (l == "Input:") {
                // The comma runs --at after the block, undoing the loop's ++at so the next pass
                // sees the line the block stopped on.
                interface_block(inputs), --at;
            } else if (l == "Output:") {
                interface_block(outputs), --at;
            } else if (l == "Local: ") {
                interface_block(locals), --at;
            } else if (l == "Pre: ") {
                interface_block(pres), --at;
            } else if (l == "Run:") {
                interface_block(runs), --at;
            } else {
                // The first line that is no interface heading ends the interface; blank lines
                // between blocks are skipped.
                break;
            }
        }
        if (!more()) {
            fault(open, "module \"" + name + "\" without body");
            return;
        }
        if (starts_with(lines[at], "run ")) {
            run_body(open, name);
        } else if (lines[at] == "automaton") {
            // Conditions may test inputs, locals, pres and data names; actions may emit only
            // outputs and locals.
            Names tested = inputs;
            tested.insert(locals.begin(), locals.end());
            tested.insert(pres.begin(), pres.end());
            tested.insert(data_names.begin(), data_names.end());
            Names emitted = outputs;
            emitted.insert(locals.begin(), locals.end());
            automaton(open, name, tested, emitted);
        } else {
            fault(at, "\"" + lines[at] + "\" where a module body begins");
            ++at;
        }
    }

    // "run M_run0", "||", "run M_run1", ..., "end".
    void run_body(size_t open, const std::string& name) {
        // Lines alternate: with expect_run set only "run X" fits, otherwise only "||". Two runs in
        // a row report the second, where "||" belongs, and leave the expectation unchanged.
        bool expect_run = true;
        for (; more(); ++at) {
            const std::string& l = lines[at];
            if (l == "end") {
                if (expect_run) fault(at, "\"||\" or nothing before \"end\" of a run");
                ++at;
                return;
            }
            if (starts_with(l, "run ") == expect_run && (expect_run || l == "||")) {
                if (expect_run) run_targets.insert(trim(l.substr(4)));
                expect_run = !expect_run;
            } else {
                fault(at, "\"" + l + "\" where " + (expect_run ? "a run" : "\"||\"") + " belongs");
            }
        }
        fault(open, "module \"" + name + "\" without \"end\"");
    }

    void automaton(size_t open, const std::string& name, const Names& tested,
                   const Names& emitted) {
        ++at;  // "automaton"
        Names states;
        // State lines follow "automaton" without a gap. The name is the first identifier after
        // "state: ", and the actions sit between " / " and " geometry: ", as in "state: D / o
        // geometry: ...".
        for (; more() && starts_with(lines[at], "state: "); ++at) {
            const std::string& l = lines[at];
            const std::vector<std::string> ids = identifiers(l.substr(7));
            if (ids.empty()) {
                fault(at, "a state without name");
                continue;
            }
            states.insert(ids[0]);
            const size_t slash = l.find(" / "), geometry = l.find(" geometry: ");
            if (slash != std::string::npos && slash < geometry)
                actions(l.substr(slash + 3, geometry - slash - 3), emitted);
        }
        while (more() && lines[at].empty()) ++at;
        // Blank lines between the states and "transition:" are allowed; any other line there ends
        // the automaton with a fault.
        if (!more() || lines[at] != "transition:") {
            fault(at, "automaton of \"" + name + "\" without \"transition:\"");
            return;
        }
        for (++at; more(); ++at) {
            // Lines are trimmed, so the trailing space of file-form lines is accepted.
            const std::string l = trim(lines[at]);
            if (l == "end") {
                ++at;
                return;
            }
            transition(l, states, tested, emitted);
        }
        fault(open, "module \"" + name + "\" without \"end\"");
    }

    // Items are split at every comma, and an item is checked only when its trimmed text begins
    // with its first identifier. Faults name the current line, at.
    void actions(const std::string& list, const Names& emitted) {
        std::istringstream items(list);
        for (std::string item; std::getline(items, item, ',');) {
            // An argument list may hold commas: only an item that starts
            // with a name emits it.
            const std::vector<std::string> ids = identifiers(item);
            const std::string t = trim(item);
            if (ids.empty() || t.compare(0, ids[0].size(), ids[0]) != 0) continue;
            if (!emitted.count(ids[0]))
                fault(at, "\"" + ids[0] + "\" is emitted but is no output or local");
        }
    }

    void transition(const std::string& l, const Names& states, const Names& tested,
                    const Names& emitted) {
        // The condition lies between the first " [" and the first "] ", so in "A  [go] / o weak->
        // B" these give "go".
        const size_t open_c = l.find(" ["), close_c = l.find("] ");
        if (open_c == std::string::npos || close_c == std::string::npos || close_c < open_c) {
            fault(at, "transition without condition brackets");
            return;
        }
        // "initial->", "final-> A", or the source then a priority word.
        const std::string head =
            starts_with(l, "final-> ") ? l.substr(8, open_c - 8) : l.substr(0, open_c);
        const std::vector<std::string> head_ids = identifiers(head);
        const std::string source = head_ids.empty() ? "" : head_ids[0];
        if (!starts_with(l, "initial->") && !states.count(source)) {
            fault(at, "transition from \"" + source + "\", no state of its module");
        }
        for (const std::string& id : identifiers(l.substr(open_c + 2, close_c - open_c - 2)))
            if (!condition_words.count(id) && !tested.count(id))
                fault(at, "\"" + id + "\" is tested but is no input, local or pre");
        const size_t geometry = l.find(" geometry: ");
        // rest is the text between "] " and " geometry: ". In "/ o weak-> B" the part before "-> "
        // is "/ o weak"; the last word, "weak", is dropped as the kind, and "o" is checked as an
        // action.
        std::string rest = l.substr(close_c + 2, geometry - close_c - 2);
        const size_t arrow = rest.find("-> ");
        std::string before_arrow = arrow == std::string::npos ? rest : rest.substr(0, arrow);
        if (starts_with(trim(before_arrow), "/ ")) {
            std::string list = trim(before_arrow).substr(2);
            // The arrow's kind word follows the actions.
            const size_t kind = list.rfind(' ');
            if (kind != std::string::npos) list = list.substr(0, kind);
            actions(list, emitted);
        }
        // A final transition has no "-> " after its condition, so no target is checked.
        if (arrow != std::string::npos) {
            const std::string target = trim(rest.substr(arrow + 3));
            if (!states.count(target))
                fault(at, "transition into \"" + target + "\", no state of its module");
        }
    }

    void program() {
        while (more() && lines[at].empty()) ++at;
        // A data section is recognised only as the first non-blank line.
        if (more() && lines[at] == "data:") data_section();
        for (; more();) {
            if (lines[at].empty()) {
                ++at;
                continue;
            }
            if (starts_with(lines[at], "module ")) {
                module();
            } else {
                fault(at, "\"" + lines[at] + "\" outside a module");
                ++at;
            }
        }
        // Checked after the whole text, so a run may name a module defined further down.
        for (const std::string& r : run_targets)
            if (!modules.count(r)) faults.push_back("run of \"" + r + "\", which is not defined");
    }
};

}  // namespace

std::vector<std::string> le_structure_faults(const std::string& program_text) {
    Checker c;
    std::istringstream in(program_text);
    // std::getline drops each newline, so a text ending in a newline yields no empty last line.
    for (std::string line; std::getline(in, line);) c.lines.push_back(line);
    c.program();
    return c.faults;
}

}  // namespace gentest
