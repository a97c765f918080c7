/*
 * Walks an exported Esterel module line by line, trims each line, and records a fault tagged with
 * its line number. A fault is recorded when a closing keyword does not match the innermost open
 * block, when a keyword appears outside the block it belongs to, or when a name used in an emit,
 * test, condition or renaming is not declared. A stack of open blocks holds the names each signal
 * block declares. A global set holds the interface signals and the declaration names, and a name
 * counts as declared if the global set or any open block has it. A zone flag tells which section
 * the current line belongs to, and only body lines go through the keyword checks.
 */
#include "strl_structure.h"

#include <cctype>
#include <set>
#include <sstream>

#include "text_scan.h"

namespace gentest {

namespace {

// The name a declaration line introduces: "name", "name: type", "name,",
// ",name" or "f(args): result".
std::string declared_name(std::string line) {
    // Leading commas are stripped after trimming, and the first identifier is taken. So ",
    // start_B" gives start_B, "n: integer" gives n, and "f(integer,integer): boolean, " gives f.
    line = trim(line);
    while (!line.empty() && line[0] == ',') line = trim(line.substr(1));
    auto ids = identifiers(line);
    return ids.empty() ? "" : ids.front();
}

class Checker {
public:
    explicit Checker(const std::string& text) : in_(text) {}

    // At the end of the text, only the innermost block still open is named, and a text without a
    // module line is reported separately.
    std::vector<std::string> run() {
        std::string raw;
        while (std::getline(in_, raw)) {
            ++line_no_;
            line(trim(raw));
        }
        if (!blocks_.empty()) fault("end of text with \"" + blocks_.back().kind + "\" still open");
        if (!seen_module_) fault("no module");
        return faults_;
    }

private:
    // kind is the keyword that opened the block, and close compares it against the closing
    // keyword.
    struct Block {
        std::string kind;
        std::set<std::string> names;  // signals this block declares
        // A bare "when" sets this flag. Case lines are accepted only after it, and an end abort
        // before it is reported.
        bool in_cases = false;        // an abort after its "when", awaiting cases
    };

    // body is the default zone. declarations follows the module line until a blank line or the
    // first line that is not a declaration. interface follows input or output until ";".
    // signal_list and start_list follow a signal line until "in".
    enum class Zone { body, declarations, interface, signal_list, start_list };

    void fault(const std::string& what) {
        faults_.push_back("line " + std::to_string(line_no_) + ": " + what);
    }

    // Every open block is searched, so names from enclosing signal blocks stay visible. Names from
    // a block already closed are no longer found.
    bool declared(const std::string& name) const {
        if (globals_.count(name)) return true;
        for (const Block& b : blocks_)
            if (b.names.count(name)) return true;
        return false;
    }

    // Operator words and tick are skipped, so conditions such as "each tick" or "[s and not x]"
    // check only signal names.
    void uses(const std::string& expr) {
        static const std::set<std::string> words = {"and", "or", "not", "immediate", "tick", "pre"};
        for (const std::string& id : identifiers(expr))
            if (!words.count(id) && !declared(id)) fault("\"" + id + "\" is not declared");
    }

    void open(const std::string& kind) { blocks_.push_back({kind, {}, false}); }

    // On a mismatch the fault is recorded and the stack is left as it was, so one misplaced end
    // may also cause faults on later lines.
    void close(const std::string& kind) {
        if (blocks_.empty() || blocks_.back().kind != kind) {
            fault("\"" + kind + "\" closed while \"" +
                  (blocks_.empty() ? "nothing" : blocks_.back().kind) + "\" is open");
            return;
        }
        blocks_.pop_back();
    }

    // Returns nullptr when no block is open. The signal-list zones use the result unchecked, since
    // they are entered only right after open("signal").
    Block* top() { return blocks_.empty() ? nullptr : &blocks_.back(); }

    // A blank line ends the declarations zone and is ignored in every other zone. Lines starting
    // with "%" are Esterel comments and are skipped in any zone.
    void line(const std::string& l) {
        if (l.empty()) {
            if (zone_ == Zone::declarations) zone_ = Zone::body;
            return;
        }
        if (l[0] == '%') return;
        switch (zone_) {
            case Zone::declarations:
                if (l == "function" || l == "Constant" || starts_with(l, "type ")) {
                    in_declarations_ = true;
                    return;
                }
                if (in_declarations_) {
                    globals_.insert(declared_name(l));
                    return;
                }
                // The first line after the module header that is no declaration falls through to
                // the body checks, so an input line right after the header still opens the
                // interface.
                zone_ = Zone::body;  // a module without declarations
                break;
            case Zone::interface:
                // The interface ends only at a line that is ";" alone. Every other line declares
                // the one name it introduces, so "go," declares go.
                if (l == ";")
                    zone_ = Zone::body;
                else
                    globals_.insert(declared_name(l));
                return;
            case Zone::signal_list:
            case Zone::start_list:
                // Lines are compared after trimming, so both "in " and "         in" end the list.
                if (l == "in") {
                    zone_ = Zone::body;
                    return;
                }
                // The names go into the signal block just opened, so they stop being declared when
                // its end signal pops it.
                top()->names.insert(declared_name(l));
                return;
            case Zone::body: break;
        }
        body(l);
    }

    void body(const std::string& l) {
        if (starts_with(l, "module ")) {
            if (!blocks_.empty()) fault("module inside a block");
            seen_module_ = true;
            open("module");
            zone_ = Zone::declarations;
        } else if (l == "input" || l == "output") {
            zone_ = Zone::interface;
        } else if (l == "signal") {
            open("signal");
            zone_ = Zone::signal_list;
        } else if (starts_with(l, "signal ")) {
            open("signal");
            top()->names.insert(declared_name(l.substr(7)));
            zone_ = Zone::start_list;
        } else if (l == "end signal") {
            close("signal");
        } else if (l == "end module") {
            close("module");
        } else if (l == "loop") {
            open("loop");
        } else if (l == "end loop") {
            close("loop");
        } else if (starts_with(l, "each ")) {
            uses(l.substr(5));
            close("loop");
        } else if (l == "abort" || l == "weak abort" || l == "suspend") {
            open(l);
        } else if (l == "when") {
            if (!top() || (top()->kind != "abort" && top()->kind != "weak abort"))
                fault("\"when\" outside an abort");
            else
                top()->in_cases = true;
        } else if (starts_with(l, "when ")) {
            // The simple form: closes the suspend or abort it ends.
            uses(l.substr(5));
            // The simple "when cond" pops a suspend or abort directly. It is rejected once the
            // block has entered its cases.
            if (!top() || top()->in_cases ||
                (top()->kind != "suspend" && top()->kind != "abort" && top()->kind != "weak abort"))
                fault("\"" + l + "\" ends no block");
            else
                blocks_.pop_back();
        } else if (starts_with(l, "case ")) {
            // The two checks are independent, so one line may give both faults. "case " and " do"
            // take 8 characters: "case go do" has size 10, so substr(5, 2) checks "go".
            if (!top() || !top()->in_cases) fault("\"case\" outside an abort's cases");
            if (l.size() < 8 || l.compare(l.size() - 3, 3, " do") != 0)
                fault("\"case\" without \"do\"");
            else
                uses(l.substr(5, l.size() - 8));
        } else if (l == "end abort" || l == "end weak abort") {
            // Dropping "end " gives "abort" or "weak abort". The block is closed even when its
            // when was missing.
            std::string kind = l.substr(4);
            if (top() && top()->kind == kind && !top()->in_cases)
                fault("\"" + l + "\" without \"when\"");
            close(kind);
        } else if (starts_with(l, "present ")) {
            // "present " and " then" take 13 characters: "present start_A then" has size 20, so
            // substr(8, 7) checks "start_A". The block opens even when then is missing.
            if (l.size() < 13 || l.compare(l.size() - 5, 5, " then") != 0)
                fault("\"present\" without \"then\"");
            else
                uses(l.substr(8, l.size() - 13));
            open("present");
        } else if (l == "else") {
            if (!top() || top()->kind != "present") fault("\"else\" outside a present");
        } else if (l == "end present") {
            close("present");
        } else if (l == "[") {
            open("[");
        } else if (l == "]") {
            close("[");
        } else if (l == "||") {
            // A statement operator: anywhere inside the module body.
            if (!top() || top()->kind == "module") fault("\"||\" outside a statement block");
        } else if (starts_with(l, "emit ")) {
            std::string e = l.substr(5);
            // The trailing ";" of a sequence is dropped, so "emit o;" checks o.
            if (!e.empty() && e.back() == ';') e.pop_back();
            uses(e);
        } else if (starts_with(l, "run ")) {
            // In "[signal new/old]", only the name before "/" is checked against the enclosing
            // scopes.
            auto sig = l.find("[signal ");
            if (sig != std::string::npos) {
                // "[signal new/old]": the new name lives in this scope.
                std::string renaming = l.substr(sig + 8);
                uses(renaming.substr(0, renaming.find('/')));
            }
        } else if (l != "halt" && l != "pause" && l != ";" && l != "nothing") {
            fault("unexpected \"" + l + "\"");
        }
    }

    std::istringstream in_;
    // The counter is raised before each line is handled, so fault numbers start at 1.
    int line_no_ = 0;
    Zone zone_ = Zone::body;
    bool seen_module_ = false;
    bool in_declarations_ = false;
    std::vector<Block> blocks_;
    std::set<std::string> globals_;
    std::vector<std::string> faults_;
};

}  // namespace

// A fresh checker is built for each call, so no state carries over between texts.
std::vector<std::string> strl_structure_faults(const std::string& module_text) {
    return Checker(module_text).run();
}

}  // namespace gentest
