#pragma once

#include "localserver/frame/answer.hpp"

#include <string_view>

namespace torva::server {

/// The refusal of a text that holds a character no other player may be shown.
inline constexpr std::string_view unshowableText = "使用できない文字が含まれています";

/// One field that a player writes and other players read: a name, a chat line, a comment, a notice, a mail.
struct WrittenField {
    /// In characters, the line feeds among them.
    int longest = 0;
    /// A field of one line takes no line feed.
    int mostLines = 1;
    /// Whether the empty text is refused; a text of blanks alone is refused either way.
    bool required = true;
    /// The refusal of an empty text, or of one that shows nothing.
    std::string_view blank = unshowableText;
    /// The refusal of a text of more characters or lines than the field takes.
    std::string_view tooLong = unshowableText;
};

/// The one check of every text that a player writes for others to read, in both generations. It refuses a text that
/// is not UTF-8; one that holds a control character (but the line feeds of a field of several lines), a mark that
/// turns the direction of the text around it, one that shows nothing or hides itself (zero-width marks, tag
/// characters, line and paragraph separators), or a noncharacter; one that shows nothing at all, being made of
/// spaces, fillers, blank patterns and such marks alone; and one past the field's length or lines.
[[nodiscard]] Refused checkWrittenText(std::string_view text, const WrittenField& field);

} // namespace torva::server
