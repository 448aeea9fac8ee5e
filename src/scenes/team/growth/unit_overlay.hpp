#pragma once

#include "toolkit/icon.hpp"

namespace torva::team {

struct CharaImageOptions {
    bool showStatus = false;   ///< Opens on the status page.
    std::string attentionText; ///< A note at the top of that page.
};

/// A large picture of a character or a booster, with its profile and statuses. A character can be given gifts here.
void showCharaImage(IconKind kind, const Record& unit, const CharaImageOptions& options = {});

} // namespace torva::team
