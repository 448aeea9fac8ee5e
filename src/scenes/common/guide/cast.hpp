#pragma once

#include "base/record.hpp"
#include "toolkit/image.hpp"

/// The people who speak in guides and stories. They are named by their character numbers.
namespace torva {

/// Of a record that holds a text for each language, `{"jp": ..., "tw": ...}`; a plain text is itself.
[[nodiscard]] std::string inPlayerLanguage(const Record& text);
/// The same with the player's name in place of "{name}".
[[nodiscard]] std::string spokenText(const Record& text);

/// The short name that a speech box shows.
[[nodiscard]] std::string speakerName(int charaNo);
/// From the thighs up, as high as the screen.
Image newSpeakerPicture(Group parent, int charaNo);
/// The plate that names the speaker, with its left end on the group's origin; empty for an empty name.
Group newSpeakerPlate(Group parent, std::string_view name);

} // namespace torva
