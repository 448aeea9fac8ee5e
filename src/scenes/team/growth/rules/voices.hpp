#pragma once

#include <string>
#include <vector>

namespace torva::team {

struct VoiceLine {
    std::string file;
    std::string label;
    bool locked = false;
};

/// The lines that a profile lists, from the names in the character's voice folder, such as "101_Home1.mp3".
[[nodiscard]] std::vector<VoiceLine> voiceLines(const std::vector<std::string>& files, int affectionLevel);

} // namespace torva::team
