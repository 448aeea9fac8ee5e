/*
 * Links a stage page to the team picker, and a stage without attempts to the purchase of new ones.
 * Both functions only set up windows and return; the switch to the battle or the request runs
 * later, from the callbacks they hand over.
 */
#include "scenes/quest/hub/sortie.hpp"

#include "core/request.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/quest/hub/detail_sheet.hpp"
#include "scenes/quest/stagecraft.hpp"
#include "toolkit/cost_check.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::quest {

void prepareSortie(QuestVisit& visit, const BattleOrder& order, TeamPickerOptions options) {
    // The press comes after this function has returned, so `order` is captured by copy; `visit` is
    // a reference and must outlive the picker, as must the text behind `battleType`, which is only
    // a view.
    const auto startBattle = [&visit, order](int teamNo) {
        touchOff(newShade(visit.mainGroup, 0.05));
        visit.leaveAllowed = false;
        Record post = Record::map({{"teamNo", teamNo}, {"battleType", order.battleType}, {"stageNo", order.stageNo}});
        if (order.dailyType) post.set("dailyType", *order.dailyType);
        gm().setViewWhenFree("mode_battle", post);
    };
    options.button = SortieButton{.text = getTextData(text::sortie), .pushFunc = startBattle};
    teamSetUp(TeamType::Quest, std::move(options));
}

void offerAttemptRestore(Owner owner, int cost, std::function<void(OnReply)> request,
                         std::function<void(int times)> onRestored) {
    const OnReply onReply = onSuccess([onRestored = std::move(onRestored)](const Reply& reply) {
        makeGlobalMenuUpdate(MenuRedraw::None);
        onRestored(reply["times"].integer());
    });
    costCheckWindow(owner, ITEM_NO_DIA_FREE, cost, fmt::format("クリスタルを{}消費して挑戦回数を回復しますか？", cost),
                    [request = std::move(request), onReply](int) { request(onReply); });
}

} // namespace torva::quest
