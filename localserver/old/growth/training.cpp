/*
 * Runs skill training as a small cycle on numbered slots. `start` charges the research books and
 * writes the experience and end time into a slot; `finishNow` charges crystals to bring that end
 * time forward to now; `collect` adds the experience to the skill and frees the slot, and `cancel`
 * frees it without any experience. A slot stays in use after its time is over until it is
 * collected or cancelled. The replies of these four carry `trainingStatus`.
 */
#include "localserver/old/growth/training.hpp"

#include "localserver/frame/content.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "protocol/old/growth.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace torva::server::old {
namespace {

using Code = protocol::old::growth::Code;

constexpr std::string_view trainingData = "old/growth/training.json";
constexpr int slotCount = 2;
constexpr int inUse = 1;
constexpr int topLevel = 10;
constexpr int crystal = item::gem;

// The first look at a slot creates it with zeros, and `cur_state` 0 is a free slot. Callers check
// the number first, since any other would be created just the same.
Record slotOf(Player& player, int slot) {
    Record record = player.state("training").child("slots").child(slot);
    if (record["cur_state"].absent())
        for (const char* field : {"cur_state", "resid", "pid", "done_time", "unit_pid", "sid", "exp"})
            record.set(field, 0);
    return record;
}

// The fields are those that `slotOf` fills; one added there but not here would carry over into the
// slot's next training.
void freeSlot(Record& slot) {
    for (const char* field : {"cur_state", "resid", "pid", "done_time", "unit_pid", "sid", "exp"})
        slot.set(field, 0);
}

/// The research books and the most of each that one training takes.
struct BookFamily {
    int first;
    int last;
};
// Item numbers are split into ranges by skill type: a skill of type 1 takes books 31001 to 31999,
// so book 30002 is refused. Other types give nothing, and `start` refuses them too.
std::optional<BookFamily> familyOf(int skillType) {
    switch (skillType) {
    case 0: return BookFamily{30001, 30999};
    case 1: return BookFamily{31001, 31999};
    case 2: return BookFamily{32001, 32999};
    default: return std::nullopt;
    }
}

// The last three digits pick the limit: 31001 gives 1 and allows 10 books, 32002 allows 4, and
// 30003 allows 2.
int capOf(int book) {
    switch (book % 1000) {
    case 1: return 10;
    case 2: return 4;
    default: return 2;
    }
}

Record skillEntry(Player& player, Record unit, std::int64_t sid) {
    for (Record entry : trainedSkills(player, unit).values())
        if (entry["sid"].integer64() == sid) return entry;
    return {};
}

std::optional<int> slotNumber(Call& call) {
    const int slot = call.integer("slot_id");
    if (slot < 1 || slot > slotCount) return std::nullopt;
    return slot;
}

/// The earlier master fetch, for the tables that no login set holds.
Answer masters(Call& call) {
    Record db = Record::map();
    for (const std::string& table : call.texts("table"))
        if (table == "skill_lv_items" || table == "skill_lvs") db.set(table, call.content().table(table));
    return {{"db", db}};
}

Answer start(Call& call) {
    Player& player = call.player();
    const auto number = slotNumber(call);
    if (!number) return Refusal::badRequest();
    Record slot = slotOf(player, *number);
    if (slot["cur_state"].is(inUse)) return Refusal{"この枠は使用中です"};
    const std::int64_t pid = call.integer("pid");
    Record unit = partners(player)[pid];
    if (!unit.isMap()) return Refusal::badRequest();
    for (int other = 1; other <= slotCount; ++other)
        if (slotOf(player, other)["cur_state"].is(inUse) && slotOf(player, other)["unit_pid"].integer64() == pid)
            return Refusal{"このユニットは強化中です"};
    Record entry = skillEntry(player, unit, call.integer("skill_id"));
    if (!entry.isMap()) return Refusal::badRequest();
    if (entry["level"].integer() >= topLevel) return Refusal{"このスキルはこれ以上強化できません"};
    const int book = call.integer("item_id");
    const auto family = familyOf(call.master("skills", entry["resid"].integer64())["skill_type"].integer());
    const Record bookRow = call.master("skill_lv_items", book);
    if (!family || book < family->first || book > family->last || !bookRow.isMap())
        return Refusal{"この研究書は使えません"};
    const int count = call.integer("usecount");
    if (count < 1 || count > capOf(book)) return Refusal::badRequest();
    // The charge is the last check, so a refused request costs no books; a value returned here
    // means that the charge failed.
    if (player.charge(book, count)) return Refusal{"研究書が足りません"};
    slot.set("cur_state", inUse);
    slot.set("resid", entry["resid"]);
    // Here `pid` is the unit's role number `no`, while `unit_pid` is its id in the account;
    // `collect` finds the unit by the latter.
    slot.set("pid", unit["no"]);
    slot.set("unit_pid", pid);
    slot.set("sid", entry["sid"]);
    // Both totals are fixed now: 3 books of 100 experience and 600 seconds store 300 and end 1800
    // seconds from now.
    slot.set("exp", bookRow["exp"].integer64() * count);
    slot.set("done_time", call.now() + bookRow["duration"].integer64() * count);
    return {{"skills", trainingStatus(player)}};
}

/// One crystal for each minute begun; the server's own clock decides, and the sender may not offer fewer.
Answer finishNow(Call& call) {
    Player& player = call.player();
    const auto number = slotNumber(call);
    if (!number) return Refusal::badRequest();
    Record slot = slotOf(player, *number);
    const Timestamp left = slot["done_time"].integer64() - call.now();
    if (!slot["cur_state"].is(inUse) || left <= 0) return Refusal{"この枠は強化中ではありません"};
    // Rounds up to whole minutes: 60 seconds left give 119 / 60 = 1 crystal, 61 give 120 / 60 = 2.
    const std::int64_t cost = (left + 59) / 60;
    if (call.integer("time") < cost) return Refusal{"必要なクリスタルの数が変わりました"};
    if (player.charge(crystal, cost)) return Refusal{"クリスタルが足りません"};
    // The slot stays in use, now with its time reached, so `collect` accepts it at once.
    slot.set("done_time", call.now());
    return {{"skills", trainingStatus(player)}, {"use_gem", cost}};
}

Answer collect(Call& call) {
    Player& player = call.player();
    const auto number = slotNumber(call);
    if (!number) return Refusal::badRequest();
    Record slot = slotOf(player, *number);
    if (!slot["cur_state"].is(inUse)) return Refusal{"この枠は強化中ではありません"};
    if (slot["done_time"].integer64() > call.now()) return Refusal{"まだ強化が終わっていません"};
    Record unit = partners(player)[slot["unit_pid"].integer64()];
    Record reply = Record::map();
    // When the unit or the skill is no longer there, the experience is dropped but the slot is
    // still freed below.
    if (Record entry = unit.isMap() ? skillEntry(player, unit, slot["sid"].integer64()) : Record{}; entry.isMap()) {
        const int before = entry["level"].integer(1);
        std::int64_t exp = entry["exp"].integer64() + slot["exp"].integer64();
        int level = before;
        while (level < topLevel) {
            // The row of a level holds the experience needed to leave it, and `exp` counts within
            // the level. With goals of 100 and 200, a level 1 skill with 50 that gains 300 pays
            // 100, then 200, and ends at level 3 with 50. A missing or zero goal ends the climb.
            const std::int64_t goal = call.master("skill_lvs", level)["exp"].integer64();
            if (goal <= 0 || exp < goal) break;
            exp -= goal;
            ++level;
        }
        if (level >= topLevel) exp = 0;
        entry.set("level", level);
        entry.set("exp", exp);
        if (level > before) {
            reply.set("levelflag", 1);
            reply.set("skill_lvlup_info", Record::map({{"skill_resid", entry["resid"]}}));
        }
        Record rows = Record::list();
        rows.push(unit.clone());
        reply.set("partners", rows);
    }
    // Freeing comes last, as it zeroes the `sid` and `exp` that were read above.
    freeSlot(slot);
    reply.set("skills", trainingStatus(player));
    return reply;
}

Answer cancel(Call& call) {
    Player& player = call.player();
    const auto number = slotNumber(call);
    if (!number) return Refusal::badRequest();
    Record slot = slotOf(player, *number);
    if (!slot["cur_state"].is(inUse)) return Refusal{"この枠は強化中ではありません"};
    // The books charged by `start` stay spent.
    freeSlot(slot);
    return {{"skills", trainingStatus(player)}};
}

} // namespace

Record trainingStatus(Player& player) {
    Record slots = Record::list();
    for (int number = 1; number <= slotCount; ++number) {
        const Record slot = slotOf(player, number);
        slots.push(Record::map({{"cur_state", slot["cur_state"]},
                                {"resid", slot["resid"]},
                                {"pid", slot["pid"]},
                                {"done_time", slot["done_time"]}}));
    }
    return Record::map({{"skill_lvup", slots}});
}

Record trainedSkills(Player& player, Record unit) {
    if (unit["skill_list"].absent()) {
        // A unit first knows the skills of its role's first places; its remodel opens the next one.
        Call& call = player.call();
        const Record role = call.master("roles", unit["no"].integer64());
        Record list = Record::list();
        for (const Record& place : call.data(trainingData)["first_skill_slots"].values()) {
            // Place 2 reads the field `skill2_no`; a place with no skill, or with one unknown to
            // the master, is skipped.
            const Record resid = role[fmt::format("skill{}_no", place.integer())];
            if (resid.integer64() > 0 && call.master("skills", resid.integer64()).isMap())
                list.push(Record::map({{"resid", resid.clone()}}));
        }
        unit.set("skill_list", list);
    }
    Record list = unit["skill_list"];
    int index = 0;
    for (Record entry : list.values()) {
        ++index;
        // Ids are built from the unit's id and the position: unit 42 gives 421 and 422. They stay
        // distinct between units while a unit has at most nine skills. Values already present are
        // kept.
        if (entry["sid"].absent()) entry.set("sid", unit["pid"].integer64() * 10 + index);
        if (entry["level"].absent()) entry.set("level", 1);
        if (entry["exp"].absent()) entry.set("exp", 0);
    }
    return list;
}

void installTraining(Registry& registry) {
    registry.handle(Code::Masters, masters, {.key = "table", .earlier = true});
    handleEarlier(registry, {
                                {Code::Start, start},
                                {Code::FinishNow, finishNow},
                                {Code::Collect, collect},
                                {Code::Cancel, cancel},
                            });
    registry.onBaseState([](Player& player, Record& reply) { reply.set("skills", trainingStatus(player)); });
    registry.onUserRecord([](Player& player, Record& reply) {
        if (!player.earlier()) return;
        reply.set("skills", trainingStatus(player));
        for (Record row : reply["partners"].values())
            if (Record unit = partners(player)[row["pid"].integer64()]; unit.isMap())
                row.set("skill_list", trainedSkills(player, unit).clone());
    });
    registry.onEarlierVeteran([](Player& player) {
        // The keys are book numbers as text; `std::stoi` throws on a key that does not begin with
        // a number.
        for (const auto& [book, count] : player.call().data(trainingData)["veteran_books"].entries())
            player.grant(std::stoi(book), count.integer64());
    });
}

} // namespace torva::server::old
