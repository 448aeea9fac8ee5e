#include "old/common/exhibits/global_view_exhibits.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loaders.hpp"
#include "old/common/bench.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/equipment/compose_view.hpp"
#include "old/common/equipment/craft_info.hpp"
#include "old/common/equipment/equipment_composition.hpp"
#include "old/common/equipment/equipment_costs.hpp"
#include "old/common/equipment/strength_view.hpp"
#include "old/common/figures/staging_heroes.hpp"
#include "old/common/global_views/web_view.hpp"
#include "old/common/invitations/invite_code_input.hpp"
#include "old/common/invitations/invite_view.hpp"
#include "old/common/invitations/mail_send.hpp"
#include "old/common/level_up_view.hpp"
#include "old/common/store/gold_charge.hpp"
#include "old/common/store/stamina_charge.hpp"
#include "old/common/store/store_purchase.hpp"
#include "old/common/store/vip_sales.hpp"
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "toolkit/toast.hpp"

namespace torva::old {

namespace {

/// The pieces come with the user record and the costs with their master table, as the bag has them.
void withPiecesAndCosts(Owner bench, Action then) {
    LoadUserData(bench, [bench, then](const Reply&) { withEquipmentCosts(bench, then); });
}

} // namespace

namespace {

/// A piece the player owns, with an element, skills, a gem skill and its status, as a craft window would show it.
Record sampleOwnedPiece() {
    return Record::parse(R"({"no":70001,"attribute_type":1,"genre":1,"unique_sid":11,"sid":[12,0],"gem_sid":[21,0],
        "status":{"hp":120,"atk":48,"def":30,"magic_def":12,"dodge":5,"hit":9,"speed":14,"critical":3,"1":20}})");
}

/// The craft windows read the live masters of equipment, dishes, gems and equipment skills.
void withCraftMasters(Owner bench, Action then) {
    loadMasterTables(bench, {"equip_master", "dinner_master", "gem_master", "equip_skill_master"},
                     [then](const Reply& reply) {
                         if (reply.refused()) return makeNoticeWindow("通信エラーが発生しました"), void();
                         then();
                     });
}

void addCraftExhibits() {
    bench::add("クラフト情報: 装備", [](Owner bench) {
        withCraftMasters(bench, [] {
            (void)craftInfo(70001, 3, {}, 300, {},
                            {.equipData = sampleOwnedPiece(), .button = {"装備", "売却"}, .buttonEffect = 2});
        });
    });
    bench::add("クラフト情報: 料理", [](Owner bench) {
        withCraftMasters(bench, [] {
            (void)craftInfo(60001, 1, {}, 240, {"作成する"},
                            {.countGauge = CraftCountGauge{
                                 .numText = "作成数", .priceText = "価格", .icon = 10001, .price = 50, .maxNum = 10}});
        });
    });
    bench::add("クラフト情報: 宝石", [](Owner bench) {
        withCraftMasters(bench, [] { (void)craftInfo(30001, 3, {}, 200, {"はめる", "やめる"}); });
    });
}

} // namespace

void addGlobalViewExhibits() {
    addCraftExhibits();
    bench::add("スタミナ回復", [](Owner bench) {
        bench::showBackdrop(bench::homeBackdrop, [] { return layers().front_message.childCount() > 0; });
        // The window's blurred ground is taken from the screen, once the picture shows.
        after(bench, bench::backdropDelayMs, [] { makeStaminaChargeView(); });
    });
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
    bench::add("VIP特典", [](Owner bench) {
        bench::showBackdrop(bench::homeBackdrop, [] { return layers().front_message.childCount() > 0; });
        // The window's blurred ground is taken from the screen, once the picture shows.
        after(bench, bench::backdropDelayMs,
              [] { makeVipSales("VIPレベルが上がると\nさまざまな特典が受けられます", 3); });
    });
    bench::add("友達招待", [](Owner) { makeInviteView(); });
    // The presentation reads the hero master, which the earlier title fills; the bench fills it first.
    // The account's first piece that may still be composed, as the bag's info popup would offer it.
    bench::add("装備の合成", [](Owner bench) {
        withPiecesAndCosts(bench, [] {
            // As the bag offers it: only while the composition level is below the strengthening level less 1.
            for (const Record& equip : USER_DATA()["equips"].values())
                if (equip["eid"].present() && canCompose(equip["mixlevel"].integer(), equip["strenlevel"].integer()))
                    return composeView(bench::page(), equip, "bag"), void();
            makeNoticeWindow("現在のレベルでは合成できません");
        });
    });
    bench::add("装備の強化", [](Owner bench) {
        withPiecesAndCosts(bench, [] {
            // As the bag offers it: only below the cap of the piece's quality.
            for (const Record& equip : USER_DATA()["equips"].values())
                if (equip["masterData"].isMap() &&
                    equip["strenlevel"].integer() < strengthenCap(equip["quality"].integer()))
                    return (void)strengthView(160, 240, equip);
            makeNoticeWindow("これ以上強化できません");
        });
    });
    bench::add("新しい仲間",
               [](Owner bench) { fillLocalMasters(bench, [] { stagingHeroes(Record::parse(R"([{"no":101}])")); }); });
    bench::add("サポートページ", [](Owner) { supportFunc(); });
    bench::add("クレジット", [](Owner) { creditFunc(); });
    bench::add("メッセージ送信", [](Owner) {
        // The page first, then its close above it.
        const Group page = newGroup(layers().now_front);
        const Group close = newGroup(layers().now_front);
        messageSendFunc(page, close, Record::map({{"id", 1}}));
    });
}

} // namespace torva::old
