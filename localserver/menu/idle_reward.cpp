/*
 * Pays coins, experience and random items for the minutes that have passed since the last claim.
 * `claim` has `takeMinutes` settle how many minutes count and move the stored time forward, then
 * derives each part of the reward from that number with the rates of the data file. The experience
 * goes to the player's quest team.
 */
#include "localserver/handler.hpp"
#include "localserver/menu/services.hpp"
#include "protocol/menu.hpp"

#include <algorithm>

namespace torva::server {
namespace {

using Code = protocol::menu::Code;

/// Takes up to that many of the minutes that have passed and were not paid for yet, so asking twice earns nothing more.
std::int64_t takeMinutes(Player& player, int asked, int mostKept) {
    Record idle = player.state("idle");
    const Timestamp now = player.call().now();
    // Time older than `mostKept` minutes is forfeited: the later of the two moments is where
    // paying starts.
    const Timestamp paidUntil = std::max(idle["paid_until"].integer64(), now - mostKept * secondsPerMinute);
    const std::int64_t minutes = std::min<std::int64_t>(asked, (now - paidUntil) / secondsPerMinute);
    // This moves on by the minutes paid, not to `now`, so the remainder stays claimable. If 12
    // minutes and 40 seconds have passed and 30 are asked for, 12 are paid and the 40 seconds
    // count towards the next claim.
    idle.set("paid_until", paidUntil + minutes * secondsPerMinute);
    return minutes;
}

// Each member gains the full amount; it is not divided among the team.
Record trainTeam(Player& player, std::int64_t exp) {
    Record team = Record::list();
    for (const int no : membersOf(loadTeam(player, TeamType::Quest))) {
        const LevelGain gain = gainCharaExp(player, no, exp);
        Record member = charaRecord(player, no);
        // The client keeps `exp` as the member's own, and shows what `getexp` has beyond it as the gain.
        member.set("getexp", gain.exp + gain.gainedExp);
        team.push(member);
    }
    return team;
}

std::vector<Goods> drawLoot(Call& call, const Record& table, std::int64_t finds) {
    std::map<int, std::int64_t> counts;
    for (; finds > 0; --finds)
        ++counts[call.draw(table.values())["no"].integer()];
    std::vector<Goods> loot;
    loot.reserve(counts.size());
    for (const auto& [no, count] : counts)
        loot.push_back({no, count});
    return loot;
}

Answer claim(Call& call) {
    Player& player = call.player();
    const Record rates = call.data("menu/idle_reward.json");
    const std::int64_t minutes = takeMinutes(player, call.integer("min"), rates["most_minutes"].integer());
    if (minutes <= 0) return Refusal{"受け取れる放置報酬がありません"};

    const std::int64_t coins = minutes * rates["coins_a_minute"].integer();
    const std::int64_t exp = minutes * rates["exp_a_minute"].integer();
    player.grant(item::coin, coins);
    // The coins are granted above, so `newCoin` is the balance that includes them. The number of
    // finds is rounded down: 25 minutes at 10 minutes a find make 2 draws.
    return {{"newCoin", player.count(item::coin)},
            {"getCoin", coins},
            {"getExp", exp},
            {"getItemas", player.grant(drawLoot(call, rates["loot"], minutes / rates["minutes_a_find"].integer(1)))},
            {"team", trainTeam(player, exp)}};
}

} // namespace

void installIdleReward(Registry& registry) {
    registry.handle(Code::IdleReward, claim);
}

} // namespace torva::server
