/*
 * Fills the shared state from replies and answers who the player is and which guilds have a
 * pending application. A full load goes through takeRaid first, so both replies renew the same six
 * records in one way. The material records stay untouched by either.
 */
#include "scenes/guild/rules/guild_state.hpp"

namespace torva::guild {
namespace {

constexpr int defaultGvgCoin = 10005;

} // namespace

void GuildState::takeLoad(const Record& reply) {
    takeRaid(reply);
    user_post = reply["user_post"];
    guild_sys_message = reply["guild_sys_message"];
    is_leave = reply["is_leave"].isSet();
    apply_batch = reply["apply_batch"].isSet();
    gvg_open = reply["gvg_open"].isSet();
    gvg_close_text = reply["gvg_close_text"].text();
    gvg_raid_coin = reply["gvg_raid_coin"].integer(defaultGvgCoin);
}

void GuildState::takeRaid(const Record& reply) {
    guild_data = reply["guild_data"];
    guild_user = reply["guild_user"];
    play_style_list = reply["play_style_list"];
    guild_list = reply["guild_list"];
    raid_data = reply["raid_data"];
    stage_data = reply["stage_data"];
}

bool GuildState::isMaster() const {
    return sameNumber(guild_user["user_post"], user_post["MASTER"]);
}

bool GuildState::hasAppliedTo(const Record& gid) const {
    return std::ranges::any_of(guild_list.values(),
                               [&](const Record& row) { return sameNumber(row["gid"], gid) && row["process"].is(1); });
}

void GuildState::setApplied(const Record& gid, bool pending) {
    // Clears every row of that guild before adding a new one, so repeated calls leave at most one
    // pending row for hasAppliedTo to find.
    for (Record row : guild_list.values())
        if (sameNumber(row["gid"], gid)) row.set("process", 0);
    if (pending) guild_list.push(Record::map({{"gid", gid}, {"process", 1}}));
}

// The first test keeps two values that are not numbers from counting as equal, which would make a
// player without an office the master in isMaster.
bool sameNumber(const Record& left, const Record& right) {
    return left.asNumber() && left.asNumber() == right.asNumber();
}

} // namespace torva::guild
