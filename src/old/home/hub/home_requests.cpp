/*
 * Sends the home's requests and passes each caller's reply handler along. The mission claims and
 * the login bonus also carry a filing function, which writes the rewards into the user data and
 * then calls setTopValue, so callers need not copy the rewards themselves.
 */
#include "old/home/hub/home_requests.hpp"

#include "core/game_state.hpp"
#include "old/common/data/common_requests.hpp"
#include "old/common/frame/top_values.hpp"
#include "protocol/old/commerce.hpp"
#include "protocol/old/home.hpp"

namespace torva::old::home {
namespace {

using RequestCode = protocol::old::home::Code;

constexpr int weeklyType = 4;

/// Files the claimed rows into the items, as the head bar and the windows read them.
void fileNewItems(const Record& rows) {
    Record items = USER_DATA().child("items");
    for (const Record& row : rows.valuesByKey()) {
        // The row's num is the new total, not a gain: an item held 5 times with a row of 8 ends at
        // 8. An item not yet held gets a fresh entry with its itid.
        Record owned = items[row["no"].integer64()];
        if (owned.isMap())
            owned.set("num", row["num"]);
        else
            items.set(row["no"].integer64(),
                      Record::map({{"no", row["no"]}, {"num", row["num"]}, {"itid", row["itid"]}}));
    }
}

// A failed claim leaves the items as they were. The items are filed before setTopValue so that the
// refresh comes after the new counts.
void fileMissionReward(const Reply& reply) {
    if (!reply.ok()) return;
    fileNewItems(reply["new_items"]);
    setTopValue();
}

void fileLoginBonus(const Reply& reply) {
    if (!bringsLoginBonus(reply)) return;
    for (const Record& record : reply["itemUpdate"].valuesByKey())
        SetUserData(record);
    setTopValue();
}

} // namespace

void requestHomeData(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::HomeData}, std::move(onReply));
}

// Type 4 goes out under the weekly code and the other types under the campaign code; the type
// number is sent in both cases.
void requestCampaigns(Owner owner, int type, OnReply onReply) {
    using CampaignCode = protocol::old::commerce::Code;
    const CampaignCode code = type == weeklyType ? CampaignCode::WeeklyList : CampaignCode::CampaignList;
    send(owner, Request{code}.number("type", type).quietly(), std::move(onReply));
}

void requestMissions(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::DailyMissions}, std::move(onReply));
}

void claimMission(Owner owner, int no, OnReply onReply) {
    send(owner, Request{RequestCode::ClaimMission}.number("no", no).files(fileMissionReward), std::move(onReply));
}

void claimMissionBonus(Owner owner, int no, OnReply onReply) {
    send(owner, Request{RequestCode::ClaimMissionBonus}.number("no", no).files(fileMissionReward), std::move(onReply));
}

void requestLoginBonus(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::LoginBonus}.files(fileLoginBonus), std::move(onReply));
}

// True only for a reply that is not refused, holds a non-empty loginBonus collection and has an
// itemUpdate; otherwise fileLoginBonus files nothing.
bool bringsLoginBonus(const Reply& reply) {
    const Record bonus = reply["loginBonus"];
    return !reply.refused() && bonus.isCollection() && !bonus.empty() && reply["itemUpdate"].present();
}

void requestLoginCalendar(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::LoginCalendar}, std::move(onReply));
}

void requestScenarioArchive(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::ScenarioArchive}, std::move(onReply));
}

void checkUnionGate(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::UnionGate}, std::move(onReply));
}

void saveTutorialState(Owner owner, int state, OnReply onReply) {
    // Set before the request goes out, so code that runs before the reply already reads the new
    // state; a failed save does not undo it here.
    USER_DATA().set("tutorialState", state);
    send(owner, tutorialSaveRequest(state), std::move(onReply));
}

void grantAllUnits(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::GrantAllUnits}, std::move(onReply));
}

void claimIdleReward(Owner owner, int minutes, OnReply onReply) {
    Request request{RequestCode::IdleReward};
    // At least one minute is claimed: 0 or -5 is sent as 1, and 15 as 15.
    request.value("roundNo", USER_DATA()["round"]["cur_normal_round"]).number("min", minutes > 0 ? minutes : 1);
    send(owner, request, std::move(onReply));
}

} // namespace torva::old::home
