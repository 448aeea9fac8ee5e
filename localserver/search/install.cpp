/*
 * Answers the client's exploration requests, each through an Explorer built for that request. A
 * step recovers points, spends one, draws what it leads to and stores that as the pending event.
 * The request that follows for an item, a fairy or a boss has to match that event, and its figures
 * are compared with the area's row. Concluding the event erases it, so that one step yields its
 * reward once.
 */
#include "localserver/features.hpp"
#include "localserver/search/explorer.hpp"
#include "protocol/search.hpp"

#include <fmt/format.h>

namespace torva::server {
namespace {

using search::Explorer;
using search::Lead;

using Code = protocol::search::Code;

/// A critical hit during a fever, by which the client multiplies the team's power.
constexpr double strongestHit = 4;

// Shows the recovered points without crediting them, which leaves the clocks as they were.
void addToUserRecord(Player& player, Record& reply) {
    const Explorer explorer(player);
    reply.set("search_point", explorer.pointsWithRecovery());
    reply.set("fever_flag", explorer.inFever() ? 1 : 0);
    reply.set("fever_gauge", explorer.feverGauge());
}

Answer listOpenAreas(Call& call) {
    const Explorer explorer(call.player());
    Record open = Record::map();
    for (const Record& area : call.masterRows("search_master"))
        if (const int no = area["no"].integer(); explorer.mayEnter(no)) open.set(no, 1);
    return {{"serch_info", open}};
}

Answer describeArea(Call& call) {
    const Record area = call.master("search_master", call.integer("areaNo"));
    if (area.absent()) return Refusal::badRequest();
    return {{"fairy_list", area["fairys"]}, {"data", Record::map({{"fairies", Explorer(call.player()).analyses()}})}};
}

/// The points as last credited: what has come back since is the recovery's to tell, which the client asks for once
/// these clocks say that a point is due.
Answer tellClocks(Call& call) {
    return Explorer(call.player()).status();
}

/// Points come back by the server's own clock, whatever time the client names.
Answer recover(Call& call) {
    Explorer explorer(call.player());
    explorer.recoverPoints();
    return explorer.status();
}

// Ends the fever on the client's word, whether or not its seconds have run out.
Answer endFever(Call& call) {
    Explorer(call.player()).endFever();
    return {};
}

Answer refill(Call& call) {
    const Record area = call.master("search_master", call.integer("areaNo"));
    if (area.absent()) return Refusal::badRequest();
    Explorer explorer(call.player());
    // Recovered first, so that a player whose points have all come back by time pays nothing.
    explorer.recoverPoints();
    if (!explorer.isRested())
        if (auto refusal = call.player().charge(item::freeCrystal, area["recover_dia"].integer())) return *refusal;
    explorer.refill();
    return explorer.status();
}

Answer step(Call& call) {
    Explorer explorer(call.player());
    const int areaNo = call.integer("searchNo");
    // Asked before any point is spent, so that a closed area costs none.
    if (!explorer.mayEnter(areaNo)) return Refusal{"まだ開放されていません"};
    // Without this, a player at 0 whose next point is already due would be refused.
    explorer.recoverPoints();
    if (auto refusal = explorer.spendPoint()) return *refusal;
    // The drawn number is stored as a Lead, so the rules have to count as the enum does: 1 for an
    // item, 2 for a fairy, 3 for a boss.
    const int type = call.draw(explorer.rules()["leads"].values())["search_type"].integer();
    explorer.follow(static_cast<Lead>(type), areaNo);
    call.player().announce({EventKind::Searched, areaNo});
    return {{"search_point", explorer.points()}, {"search_type", type}};
}

Answer grantItem(Call& call) {
    Explorer explorer(call.player());
    const Goods found{call.integer("itemNo"), call.integer("itemNum")};
    const auto isFound = [&](const Goods& listed) { return listed.no == found.no && listed.count == found.count; };
    // One test covers every mismatch: for another kind of event or another area, conclude gives an
    // absent row, whose list is empty, and none_of is true of an empty list.
    if (std::ranges::none_of(goodsFrom(explorer.conclude(Lead::Item, call.integer("areaNo"))["items"]), isFound))
        return Refusal::badRequest();
    Record reply = explorer.credit("item");
    reply.set("item_info", call.player().grant({found})[1]);
    return reply;
}

Answer confirmEncounter(Call& call) {
    // Looks without concluding, because analyseFairy still needs the event.
    if (Explorer(call.player()).event(Lead::Fairy).absent()) return Refusal::badRequest();
    return {};
}

/// A booster for which there is no room comes as an item.
void grantAnalysedFairy(Player& player, int fairyNo, const Record& substitute, Record& reply) {
    // The refusal from checkRoom serves as a plain yes or no here and is not passed on.
    if (!checkRoom(player, {{fairyNo}})) return reply.set("getFairys", player.grant(fairyNo));
    const int itemNo = substitute[1].integer();
    reply.set("getItem", player.grant(itemNo, substitute[2].integer())[1]);
    // The pattern comes from the word table at run time, which fmt cannot check while compiling.
    // One argument is given, so a wording with a second placeholder would throw.
    reply.set("itemText", fmt::format(fmt::runtime(player.call().words("所持上限のため【{}】を入手")),
                                      masterOf(player.call(), itemNo)["name"].text()));
}

Answer analyseFairy(Call& call) {
    Explorer explorer(call.player());
    const int fairyNo = call.integer("setFairy");
    const std::vector<Goods> listed = goodsFrom(explorer.conclude(Lead::Fairy, call.integer("areaNo"))["fairys"]);
    // In an area's `fairys`, the count is the number of analyses that the fairy takes.
    const auto fairy = std::ranges::find(listed, fairyNo, &Goods::no);
    if (fairy == listed.end()) return Refusal::badRequest();

    // Taken before credit, which may begin a fever: the analysis that fills the gauge still counts
    // at the old factor.
    const int gained = explorer.feverFactor();
    const int done = explorer.analyses()[fairyNo].integer() + gained;
    const bool complete = done >= fairy->count;
    // A surplus is not carried over. With 8 of 10 done and a factor of 3, done is 11: the fairy is
    // granted, the client is shown 10 and the next count starts from 0.
    explorer.analyses().set(fairyNo, complete ? 0 : done);

    Record reply = explorer.credit("fairy");
    reply.set("believeCount", gained);
    reply.set("believeNum", complete ? fairy->count : done);
    reply.set("getflag", complete ? 1 : 0);
    if (complete) grantAnalysedFairy(call.player(), fairyNo, explorer.rules()["fairy_substitute"], reply);
    return reply;
}

Answer hitBoss(Call& call) {
    Explorer explorer(call.player());
    Record fight = explorer.event(Lead::Boss);
    if (fight.absent()) return Refusal::badRequest();
    explorer.recoverPoints();
    // Every hit costs a point, and one refused for lack of points is not counted.
    if (auto refusal = explorer.spendPoint()) return *refusal;
    fight.set("hits", fight["hits"].integer() + 1);
    return explorer.credit("hit");
}

/// The client rolls the damage, so all that can be asked is that the hits could have been enough.
Answer grantBossDrop(Call& call) {
    Player& player = call.player();
    Explorer explorer(player);
    // Read before conclude, which erases the event that holds the hits.
    const double hits = explorer.event(Lead::Boss)["hits"].number();
    const Record area = explorer.conclude(Lead::Boss, call.integer("searchNo"));
    const std::vector<Goods> drops = goodsFrom(area["boss_drop"], explorer.feverFactor());
    const int power = teamPower(player, loadTeam(player, TeamType::Search));
    // Three hits with a power of 1000 can reach 3 * 1000 * 4 = 12000, so a boss with 12000 passes
    // and one with 12001 does not. As hits is a double, the product cannot overflow an int. The
    // test for an empty list has to precede the draw below.
    if (drops.empty() || hits * power * strongestHit < area["boss"][2].number()) return Refusal::badRequest();

    const Goods drop = drops[call.random().index(drops.size())];
    Record reply = explorer.credit("boss");
    reply.set("item_info", player.grant({drop})[1]);
    reply.set("drop_no", drop.no);
    reply.set("drop_num", drop.count);
    return reply;
}

} // namespace

void installSearch(Registry& registry) {
    registry.onUserRecord(addToUserRecord);
    registry.handle(Code::OpenAreas, listOpenAreas);
    registry.handle(Code::AreaInfo, describeArea);
    registry.handle(Code::Clocks, tellClocks);
    registry.handle(Code::Recovery, recover);
    registry.handle(Code::FeverEnd, endFever);
    registry.handle(Code::Refill, refill);
    registry.handle(Code::Step, step);
    registry.handle(Code::Item, grantItem);
    registry.handle(Code::Encounter, confirmEncounter);
    registry.handle(Code::Fairy, analyseFairy);
    registry.handle(Code::BossHit, hitBoss);
    registry.handle(Code::BossKill, grantBossDrop);
}

} // namespace torva::server
