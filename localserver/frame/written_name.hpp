#pragma once

#include "localserver/frame/written_text.hpp"

#include <array>
#include <string>
#include <string_view>

namespace torva::server {

/// The checks of a name beyond those of every text, for `checkWrittenText` to run on a name that has passed them,
/// composed: a name is refused when its letters mix scripts so as to pass for a name of one script, when it passes
/// for a name kept for the game's own voice or holds one as a word of its own, or when it would draw wider than its
/// field.
[[nodiscard]] Refused checkName(std::string_view name, const WrittenField& field);

/// What a name comes to once width and letters that look alike are set aside: its skeletons as written, with case
/// folded and in capitals. Two names pass for each other when any of these meet, so that a field of names that
/// others hold refuses a name that passes for one taken.
struct NameKey {
    std::array<std::string, 3> skeletons;

    [[nodiscard]] bool passesFor(const NameKey& other) const;
};

[[nodiscard]] NameKey nameKey(std::string_view name);

} // namespace torva::server
