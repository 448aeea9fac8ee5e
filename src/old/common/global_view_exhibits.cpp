/*
 * Registers bench entries that open the global views, each with a title and a callback, and with
 * fixed sample values where a view needs data.
 */
#include "old/common/global_view_exhibits.hpp"

#include "core/layers.hpp"
#include "old/common/bench.hpp"
#include "old/common/gold_charge.hpp"
#include "old/common/invite_code_input.hpp"
#include "old/common/invite_view.hpp"
#include "old/common/level_up_view.hpp"
#include "old/common/local_database.hpp"
#include "old/common/mail_send.hpp"
#include "old/common/staging_heroes.hpp"
#include "old/common/stamina_charge.hpp"
#include "old/common/store_purchase.hpp"
#include "old/common/vip_sales.hpp"
#include "old/common/web_view.hpp"
#include "platform/display.hpp"

namespace torva::old {

// Only the 新しい仲間 entry uses the Owner handed to its callback, as filling the masters needs one;
// the rest leave it unnamed.
void addGlobalViewExhibits() {
    bench::add("スタミナ回復", [](Owner) { makeStaminaChargeView(); });
    bench::add("ジェイル購入メニュー", [](Owner) { inappMenu(); });
    // Each b key has an a key beside it: bLv 9 and aLv 10, bStaminaMax 60 and aStaminaMax 62,
    // bUnitLv 20 and aUnitLv 22. aStamina stands alone and equals aStaminaMax.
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
    bench::add("新しい仲間",
               [](Owner bench) { fillLocalMasters(bench, [] { stagingHeroes(Record::parse(R"([{"no":101}])")); }); });
    bench::add("サポートページ", [](Owner) { supportFunc(); });
    bench::add("クレジット", [](Owner) { creditFunc(); });
    // The two groups are separate and made afresh on each call, both on the now_front layer.
    bench::add("メッセージ送信", [](Owner) {
        messageSendFunc(newGroup(layers().now_front), newGroup(layers().now_front), Record::map({{"id", 1}}));
    });
}

} // namespace torva::old
