/*
 * Runs the determinism check with the user's poll, then shows exactly one outcome: the stopped
 * box, the too-large box with its reason, the no-error box, or the report.
 */
#include "check_command.h"

#include <functional>

#include "determinism_check.h"
#include "message_sink.h"

namespace velmor {

void determinism_command(const vlm_tpen_fichier& chart, const editor_user& user) {
    String report;
    determinism_outcome outcome{};
    {
        // What the user sees of the check goes once it has ended.
        const std::function<bool()> poll = user.watch_check ? user.watch_check() : nullptr;
        outcome = check_determinism(chart, report, poll);
    }
    // A stop by the user is tested first; any other stop reason counts as too large, and only a
    // check that ran to its end looks at result.
    if (outcome.stop == determinism::check_stop::stopped)
        user.message("", determinism::stopped, "");
    else if (outcome.stop != determinism::check_stop::none)
        user.message("", determinism::too_large, determinism::too_large_reason(outcome.stop));
    else if (outcome.result)
        show_user_message(determinism::no_error);
    else
        user.show_report(report);
}

}  // namespace velmor
