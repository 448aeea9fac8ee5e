/*
 * Answers script requests that grow the equipment held in the account's "localdb" state. A growth
 * step finds the piece by the id in the call, reads its item master and the rule table, checks
 * stock and limits, charges the player and writes the new values into the piece. No save follows,
 * because records from pieceOf share storage with the state, while replies carry clones. Forging
 * is a cycle: bulkSet fills the slots that a layout row names, forge demands them full, raises the
 * colour and empties them, and the new colour selects the next row.
 */
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/install.hpp"
#include "localserver/old/common/local_database.hpp"

#include <fmt/format.h>

/// The growth of an earlier piece of equipment: proficiency with hammers, its three skills for coin, the evolution
/// check and the synthesis of evolution materials, the forging slots and the forge, and the open check of a stage
/// where a material drops.
namespace torva::server::old {
namespace {

constexpr std::string_view dataFile = "old/common/equipment.json";
constexpr std::string_view equipmentScript = "equipment.php";
constexpr int hammerType = 2601;
constexpr int slots = 6;

Record rules(Call& call) {
    return call.data(dataFile);
}

Refusal refused(std::string_view text, std::string_view info) {
    return {std::string(text), 1, Record::map({{"info", info}})};
}

/// The account's pieces, given on first use.
Record pieces(Player& player) {
    Record state = player.state("localdb");
    // Without the "given" mark the pieces have not been dealt yet. earlierEquipRows is called for
    // its effect on the state, so its result is dropped.
    if (state["given"].absent()) (void)earlierEquipRows(player);
    return state["equips"];
}

/// The account's piece of that id, shared with its state; absent when it has none.
Record pieceOf(Player& player, std::int64_t id) {
    for (const Record& piece : pieces(player).values())
        if (piece["id"].integer64() == id) return piece;
    return {};
}

// Types outside the three ranges, gaps such as 10 or 105 included, fall through to amulet. levelUp
// refuses that kind, and evolutionCheck uses the name as a key into the material table.
std::string slotKind(int type) {
    if (type >= 1 && type <= 9) return "weapon";
    if (type >= 101 && type <= 104) return "armor";
    if (type >= 201 && type <= 204) return "helmet";
    return "amulet";
}

/// The status that grows with the piece: its master's first of attack, magic attack and defence.
std::string mainStatus(const Record& master) {
    for (const char* key : {"atk", "matk", "def"})
        if (master[key].number() > 0) return key;
    // Reached when the master has no positive attack, magic attack or defence.
    return "luck";
}

// The caller names the count fields because the replies differ: levelUp sends "bqty" and "aqty",
// bulkSet "beforeqty" and "afterqty".
Record stackChange(int no, std::int64_t before, std::int64_t after, std::string_view beforeKey,
                   std::string_view afterKey) {
    return Record::map({{"no", no}, {beforeKey, before}, {afterKey, after}});
}

// Proficiency.

double levelNeed(const Record& table, int level) {
    // The index is the level being left, so entry 1 is the experience that takes a piece from
    // level 1 to 2.
    return table["levelExp"][level].number();
}

// Feeds hammers to a piece. The `use` text is a list of "<no>*<count>" joined by "-", and it is
// read to its end before the first hammer is charged, so a malformed entry refuses the request
// with nothing spent.
Answer levelUp(Call& call) {
    Player& player = call.player();
    Record piece = pieceOf(player, call.integer("eqid"));
    if (!piece.isMap()) return Refusal::badRequest();
    const Record master = call.master("itemMasters", piece["no"].integer64());
    if (slotKind(master["type"].integer()) == "amulet") return refused("アクセサリーはレベルアップできません", "type");
    std::vector<std::pair<int, std::int64_t>> used;
    double gained = 0;
    for (const std::string& item : call.texts("use", "-")) {
        const std::size_t star = item.find('*');
        if (star == std::string::npos) return Refusal::badRequest();
        const int no = Record(item.substr(0, star)).integer();
        const std::int64_t count = Record(item.substr(star + 1)).integer64();
        const Record hammer = call.master("itemMasters", no);
        // The type test keeps other items from being fed as hammers, and the count test keeps a
        // zero or negative amount from reaching the charge.
        if (count <= 0 || !hammer["type"].is(hammerType)) return Refusal::badRequest();
        if (player.count(no) < count) return refused("ハンマーの所持数が足りません", "qty");
        used.emplace_back(no, count);
        // A hammer's master value is the experience one unit gives: three hammers of value 50 add
        // 150.
        gained += hammer["value"].number() * static_cast<double>(count);
    }
    if (used.empty()) return Refusal::badRequest();
    const Record table = rules(call);
    const int cap = table["levelCap"].integer(50);
    const int before = piece["lv"].integer(1);
    int level = before;
    double exp = piece["exp"].number() + gained;
    // Spends experience level by level. With needs of 100 at level 1 and 200 at level 2, a piece
    // at level 1 holding 350 pays 100, then 200, and stops at level 3 with 50 left. A need of zero
    // also ends the loop, so a table that stops short of the cap cannot give free levels.
    while (level < cap && levelNeed(table, level) > 0 && exp >= levelNeed(table, level)) {
        exp -= levelNeed(table, level);
        ++level;
    }
    // At the cap there is no next level to save for, so the surplus is dropped.
    if (level >= cap) exp = 0;
    Record items = Record::list();
    for (const auto& [no, count] : used) {
        const std::int64_t had = player.count(no);
        if (auto refusal = player.charge(no, count)) return *refusal;
        items.push(stackChange(no, had, player.count(no), "bqty", "aqty"));
    }
    const int gainedLevels = level - before;
    const std::string status = mainStatus(master);
    piece.set("lv", level);
    piece.set("exp", exp);
    // Growth is linear in the levels gained, so two levels in one request add as much as one level
    // in each of two requests.
    piece.set(status, piece[status].number() + table["statusPerLevel"].number() * gainedLevels);
    piece.set("power", piece["power"].number() + table["powerPerLevel"].number() * gainedLevels);
    // The reply is grouped by the wearing hero's number, with "-1" standing for a piece nobody
    // wears.
    const std::string wearer = piece["heroNo"].integer() != 0 ? piece["heroNo"].text() : "-1";
    // "getexp" is what the hammers gave, without the experience the piece already held.
    Record entry = Record::map(
        {{"no", piece["no"]}, {"bLv", before}, {"aLv", level}, {"getexp", gained}, {"equip", piece.clone()}});
    Record group = Record::map();
    group.set(piece["id"].text(), entry);
    Record equiplv = Record::map();
    equiplv.set(wearer, group);
    return {{"equiplv", equiplv}, {"item", items}};
}

// Skills.

struct SkillState {
    int level = 0;
    int max = 0;
    int start = 1;
    std::int64_t cost = 0;
};

// Works out one skill's level, ceiling, unlock level and next price from the piece and the rule
// table. skillCheck shows these numbers and skillUp enforces them, so a change here moves both
// together.
SkillState skillState(Call& call, const Record& piece, int skill) {
    const Record table = rules(call);
    SkillState state{.level = piece[fmt::format("skill{}lv", skill)].integer(),
                     .start = table["skillStartLevels"][skill].integer(1)};
    const int lv = piece["lv"].integer(1);
    // Below the start level the ceiling stays 0, which locks the skill. From there it opens at 1
    // and rises by one every two piece levels: with a start of 1, level 6 gives 5 / 2 + 1 = 3.
    if (lv >= state.start) state.max = std::min(table["skillMaxLevel"].integer(10), (lv - state.start) / 2 + 1);
    // The price is for the next level: at 500 per level, going from 2 to 3 costs 1500.
    state.cost = table["skillCostPerLevel"].integer64(500) * (state.level + 1);
    return state;
}

Answer skillCheck(Call& call) {
    Player& player = call.player();
    const Record piece = pieceOf(player, call.integer("eqid"));
    if (!piece.isMap()) return Refusal::badRequest();
    Record reply = Record::map();
    for (int skill = 1; skill <= 3; ++skill) {
        const SkillState state = skillState(call, piece, skill);
        reply.set(fmt::format("skill{}lv", skill), state.level);
        reply.set(fmt::format("skill{}_Maxlv", skill), state.max);
        reply.set(fmt::format("skill{}_Startlv", skill), state.start);
        reply.set(fmt::format("skill{}_Cost", skill), state.cost);
    }
    return reply;
}

Answer skillUp(Call& call) {
    Player& player = call.player();
    Record piece = pieceOf(player, call.integer("eqid"));
    const int skill = call.integer("sno");
    // The skill number becomes part of a field name on the piece, so it must lie in 1 to 3 before
    // it is used.
    if (!piece.isMap() || skill < 1 || skill > 3) return Refusal::badRequest();
    const SkillState state = skillState(call, piece, skill);
    // This also refuses a skill that is still locked, since its level 0 already meets a ceiling of
    // 0.
    if (state.level >= state.max) return refused("これ以上強化できません", "max");
    // Tested ahead of the charge so that the refusal carries "money".
    if (player.count(item::coin) < state.cost) return refused("", "money");
    if (auto refusal = player.charge(item::coin, state.cost)) return *refusal;
    piece.set(fmt::format("skill{}lv", skill), state.level + 1);
    return {{"skilllv", state.level + 1}};
}

// Evolution.

Answer evolutionCheck(Call& call) {
    Player& player = call.player();
    const Record piece = pieceOf(player, call.integer("equipid"));
    if (!piece.isMap()) return Refusal::badRequest();
    const Record table = rules(call);
    const Record master = call.master("itemMasters", piece["no"].integer64());
    const int star = piece["star"].integer();
    const int material = table["evolutionMaterials"][slotKind(master["type"].integer())].integer();
    // Star 0 asks for 3 materials and star 2 for 9 when the table sets no other rate. A piece at
    // its top star still gets the full reply, with "max" added to it.
    Record reply = Record::map({{"star", star},
                                {"itemno", material},
                                {"nowQty", player.count(material)},
                                {"useQty", table["evolutionUsePerStar"].integer(3) * (star + 1)},
                                {"improveGrade", table["improveGrade"]},
                                {"statusList", table["statusList"].clone()}});
    if (star >= master["grade"].integer()) reply.set("info", "max");
    return reply;
}

// Turns units of the item numbered one below the target into the target. The source's master value
// says how many units make one: with a value of 3, making 2 takes 6.
Answer materialSynthesis(Call& call) {
    Player& player = call.player();
    const int target = call.integer("makeno");
    const std::int64_t made = call.integer("qty");
    const Record source = call.master("itemMasters", target - 1);
    if (made <= 0 || !call.master("itemMasters", target).isMap() || source["value"].number() <= 0)
        return Refusal::badRequest();
    const std::int64_t cost = source["value"].integer64() * made;
    const int from = target - 1;
    const std::int64_t had = player.count(from);
    // Having none of the source and having too few are told apart by `info`.
    if (had <= 0) return refused("", "noitem");
    if (had < cost) return refused("", "itemqty");
    // Read before the stack grows, since the reply reports the count on both sides of the change.
    const std::int64_t targetHad = player.count(target);
    if (auto refusal = player.charge(from, cost)) return *refusal;
    // Earlier item numbers mean other things in the live world, so the made ones go straight into the stacks.
    Record stacks = player.document().child("stacks");
    stacks.set(target, stacks[target].integer64() + made);
    Record items = Record::map();
    items.set(std::to_string(from), Record::map({{"bqty", had}, {"aqty", player.count(from)}}));
    items.set(std::to_string(target), Record::map({{"bqty", targetHad}, {"aqty", player.count(target)}}));
    return {{"item", items}};
}

Answer stageOpenCheck(Call& call) {
    Player& player = call.player();
    const int stage = call.integer("cid");
    const Record row = call.master("campaignMasters", stage);
    if (!row.isMap()) return refused("そのクエストはありません", "none");
    // A stage is open once the one before it has been cleared.
    const Record stars = player.state("campaign")["stars"];
    // Besides the stage before it, stars on the stage itself or a finished story also open it, and
    // stage 1 needs neither.
    const bool open = stage <= 1 || stars[std::to_string(stage)].integer() > 0 ||
                      stars[std::to_string(stage - 1)].integer() > 0 ||
                      player.document()["story"].integer() >= storyFinished;
    if (!open) return refused("まだいけません", "close");
    return {};
}

Answer cutinName(Call& call) {
    const int no = call.integer("weponNumber");
    return {{"cutname", rules(call)["cutins"][std::to_string(no)].text()}};
}

// Forging.

Record layoutOf(Call& call, const Record& piece) {
    // A piece without a colour counts as colour 1. When no row matches, the absent record tells
    // bulkSet and forge that the piece has no further colour to reach.
    for (const Record& row : call.masterRows("equipSlotMasters"))
        if (row["no"].is(piece["no"].number()) && row["color"].is(piece["color"].number(1))) return row;
    return {};
}

// Fills whatever slots it can in one request. A slot is passed over when the row names nothing for
// it, it already holds the material, the piece's level is too low or the stock is empty, so a
// partial fill succeeds.
Answer bulkSet(Call& call) {
    Player& player = call.player();
    Record piece = pieceOf(player, call.integer("eqid"));
    if (!piece.isMap()) return Refusal::badRequest();
    const Record layout = layoutOf(call, piece);
    if (!layout.isMap()) return refused("これ以上鍛錬できません", "max");
    Record items = Record::list();
    for (int n = 1; n <= slots; ++n) {
        const std::string key = fmt::format("slot{}no", n);
        const int required = layout[key].integer();
        if (required == 0 || piece[key].integer() == required) continue;
        const Record material = call.master("itemMasters", required);
        if (piece["lv"].integer(1) < material["equipLevel"].integer()) continue;
        // Counted anew for each slot, because an earlier slot may have used up the same material.
        const std::int64_t had = player.count(required);
        if (had <= 0) continue;
        if (auto refusal = player.charge(required, 1)) return *refusal;
        piece.set(key, required);
        piece.set(fmt::format("slot{}lv", n), 0);
        items.push(stackChange(required, had, player.count(required), "beforeqty", "afterqty"));
    }
    if (items.values().empty()) return refused("", "none");
    return {{"item", items}, {"equip", piece.clone()}};
}

// Trades six filled slots for the next colour and a rise in statuses.
Answer forge(Call& call) {
    Player& player = call.player();
    Record piece = pieceOf(player, call.integer("eqid"));
    if (!piece.isMap()) return Refusal::badRequest();
    const Record layout = layoutOf(call, piece);
    if (!layout.isMap()) return refused("これ以上鍛錬できません", "max");
    for (int n = 1; n <= slots; ++n) {
        const std::string key = fmt::format("slot{}no", n);
        // A slot the layout leaves at 0 fails here too, so forging needs a row that names all six.
        // "NG" goes out as an ordinary reply, not as a refusal.
        if (layout[key].integer() == 0 || piece[key].integer() != layout[key].integer())
            return Record::map({{"result", "NG"}});
    }
    const Record master = call.master("itemMasters", piece["no"].integer64());
    const double rate = rules(call)["forgeStatusRate"].number(0.1);
    // At the default rate of 0.1 a status of 104 becomes 114.4 and is stored as 114. Power is
    // scaled and rounded by itself, not summed from the statuses.
    for (const char* key : {"atk", "matk", "def", "mr", "maxhp"})
        if (piece[key].number() > 0) piece.set(key, std::round(piece[key].number() * (1 + rate)));
    piece.set("power", std::round(piece["power"].number() * (1 + rate)));
    piece.set("color", piece["color"].integer(1) + 1);
    // The materials belong to the colour just left, so the slots are cleared for the next row's.
    for (int n = 1; n <= slots; ++n) {
        piece.set(fmt::format("slot{}no", n), 0);
        piece.set(fmt::format("slot{}lv", n), 0);
    }
    (void)master;
    return {{"equip", piece.clone()}};
}

} // namespace

// The handlers live in an unnamed namespace, so these script and action pairs are the way to reach
// them from outside.
void installEquipment(Registry& registry) {
    registry.script("inventory.php", "lvupeq", levelUp);
    registry.script("equipskill.php", "check", skillCheck);
    registry.script("equipskill.php", "skillup", skillUp);
    registry.script(equipmentScript, "getCutinName", cutinName);
    registry.script(equipmentScript, "strengeqCheck", evolutionCheck);
    registry.script(equipmentScript, "strengItemMix", materialSynthesis);
    registry.script(equipmentScript, "seteqall", bulkSet);
    registry.script(equipmentScript, "promoeq", forge);
    registry.script("main_campaign.php", "opencheck", stageOpenCheck);
}

} // namespace torva::server::old
