#pragma once

#include "base/record.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/icon.hpp"

/// The windows that start a training: the unit picker, the skill picker of a unit and the research-book picker.
namespace torva::old::growth::training {

class SkillTrainingScene;

/// "スキル強化ユニット選択": the units that no slot holds, four to a row; a unit opens its skills.
Popup openUnitPicker(SkillTrainingScene& scene, int slot);
/// "強化スキル選択": the unit's skills with their level progress; "強化" opens the books.
Popup openSkillPicker(SkillTrainingScene& scene, int slot, const Record& unit, Popup unitWindow);
/// "研究書一覧": the books of the skill's family, the count to use and the start.
Popup openBookPicker(SkillTrainingScene& scene, int slot, const Record& unit, const Record& entry, Popup unitWindow,
                     Popup skillWindow);

/// A unit's icon, its face also while the `roles` table does not list it.
Icon unitIcon(Group parent, const Record& no, Point at);

/// A window of the pickers' shape: between the head bar and the bottom menu, closed by its corner button or the
/// backdrop, with its title.
Popup pickerWindow(SkillTrainingScene& scene, std::string_view title);

} // namespace torva::old::growth::training
