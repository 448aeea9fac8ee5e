/*
 * Connects the earlier generation to the rest of the program in one call. It runs the installers
 * of the frame, head bar, bench, local database and exhibits, then fills hooks that core code
 * calls without depending on these windows.
 */
#include "old/common/install.hpp"

#include "core/earlier_masters.hpp"
#include "old/common/bench.hpp"
#include "old/common/campaign/campaign_detail.hpp"
#include "old/common/campaign/campaign_skip.hpp"
#include "old/common/data/item_picture.hpp"
#include "old/common/data/item_texts.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/status_type.hpp"
#include "old/common/exhibits/equipment_window_exhibits.hpp"
#include "old/common/exhibits/global_view_exhibits.hpp"
#include "old/common/exhibits/motion_exhibits.hpp"
#include "old/common/exhibits/quest_and_menu_exhibits.hpp"
#include "old/common/exhibits/shared_exhibits.hpp"
#include "old/common/exhibits/thumbnail_sheet.hpp"
#include "old/common/frame/frame.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/level_up_view.hpp"
#include "old/common/store/stamina_charge.hpp"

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
    // This hook and the next ignore the owner they are handed; the views are made without it.
    skipLevelUpView() = [](Owner, const Record& levelUp) { makeLevelUpView(levelUp); };
    detailStaminaRecovery() = [](Owner) { makeStaminaChargeView(); };
    // Held by reference, so the functions set below land in the shared upcall object and not in a
    // copy.
    auto& texts = upcalls<EarlierItemTexts>();
    texts.makeDescription = [](const Record& item) { return makeDescription(item); };
    texts.weaponKey = [](int type) { return checkEquipTypeName(type); };
    texts.statusName = [](std::string_view type) {
        const auto kind = getStatusType(type);
        // An unknown status type gives an empty name.
        return kind ? kind->name : std::string();
    };
    texts.ownItem = [](const Record& no) { return ownItem(no); };
}

} // namespace torva::old
