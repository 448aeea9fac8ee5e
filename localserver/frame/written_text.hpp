#pragma once

#include "localserver/frame/answer.hpp"

#include <string>
#include <string_view>

namespace torva::server {

/// The refusal of a text that holds a character no other player may be shown.
inline constexpr std::string_view unshowableText = "使用できない文字が含まれています";
/// The refusal of a name that passes for another's, or for the game's own voice.
inline constexpr std::string_view misleadingName = "その名前は使用できません";

/// One field that a player writes and other players read: a name, a chat line, a comment, a notice, a mail.
struct WrittenField {
    /// In characters, the line feeds among them.
    int longest = 0;
    /// A field of one line takes no line feed.
    int mostLines = 1;
    /// Whether the empty text is refused; a text of blanks alone is refused either way.
    bool required = true;
    /// A name stands for the one who bears it: it may not pass for another name nor for the game's own voice, and it
    /// keeps within the width of `longest` full-width characters.
    bool isName = false;
    /// The refusal of an empty text, or of one that shows nothing.
    std::string_view blank = unshowableText;
    /// The refusal of a text of more characters or lines than the field takes, or of a name wider than its field.
    std::string_view tooLong = unshowableText;
};

/// The one check of every text that a player writes for others to read, in both generations. It drops soft
/// hyphens, puts the text into the form in which it is kept (composed, NFC) and then judges it by Unicode's own
/// classes. It refuses a text that is not UTF-8; one that holds a control character (but the line feeds of a field
/// of several lines), a surrogate, a private-use or unassigned character, a line or paragraph separator, or the
/// replacement mark into which the door mends broken bytes; a format character (marks of direction, zero-width
/// spaces, tags and the like) but a joiner where it shapes what stands about it (inside an emoji of several, after
/// a virama, between letters that would join) and the tags of a flag of a region's part that Unicode recommends; a
/// variation selector but after a character with which Unicode names a sequence of it; one that piles more than four
/// nonspacing or enclosing marks on a character; one with a character as a reader sees it that holds more than real
/// text puts into one (more than ten code points, one of them more than four times, a skin tone where no emoji takes
/// it), so that a text holds at most 40 bytes a character; one that shows nothing at all, being made of blanks alone;
/// and one past the field's length, counted
/// in characters as a reader sees them (grapheme clusters), or lines. A name is refused too when its letters mix
/// scripts so as to pass for a name of one script, when it passes for a name kept for the game's own voice or holds
/// one as a word of its own, or when it would draw wider than its field.
[[nodiscard]] Refused checkWrittenText(std::string& text, const WrittenField& field);

} // namespace torva::server
