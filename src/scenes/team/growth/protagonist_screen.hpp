#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

namespace torva::team {

inline constexpr const char* headingFont = "HGSoeiKakugothicUB-01";

struct ProtagonistScreen {
    int teamNumber = 0; ///< Sent in the screen's requests.
    Record protagonist; ///< Stands in when the reply brings none.
    Group mainGroup;
    Group bgGroup;
    Node hideGroup; ///< Hidden while the screen stands.
    /// Of the back button. It is to remove both groups and the piled head bar.
    Action backFunc;
};

/// Fetches the protagonist and then builds its screen, in place of whatever the groups hold: level, gender, class and
/// the character sheet.
void playerCharaSetting(const ProtagonistScreen& screen);

} // namespace torva::team
