#pragma once

#include "base/record.hpp"

#include <array>

namespace torva {

/// One beat of a story. What it leaves out stays as the rows before have set it.
struct StoryRow {
    static constexpr std::size_t places = 3;

    std::optional<std::string> background; ///< Empty for black.
    std::optional<std::string> music;      ///< Empty for silence.
    std::string sound;
    /// Who stands left, in the centre and right; 0 clears the place.
    std::array<std::optional<int>, places> cast;
    int speaker = 0;
    std::string name;
    std::string text; ///< A row without one does not wait for a tap.
    bool shakes = false;
};

/// The rows in the player's language, with the player's name in place of "{name}". Empty when nothing would be said.
[[nodiscard]] std::vector<StoryRow> readStoryScript(const Record& script);

} // namespace torva
