/*
 * Lets the player view, switch and unlock the protagonist's classes, and change gender. Classes
 * are stored as characters, so owning one means that `storedChara` finds it, and `ownsClass`
 * guards the handlers that take a class number. `openClass` adds such a character after levels and
 * price are met; `changeClass` then makes it the current one and moves it into the quest teams.
 */
#include "localserver/team/classes.hpp"

#include "localserver/handler.hpp"
#include "localserver/team/growth.hpp"
#include "protocol/team.hpp"

#include <algorithm>

namespace torva::server {
namespace {

using Code = protocol::team::Code;

Record classTree(const Call& call) {
    return call.data("growth/classes.json");
}

bool ownsClass(Player& player, int no) {
    // The first test keeps out ordinary characters, which the player may own but can't use as a
    // class.
    return isProtagonist(no) && storedChara(player, no).present();
}

/// Of the class that the request names, or else of the one that the protagonist is in.
Answer protagonist(Call& call) {
    Player& player = call.player();
    const int no = call.integer("charaNo", player.document()["protagonist"].integer());
    if (!ownsClass(player, no)) return Refusal::badRequest();

    const Record tree = classTree(call);
    for (Record upperClass : tree["upper"].values())
        upperClass.set("is_open", ownsClass(player, upperClass["chara_no"].integer()));
    Record reply = charaDetail(player, no);
    reply.set("chara_data", charaRecord(player, no));
    reply.set("gender", player.document()["chara_gender"]);
    reply.set("chara_player_lvs", Record::list(call.masterRows(levelTableOf(no))));
    reply.set("normal_class_num", tree["base"].size());
    reply.set("extra_class", tree["upper"]);
    reply.set("equip_pos", Record::list());
    return reply;
}

Answer switchGender(Call& call) {
    Record& account = call.player().document();
    // Anything other than 1 turns into 1, a missing value included.
    account.set("chara_gender", account["chara_gender"].is(1) ? 2 : 1);
    return {{"gender", account["chara_gender"]}};
}

/// The new class takes the former one's place in the quest teams, unless it is in that team already.
void replaceInTeams(Player& player, int formerNo, int newNo) {
    for (int teamNo = 1; teamNo <= teamCount(TeamType::Quest); ++teamNo) {
        Team team = loadTeam(player, TeamType::Quest, teamNo);
        const auto slot = std::ranges::find(team, formerNo, &TeamSlot::charaNo);
        if (slot == team.end()) continue;
        slot->charaNo = newNo;
        // A refused save is ignored, and the remaining teams are still tried.
        std::ignore = saveTeam(player, TeamType::Quest, teamNo, team);
    }
}

Answer changeClass(Call& call) {
    Player& player = call.player();
    const int no = call.integer("classNo");
    if (!ownsClass(player, no)) return Refusal{"このクラスは開放されていません"};
    // Has to come before `protagonist` is overwritten, since the former number is read from there.
    replaceInTeams(player, player.document()["protagonist"].integer(), no);
    player.document().set("protagonist", no);
    return {{"chara_data", charaRecord(player, no)}};
}

Answer openClass(Call& call) {
    Player& player = call.player();
    const int no = call.integer("classNo");
    const std::vector<Record> upperClasses = classTree(call)["upper"].values();
    const auto found =
        std::ranges::find_if(upperClasses, [no](const Record& entry) { return entry["chara_no"].is(no); });
    if (found == upperClasses.end() || ownsClass(player, no)) return Refusal::badRequest();

    // Each requirement holds a class number at index 1 and the level it needs at index 2. With 7
    // and 20 there, class 7 at level 19 refuses the request.
    for (const Record& requirement : (*found)["class_level"].values())
        if (storedChara(player, requirement[1].integer())["level"].integer() < requirement[2].integer())
            return Refusal{"クラスレベルが足りません"};
    std::vector<Goods> price = goodsFrom((*found)["cost"]);
    // Coins join the other costs so that one charge covers the whole price. The class is added
    // only once that charge has succeeded.
    price.push_back({item::coin, (*found)["coin"].integer64()});
    if (auto refusal = player.charge(price)) return *refusal;

    addChara(player, no);
    return {{"chara_data", charaRecord(player, no)}, {"new_items", player.changedStacks()}};
}

} // namespace

void installClasses(Registry& registry) {
    registry.handle(Code::Protagonist, protagonist);
    registry.handle(Code::SwitchGender, switchGender);
    registry.handle(Code::ChangeClass, changeClass);
    registry.handle(Code::OpenClass, openClass);
}

} // namespace torva::server
