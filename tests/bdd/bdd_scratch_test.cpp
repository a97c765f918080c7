// A handle kept past its scratch scope, in the address sanitizer's build:
// its use ends the process at once, with the stack of the use, whether its
// node's storage is still free or already holds a node made since.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "bdd_scratch.h"
#include "bddpp_manager.h"
#include "sanitized.h"

namespace {

enum class Use { copy, compare, drop };

// Keeps a and b made in a scope, makes a and b again after it (in the same
// storage when the sanitizer hands freed storage out again at once), then
// uses the kept handle; a dropped one is used by its end.
void use_after_scope(Use use) {
    bddpp_manager m;
    bdd const a = m.New_var_last("a"), b = m.New_var_last("b");
    bdd kept;
    {
        bdd_scratch scope(m);
        kept = m.Bdd_and(a, b);
    }
    bdd const again = m.Bdd_and(a, b);
    if (use == Use::copy) bdd const copy = kept;
    if (use == Use::compare) {
        EXPECT_FALSE(kept == again);
    }
}

// ASAN_OPTIONS for the death tests' children, which are this program run
// again: with nothing held back, freed storage goes to the next allocation
// of its size.
class ChildAsanOptions {
public:
    explicit ChildAsanOptions(std::string const& options) {
        char const* old = std::getenv("ASAN_OPTIONS");
        if (old) kept = old;
        setenv("ASAN_OPTIONS", (kept ? *kept + ":" : std::string()).append(options).c_str(), 1);
    }
    ~ChildAsanOptions() {
        if (kept)
            setenv("ASAN_OPTIONS", kept->c_str(), 1);
        else
            unsetenv("ASAN_OPTIONS");
    }

private:
    std::optional<std::string> kept;
};

TEST(ScratchScopeDeathTest, AHandleUsedAfterItsScopeEndsTheProcessAtTheUse) {
    if (!sanitized) GTEST_SKIP() << "only the address sanitizer's build checks the handles";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Storage {
        char const* what;
        char const* options;
        char const* report;
    } const storages[] = {
        {"its node's storage still free", "", "AddressSanitizer: heap-use-after-free"},
        {"its node's storage given to the node made again",
         "quarantine_size_mb=0:thread_local_quarantine_size_kb=0",
         "a handle used after the end of the scratch scope that freed its node"},
    };
    // The frame of the use, under the sanitizer's frames or the check's.
    struct Kind {
        char const* name;
        Use use;
        char const* frame;
    } const uses[] = {
        {"copied", Use::copy, "bdd::bdd\\(bdd const&\\)"},
        {"compared", Use::compare, "operator==\\(bdd const&, bdd const&\\)"},
        {"dropped", Use::drop, "bdd::~bdd\\(\\)"},
    };
    for (Storage const& storage : storages) {
        ChildAsanOptions options(storage.options);
        for (Kind const& kind : uses) {
            SCOPED_TRACE(std::string(kind.name) + ", " + storage.what);
            EXPECT_DEATH(use_after_scope(kind.use),
                         std::string(storage.report) + ".*" + kind.frame +
                             ".*use_after_scope.*bdd_scratch_test\\.cpp:");
        }
    }
}

}  // namespace
