#pragma once

#include "core/reply.hpp"
#include "scenes/common/units/holding_bar.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/layout.hpp"

#include <set>

/// The screen that lists the player's units of one kind beside an info pane. Its options give it a job: the item bag,
/// a delivery's hand-in, the filling of a slot, the choice of a skill.
namespace torva {

/// The first six are the icon kinds of the same numbers.
enum class SelectList { Chara = 1, Fairy, Equip, Dinner, Item, Gem, Bag, Skill, Avatar };

struct SlotOptions {
    std::optional<int> teamNo; ///< With it the menu fills a slot.
    int teamType = 1;
    int teamIndex = 1;
    int genre = 0; ///< Of the equipment slot.
    int dinnerIndex = 1;
    int equipAvatar = 0; ///< The avatar that `charaNo` wears.
    /// Characters who are away, as the keys of a map.
    Record dispatchChara;
    Record rest_chara;
    std::function<void(int teamNo, int teamType)> teamSetting;
    /// With it, the bag's lists are one plain list of dishes.
    std::function<void(int teamNo)> dinnerSetting;
};

struct SkillSlotOptions {
    Record charaData;
    int skill_point = 0;
    int skillIndex = 1;
    OnReply skillChange;
    std::function<void(int skillPoint, const Reply& result)> skillLevelFunc;
};

struct DeliveryOptions {
    Record deliveryData; ///< The requirements, each with `no`, `num` and `custom_name`.
    Record rewardKey;
    bool eventData = false;
    OnReply deliveryFunc; ///< Gets the reply of a successful hand-in.
};

using EnhanceInfo = std::function<void(const Record& unit, bool selected)>;

/// What the enhancement hook is handed.
struct Enhancement {
    SelectList type = SelectList::Chara;
    Group pane;   ///< Holds the unit's status panel.
    Layout parts; ///< `listGroup`, `statusGroup`, `listButton` and `enhanceButton`.
    Record data;
    Icon icon;
    std::vector<Record> list;
    Action endFunc; ///< Closes the menu.
    EnhanceInfo enhanceInfo;
    bool showPlayerChara = false;
};

struct SelectMenuOptions {
    std::vector<Record> list;    ///< Of equipment or of skills; the other types list what the player owns.
    std::set<int> hideList;      ///< Boosters by `fid`, all else by number.
    std::vector<int> selectItem; ///< Numbers chosen elsewhere; each lowers that stack's count by one.
    std::vector<int> equip_type; ///< Shown as the types that may be worn.
    bool defSort = false;        ///< Lists start in their kind's saved order.
    double boxitemPos = 0;       ///< How far the first list is scrolled.

    std::optional<int> charaNo; ///< Who is being fitted; others' exclusive equipment is left out.
    bool isEquip = false;       ///< The slot is filled, and may be emptied.
    Record changeChara;         ///< What fills it.
    SlotOptions slot;
    SkillSlotOptions skill;
    std::optional<DeliveryOptions> delivery;

    CapRaise equipCap;
    CapRaise fairyCap{.highest = 200};

    std::function<void(const Enhancement&)> enhanceFunc;
    EnhanceInfo enhanceInfo;
    Record selectChara; ///< Is enhanced while the list has selected nothing.
    bool showPlayerChara = false;
};

/// Covers the screen from within `parent`, and gives what closes it. The way back is the caller's to offer.
///
///     close_ = makeSelectMenu(root(), SelectList::Equip, {.delivery = DeliveryOptions{needs, key, false, onDone}});
Action makeSelectMenu(Group parent, SelectList type, SelectMenuOptions options = {});

/// Closes the menu that was built last, if it is still open.
void boxEndFunc();

} // namespace torva
