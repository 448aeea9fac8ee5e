#include "scenes/team/install.hpp"

#include "scenes/common/units/chara_popup.hpp"
#include "scenes/common/units/skill_views.hpp"

namespace torva::team {

void install() {
    upcalls<UnitPopups>().charaInfoStatus = charaInfoStatus;
    upcalls<UnitPopups>().skillStatusWindow = skillStatusWindow;
}

} // namespace torva::team
