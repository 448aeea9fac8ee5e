#pragma once

#include "old/common/figures/extension_motion.hpp"
#include "platform/effect.hpp"

#include <memory>
#include <string_view>

/// The motion character: a hero dressed in its weapon, armour and helmet, or a mannequin in one armour, posed by
/// the cut-out animator on a clock of its own.
namespace torva::old {

/// What a character wears. `type`, when given, decides the weapon type in place of `weaponType`.
struct CharaOutfit {
    std::string weaponType;
    std::optional<int> type;
    int weapon = 0;
    int armor = 0;
    int helmet = 0;
};

/// A character made by `newChara`: a handle that cannot dangle; every operation on a removed one does nothing.
class Chara : public Chainable<Chara, Group> {
public:
    using Chainable::Chainable;

    [[nodiscard]] std::shared_ptr<MotionGroup> motion() const;
    void changeAnim(std::string_view name, std::string_view next = {}) const;
    void setNextAnim(std::string_view name) const;
    [[nodiscard]] int getMaxFrame() const;
    void setFrame(int n) const;
    void loopToEnd() const;
    void changeEffect(const Effect& effect) const;
    void resetEffect() const;
    void setEnemyColor() const;
};

/// The default weapon type of a hero shown without one; "" for a key that the table lacks.
[[nodiscard]] std::string defaultWeaponType(std::string_view key);

/// The outfit that a key is shown in, from the caller's outfit record.
[[nodiscard]] CharaOutfit normalisedOutfit(std::string_view key, const std::optional<CharaOutfit>& outfit);

/// Makes the character in `parent` at 0, 0, scale 0.5, starts `motion` and its clock. The host keeps the animator's
/// constants; it must outlive the character. Without its layout record the character is an empty group.
Chara newChara(const std::shared_ptr<MotionHost>& host, Group parent, std::string_view key, std::string_view motion,
               const std::optional<CharaOutfit>& outfit = {});

} // namespace torva::old
