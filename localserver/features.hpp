#pragma once

/// Each feature adds its handlers and hooks in the `install.cpp` of its own folder.
namespace torva::server {

class Registry;

void installAccount(Registry& registry);
void installHome(Registry& registry);
void installBattle(Registry& registry);
void installArena(Registry& registry);
void installTeam(Registry& registry);
void installQuest(Registry& registry);
void installSearch(Registry& registry);
void installGacha(Registry& registry);
void installShop(Registry& registry);
void installStory(Registry& registry);
void installMenu(Registry& registry);
void installGuild(Registry& registry);
void installTown(Registry& registry);
/// The earlier generation's half, under "old/": a folder a feature.
void installEarlierCommon(Registry& registry);

/// All of the above.
void installFeatures(Registry& registry);

} // namespace torva::server
