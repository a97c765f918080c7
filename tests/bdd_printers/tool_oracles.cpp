/*
 * Writes reference models and judges printed output by running external tools, each process under
 * the 60-second limit passed to run_process. Every check folds the exit status and the output
 * streams into a Verdict, so a failed expectation can print what the tool said.
 */
#include "tool_oracles.h"

#include <unistd.h>

#include "run_process.h"

namespace oracle {

namespace {
constexpr int kToolTimeout = 60;

std::string abc_path() {
    // The first executable candidate is used; when none is executable, the first path is used
    // anyway.
    for (char const* p : {"/usr/bin/berkeley-abc", "/usr/bin/abc", "/usr/local/bin/abc"})
        if (access(p, X_OK) == 0) return p;
    return "/usr/bin/berkeley-abc";
}

Verdict from(ProcessResult const& r, bool ok) {
    return {ok, "status " + std::to_string(r.status) + "\n" + r.out + r.err};
}
}  // namespace

std::string minterm_blif(std::vector<std::string> const& names, truth::Table const& table,
                         std::string const& out) {
    std::string s = ".model reference\n.inputs";
    for (auto const& n : names) s += " " + n;
    s += "\n.outputs " + out + "\n";
    if (table.none())
        return s + ".names " + out + "\n.end\n";  // abc wants no inputs on a constant 0
    s += ".names";
    for (auto const& n : names) s += " " + n;
    s += " " + out + "\n";
    for (unsigned i = 0; i < truth::assignments(static_cast<int>(names.size())); ++i) {
        if (!table[i]) continue;
        // Column k is bit k of i: with three names, i = 5 writes the row 101.
        for (size_t k = 0; k < names.size(); ++k) s += ((i >> k) & 1) ? '1' : '0';
        s += " 1\n";
    }
    return s + ".end\n";
}

Verdict abc_equivalent(std::string const& dir, std::string const& a, std::string const& b) {
    ProcessResult r = run_process({abc_path(), "-c", "cec " + a + " " + b}, dir, {}, kToolTimeout);
    // Status 0 alone is not taken as a pass; abc's output must also contain the equivalence
    // message.
    bool ok = r.status == 0 && r.out.find("Networks are equivalent") != std::string::npos;
    return from(r, ok);
}

Verdict ghdl_run(std::string const& dir, std::string const& vhd, std::string const& top,
                 std::string const& done_mark) {
    // Analysis comes first, then elaboration; the first step that fails ends the check with that
    // step's own output.
    for (std::vector<std::string> step : {std::vector<std::string>{"/usr/bin/ghdl", "-a", vhd},
                                          std::vector<std::string>{"/usr/bin/ghdl", "-e", top}}) {
        ProcessResult r = run_process(step, dir, {}, kToolTimeout);
        if (r.status != 0) return from(r, false);
    }
    ProcessResult r = run_process({"/usr/bin/ghdl", "-r", top}, dir, {}, kToolTimeout);
    // The done mark may appear on either stream.
    return from(r, r.status == 0 && (r.out + r.err).find(done_mark) != std::string::npos);
}

Verdict cc_run(std::string const& dir, std::string const& c_file) {
    ProcessResult c =
        run_process({"/usr/bin/cc", "-w", "-o", "prog", c_file}, dir, {}, kToolTimeout);
    if (c.status != 0) return from(c, false);
    ProcessResult r = run_process({dir + "/prog"}, dir, {}, kToolTimeout);
    Verdict v = from(r, r.status == 0);
    // On success the log holds only the program's standard output, which callers can compare; on
    // failure it carries the status and both streams.
    v.log = r.out;
    if (!v.ok) v.log = "status " + std::to_string(r.status) + "\n" + r.out + r.err;
    return v;
}

}  // namespace oracle
