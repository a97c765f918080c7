/*
 * Cuts each line, or each word when wrapped, of a label to the shown limit counted in UTF-8
 * characters, then hands text holding "@" to the symbol or literal helpers; both gates give
 * nothing when the text is unchanged.
 */
#include "label_text.h"

#include "forms_text.h"
#include "symbol_text.h"
#include "utf8_step.h"

namespace {

constexpr size_t limit = velmor::shown_line_characters;

// The bytes of the piece's first `limit` characters.
size_t cut_end(std::string_view piece) {
    // A piece of no more bytes than the limit has no more characters either.
    if (piece.size() <= limit) return piece.size();
    size_t end = 0;
    // A piece of `limit` two-byte characters passes the size check above, but the loop ends at its
    // end after `limit` steps, so it returns its whole size and is not cut.
    for (size_t n = 0; n < limit && end < piece.size(); ++n) end = velmor::utf8_next(piece, end);
    return end;
}

}  // namespace

namespace velmor {

std::optional<String> cut_label(std::string_view text, bool wrapped) {
    const auto ends_piece = [wrapped](char c) { return c == '\n' || (wrapped && c == ' '); };
    // The text is copied only from its first cut on.
    String cut;
    bool was_cut = false;
    size_t start = 0;
    // `at` runs one past the end so that the last piece, which no separator closes, is measured
    // too.
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !ends_piece(text[at])) continue;
        const std::string_view piece = text.substr(start, at - start);
        const size_t end = cut_end(piece);
        // At the first piece that is too long, all text before it, separators included, is copied
        // whole: for "ab\n" and a long line, "ab\n" goes in before the cut line.
        if (end < piece.size() && !was_cut) {
            was_cut = true;
            cut.assign(text.substr(0, start));
        }
        if (was_cut) {
            cut += piece.substr(0, end);
            if (at < text.size()) cut += text[at];
        }
        start = at + 1;
    }
    if (!was_cut) return std::nullopt;
    return cut;
}

std::optional<String> gated_label(std::string_view text, bool wrapped) {
    const std::optional<String> cut = cut_label(text, wrapped);
    const std::string_view kept = cut ? std::string_view(*cut) : text;
    // Without "@" no symbol can be read, so the cut text, or nothing, goes as it is.
    if (kept.find('@') == std::string_view::npos) return cut;
    String safe = symbol_safe_text(kept);
    // Nothing when neither cutting nor the symbol pass changed the text.
    if (!cut && safe == text) return std::nullopt;
    return safe;
}

std::optional<String> written_label(std::string_view text, bool wrapped) {
    const std::optional<String> cut = cut_label(text, wrapped);
    const std::string_view kept = cut ? std::string_view(*cut) : text;
    if (kept.find('@') == std::string_view::npos) return cut;
    return literal_label(String(kept));
}

}  // namespace velmor
