#include "check_command.h"

#include "determinism_check.h"
#include "message_sink.h"

namespace velmor {

void determinism_command(const vlm_tpen_fichier& chart, const editor_user& user) {
    String report;
    const determinism_outcome outcome = check_determinism(chart, report);
    if (outcome.stop != determinism::check_stop::none)
        user.message("", determinism::too_large, determinism::too_large_reason(outcome.stop));
    else if (outcome.result)
        show_user_message(determinism::no_error);
    else
        user.show_report(report);
}

}  // namespace velmor
