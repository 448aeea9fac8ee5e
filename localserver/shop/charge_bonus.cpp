/*
 * Keeps two months for each player, that of the last payment and that of the last claim, and
 * derives the whole state of the bonus from them. A payment event writes the first, a claim checks
 * both and writes the second, and the user record tells the client what they amount to.
 */
#include "localserver/handler.hpp"
#include "localserver/shop/services.hpp"
#include "protocol/shop.hpp"

// The first payment earns a bonus. From the month after that is claimed, a campaign rewards each month's first payment.
namespace torva::server::shop {
namespace {

using Code = protocol::shop::Code;

constexpr int campaignClaimed = 100;

/// Holds the months in which the player last `paid` and last `claimed`.
Record stateOf(Player& player) {
    return player.state("shop").child("charge");
}

// Includes the year, so that a month does not match the same month a year later.
std::string thisMonth(const Player& player) {
    return formatTime(player.call().now(), "%Y-%m");
}

bool campaignRuns(Player& player) {
    const Record claimed = stateOf(player)["claimed"];
    return claimed.present() && !claimed.is(thisMonth(player));
}

void addToUserRecord(Player& player, Record& reply) {
    const Call& call = player.call();
    const Record state = stateOf(player);
    const bool claimed = state["claimed"].present();
    reply.set("first_pay", claimed ? 2 : state["paid"].present() ? 1 : 0);
    // The claimed value lies outside 1 to 12, so it cannot be taken for a month.
    reply.set("limit_pay", campaignRuns(player) ? toLocalTime(call.now()).month : claimed ? campaignClaimed : 0);
    reply.set("limit_pay_flag", state["paid"].is(thisMonth(player)) ? 1 : 0);
    if (campaignRuns(player)) reply.set("chargeData", call.data("shop/store.json")["campaign"]["art"]);
}

Answer claim(Call& call) {
    Player& player = call.player();
    Record state = stateOf(player);
    const bool first = state["claimed"].absent();
    // The first bonus does not lapse: a payment in March can still be claimed in July. A campaign
    // bonus has to be claimed in the month of its payment.
    const bool earned = first ? state["paid"].present() : campaignRuns(player) && state["paid"].is(thisMonth(player));
    if (!earned) return Refusal{"受け取れるチャージボーナスがありません"};

    const Record bonus = call.content().data("shop/store.json")[first ? "first_bonus" : "campaign"];
    for (const Goods& goods : goodsFrom(bonus["item"]))
        sendPresent(player, {.goods = goods, .title = PresentTitle::of(bonus, "name")});
    // Uses up the current month. A first bonus paid for in May but claimed in June leaves the
    // campaign to begin in July.
    state.set("claimed", thisMonth(player));
    return {};
}

} // namespace

void notePayment(Player& player) {
    stateOf(player).set("paid", thisMonth(player));
}

void installChargeBonus(Registry& registry) {
    registry.handle(Code::ChargeBonus, claim);
    registry.onUserRecord(addToUserRecord);
    registry.observe([](Player& player, const Event& event) {
        if (event.kind == EventKind::Paid) notePayment(player);
    });
}

} // namespace torva::server::shop
