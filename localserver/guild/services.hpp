#pragma once

#include "localserver/guild/guild.hpp"
#include "protocol/guild.hpp"

namespace torva::server::guild {

using Code = protocol::guild::Code;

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
