/*
 * Keeps an earlier account's equipment and works out the statuses that its units show. growthUnit
 * completes a stored unit, and unitRow turns it into a reply row, adding four parts for each
 * status: the graded base, the remodel cells, the limit breaks and the worn pieces. These sums are
 * made anew at each call and not stored. A piece's own statuses are different: pieceStatus works
 * them out when the piece is made, and they are kept in it under the `growth` state. The starter
 * and veteran kits are handed out here too.
 */
#include "localserver/old/growth/growth_state.hpp"

#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/growth/enhance.hpp"
#include "localserver/old/growth/training.hpp"

#include <cmath>

namespace torva::server::old {
namespace {

// unitRow sums each of these from its four parts; `fp`, `acc` and `dodge` are not listed because
// it sets them by other rules.
constexpr std::string_view statusTypes[] = {"hp",       "atk",  "def",      "anti_tank", "anti_missile",
                                            "guidance", "crit", "crit_dam", "cost"};
/// Each grade adds so much of the base statuses.
constexpr double gradeGrowth = 0.05;
/// Each strengthening level adds so much of a piece's statuses.
constexpr double levelGrowth = 0.1;
/// What a piece gives a unit of its faction, and its exclusive owner.
constexpr double factionBonus = 1.2;
// Both bonuses go into `power_val` and `special_val` alone; unitRow adds up the plain `val`.
constexpr double exclusiveBonus = 1.5;

Record state(Player& player) {
    return player.state("growth");
}

// Needs the finished totals, so unitRow calls it after its loop. 1000 hp, 200 atk, 100 def and 10
// crit, with the rest 0, give 100 + 200 + 100 + 50 = 450; `crit_dam` and `cost` do not count.
double combatPower(const Record& status) {
    return std::round(status["hp"].number() / 10 + status["atk"].number() + status["def"].number() +
                      status["anti_tank"].number() + status["anti_missile"].number() + status["guidance"].number() +
                      status["crit"].number() * 5);
}

} // namespace

// Worn and unworn pieces together, keyed by `eid`; the `pid` inside a piece tells who wears it.
Record growthEquips(Player& player) {
    return state(player).child("equips");
}

// Gives the stored unit itself, not a copy, and absent when the player has no such unit. A default
// is written only where the field is missing, so later calls keep what has been earned, and
// `ctime` stays at the time of the first call.
Record growthUnit(Player& player, std::int64_t pid) {
    Record unit = old::partners(player)[pid];
    if (!unit.isMap()) return {};
    if (unit["avatar_pid"].absent()) unit.set("avatar_pid", 0);
    if (unit["affection_level"].absent()) unit.set("affection_level", 1);
    if (unit["affection"].absent()) unit.set("affection", 0);
    if (unit["ctime"].absent()) unit.set("ctime", static_cast<double>(player.call().now()));
    // The skills are the skill training's, which keeps their levels.
    (void)trainedSkills(player, unit);
    return unit;
}

Record pieceStatus(Call& call, int resid, int strenlevel) {
    Record status = Record::list();
    // Level 1 is the plain base, and a level below it counts the same. A base of 100 at level 3
    // gives 120, with 144 and 180 as its bonus values and 130 as the next level's.
    const auto grown = [](double base, int level) {
        return std::round(base * (1 + levelGrowth * std::max(0, level - 1)));
    };
    for (const Record& entry : call.master("equips", resid)["status"].values()) {
        const double val = grown(entry["val"].number(), strenlevel);
        status.push(Record::map({{"type", entry["type"]},
                                 {"val", val},
                                 {"power_val", std::round(val * factionBonus)},
                                 {"special_val", std::round(val * exclusiveBonus)},
                                 {"next_strenVal", grown(entry["val"].number(), strenlevel + 1)},
                                 {"next_mixVal", val}}));
    }
    return status;
}

// Expects a unit from growthUnit, which has filled in `avatar_pid` and the other defaults.
Record unitRow(Player& player, const Record& unit) {
    Call& call = player.call();
    const int grade = unit["lv"].integer(1);
    Record form = call.master("roles", unit["no"].integer64());
    // An avatar that the unit wears replaces the role whose statuses are the base; the grade
    // remains the unit's own.
    if (const Record avatar = old::avatars(player)[unit["avatar_pid"].integer64()]; avatar.isMap())
        form = call.master("roles", avatar["no"].integer64());
    Record worn = Record::map();
    // A piece whose `hidden` is 2 is passed over, both in this sum and in `equip_list` below.
    for (const Record& piece : growthEquips(player).values())
        if (piece["pid"].integer64() == unit["pid"].integer64() && !piece["hidden"].is(2))
            for (const Record& entry : piece["status"].values())
                worn.set(entry["type"].text(), worn[entry["type"].text()].number() + entry["val"].number());
    const std::int64_t pid = unit["pid"].integer64();
    const Record remodelled = remodelShare(call, player, pid);
    const Record broken = breakShare(call, player, pid);
    Record status = Record::map();
    Record detail = Record::map();
    for (const char* part : {"baseStatus", "remodelStatus", "breakStatus", "equipStatus"})
        detail.set(part, Record::map());
    for (const std::string_view type : statusTypes) {
        const bool grows = type != "crit" && type != "crit_dam" && type != "cost";
        // A base of 200 at grade 5 becomes 200 * (1 + 0.05 * 4) = 240; grade 1 adds nothing. The
        // base is rounded before the parts are added, so the parts in `statusDetail` add up to the
        // total in `status`.
        const double base = std::round(form[type].number() * (grows ? 1 + gradeGrowth * (grade - 1) : 1));
        const double remodel = remodelled[type].number();
        const double limit = broken[type].number();
        const double equip = worn[type].number();
        detail.child("baseStatus").set(type, base);
        detail.child("remodelStatus").set(type, remodel);
        detail.child("breakStatus").set(type, limit);
        detail.child("equipStatus").set(type, equip);
        status.set(type, base + remodel + limit + equip);
    }
    // A limit break of the combat power adds to it directly.
    status.set("fp", combatPower(status) + broken["fp"].number());
    detail.child("breakStatus").set("fp", broken["fp"].number());
    // The aim and evasion that the battle reads, which nothing grows.
    for (const char* type : {"acc", "dodge"})
        status.set(type, form["status"][type].number());
    Record equipList = Record::map();
    for (const Record& piece : growthEquips(player).values())
        if (piece["pid"].integer64() == unit["pid"].integer64() && !piece["hidden"].is(2))
            equipList.set(piece["slot"].text(), piece["eid"]);
    // The clone keeps the computed fields out of the stored unit.
    Record row = unit.clone();
    row.set("grade", grade);
    row.set("status", status);
    row.set("statusDetail", detail);
    row.set("equip_list", equipList);
    return row;
}

// `eid` comes from a counter of the player's own, and a `pid` of 0 means that nobody wears the
// piece. The statuses are fixed for the level given here, so a later change of `strenlevel` must
// also set `status` anew.
Record addPiece(Player& player, int resid, int strenlevel, int equipNum) {
    const int eid = player.call().store().nextNumber("old equips " + std::to_string(player.uid()));
    Record piece = Record::map({{"eid", eid},
                                {"resid", resid},
                                {"status", pieceStatus(player.call(), resid, strenlevel)},
                                {"hidden", 0},
                                {"equip_num", equipNum},
                                {"strenlevel", strenlevel},
                                {"mixlevel", 0},
                                {"mixlevelProgress", 0},
                                {"pid", 0},
                                {"slot", 0}});
    growthEquips(player).set(eid, piece);
    return piece;
}

GrowthPieces growthPieces() {
    return {
        .store = growthEquips, .status = pieceStatus, .add = addPiece, .wearer = [](Player& player, std::int64_t pid) {
            // Absent for a `pid` without a unit; unitRow must not be called for one.
            const Record unit = growthUnit(player, pid);
            return unit.isMap() ? unitRow(player, unit) : Record();
        }};
}

Record itemStack(Player& player, int no) {
    return Record::map({{"no", no}, {"num", player.count(no)}, {"itid", no}});
}

// Grants the full amounts whatever the player holds, so a second run would give them again.
void giveStarterGrowth(Player& player) {
    for (const auto& [no, count] : player.call().data(growthData)["new"]["stacks"].entries())
        (void)player.grant(Record(no).integer(), count.integer64());
}

// Stacks are only topped up to the kit's amounts, but each run adds the kit's pieces under new
// `eid`s.
void giveVeteranGrowth(Player& player) {
    const Record kit = player.call().data(growthData)["veteran"];
    for (const auto& [no, count] : kit["stacks"].entries())
        if (const std::int64_t missing = count.integer64() - player.count(Record(no).integer()); missing > 0)
            player.grant(Record(no).integer(), missing);
    for (const Record& no : kit["avatars"].values())
        old::addAvatar(player, no.integer());
    // The kit names units by `no`, while pieces refer to them by `pid`; this map leads from one to
    // the other. Of two units with the same `no`, the later one stays.
    Record unitsByNo = Record::map();
    for (const Record& unit : old::partners(player).values())
        unitsByNo.set(unit["no"].integer64(), unit);
    for (Record unit : old::partners(player).values()) {
        // Spreads the grades over seven steps from 10 to 34: unit number 18 gets 10 + 4 * 4 = 26.
        const int grade = 10 + unit["no"].integer() % 7 * 4;
        unit.set("lv", grade);
        const Record previous = player.call().master("role_lvs", grade - 1);
        const Record next = player.call().master("role_lvs", grade);
        // Places the unit a third of the way between the two rows: 1000 and 1600 give 1200.
        unit.set("exp", previous["exp"].integer64() + (next["exp"].integer64() - previous["exp"].integer64()) / 3);
    }
    for (const auto& [no, points] : kit["affection"].entries())
        if (Record unit = unitsByNo[Record(no).integer64()]; unit.isMap()) unit.set("affection", points);
    if (Record unit = unitsByNo[18]; unit.isMap()) unit.set("affection_level", 3);
    for (const Record& given : kit["equips"].values()) {
        Record piece =
            addPiece(player, given["resid"].integer(), given["strenlevel"].integer(1), given["equip_num"].integer(1));
        // Written afterwards because addPiece starts it at 0; the returned piece is the stored
        // one, so the change is kept.
        piece.set("mixlevel", given["mixlevel"]);
        // If the player lacks the unit that should wear the piece, it is still given and stays
        // unworn.
        if (const Record wearer = unitsByNo[given["wornBy"].integer64()]; wearer.isMap()) {
            piece.set("pid", wearer["pid"]);
            piece.set("slot", given["slot"]);
        }
    }
}

} // namespace torva::server::old
