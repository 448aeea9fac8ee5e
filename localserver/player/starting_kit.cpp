#include "localserver/player/starting_kit.hpp"

#include "localserver/frame/call.hpp"
#include "localserver/player/teams.hpp"
#include "localserver/player/units.hpp"

namespace torva::server {

void giveStartingKit(Player& player) {
    const Record kit = player.call().data("world/accounts.json")["new"];
    Record& document = player.document();
    for (const auto& [field, value] : kit["document"].entries())
        document.set(field, value);
    document.set("created", player.call().now());
    document.set("last_seen", player.call().now());
    // Not through `grant`: no mission should count these as the player's deeds.
    document.child("stacks").set(item::stamina, player.staminaMax());
    for (const Record& no : kit["charas"].values())
        addChara(player, no.integer());
    // The tutorial has the player fill the first two slots.
    const TeamSlot starter{.charaNo = document["favorite_chara"].integer()};
    (void)saveTeam(player, TeamType::Quest, 1, {TeamSlot{}, TeamSlot{}, starter});
}

} // namespace torva::server
