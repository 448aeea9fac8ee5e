#pragma once

#include "base/record.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/image.hpp"
#include "toolkit/text.hpp"

namespace torva {

/// The head bar's live widgets. Each `show` draws from `USER_DATA`, and skips what the bar lacks or has lost.
struct PlayerDisplay {
    Text name;
    Text level;
    Text coin;
    Text money;
    Group playerIconGroup;
    WipeGauge exp;
    WipeGauge stamina;
    Text staminaText;

    void showName() const;
    void showIcon() const;
    void showPurse() const;
    /// All but the icon.
    void showFigures() const;
};

/// Those of the head bar in front; after a rename, `playerData().showName()`.
[[nodiscard]] PlayerDisplay& playerData();

/// The icon that a player has chosen, by the `icon` and `icon_type` of a user record; a square of that size.
Image newCommanderIcon(Group parent, const Record& user, double size);
/// Cuts such an icon round.
void roundCommanderIcon(Image icon, double maskScale = 1.5);

} // namespace torva
