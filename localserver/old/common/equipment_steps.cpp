/*
 * Answers the requests of the equipment windows by changing pieces, heroes and item stacks of the
 * account. Pieces and heroes come from the "localdb" state through pieceOf and heroOf, and writes
 * to those records land in the account directly, so no handler stores them back. Checks and
 * actions share their arithmetic: findSlot and gemsToTop serve both slotCheck and improve, and
 * evolutionOf serves both evolutionCheck and evolve, which keeps a shown price equal to the one
 * charged. Wearing is recorded twice, on the piece as "heroNo" and on the hero as the slot's id
 * and number, and wear and takeOff keep the two sides in step.
 */
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/install.hpp"
#include "localserver/old/common/local_database.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <variant>

/// What the earlier equipment windows change on a piece: the material slots (setting a material, raising its level,
/// composing one from its recipe), wearing and taking off, evolution, the mixing of evolution materials, and where a
/// material drops. The pieces are those of the account's "localdb" holdings; the stacks are its items.
namespace torva::server::old {
namespace {

constexpr std::string_view improveScript = "materialimprove.php";
constexpr std::string_view equipmentScript = "equipment.php";
constexpr std::string_view inventoryScript = "inventory.php";
constexpr std::string_view campaignScript = "main_campaign.php";
constexpr std::string_view dropFile = "old/common/drop_quests.json";

constexpr int materialSlots = 6;
/// A slot's material is improved from this grade up, and improving raises these statuses.
constexpr int improveGrade = 2;
// This is a subset of statusKeys. raise skips the keys outside it, and evolutionCheck sends it as
// the status list.
constexpr std::string_view improvedStatuses[] = {"maxhp", "atk", "matk", "def", "mr", "luck"};
/// Each improvement level adds this share of the material's values.
constexpr int statusUpPercent = 10;
constexpr int coinsPerUnitFed = 20;
constexpr int gemsPerMissingLevel = 30;
/// What one unit fed gives when its master names no experience, by its grade.
constexpr std::pair<std::string_view, int> experienceByGrade[] = {
    {"1", 50}, {"2", 150}, {"3", 400}, {"4", 1000}, {"5", 2500}};
/// Evolution stones: weapons take the first, armour and accessories the second; a step takes twice the next star.
constexpr int weaponStone = 2001;
constexpr int armourStone = 2101;

// Evolution raises whichever of these the piece has above zero, while improvement narrows them to
// improvedStatuses.
constexpr std::string_view statusKeys[] = {
    "maxhp",   "STR",      "AGI",     "INT",         "atk",           "matk",      "def",           "mr",
    "eva",     "ac",       "acBreak", "atkCritical", "magicCritical", "hpRecover", "energyRecover", "hpAbsorption",
    "passAtk", "passMatk", "luck"};

// Goes through the text of the field to get a 64-bit value, which piece ids and batch amounts use
// here.
std::int64_t bigNumber(const Call& call, std::string_view key) {
    return Record(call.text(key)).integer64();
}

/// Earlier item numbers mean other things in the live world, so what a step makes goes straight into the stacks.
void addStack(Player& player, int no, std::int64_t count) {
    Record stacks = player.document().child("stacks");
    stacks.set(no, stacks[no].integer64() + count);
}

/// A refusal whose words the client chooses by its `info`.
Refusal coded(std::string_view info, std::string_view text = {}) {
    return {std::string(text), 1, Record::map({{"info", info}})};
}

// Both pieces and heroes are read through here, so the first request of an account that has not
// been dealt its holdings fills them before anything is searched.
Record holdingsOf(Player& player) {
    Record state = player.state("localdb");
    if (state["given"].absent()) (void)earlierEquipRows(player);
    return state;
}

/// The account's piece of that id, sharing its storage; absent when it has none.
Record pieceOf(Player& player, std::int64_t id) {
    for (Record piece : holdingsOf(player)["equips"].values())
        if (piece["id"].integer64() == id) return piece;
    return {};
}

// Callers set fields on the hero they get back, so like a piece it has to share the account's
// storage. It is absent when the number matches nobody, which callers test with isMap.
Record heroOf(Player& player, int no) {
    for (Record hero : holdingsOf(player)["heroes"].values())
        if (hero["no"].integer() == no) return hero;
    return {};
}

/// The wearing slot that an equipment type fills: 1 weapon, 2 body armour, 3 head armour, 4 accessory.
int wearingSlot(int type) {
    // The tests run upward and the first match wins: type 104 gives 2, type 201 gives 3, and 300
    // or more gives 4.
    if (type < 100) return 1;
    if (type < 200) return 2;
    if (type < 300) return 3;
    return 4;
}

// A missing or zero grade counts as 1, so a limit taken from it is at least one level or star.
int gradeOf(const Record& master) {
    return std::max(1, master["grade"].integer(1));
}

constexpr std::int64_t experiencePerLevel = 100;

/// What each level takes: level k, 100 × k.
std::int64_t levelExperience(int level) {
    return experiencePerLevel * level;
}

// The costs of the levels up to the grade, in order: grade 3 gives 100, 200, 300.
Record lvexpOf(int grade) {
    Record list = Record::list();
    for (int level = 1; level <= grade; ++level)
        list.push(levelExperience(level));
    return list;
}

// The grades are text keys, because improve looks them up by the text of a master's grade.
Record gradeExperience() {
    Record map = Record::map();
    for (const auto& [grade, experience] : experienceByGrade)
        map.set(grade, experience);
    return map;
}

bool improves(std::string_view key) {
    return std::ranges::find(improvedStatuses, key) != std::end(improvedStatuses);
}

Record improvedStatusList() {
    Record list = Record::list();
    for (const std::string_view key : improvedStatuses)
        list.push(key);
    return list;
}

// Slot 2 with part "no" gives "slot2no", the item set there; "lv" gives its improvement level.
std::string slotField(int slot, std::string_view part) {
    return fmt::format("slot{}{}", slot, part);
}

/// The experience gathered toward a slot's next level, which the client does not keep.
Record slotExperience(Player& player) {
    return player.state("materialimprove").child("exp");
}

// Piece 815 and slot 3 share the key "815-3", so the slots of one piece gather experience
// separately.
std::string experienceKey(std::int64_t id, int slot) {
    return fmt::format("{}-{}", id, slot);
}

/// A piece's slot and its material, or a refusal.
struct Slot {
    // Shares storage with the account, so improve can change the piece through it.
    Record piece;
    int slot = 0;
    Record material;
    int level = 0;
    // The material's grade is also the highest level the slot can reach.
    int grade = 1;
};

// Reads the piece and slot from the call and holds the conditions common to slotCheck and improve.
// A bad id or slot number is a bad request, while an empty slot and a material of too low a grade
// get codes of their own.
std::variant<Slot, Refusal> findSlot(Call& call) {
    Player& player = call.player();
    Slot found{pieceOf(player, bigNumber(call, "eqid")), call.integer("slot")};
    // The range is tested before the number is built into a field name.
    if (!found.piece.isMap() || found.slot < 1 || found.slot > materialSlots) return Refusal::badRequest();
    const int no = found.piece[slotField(found.slot, "no")].integer();
    if (no <= 0) return coded("empty", "何もセットしていません");
    found.material = call.master("itemMasters", no);
    found.level = found.piece[slotField(found.slot, "lv")].integer();
    found.grade = gradeOf(found.material);
    // Compares the master's own grade, not the one gradeOf lifts to 1, so a slot that passes has a
    // top level of at least 2.
    if (found.material["grade"].integer() < improveGrade) return coded("grade");
    return found;
}

// A grade 4 material at level 1 lacks three levels and costs 90 gems; at the top the price is 0.
int gemsToTop(const Slot& slot) {
    return slot.level < slot.grade ? (slot.grade - slot.level) * gemsPerMissingLevel : 0;
}

/// Raises the piece's statuses that the material has, and its power, by `levels` improvement levels.
void raise(Record piece, const Record& material, int levels) {
    // `piece` is passed by value but still shares its storage, so the writes below reach the
    // caller's record. With 0 levels they leave the values as they were.
    double power = piece["power"].number();
    for (const std::string_view key : statusKeys) {
        // A status the piece does not have is not introduced by the material.
        if (!improves(key) || piece[key].absent() || material[key].number() <= 0) continue;
        // Rounding up comes before multiplying by the levels, so a level is worth the same whole
        // amount however the levels are split. A material value of 45 gives 4.5, rounded to 5, and
        // two levels add 10.
        const double gain = std::ceil(material[key].number() * (statusUpPercent * 0.01)) * levels;
        piece.set(key, piece[key].number() + gain);
        // Power rises by the sum of the status gains.
        power += gain;
    }
    piece.set("power", power);
}

// Changes nothing. The "usegem" it reports is the exact amount improve will demand.
Answer slotCheck(Call& call) {
    auto found = findSlot(call);
    if (auto* refusal = std::get_if<Refusal>(&found)) return *refusal;
    const Slot& slot = std::get<Slot>(found);
    const std::string key = experienceKey(slot.piece["id"].integer64(), slot.slot);
    return Record::map({{"slotno", slot.material["no"]},
                        {"slotlv", slot.level},
                        {"slotexp", slotExperience(call.player())[key].integer()},
                        {"lvexp", lvexpOf(slot.grade)},
                        {"statusup", statusUpPercent},
                        {"usegold", coinsPerUnitFed},
                        {"usegem", gemsToTop(slot)},
                        {"grade", gradeExperience()}});
}

struct Feed {
    int no = 0;
    std::int64_t count = 0;
};

/// "<no>*<count>" joined by "-"; an empty or malformed list feeds nothing.
std::vector<Feed> feedsOf(std::string_view list) {
    // "301*2-302*5" yields 2 of item 301 and 5 of item 302.
    std::vector<Feed> feeds;
    std::size_t start = 0;
    while (start < list.size()) {
        // After the last "-" the search finds nothing, and the clamp to the list's size makes the
        // rest the final part. The step past `end` then ends the loop.
        const std::size_t end = std::min(list.find('-', start), list.size());
        const std::string_view part = list.substr(start, end - start);
        const std::size_t star = part.find('*');
        // A part without "*" is skipped, not refused, so improve has to deal with a list that
        // yields nothing.
        if (star != std::string_view::npos)
            feeds.push_back({Record(part.substr(0, star)).integer(), Record(part.substr(star + 1)).integer64()});
        start = end + 1;
    }
    return feeds;
}

// Raises a slot's level in one of two ways: gems take it straight to the top, or fed items and
// coins add experience. With `check` set to 1 the same tests run, nothing is charged, and the
// answer is the power the piece would have.
Answer improve(Call& call) {
    auto found = findSlot(call);
    if (auto* refusal = std::get_if<Refusal>(&found)) return *refusal;
    Slot slot = std::get<Slot>(found);
    Player& player = call.player();
    if (slot.level >= slot.grade) return coded("lvmax");
    const bool check = call.integer("check") == 1;
    const std::string key = experienceKey(slot.piece["id"].integer64(), slot.slot);
    int levels = 0;
    // Starts from what earlier feeds left over, so small feeds add up.
    std::int64_t experience = slotExperience(player)[key].integer64();
    if (call.has("gem")) {
        const int gems = gemsToTop(slot);
        // The client sends the price it showed. It must match the price worked out here, so a
        // price from an older state of the slot is refused.
        if (call.integer("gem") != gems) return Refusal::badRequest();
        if (player.count(item::gem) < gems) return coded("gem");
        levels = slot.grade - slot.level;
        // The slot lands on its top level, where stored experience has no further use.
        experience = 0;
        if (!check)
            if (auto refusal = player.charge(item::gem, gems)) return *refusal;
    } else {
        const Record byGrade = gradeExperience();
        std::int64_t units = 0;
        for (const Feed& feed : feedsOf(call.text("use"))) {
            if (feed.count < 0) return Refusal::badRequest();
            if (feed.count == 0) continue;
            if (player.count(feed.no) < feed.count) return coded("qty");
            const Record master = call.master("itemMasters", feed.no);
            // A positive master value takes precedence, and the grade table fills in otherwise:
            // two units of grade 3 without a value give 800.
            const double each =
                master["value"].number() > 0 ? master["value"].number() : byGrade[master["grade"].text()].number();
            experience += static_cast<std::int64_t>(each) * feed.count;
            units += feed.count;
            if (!check)
                if (auto refusal = player.charge(feed.no, feed.count)) return *refusal;
        }
        // An empty list, a malformed one or one with zero counts alone ends here.
        if (units == 0) return coded("qty");
        // The price follows the units fed, not the experience they give: 5 units cost 100 coins
        // whatever their grade.
        if (player.count(item::coin) < units * coinsPerUnitFed) return coded("gold");
        if (!check)
            if (auto refusal = player.charge(item::coin, units * coinsPerUnitFed)) return *refusal;
        // Pays for levels one at a time. From level 0 at grade 3, 350 experience pays 100 and 200,
        // cannot meet 300, and leaves the slot at level 2 with 50 kept.
        while (slot.level + levels < slot.grade && experience >= levelExperience(slot.level + levels + 1)) {
            experience -= levelExperience(slot.level + levels + 1);
            ++levels;
        }
        // At the top nothing is left to save for, so the rest is dropped.
        if (slot.level + levels >= slot.grade) experience = 0;
    }
    // A preview works on a clone because raise writes into whatever record it is given; the real
    // step works on the account's own.
    Record after = check ? slot.piece.clone() : slot.piece;
    raise(after, slot.material, levels);
    // Leaves before the slot level and the experience are written, as those belong to the real
    // step.
    if (check) return {{"power", after["power"]}};
    after.set(slotField(slot.slot, "lv"), slot.level + levels);
    slotExperience(player).set(key, experience);
    return {{"equip", after.clone()}};
}

// Puts one material into an empty slot. The client names the item, but the layout row for the
// piece's number and colour decides which item that slot accepts.
Answer setMaterial(Call& call) {
    Player& player = call.player();
    Record piece = pieceOf(player, bigNumber(call, "eqid"));
    const int slot = call.integer("eq");
    const int no = call.integer("item");
    if (!piece.isMap() || slot < 1 || slot > materialSlots) return Refusal::badRequest();
    if (piece[slotField(slot, "no")].integer() > 0) return coded("already", "すでにセットされています");
    Record layout;
    // The loop runs to the end, so the last matching row counts.
    for (const Record& row : call.masterRows("equipSlotMasters"))
        if (row["no"].integer() == piece["no"].integer() && row["color"].integer(1) == piece["color"].integer(1))
            layout = row;
    // With no layout row the slot's number reads as 0, and an item of 0 would match it; the second
    // test turns that down.
    if (layout[slotField(slot, "no")].integer() != no || no <= 0) return Refusal::badRequest();
    if (player.count(no) < 1) return coded("qty", "素材アイテムが足りません");
    if (call.master("itemMasters", no)["equipLevel"].integer() > piece["lv"].integer())
        return coded("lv", "熟練度が足りません");
    if (auto refusal = player.charge(no, 1)) return *refusal;
    piece.set(slotField(slot, "no"), no);
    // A newly set material starts unimproved, and improve raises it from there.
    piece.set(slotField(slot, "lv"), 0);
    return {{"no", no}, {"qty", player.count(no)}, {"equip", piece.clone()}};
}

/// A recipe's ingredients, one record or a list of them.
std::vector<Record> ingredientsOf(const Record& recipe) {
    // The ingredients sit in a field that is itself called "recipe", inside the parsed text,
    // beside "cost".
    const Record inner = recipe["recipe"];
    if (inner.isList()) return inner.values();
    if (inner.isMap()) return {inner};
    return {};
}

Record changeOf(std::int64_t before, std::int64_t after) {
    return Record::map({{"bqty", before}, {"aqty", after}});
}

// Makes one unit of an item from the ingredients and coins its master's recipe names.
Answer compose(Call& call) {
    Player& player = call.player();
    const int no = call.integer("no");
    const Record master = call.master("itemMasters", no);
    if (!master.isMap()) return Refusal::badRequest();
    // The master holds the recipe as text. An empty text is not parsed and becomes an empty
    // record, which ends in the "recipe" refusal below.
    const Record recipe = master["recipe"].text().empty() ? Record() : Record::parse(master["recipe"].text());
    const std::vector<Record> ingredients = ingredientsOf(recipe);
    if (ingredients.empty()) return coded("recipe");
    for (const Record& ingredient : ingredients)
        if (player.count(ingredient["no"].integer()) < ingredient["qty"].integer64(1)) return coded("item");
    const std::int64_t cost = recipe["cost"].integer64();
    // Coins are tested before the first ingredient is charged, so a player short of money keeps
    // the ingredients.
    if (player.count(item::coin) < cost) return coded("money");
    Record changed = Record::map();
    for (const Record& ingredient : ingredients) {
        const int part = ingredient["no"].integer();
        const std::int64_t before = player.count(part);
        if (auto refusal = player.charge(part, ingredient["qty"].integer64(1))) return *refusal;
        changed.set(std::to_string(part), changeOf(before, player.count(part)));
    }
    if (auto refusal = player.charge(item::coin, cost)) return *refusal;
    const std::int64_t before = player.count(no);
    addStack(player, no, 1);
    changed.set(std::to_string(no), changeOf(before, player.count(no)));
    return {{"item", changed}};
}

Answer dropQuests(Call& call) {
    const Record entries = call.data(dropFile)[call.text("no")];
    // A material without a drop list gets an empty reply, not a refusal.
    if (!entries.isList()) return Record::map();
    return {{"list", entries.clone()}};
}

// Stage 5 is open when the stars of stage 4 are above zero; stage 1 has no such condition.
Answer openCheck(Call& call) {
    Player& player = call.player();
    const int stage = call.integer("cid");
    if (!call.master("campaignMasters", stage).isMap()) return Refusal::badRequest();
    Record stars = player.state("campaign")["stars"];
    // An account past the story may have no stars of its own. The data file's stars then stand in
    // for them.
    if (!stars.isMap() && player.document()["story"].integer() >= storyFinished)
        stars = call.data("old/common/campaign.json")["stars"];
    if (stage > 1 && stars[std::to_string(stage - 1)].integer() <= 0)
        return {std::string("前のステージをクリアしてください")};
    return Record::map();
}

/// Takes the piece off whoever wears it.
void takeOff(Player& player, Record piece) {
    // Clears both sides of the wearing link. A piece with no wearer is left untouched.
    const int wearer = piece["heroNo"].integer();
    if (wearer == 0) return;
    Record hero = heroOf(player, wearer);
    const int slot = wearingSlot(player.call().master("itemMasters", piece["no"].integer64())["type"].integer());
    // The hero's slot is emptied only while it still names this piece, so another piece worn there
    // stays. The piece's own mark is cleared either way.
    if (hero.isMap() && hero[fmt::format("equip{}id", slot)].integer64() == piece["id"].integer64()) {
        hero.set(fmt::format("equip{}id", slot), 0);
        hero.set(fmt::format("equip{}no", slot), 0);
    }
    piece.set("heroNo", 0);
}

// Puts a piece on a hero, taking it from its present wearer if need be. The refusals come first,
// and the records start to change once the request is known to go through.
Answer wear(Call& call) {
    Player& player = call.player();
    const int wearer = call.integer("char");
    const int slot = call.integer("type");
    Record hero = heroOf(player, wearer);
    if (!hero.isMap() || slot < 1 || slot > 4) return Refusal::badRequest();
    Record piece = pieceOf(player, bigNumber(call, "equip"));
    if (!piece.isMap()) return coded("equip");
    if (wearingSlot(call.master("itemMasters", piece["no"].integer64())["type"].integer()) != slot)
        return coded("dontequiptype");
    const int other = piece["heroNo"].integer();
    if (other == wearer) return coded("myequip");
    if (other != 0) {
        // Comes before the `must` test, so confirming cannot pull a piece off a hero whose state
        // is not zero.
        if (heroOf(player, other)["state"].integer() != 0)
            return coded("alreadyNG", "派遣中のユニットが装備しているため外せません");
        // The first request for a piece worn by someone else is answered with "already"; repeating
        // it with `must` set to 1 moves the piece.
        if (call.integer("must") != 1) return coded("already");
        takeOff(player, piece);
    }
    // Whatever the hero wears in this slot is taken off first. Otherwise that piece would go on
    // naming a hero who no longer wears it.
    if (Record worn = pieceOf(player, hero[fmt::format("equip{}id", slot)].integer64()); worn.isMap())
        takeOff(player, worn);
    // The hero's two fields and the piece's mark must change together, since takeOff compares them
    // later.
    hero.set(fmt::format("equip{}id", slot), piece["id"]);
    hero.set(fmt::format("equip{}no", slot), piece["no"]);
    piece.set("heroNo", wearer);
    return {{"equipno", piece["no"]}};
}

// Finds the piece through the hero's slot, so the client need not send its id. A slot that leads
// to no piece is answered with "none".
Answer takeOffSlot(Call& call) {
    Player& player = call.player();
    const int slot = call.integer("type");
    Record hero = heroOf(player, call.integer("char"));
    if (!hero.isMap() || slot < 1 || slot > 4) return Refusal::badRequest();
    Record piece = pieceOf(player, hero[fmt::format("equip{}id", slot)].integer64());
    if (!piece.isMap()) return coded("none");
    const Record no = piece["no"];
    takeOff(player, piece);
    return {{"equipno", no}};
}

/// The stone that evolves the piece, how many the next star takes and whether it is at the top.
struct Evolution {
    Record piece;
    int stone = 0;
    std::int64_t needed = 0;
    bool atTop = false;
};

// Finds the piece and sets the terms of its next star; an unknown id gives no value, which both
// callers turn into a bad request.
std::optional<Evolution> evolutionOf(Call& call) {
    Record piece = pieceOf(call.player(), bigNumber(call, "equipid"));
    if (!piece.isMap()) return std::nullopt;
    const Record master = call.master("itemMasters", piece["no"].integer64());
    const int star = piece["star"].integer();
    // The price grows with the star: star 0 takes 2 stones and star 2 takes 6. The grade limits
    // the stars, and a piece whose master names no grade can still reach star 1.
    return Evolution{piece, master["type"].integer() < 100 ? weaponStone : armourStone, 2 * (star + 1),
                     star >= gradeOf(master)};
}

Answer evolutionCheck(Call& call) {
    const auto evolution = evolutionOf(call);
    if (!evolution) return Refusal::badRequest();
    Record reply = Record::map({{"improveGrade", improveGrade}, {"statusList", improvedStatusList()}});
    // The top is an ordinary reply here, without the stone fields, while evolve refuses the same
    // piece.
    if (evolution->atTop) {
        reply.set("info", "max");
        return reply;
    }
    reply.set("itemno", evolution->stone);
    reply.set("useQty", evolution->needed);
    reply.set("nowQty", call.player().count(evolution->stone));
    return reply;
}

// Spends the stones, then raises the statuses, the power and the star of the piece.
Answer evolve(Call& call) {
    const auto evolution = evolutionOf(call);
    if (!evolution) return Refusal::badRequest();
    if (evolution->atTop) return coded("max");
    Player& player = call.player();
    // Kept for the reply, which shows the stones before and after the charge.
    const std::int64_t before = player.count(evolution->stone);
    if (before < evolution->needed) return coded("qty");
    if (auto refusal = player.charge(evolution->stone, evolution->needed)) return *refusal;
    // This copy of the record still refers to the account's piece, so the changes below stay.
    Record piece = evolution->piece;
    double power = piece["power"].number();
    for (const std::string_view key : statusKeys) {
        if (piece[key].number() <= 0) continue;
        // A tenth, rounded up, so even a status of 1 gains 1, and 41 gains 5 to become 46.
        // Evolutions compound, because the next one works from the raised value.
        const double gain = std::ceil(piece[key].number() * 0.1);
        piece.set(key, piece[key].number() + gain);
        power += gain;
    }
    piece.set("power", power);
    // The raised star also sets the next price through evolutionOf.
    piece.set("star", piece["star"].integer() + 1);
    return {{"star", piece["star"]},
            {"itemno", evolution->stone},
            {"itembqty", before},
            {"itemaqty", player.count(evolution->stone)},
            {"equip", piece.clone()}};
}

// Makes `qty` units of a product from the item numbered one below it. The source's master value is
// the units that go into one product: at a value of 3, four products take 12.
Answer mixMaterials(Call& call) {
    Player& player = call.player();
    const int product = call.integer("makeno");
    const std::int64_t count = bigNumber(call, "qty");
    const int source = product - 1;
    const Record sourceMaster = call.master("itemMasters", source);
    const std::int64_t each = sourceMaster["value"].integer64();
    // A source without a positive value cannot be mixed, and without this test it would make
    // products for nothing.
    if (count < 1 || each <= 0 || !call.master("itemMasters", product).isMap()) return Refusal::badRequest();
    const std::int64_t before = player.count(source);
    if (before <= 0) return coded("noitem");
    if (before < each * count) return coded("itemqty");
    if (auto refusal = player.charge(source, each * count)) return *refusal;
    // Taken before addStack, so that the reply can show the change.
    const std::int64_t productBefore = player.count(product);
    addStack(player, product, count);
    Record changed = Record::map();
    changed.set(std::to_string(source), changeOf(before, player.count(source)));
    changed.set(std::to_string(product), changeOf(productBefore, player.count(product)));
    return {{"item", changed}};
}

} // namespace

// Binds the handlers above to their script and action names; being in an unnamed namespace, they
// are reached from outside through this function.
void installEquipmentSteps(Registry& registry) {
    registry.script(improveScript, "check", slotCheck);
    registry.script(improveScript, "improve", improve);
    registry.script(equipmentScript, "seteq", setMaterial);
    registry.script(equipmentScript, "composition", compose);
    registry.script(equipmentScript, "equipeq", wear);
    registry.script(equipmentScript, "removeeq", takeOffSlot);
    registry.script(equipmentScript, "strengeqCheck", evolutionCheck);
    registry.script(equipmentScript, "strengeq", evolve);
    registry.script(equipmentScript, "strengItemMix", mixMaterials);
    registry.script(inventoryScript, "checkDropEx", dropQuests);
    registry.script(campaignScript, "opencheck", openCheck);
}

} // namespace torva::server::old
