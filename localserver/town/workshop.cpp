/*
 * Answers the workshop's requests: it lists recipes, makes goods, feeds one piece of equipment to
 * another, and fits or removes gems. installWorkshop ties each protocol code to its handler. The
 * crafting, feeding and gem handlers check the request first, then take the price or the material,
 * and build the reply last. They rely on Record copies sharing their content: a piece that
 * storedEquip gives is changed in place, even through a const or by-value Record.
 */
#include "localserver/handler.hpp"
#include "localserver/town/facilities.hpp"
#include "protocol/town.hpp"

#include <algorithm>

namespace torva::server::town {
namespace {

using Code = protocol::town::Code;

constexpr int equipmentCraft = 1;
constexpr int largestBatch = 10;
constexpr int sandboxCoins = 1'000'000;

Record recipeBook(const Call& call) {
    return call.data("town/recipes.json");
}

bool lists(const Record& numbers, const Record& no) {
    return std::ranges::count(numbers.values(), no) > 0;
}

Record ability(const Call& call, const Record& no) {
    return call.master("equip_skill_master", no.integer());
}

/// What a piece grants has changed, so its wearer's statuses have too.
void addWearer(Record& records, Player& player, int charaNo) {
    // When charaRecord finds nobody, nothing is pushed, so the caller's list may stay empty.
    if (const Record chara = charaRecord(player, charaNo); chara.present()) records.push(chara);
}

Answer listRecipes(Call& call) {
    Record reply = Record::map();
    for (const auto& [category, numbers] : recipeBook(call)["categories"].entries()) {
        Record rows = Record::list();
        for (const Record& no : numbers.values()) {
            const Record master = masterOf(call, no.integer());
            // Each material is compared on its own with the player's stock: with 3 held of one
            // that needs 5, lacking is true whatever the others show.
            const bool lacking = std::ranges::any_of(goodsFrom(master["materials"]), [&](const Goods& material) {
                return call.player().count(material.no) < material.count;
            });
            Record row = sampleRecord(call, {no.integer()});
            row.erase("skill_status"); // The abilities are drawn only when the piece is made.
            row.set("type", master["type"]);
            row.set("material_flag", lacking ? 1 : 0);
            rows.push(row);
        }
        reply.set(category, rows);
    }
    return reply;
}

/// Each free place for an ability may get a low one, of a kind that the piece does not have yet.
void rollAbilities(Call& call, Record piece) {
    const Record odds = recipeBook(call)["ability_roll"];
    std::vector<Record> abilities = piece["sid"].values();
    for (Record& place : abilities) {
        // A place that already holds an ability is passed over before the chance is tried, so it
        // is neither replaced nor rolled for.
        if (place.integer() > 0 || !call.chance(odds["percent"].number())) continue;
        // The pool is fetched afresh for each place, because the filter below cuts it down for
        // that place alone.
        std::vector<Record> pool = call.masterRows("equip_skill_master");
        // sameKind looks at the working list, which includes what earlier places have just drawn.
        // If the first place draws an ability with skill_no 7, the second place's pool loses all
        // rows with skill_no 7.
        std::erase_if(pool, [&](const Record& row) {
            const auto sameKind = [&](const Record& held) {
                return ability(call, held)["skill_no"] == row["skill_no"];
            };
            return row["rank"].integer() > odds["highest_rank"].integer() || std::ranges::any_of(abilities, sameKind);
        });
        // With an empty pool the place stays as it was; there would be nothing to index.
        if (!pool.empty()) place = pool[call.random().index(pool.size())]["no"];
    }
    // The draws have changed only the local vector, so the list must be written back to reach the
    // piece.
    piece.set("sid", Record::list(abilities));
}

Answer create(Call& call) {
    Player& player = call.player();
    const int no = call.integer("itemno");
    const int count = call.integer("craftcount");
    const bool equipment = kindOf(call, no) == GoodsKind::Equip;
    const bool offered = std::ranges::any_of(recipeBook(call)["categories"].values(),
                                             [no](const Record& numbers) { return lists(numbers, no); });
    // The craft type must agree with the goods: type 1 for something that is not equipment is
    // refused, and so is another type for equipment. A batch is 1 to 10.
    if (!offered || count < 1 || count > largestBatch || equipment != (call.integer("crafttype") == equipmentCraft))
        return Refusal::badRequest();
    // Room is checked before the charge, so a player without room keeps the materials.
    if (auto refusal = checkRoom(player, {{no, count}})) return *refusal;
    if (auto refusal = player.charge(goodsFrom(masterOf(call, no)["materials"], count))) return *refusal;

    Record made = Record::list();
    for (const Record& product : player.grant(no, count).values()) {
        const Record piece = storedEquip(player, product["eid"].integer());
        // The roll must come before equipRecord, or the reply would show the piece without its new
        // abilities. Goods other than equipment are not rolled, and go into the reply as grant
        // gave them.
        if (equipment) rollAbilities(call, piece);
        made.push(equipment ? equipRecord(call, piece) : product);
    }
    player.announce({EventKind::Crafted, no, count});
    return {{"equipstatus", made}, {"new_items", player.changedStacks()}};
}

// A base that is limited to a character takes only material limited to the same one; any other
// base takes material of its own type. So a base with limit_chara_no 12 needs a material with 12,
// while one with 0 and type 3 needs type 3.
bool mayFeed(const Call& call, const Record& base, const Record& material) {
    const Record baseMaster = call.master("equip_master", base["no"].integer());
    const std::string_view mustShare = baseMaster["limit_chara_no"].integer() > 0 ? "limit_chara_no" : "type";
    return baseMaster[mustShare] == call.master("equip_master", material["no"].integer())[mustShare];
}

/// Gives whether any has risen.
bool raiseAbilities(const Call& call, Record base, const Record& material) {
    // The old list is kept for the comparison at the end; assigning to an element of the new one
    // leaves it alone.
    const std::vector<Record> before = base["sid"].values();
    std::vector<Record> after = before;
    for (Record& no : after) {
        const Record held = ability(call, no);
        // The material must offer the same skill_no under a number at least as high. A held 21 can
        // learn from 21 or 22 of that skill, but not from 20.
        const auto teaches = [&](const Record& offered) {
            return ability(call, offered)["skill_no"] == held["skill_no"] && offered.integer() >= no.integer();
        };
        // An ability climbs one step per feeding, to next_skill, however high the material's is.
        // Without a next_skill above 0 it is at its top and stays.
        if (held["next_skill"].integer() > 0 && std::ranges::any_of(material["sid"].values(), teaches))
            no = held["next_skill"];
    }
    base.set("sid", Record::list(after));
    return after != before;
}

Answer synthesize(Call& call) {
    Player& player = call.player();
    const Record base = storedEquip(player, call.integer("baseid"));
    const Record material = storedEquip(player, call.integer("subid"));
    // Equal eids mean that a piece would be fed to itself, and it would then be removed along with
    // its own improvement.
    if (base.absent() || material.absent() || base["eid"] == material["eid"] || !mayFeed(call, base, material))
        return Refusal::badRequest();
    if (material["is_lock"].number() > 0) return Refusal{"ロック中の装備は素材にできません"};
    // This is the last check and also the step that changes the base. When it gives false, the
    // list written back equals the old one, so the refusal costs nothing.
    if (!raiseAbilities(call, base, material)) return Refusal{"強化できるアビリティがありません"};

    Record spent = equipRecord(call, material);
    // The client is told to hide the consumed piece and to treat it as worn by nobody.
    spent.set("hidden", 1);
    spent.set("chara_no", 0);
    removeEquip(player, material["eid"].integer());
    Record wearers = Record::list();
    // Either piece may have been worn. The wearer of the consumed one loses what it granted, so
    // both are looked up.
    for (const Record& piece : {base, material})
        addWearer(wearers, player, piece["chara_no"].integer());
    player.announce({EventKind::Synthesized, base["no"].integer()});
    return {{"equipdata", equipRecord(call, base)}, {"equipdata_sub", spent}, {"new_items", wearers}};
}

/// The slot that a request about a gem names.
struct Socket {
    // Only looks the piece, slot and gem up and judges nothing. Handlers must ask exists() before
    // they use them.
    explicit Socket(Call& call)
        : piece(storedEquip(call.player(), call.integer("equipeid"))), slot(call.integer("gemslot")),
          gem(call.master("gem_master", call.integer("gemno"))) {}

    [[nodiscard]] Record held() const { return piece["gem_no"][slot]; }
    [[nodiscard]] bool exists() const { return held().present() && gem.present(); }

    // Writes the slot, with gemNo 0 to empty it, and builds the reply shared by fitting and
    // removing. The stack reported is that of the gem named in the request, so a removal shows the
    // returned gem although gemNo is 0.
    [[nodiscard]] Answer fill(Player& player, int gemNo) const {
        piece["gem_no"].set(slot, gemNo);
        Record wearers = Record::list();
        addWearer(wearers, player, piece["chara_no"].integer());
        return {{"equipstatus", equipRecord(player.call(), piece)},
                {"new_items", Record::list({player.stack(gem["no"].integer())})},
                {"chara", wearers}};
    }

    Record piece;
    int slot;
    Record gem;
};

Answer fitGem(Call& call) {
    const Socket socket(call);
    const Record& gem = socket.gem;
    if (!socket.exists() || !lists(gem["equip_possible"], masterOf(call, socket.piece["no"].integer())["type"]))
        return Refusal::badRequest();
    // Gems with duplicate_flag 1 may sit on a piece only once; others may fill several slots.
    if (gem["duplicate_flag"].is(1) && lists(socket.piece["gem_no"], gem["no"]))
        return Refusal{"このジェムは重複できません"};
    if (auto refusal = call.player().charge(gem["no"].integer(), 1)) return *refusal;
    return socket.fill(call.player(), gem["no"].integer());
}

Answer removeGem(Call& call) {
    const Socket socket(call);
    Player& player = call.player();
    // The request must name the gem that the slot really holds, because the named gem is the one
    // granted back below.
    if (!socket.exists() || socket.held() != socket.gem["no"]) return Refusal::badRequest();
    // The price comes from the gem's own master row. It is charged before the gem is returned, so
    // a refusal leaves the gem in its slot.
    if (auto refusal = player.charge(item::freeCrystal, socket.gem["remove_gem"].integer())) return *refusal;
    player.grant(socket.gem["no"].integer());
    return socket.fill(player, 0);
}

Answer grantCoins(Call& call) {
    call.player().grant(item::coin, sandboxCoins);
    return {};
}

} // namespace

void installWorkshop(Registry& registry) {
    registry.handle(Code::Recipes, listRecipes);
    registry.handle(Code::Create, create, {.key = "crafttype"});
    registry.handle(Code::Synthesize, synthesize);
    registry.handle(Code::FitGem, fitGem);
    registry.handle(Code::RemoveGem, removeGem);
    registry.handle(Code::GrantCoins, grantCoins);
}

} // namespace torva::server::town
