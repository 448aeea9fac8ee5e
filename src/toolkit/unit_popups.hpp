#pragma once

#include "base/record.hpp"
#include "core/upcalls.hpp"
#include "toolkit/dialog.hpp"

namespace torva {

struct SkillWindowOptions {
    bool levelHide = false;
};

/// The popups of a character and of a skill, which icons open. Filled by scenes/team.
struct UnitPopups {
    Upcall<void(const Record& chara)> charaInfoStatus;
    Upcall<CheckWindow(const Record& skill, const SkillWindowOptions&)> skillStatusWindow;
};

} // namespace torva
