// The decision-diagram package: handles, nodes, the manager and its
// operations. Include this header to use the package.
#pragma once

#include "bdd_diagnostics.h"
#include "bdd_handle.h"
#include "bdd_node.h"
#include "bdd_unique_table.h"
#include "bddpp_manager.h"
#include "bdd_copy.h"
#include "bdd_tdd.h"
#include "parse_exp_bdd.h"
