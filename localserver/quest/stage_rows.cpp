/*
 * Holds the stage rules and reply shapes that the quest features share. Open and cleared are
 * derived from how often the player has cleared a stage number, while attempts are counted in the
 * player's daily state. enterStage is the gate before a battle: it checks the row and its
 * requirement, then spends attempts through Attempts. For lists, stageEntries nests rows by
 * position and difficulty, and limitedRows adds names and remaining attempts.
 */
#include "localserver/quest/stage_rows.hpp"

#include <limits>

namespace torva::server::quest {
namespace {

/// The kinds that the stage panel draws as something other than an item.
Record unitKindOf(const Call& call, int no) {
    switch (kindOf(call, no)) {
    case GoodsKind::Chara: return 1;
    case GoodsKind::Fairy: return 2;
    case GoodsKind::Equip: return 3;
    default: return {};
    }
}

/// Each row cut or filled to that length, and a unit's kind and record after it.
Record describeDrops(const Call& call, const Record& drops, int length) {
    Record rows = Record::list();
    for (const Record& drop : drops.values()) {
        Record row = Record::list();
        // At length 3, [501, 2] becomes [501, 2, 100]; at length 2, [501, 2, 30] becomes [501, 2].
        for (int i = 1; i <= length; ++i)
            row.push(drop[i].orElse(100));
        if (const Record kind = unitKindOf(call, drop[1].integer()); kind.present()) {
            row.push(kind);
            row.push(sampleRecord(call, {drop[1].integer()}));
        }
        rows.push(row);
    }
    return rows;
}

Record listedStage(Player& player, const Record& stage) {
    Record row = Record::map({{"is_open", isOpen(player, stage)},
                              {"first_clear", isCleared(player, stage)},
                              {"drop", describeDrops(player.call(), stage["drop"], 3)}});
    if (stage["drop_first"].present()) row.set("drop_first", describeDrops(player.call(), stage["drop_first"], 2));
    for (const char* field : {"no", "name", "info", "stamina", "chara_exp", "player_exp"})
        row.set(field, stage[field]);
    return row;
}

} // namespace

bool isOpen(Player& player, const Record& stage) {
    // A stage without requires is open from the start; otherwise the stage it names must have been
    // cleared at least once.
    return stage["requires"].absent() || timesCleared(player, stage["requires"].integer()) > 0;
}

bool isCleared(Player& player, const Record& stage) {
    return timesCleared(player, stage["no"].integer()) > 0;
}

Refusal closedStage() {
    return {"開放されていません"};
}

std::vector<Record> stagesWhere(const Call& call, BattleKind kind, std::string_view field, int value) {
    std::vector<Record> stages = stagesOf(call, kind);
    std::erase_if(stages, [&](const Record& stage) { return !stage[field].is(value); });
    return stages;
}

Record stageAt(const std::vector<Record>& stages, int position, int difficulty) {
    // A row without difficult counts as difficulty 1. When nothing matches, the caller gets an
    // absent record, which enterStage refuses.
    for (const Record& stage : stages)
        if (stage["position"].is(position) && stage["difficult"].integer(1) == difficulty) return stage;
    return {};
}

Record stageEntries(Player& player, const std::vector<Record>& stages) {
    Record entries = Record::map();
    // A stage at position 3 with difficulty 2 ends up at entries[3][2] in a list of its own; a
    // second one with the same pair would replace it.
    for (const Record& stage : stages)
        entries.child(stage["position"].integer())
            .set(stage["difficult"].integer(1), Record::list({listedStage(player, stage)}));
    return entries;
}

Record limitedRows(Player& player, const std::vector<Record>& stages) {
    Record rows = Record::map();
    for (const auto& [position, entry] : stageEntries(player, stages).entries()) {
        // One row speaks for the whole position, since the difficulties there share one count of
        // attempts.
        const Record stage = stageAt(stages, Record(position).integer());
        const bool limited = stage["attempts"].present();
        Record cleared = Record::list();
        for (const auto& [difficulty, listed] : entry.entries())
            if (listed[1]["first_clear"].isSet()) cleared.push(Record(difficulty).integer());
        rows.set(position, Record::map({{"name", stage["name"]},
                                        {"daily_type", stage["daily_type"]},
                                        {"event_no", stage["event_no"]},
                                        {"stage_master", entry},
                                        {"not_limit", !limited},
                                        {"times", limited ? Attempts::at(player, stage).left() : 0},
                                        {"continue_cost", Attempts::restoreCost},
                                        {"first_clear", cleared}}));
    }
    return rows;
}

Record prizeRows(const Call& call, const Record& drops) {
    Record rows = Record::list();
    for (const Goods& goods : goodsFrom(drops)) {
        Record row = Record::list({goods.no, goods.count});
        if (kindOf(call, goods.no) == GoodsKind::Fairy) row.push(sampleRecord(call, goods));
        rows.push(row);
    }
    return rows;
}

Attempts Attempts::at(Player& player, const Record& stage) {
    // The key holds kind and position but no difficulty. A stage without attempts gets the largest
    // int, so its use is counted but in practice not limited.
    return {player, stage["kind"].text() + stage["position"].text(),
            stage["attempts"].integer(std::numeric_limits<int>::max())};
}

int Attempts::left() const {
    return perDay_ - player_.dailyState("quest")[key_].integer();
}

Refused Attempts::spend(int count) const {
    if (count > left()) return Refusal{"残り回数がありません"};
    // With 3 a day and 1 used, left is 2, and spending 2 stores 3 - 2 + 2 = 3. The count has to be
    // positive, which is up to the caller.
    player_.dailyState("quest").set(key_, perDay_ - left() + count);
    return std::nullopt;
}

Answer Attempts::restore() const {
    if (left() > 0) return Refusal{"挑戦回数が残っています"};
    if (auto refusal = player_.charge(item::freeCrystal, restoreCost)) return *refusal;
    // Without the entry the used count reads as 0, so the full number is back.
    player_.dailyState("quest").erase(key_);
    return {{"times", left()}};
}

Refused enterStage(Player& player, const Record& stage, int times) {
    // An absent row has no requires and would pass isOpen, so it is refused first. Attempts are
    // spent last, after the other checks.
    if (stage.absent()) return Refusal{"ステージが見つかりません"};
    if (!isOpen(player, stage)) return closedStage();
    return Attempts::at(player, stage).spend(times);
}

Refused checkLevel(Player& player, std::string_view gate) {
    if (player.level() < player.call().data("world/accounts.json")["user_record"][gate].integer()) return closedStage();
    return std::nullopt;
}

void reportPosition(Player&, const Sortie& sortie, Record& reply) {
    // The client is told the position, not the row's no; area rows keep the position of their
    // stage.
    reply.set("stage_no", sortie.stage["position"]);
}

} // namespace torva::server::quest
