/*
 * Answers the hub request and the lists of main, daily and character stages, and decides who may
 * fight those stages. Progress is derived from the clears recorded for the player: userStage walks
 * the story in order, and the hub shows chapters up to the point it finds. Main and daily battles
 * go through stageHost and so can run over several areas, while character battles have a host of
 * their own.
 */
#include "localserver/quest/services.hpp"

/// The hub, and the main, daily and character stages.
namespace torva::server::quest {
namespace {

constexpr int veteranChapters = 2;

std::vector<Record> storyStages(const Call& call) {
    return stagesWhere(call, BattleKind::Main, "difficult", 1);
}

Answer showOverview(Call& call) {
    const Record reached = userStage(call.player());
    std::vector<Record> chapters = call.masterRows("chapter_master");
    // Chapters past the one that holds the first uncleared stage are dropped; with new_chapter 3,
    // chapters 1 to 3 remain.
    std::erase_if(chapters, [&](const Record& row) { return row["no"].integer() > reached["new_chapter"].integer(); });
    return {{"chapters", Record::list(chapters)},
            {"diff_name", call.text("language") == "tw" ? Record::list({"普通", "困難", "極限"})
                                                        : Record::list({"ノーマル", "ハード", "エクストラ"})},
            {"event_open", runningEvent(call).present()},
            {"raid_open", true},
            {"tower_open", true},
            {"user_stage", reached}};
}

Answer listChapter(Call& call) {
    const auto stages = stagesWhere(call, BattleKind::Main, "chapter_no", call.integer("chapter_no"));
    if (stages.empty()) return closedStage();
    return {{"chapter", stageEntries(call.player(), stages)}, {"user_stage_data", userStage(call.player())}};
}

void announceProgress(Player& player, const Sortie& sortie, const BattleOutcome& outcome, Record& reply) {
    // Called only for battles that end a stage, since stageHost holds back wins of single areas.
    // Repeated clears add nothing to the reply.
    if (!outcome.firstClear) return;
    if (sortie.stage["difficult"].is(1)) reply.set("is_new", 1);
    for (const char* field : {"chapter_clear_text", "new_search", "new_gacha", "new_shop"})
        reply.set(field, player.call().master("battle_stage", sortie.stageNo())[field]);
}

Answer listDailies(Call& call) {
    return {{"stage_data", limitedRows(call.player(), stagesOf(call, BattleKind::Daily))},
            {"user_stage_data", userStage(call.player())}};
}

Answer restoreDaily(Call& call) {
    const Record stage = stageAt(stagesOf(call, BattleKind::Daily), call.integer("dailyType"));
    if (stage.absent()) return Refusal::badRequest();
    return Attempts::at(call.player(), stage).restore();
}

bool ownsCharaOf(Player& player, const Record& stage) {
    return storedChara(player, stage["chara_no"].integer()).present();
}

Answer listCharaStages(Call& call) {
    Player& player = call.player();
    Record charas = Record::map();
    for (const Record& stage : stagesOf(call, BattleKind::Chara)) {
        if (!ownsCharaOf(player, stage)) continue;
        const bool open = isOpen(player, stage);
        const bool cleared = isCleared(player, stage);
        // A character with several stages gets one entry: child returns the entry already there,
        // and writes to it show up in charas without being stored back.
        Record entry = charas.child(stage["chara_no"].integer());
        entry.set("chara_no", stage["chara_no"]);
        // One stage that is open and uncleared is enough; later stages of the same character do
        // not take the mark away.
        if (open && !cleared) entry.set("batch", true);
        entry.child("list").set(stage["position"].integer(), Record::map({{"no", stage["no"]},
                                                                          {"name", stage["name"]},
                                                                          {"info", stage["info"]},
                                                                          {"reward", stage["drop_first"]},
                                                                          {"stage_open", open},
                                                                          {"stage_clear", cleared}}));
    }
    return {{"stage_list", Record::list(charas.valuesByKey())}};
}

BattleHost charaHost() {
    return {.admit = [](Player& player, Sortie& sortie) -> Refused {
                // Ownership and an earlier clear are checked before enterStage, which counts an
                // attempt as used. Once cleared, such a stage cannot be fought again.
                if (!ownsCharaOf(player, sortie.stage)) return closedStage();
                if (isCleared(player, sortie.stage)) return Refusal{"クリア済みです"};
                return enterStage(player, sortie.stage);
            },
            .onStart = [](Player&, const Sortie& sortie,
                          Record& reply) { reply["stage_data"]["master"].set("stage_no", sortie.stage["position"]); },
            .onResult = [](Player& player, const Sortie& sortie, const BattleOutcome&,
                           Record& reply) { reportPosition(player, sortie, reply); }};
}

void giveVeteranProgress(Player& player) {
    // Only chapters 1 and 2 at difficulty 1 are marked, so userStage then passes over their
    // stages.
    for (const Record& stage : storyStages(player.call()))
        if (stage["chapter_no"].integer() <= veteranChapters) markCleared(player, stage["no"].integer());
}

} // namespace

Record userStage(Player& player) {
    Record newest;
    for (const Record& stage : storyStages(player.call())) {
        // Assigned before the test, so that the loop leaves the first uncleared stage here, or the
        // last one when the player has cleared them all. The answer depends on the rows coming in
        // story order.
        newest = stage;
        if (!isCleared(player, stage)) break;
    }
    return Record::map({{"new_chapter", newest["chapter_no"]}, {"new_stage", newest["position"]}});
}

void installCampaign(Registry& registry) {
    registry.handle(Code::Overview, showOverview);
    registry.handle(Code::Chapter, listChapter);
    registry.handle(Code::DailyStages, listDailies);
    registry.handle(Code::DailyRestore, restoreDaily);
    registry.handle(Code::CharaStages, listCharaStages);
    registry.hostBattles(BattleKind::Main, stageHost(announceProgress));
    registry.hostBattles(BattleKind::Daily, stageHost());
    registry.hostBattles(BattleKind::Chara, charaHost());
    registry.onVeteran(giveVeteranProgress);
}

} // namespace torva::server::quest
