// The replaceable user-message sink.
#include "message_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// With no sink installed, the text goes to standard error followed by a line end.
TEST(MessageSink, DefaultWritesTheTextAndALineEndOnStderr) {
    testing::internal::CaptureStderr();
    velmor::show_user_message("Attention: pas de transition initiale");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Attention: pas de transition initiale\n");
}

// set_message_sink returns the sink it replaces, so passing that value back restores the earlier
// state. The lambda holds a reference to seen, so it must be replaced before seen goes out of
// scope.
TEST(MessageSink, InstalledSinkReceivesMessagesUntilRestored) {
    std::vector<std::string> seen;
    velmor::MessageSink previous =
        velmor::set_message_sink([&seen](const std::string& t) { seen.push_back(t); });
    velmor::show_user_message("one");
    velmor::show_user_message("two");
    velmor::set_message_sink(previous);
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));

    // An empty sink brings back the standard-error default.
    velmor::set_message_sink(nullptr);
    // After the nullptr reset, "three" reaches standard error and seen stays at two entries, which
    // shows the lambda no longer receives messages.
    testing::internal::CaptureStderr();
    velmor::show_user_message("three");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "three\n");
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
