// The pictures that a player chooses, and the guild that a profile shows.

#include "localserver/guild/services.hpp"

namespace torva::server::guild {
namespace {

// The first two are values of `typeNo` and say which picture changes; the third is a value of
// `charaType` and says what it shows.
constexpr int homeCharacter = 1;
constexpr int playerIcon = 3;
constexpr int avatarType = 2;

Answer choosePicture(Call& call) {
    Player& player = call.player();
    const int no = call.integer("changeNo");
    const bool avatar = call.integer("charaType") == avatarType;
    // Ownership is tested against the avatars or the characters, depending on the type, before
    // anything is stored.
    if (avatar ? !ownsAvatar(player, no) : storedChara(player, no).absent()) return Refusal::badRequest();

    Record& document = player.document();
    switch (call.integer("typeNo")) {
    case homeCharacter:
        // Exactly one of the two fields holds a number and the other is set to 0, so the earlier
        // choice does not linger beside the new one.
        document.set("favorite_chara", avatar ? 0 : no);
        document.set("favorite_fairy", avatar ? no : 0);
        return {};
    case playerIcon:
        document.set("icon", no);
        // Stored along with the number, which alone does not tell an avatar from a character.
        document.set("icon_type", avatar ? avatarType : 1);
        return {};
    default: return Refusal::badRequest();
    }
}

// Adds no field at all for a player without a guild.
void addGuild(Player& player, Record& reply) {
    if (const auto guild = Guild::of(player)) reply.set("guild_data", guild->card());
}

} // namespace

void installProfile(Registry& registry) {
    registry.handle(Code::ChoosePicture, choosePicture);
    registry.onProfile(addGuild);
}

} // namespace torva::server::guild
