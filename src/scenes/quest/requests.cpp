/*
 * Turns each quest action into a request with its code and fields, and sends it for `owner` with
 * the reply handler passed on. Nothing is stored here between calls. Optional values are left out
 * of the request when they are not set, so the fields that are present tell a daily or event stage
 * from others. Saving rows and retreating use the codes of the team and battle protocols.
 */
#include "scenes/quest/requests.hpp"

#include "core/request.hpp"
#include "protocol/battle.hpp"
#include "protocol/quest.hpp"
#include "protocol/team.hpp"
#include "scenes/quest/rules/run.hpp"

namespace torva::quest {
namespace {

using RequestCode = protocol::quest::Code;

} // namespace

void requestOverview(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::Overview}, std::move(onReply));
}

void requestDailyStages(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::DailyStages}, std::move(onReply));
}

void requestCharaStages(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::CharaStages}, std::move(onReply));
}

void requestTower(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::Tower}, std::move(onReply));
}

void requestEventStages(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::EventStages}, std::move(onReply));
}

void requestEventEntrance(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::EventEntrance}, std::move(onReply));
}

void requestWorldRaid(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::WorldRaid}, std::move(onReply));
}

void requestTowerRestore(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::TowerRestore}, std::move(onReply));
}

void requestChapter(Owner owner, int chapterNo, OnReply onReply) {
    // This field is written `chapter_no`, whereas a run and a quick clear send `chapterNo`.
    send(owner, Request{RequestCode::Chapter}.number("chapter_no", chapterNo), std::move(onReply));
}

void requestRaidRanking(Owner owner, RaidPeriod period, OnReply onReply) {
    // The enum's numbers are what is sent, 1 for Current and 2 for Previous, so they must not be
    // renumbered.
    send(owner, Request{RequestCode::RaidRanking}.number("type", static_cast<int>(period)), std::move(onReply));
}

void requestDailyRestore(Owner owner, int dailyType, OnReply onReply) {
    send(owner, Request{RequestCode::DailyRestore}.number("dailyType", dailyType), std::move(onReply));
}

// The kind of the offer selects both the code and the fields. An event stage sends its position as
// `stageNo` but no chapter; a main stage sends both. For chapter 3, position 5 and two clears that
// gives `chapterNo` 3, `stageNo` 5 and `costNum` 2. For the other kinds `clear.chapterNo` and
// `clear.position` are ignored.
void requestQuickClear(Owner owner, const StageOffer& offer, const QuickClear& clear, OnReply onReply) {
    const bool event = offer.kind() == StageKind::Event;
    Request request{event ? RequestCode::EventQuickClear : RequestCode::QuickClear};
    request.number("teamNo", clear.teamNo).number("difficult", offer.difficulty());
    if (event) request.number("stageNo", clear.position);
    request.number("costNum", clear.count);
    if (const auto dailyType = offer.dailyType()) request.number("dailyType", *dailyType);
    if (offer.kind() == StageKind::Main) request.number("chapterNo", clear.chapterNo).number("stageNo", clear.position);
    send(owner, request.grants({"get_items", "new_items", "get_special_drop"}), std::move(onReply));
}

void requestRun(Owner owner, const RunPost& run, OnReply onReply) {
    Request request{RequestCode::Run};
    request.number("chapterNo", run.chapterNo).number("stageNo", run.stageNo);
    request.number("difficult", run.difficult).number("teamNo", run.teamNo);
    // Tested for presence, not for value, so a type or event number of 0 would still be sent.
    if (run.dailyType) request.number("dailyType", *run.dailyType);
    if (run.eventNo) request.number("eventNo", *run.eventNo);
    send(owner, request, std::move(onReply));
}

void requestRetreat(Owner owner, OnReply onReply) {
    send(owner, Request{protocol::battle::Code::Retreat}.grants({"get_special_drop", "get_items"}), std::move(onReply));
}

void requestDishUse(Owner owner, int teamNo, int slot, int charaNo, OnReply onReply) {
    send(owner, Request{RequestCode::UseDish}.number("teamNo", teamNo).number("slot", slot).number("charaNo", charaNo),
         std::move(onReply));
}

void requestRows(Owner owner, int teamNo, const std::vector<int>& positions, OnReply onReply) {
    // The rows travel as one list joined by "/", in slot order: {1, 2, 1} becomes 1/2/1.
    send(owner, Request{protocol::team::Code::SetPositions}.number("teamNo", teamNo).list("position", positions, "/"),
         std::move(onReply));
}

} // namespace torva::quest
