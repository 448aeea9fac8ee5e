#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

/// One row of an earlier friend or support-player list: the lead hero, power, name, level and last login, the
/// weapon with a line that switches between name, attack values and skill, the follow tag and a selection outline.
namespace torva::old {

class FriendRow : public Chainable<FriendRow, Group> {
public:
    using Chainable::Chainable;

    /// Name, then attack values, then skill, then name again; nothing without a weapon.
    void changeWeaponStatus() const;
    /// Toggles the pulsing outline; true when it removed one.
    bool setSelectLine() const;
    /// Of the row's base.
    [[nodiscard]] double getWidth() const;
    [[nodiscard]] double getHeight() const;
};

/// The avatar key a record is shown by: its `avatar`, else "<no>" or "<no>-<equip3no>".
[[nodiscard]] std::string friendAvatarKey(const Record& player);

/// Fills the record's `power`, `avatar` and `weapon` where absent, as the row shows them.
FriendRow makeFriendListItem(Group parent, Record player, double height = 70);

} // namespace torva::old
