// Real tools as oracles: write a reference model from a truth table, then
// let abc, ghdl or the C compiler read what the package printed.
// Every process is started with a time limit.
#pragma once

#include <string>
#include <vector>

#include "scratch_dir.h"
#include "truth_table.h"

namespace oracle {

// A BLIF model with one .names block listing the minterms of the table,
// bit k of an assignment giving the input names[k].
std::string minterm_blif(std::vector<std::string> const& names, truth::Table const& table,
                         std::string const& out);

// Result of asking a tool: ok, and what it said (for failure messages).
struct Verdict {
    bool ok = false;
    std::string log;
};

// abc's combinational equivalence check of two files it can read
// (BLIF or PLA, by extension).
Verdict abc_equivalent(std::string const& dir, std::string const& a, std::string const& b);

// ghdl analyses, elaborates and runs the entity `top` of file `vhd` in dir;
// ok when the run ends with status 0 and printed `done_mark`.
Verdict ghdl_run(std::string const& dir, std::string const& vhd, std::string const& top,
                 std::string const& done_mark);

// cc compiles `c_file` in dir and runs it; ok with status 0. The program's
// standard output is returned in log.
Verdict cc_run(std::string const& dir, std::string const& c_file);

}  // namespace oracle
