#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

/// The detail panels beside a unit list: a picture, a name bar and the sections that the caller lists.
namespace torva {

/// A section that does not suit the panel's kind is skipped.
enum class PanelSection {
    Status,
    EquipSkill,
    Gem,
    PassiveSkill,
    Skill, ///< A character's active and passive ones.
    Info,
    Material,
    GemSlot,
    // These three stand at the foot.
    Button,
    PluginSet,
    BoxInfo,
};

struct PanelOptions {
    std::vector<PanelSection> defaultInfo;
    /// A second page, behind a toggle.
    std::vector<PanelSection> changeInfo;
    std::string buttonText;
    /// The button's action. `BoxInfo` acts only when there is one.
    Action pushFunc;
    /// A press on a slot of `PluginSet`, counted from 1.
    std::function<void(int slot)> onPluginSlot;
};

/// For a piece of equipment or a booster:
///
///     using enum PanelSection;
///     makeEquipStatus(selection.pane, selection.record, {.defaultInfo = {Status, PassiveSkill}, .changeInfo =
///     {Info}});
Group makeEquipStatus(Group parent, const Record& equipOrFairy, PanelOptions options = {});
/// For a character or an avatar. It is wider than the others, and grows to the right.
Group makeCharaStatus(Group parent, const Record& chara, PanelOptions options = {});
Group makeItemInfo(Group parent, const Record& item, PanelOptions options = {});

} // namespace torva
