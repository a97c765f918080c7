/*
 * Keeps one process-wide sink, made on first use with the standard-error default;
 * show_user_message calls it, and set_message_sink swaps it, turning an empty sink into that
 * default.
 */
#include "message_sink.h"

#include <iostream>
#include <utility>

namespace velmor {

namespace {
MessageSink& current_sink() {
    static MessageSink sink = stderr_message_sink;
    return sink;
}
}  // namespace

void stderr_message_sink(const std::string& text) { std::cerr << text << std::endl; }

void show_user_message(const std::string& text) { current_sink()(text); }

MessageSink set_message_sink(MessageSink sink) {
    if (!sink) sink = stderr_message_sink;
    return std::exchange(current_sink(), std::move(sink));
}

}  // namespace velmor
