// The guilds of "content/guild/server/samples.json". Their members are accounts that no device can log in to.

#include "localserver/guild/services.hpp"

namespace torva::server::guild {
namespace {

// Counted from the time that `join` stores: who applies at 12:00 can be accepted from 12:03 on.
constexpr Timestamp masterAnswersAfter = 3 * secondsPerMinute;

// Makes a full account from one entry: profile, finished tutorial, characters and a saved quest
// team.
Player& enlist(Call& call, const Record& sample) {
    Player& player = call.createPlayer();
    Record& document = player.document();
    document.set("name", sample["name"]);
    document.set("level", sample["level"]);
    document.set("icon", sample["team"][1]);
    document.set("last_seen", call.now() - sample["hours_away"].integer() * secondsPerHour);
    player.advanceTutorial(tutorialFinished);

    Team team;
    for (std::size_t slot = 0; slot < team.size(); ++slot) {
        // Slots count from 0 but the sample's team from 1, hence the added 1. A 0 leaves the slot
        // empty and adds no character.
        team[slot].charaNo = sample["team"][static_cast<int>(slot) + 1].integer();
        if (team[slot].charaNo == 0) continue;
        addChara(player, team[slot].charaNo);
        // The character must have been added before its level can be set; it takes the player's
        // level.
        storedChara(player, team[slot].charaNo).set("level", sample["level"]);
    }
    (void)saveTeam(player, TeamType::Quest, 1, team);
    return player;
}

// The first member listed founds the guild, so the order in the data matters: `user_post` is read
// only for those who follow.
void foundSample(Call& call, const Record& sample) {
    std::optional<Guild> guild;
    for (const Record& member : sample["members"].values()) {
        Player& player = enlist(call, member);
        if (guild)
            guild->admit(player, Office{member["user_post"].integer()});
        else
            guild = Guild::found(player);
        guild->contribute(player.uid(), member["total_stamina"].integer());
    }
    if (!guild) return;
    // Written after the members have joined and contributed, so the values from the data replace
    // what those steps left in the same fields. `sample` comes last, and no field can override it.
    for (const auto& [field, value] : sample["guild"].entries())
        guild->document().set(field, value);
    guild->document().set("sample", true);
}

} // namespace

// The flag is kept in the store, so later calls return at once and the guilds are not founded
// twice.
void seedSamples(Call& call) {
    Record state = call.store().open("guild_world", "samples");
    if (state["seeded"].isSet()) return;
    state.set("seeded", true);
    for (const Record& sample : call.data("guild/samples.json").values())
        foundSample(call, sample);
}

void answerApplications(const Guild& guild) {
    Call& call = guild.call();
    for (const auto& [uid, since] : guild.applications().entries()) {
        // Room is tested for each applicant anew, as every admission may take the last place.
        // Those passed over keep their application for a later call.
        if (call.now() < since.integer64() + masterAnswersAfter || guild.isFull()) continue;
        if (Player* applicant = call.findPlayer(Record(uid).integer())) guild.admit(*applicant);
    }
}

} // namespace torva::server::guild
