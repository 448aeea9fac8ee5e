#pragma once

#include "localserver/guild/guild.hpp"

namespace torva::server::guild {

enum class Code {
    ChoosePicture = 309,
    Load = 1700,
    Found = 1701,
    List = 1702,
    Join = 1703,
    Accept = 1704,
    Reject = 1705,
    Members = 1706,
    Edit = 1707,
    Applicants = 1708,
    OpenRaid = 1709,
    Ranking = 1711,
    Appoint = 1712,
    Depose = 1713,
    Leave = 1714,
    Expel = 1715,
    Notice = 1716,
    Gvg = 1717,
    Donate = 1719,
    Search = 1720,
    Transfer = 1723,
    Buffs = 1724,
    RaiseBuff = 1725,
};

void installLobby(Registry& registry);
void installMembership(Registry& registry);
void installRaid(Registry& registry);
void installGvg(Registry& registry);
void installTraining(Registry& registry);
void installProfile(Registry& registry);

/// Founds the sample guilds, once.
void seedSamples(Call& call);
/// A sample guild's master accepts those who have waited long enough.
void answerApplications(const Guild& guild);

/// Ends a raid whose time is up. In a sample guild the next one opens at once.
void tendRaid(const Guild& guild);
[[nodiscard]] bool raidRuns(const Guild& guild);
/// Completes the load reply, whose `guild_data` and `guild_user` stand, with the raid and its rankings.
void addRaid(Player& player, const Guild& guild, Record& reply);

/// Settles the day's matches and the week's ranking when they are over.
void tendGvg(Call& call);
/// The day's opponent, chosen at the first call; nothing while the guild is the only one.
[[nodiscard]] std::optional<Guild> rivalOf(const Guild& guild);
/// The guild's card with its standing: ranks, points and the day's damage.
[[nodiscard]] Record standingRecord(const Guild& guild);

/// Adds the donation tables and the guild's four material levels.
void addMaterials(const Guild& guild, Record& reply);
/// Raise the statuses in a battle's `team_data`.
void applyBuffs(const Guild& guild, const Record& team);
void applyMaterials(const Guild& guild, const Record& team);

} // namespace torva::server::guild
