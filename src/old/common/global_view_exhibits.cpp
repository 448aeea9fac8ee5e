#include "old/common/global_view_exhibits.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loaders.hpp"
#include "old/common/bench.hpp"
#include "old/common/compose_view.hpp"
#include "old/common/equipment_costs.hpp"
#include "old/common/gold_charge.hpp"
#include "old/common/invite_code_input.hpp"
#include "old/common/invite_view.hpp"
#include "old/common/level_up_view.hpp"
#include "old/common/local_database.hpp"
#include "old/common/mail_send.hpp"
#include "old/common/staging_heroes.hpp"
#include "old/common/stamina_charge.hpp"
#include "old/common/store_purchase.hpp"
#include "old/common/strength_view.hpp"
#include "old/common/vip_sales.hpp"
#include "old/common/web_view.hpp"
#include "platform/display.hpp"
#include "toolkit/toast.hpp"

namespace torva::old {

namespace {

/// The pieces come with the user record and the costs with their master table, as the bag has them.
void withPiecesAndCosts(Owner bench, Action then) {
    LoadUserData(bench, [bench, then](const Reply&) { withEquipmentCosts(bench, then); });
}

} // namespace

void addGlobalViewExhibits() {
    bench::add("スタミナ回復", [](Owner) { makeStaminaChargeView(); });
    bench::add("ジェイル購入メニュー", [](Owner) { inappMenu(); });
    bench::add("レベルアップ", [](Owner) {
        makeLevelUpView(Record::map({{"bLv", 9},
                                     {"aLv", 10},
                                     {"bStaminaMax", 60},
                                     {"aStaminaMax", 62},
                                     {"bUnitLv", 20},
                                     {"aUnitLv", 22},
                                     {"aStamina", 62}}));
    });
    bench::add("招待コード入力", [](Owner) { makeCodeInputView(); });
    bench::add("銀貨交換", [](Owner) { makeGoldChargeView(); });
    bench::add("VIP特典", [](Owner) { makeVipSales("VIPレベルが上がると\nさまざまな特典が受けられます", 3); });
    bench::add("友達招待", [](Owner) { makeInviteView(); });
    // The presentation reads the hero master, which the earlier title fills; the bench fills it first.
    // The account's first piece that may still be composed, as the bag's info popup would offer it.
    bench::add("装備の合成", [](Owner bench) {
        withPiecesAndCosts(bench, [] {
            for (const Record& equip : USER_DATA()["equips"].values())
                if (equip["mixlevel"].integer() < equip["strenlevel"].integer() - 1)
                    return composeView(layers().now_front, equip, "bag"), void();
            makeNoticeWindow("合成できる装備がありません");
        });
    });
    bench::add("装備の強化", [](Owner bench) {
        withPiecesAndCosts(bench, [] {
            const std::vector<Record> equips = USER_DATA()["equips"].values();
            if (equips.empty()) return makeNoticeWindow("装備がありません"), void();
            (void)strengthView(160, 240, equips.front());
        });
    });
    bench::add("新しい仲間",
               [](Owner bench) { fillLocalMasters(bench, [] { stagingHeroes(Record::parse(R"([{"no":101}])")); }); });
    bench::add("サポートページ", [](Owner) { supportFunc(); });
    bench::add("クレジット", [](Owner) { creditFunc(); });
    bench::add("メッセージ送信", [](Owner) {
        messageSendFunc(newGroup(layers().now_front), newGroup(layers().now_front), Record::map({{"id", 1}}));
    });
}

} // namespace torva::old
