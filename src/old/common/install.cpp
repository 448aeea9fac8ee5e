#include "old/common/install.hpp"

#include "core/earlier_masters.hpp"
#include "old/common/bench.hpp"
#include "old/common/campaign_detail.hpp"
#include "old/common/campaign_skip.hpp"
#include "old/common/equipment_window_exhibits.hpp"
#include "old/common/frame.hpp"
#include "old/common/global_view_exhibits.hpp"
#include "old/common/head_bar.hpp"
#include "old/common/item_texts.hpp"
#include "old/common/level_up_view.hpp"
#include "old/common/local_database.hpp"
#include "old/common/motion_exhibits.hpp"
#include "old/common/quest_and_menu_exhibits.hpp"
#include "old/common/shared_exhibits.hpp"
#include "old/common/stamina_charge.hpp"
#include "old/common/thumbnail_sheet.hpp"

namespace torva::old {

void install() {
    installFrame();
    installHeadBar();
    bench::install();
    installLocalDatabase();
    installThumbnailSheet();
    addSharedExhibits();
    addGlobalViewExhibits();
    addQuestAndMenuExhibits();
    addMotionExhibits();
    addEquipmentWindowExhibits();
    skipLevelUpView() = [](Owner, const Record& levelUp) { makeLevelUpView(levelUp); };
    detailStaminaRecovery() = [](Owner) { makeStaminaChargeView(); };
    auto& texts = upcalls<EarlierItemTexts>();
    texts.makeDescription = [](const Record& item) { return makeDescription(item); };
    texts.weaponKey = [](int type) { return checkEquipTypeName(type); };
}

} // namespace torva::old
