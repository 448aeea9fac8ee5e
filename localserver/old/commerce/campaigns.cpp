#include "localserver/old/commerce/campaigns.hpp"

#include "base/calendar.hpp"
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "protocol/old/commerce.hpp"

#include <algorithm>

/// The earlier purchase-bonus campaigns: the first-purchase bonus, the seven-day login and the total, daily and
/// weekly charge campaigns, and the weekly and monthly passes. The rows are those of "old/commerce/campaigns.json";
/// what an account has charged, claimed and holds is its feature state "old_purchases". Login and charge rewards go
/// to the present box; the first-purchase bonus and the passes change the account at once.
namespace torva::server::old {
namespace {

using Code = protocol::old::commerce::Code;

enum Type { Login = 1, Total = 2, Daily = 3, Weekly = 4 };

constexpr std::string_view dataFile = "old/commerce/campaigns.json";
constexpr int secondCrystal = 11002;

Record campaignData(Call& call) {
    return call.data(dataFile);
}

Record purchases(Player& player) {
    return player.state("old_purchases");
}

/// The start of the day, and of the week from Monday, that `now` falls in; 0 for the campaigns that never renew.
Timestamp periodStart(int type, Timestamp now) {
    const Timestamp day = startOfDay(now);
    if (type == Daily) return day;
    if (type == Weekly) return day - ((toLocalTime(now).weekday + 6) % 7) * secondsPerDay;
    return 0;
}

Timestamp periodEnd(int type, Timestamp now) {
    return periodStart(type, now) + (type == Weekly ? 7 : 1) * secondsPerDay - secondsPerMinute;
}

/// The amount that counts toward a campaign: the whole for the total, this period's for the daily and weekly.
std::int64_t chargedFor(Player& player, int type) {
    const Record state = purchases(player);
    if (type == Total) return state["charged"].integer64();
    const char* field = type == Daily ? "day" : "week";
    const Record period = state[field];
    if (period["start"].integer64(-1) != periodStart(type, player.call().now())) return 0;
    return period["charged"].integer64();
}

std::int64_t measureFor(Player& player, int type) {
    if (type == Login) return player.state("old_login_bonus")["days"].integer64();
    return chargedFor(player, type);
}

/// A row is claimed in the period it was claimed in: the daily and weekly rows open again with the next period.
bool claimed(Player& player, int type, int id) {
    const Record when = purchases(player)["claimed"][std::to_string(id)];
    return when.present() && when.integer64() == periodStart(type, player.call().now());
}

/// The type of the campaign that holds the row, and the row; type 0 when no campaign holds it.
std::pair<int, Record> findRow(Call& call, int id) {
    const Record campaigns = campaignData(call)["campaigns"];
    for (int type = Login; type <= Weekly; ++type)
        for (const Record& row : campaigns[type].values())
            if (row["id"].is(id)) return {type, row};
    return {0, Record()};
}

Answer list(Call& call) {
    Player& player = call.player();
    const int type = call.integer("type");
    if (type < Login || type > Weekly) return Refusal::badRequest();
    Record rows = Record::list();
    for (const Record& row : campaignData(call)["campaigns"][type].values()) {
        Record shown = row.clone();
        shown.set("openflag", claimed(player, type, row["id"].integer()) ? 2 : 0);
        rows.push(shown);
    }
    Record reply = Record::map({{"operate", rows}});
    if (type == Login)
        reply.set("loginTotalDay", measureFor(player, type));
    else
        reply.set("cahrge", measureFor(player, type));
    if (type == Daily || type == Weekly)
        reply.set("close_time", formatTime(periodEnd(type, call.now()), "%m/%d %H:%M"));
    return reply;
}

/// The earlier present box holds the rewards until the player takes them.
void leaveInBox(Player& player, const Record& gift) {
    Record state = player.state("old_presents");
    if (!state["list"].isList()) state.set("list", Record::list());
    Record box = state["list"];
    int id = 0;
    for (const Record& waiting : box.values())
        id = std::max(id, waiting["id"].integer());
    Record entry = gift.clone();
    entry.set("id", id + 1);
    entry.set("viewlimit", "0000-00-00 00:00:00");
    box.push(entry);
}

Answer claim(Call& call) {
    Player& player = call.player();
    const int id = call.integer("id");
    const auto [type, row] = findRow(call, id);
    if (type == 0) return Refusal::badRequest();
    if (claimed(player, type, id)) return Refusal{"この報酬は受け取り済みです"};
    if (measureFor(player, type) < row["value"].integer64()) return Refusal{"報酬の獲得条件を満たしていません"};
    const std::string title = campaignData(call)["present_title"].text();
    for (const Record& item : row["reward_item"].values())
        leaveInBox(player, Record::map({{"no", item[1]}, {"type", "item"}, {"qty", item[2]}, {"title", title}}));
    for (const Record& unit : row["reward_role"].values())
        leaveInBox(player, Record::map({{"no", unit}, {"type", "role"}, {"qty", 1}, {"title", title}}));
    purchases(player).child("claimed").set(std::to_string(id), periodStart(type, call.now()));
    return {};
}

Answer claimFirstPurchase(Call& call) {
    Player& player = call.player();
    Record state = purchases(player);
    const int firstpay = state["firstpay"].integer();
    if (firstpay >= 2) return Refusal{"初課金ボーナスは受け取り済みです"};
    if (firstpay < 1) return Refusal{"まだ購入がありません"};
    for (const Record& item : campaignData(call)["first_purchase"].values())
        player.grant(item[1].integer(), item[2].integer64());
    state.set("firstpay", 2);
    return {{"new_items", newItems(player)}};
}

/// A pass runs for its days from the purchase; its count is what the user record's `weekly` or `monthly` shows.
int passCount(Player& player, const Record& pass) {
    const Record until = purchases(player)["passes"][pass["field"].text()];
    return until.integer64() > player.call().now() ? 1 : 0;
}

/// A pass is paid in crystals, from the second crystal item first, as a crystal price counts both together.
Answer buyPass(Call& call) {
    Player& player = call.player();
    const Record pass = campaignData(call)["passes"][call.integer("id")];
    if (!pass.isMap()) return Refusal::badRequest();
    if (passCount(player, pass) > 0) return Refusal{"購入済みです"};
    const std::int64_t price = pass["price"].integer64();
    const std::int64_t fromSecond = std::min(price, player.count(secondCrystal));
    if (fromSecond + player.count(item::gem) < price) return Refusal{"ジェイルが足りません"};
    if (auto refusal = player.charge({{secondCrystal, fromSecond}, {item::gem, price - fromSecond}})) return *refusal;
    purchases(player).child("passes").set(pass["field"].text(), call.now() + pass["days"].integer64() * secondsPerDay);
    return {{"new_dia", player.count(secondCrystal)},
            {"monthlycount", passCount(player, pass)},
            {"new_items", newItems(player)}};
}

void addToUserRecord(Player& player, Record& reply) {
    if (!player.earlier()) return;
    const Record passes = campaignData(player.call())["passes"];
    reply.set("first_pay", purchases(player)["firstpay"].integer());
    for (const Record& pass : passes.values())
        reply.set(pass["record"].text(), passCount(player, pass));
}

/// The veteran has bought before: its first-purchase bonus waits, and some of its charges fall in this day and week.
void seedVeteran(Player& player) {
    const Record sample = campaignData(player.call())["veteran"];
    const Timestamp now = player.call().now();
    Record state = purchases(player);
    state.set("firstpay", sample["firstpay"]);
    state.set("charged", sample["charged_before"].integer64() + sample["charged_this_week"].integer64());
    state.set("day", Record::map({{"start", periodStart(Daily, now)}, {"charged", sample["charged_today"]}}));
    state.set("week", Record::map({{"start", periodStart(Weekly, now)}, {"charged", sample["charged_this_week"]}}));
}

} // namespace

void recordCharge(Player& player, std::int64_t amount) {
    if (amount < 0) return;
    Record state = purchases(player);
    if (state["firstpay"].integer() < 1) state.set("firstpay", 1);
    state.set("charged", state["charged"].integer64() + amount);
    const Timestamp now = player.call().now();
    for (const auto& [type, field] : {std::pair{Daily, "day"}, std::pair{Weekly, "week"}}) {
        const std::int64_t before = chargedFor(player, type);
        state.set(field, Record::map({{"start", periodStart(type, now)}, {"charged", before + amount}}));
    }
}

void installCampaigns(Registry& registry) {
    handleEarlier(registry, {
                                {Code::CampaignList, list},
                                {Code::WeeklyList, list},
                                {Code::Claim, claim},
                                {Code::FirstPurchase, claimFirstPurchase},
                                {Code::BuyPass, buyPass},
                            });
    registry.onUserRecord(addToUserRecord);
    registry.onEarlierVeteran(seedVeteran);
    registry.observe([](Player& player, const Event& event) {
        if (event.kind == EventKind::EarlierGemsBought) recordCharge(player, event.count);
    });
}

} // namespace torva::server::old
