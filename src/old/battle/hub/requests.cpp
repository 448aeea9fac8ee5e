/*
 * Turns the hub's actions into protocol requests and sends them for an owner, with the caller's
 * handler for the reply. Requests whose success changes the user data also carry a filing step,
 * which tests the reply with accepted() before it stores anything. The page handlers test the
 * reply again for themselves, so a refusal reaches them too.
 */
#include "old/battle/hub/requests.hpp"

#include "core/game_state.hpp"
#include "old/common/data/common_requests.hpp"

namespace torva::old::battle {

bool accepted(const Reply& reply) {
    return reply.ok() && reply["code"].is(0);
}

void requestChapters(Owner owner, OnReply onReply) {
    send(owner, Request{HubCode::Chapters}, std::move(onReply));
}

// The request is put together first, then copied to take the drop handler. The filing step stores
// each record of `getItems`; a refused claim stores nothing here.
void claimStarChest(Owner owner, const Record& chapter, int no, OnReply onReply, Action onDropped) {
    const Request request =
        Request{HubCode::ClaimStarChest}.value("chapter", chapter["no"]).number("no", no).files([](const Reply& reply) {
            if (!accepted(reply)) return;
            for (const Record& record : reply["getItems"].values())
                SetUserData(record);
        });
    send(owner, Request{request}.onDropped(std::move(onDropped)), std::move(onReply));
}

void requestDailyStatus(Owner owner, OnReply onReply) {
    send(owner, Request{HubCode::DailyStatus}, std::move(onReply));
}

void requestDailyMasters(Owner owner, OnReply onReply) {
    send(owner, mastersRequest({"dailyrounds", "dailyround_difs"}), std::move(onReply));
}

void startRound(Owner owner, const Record& round, OnReply onReply) {
    send(owner, Request{HubCode::StartRound}.value("roundNo", round).files([](const Reply& reply) {
        // Acceptance alone is not enough: without a numeric `roundNo` the user record keeps the
        // round it had.
        if (accepted(reply) && reply["roundNo"].asNumber())
            USER_DATA().child("round").set("cur_normal_round", reply["roundNo"]);
    }),
         std::move(onReply));
}

void requestEventInfo(Owner owner, OnReply onReply) {
    send(owner, Request{HubCode::EventInfo}, std::move(onReply));
}

void retireEventStage(Owner owner, OnReply onReply) {
    send(owner, Request{HubCode::EventRetire}, std::move(onReply));
}

void moveEventStage(Owner owner, int stage, OnReply onReply) {
    send(owner, Request{HubCode::EventMoveStage}.number("chapter_no", stage), std::move(onReply));
}

// `goods` gives the number to buy and `count` how many; the count is sent as it comes, so limits
// such as mostPurchasable() have to be applied by the caller.
void buyEventGoods(Owner owner, const Record& goods, int count, const Record& eventNo, OnReply onReply) {
    send(owner,
         Request{HubCode::EventShopBuy}
             .value("no", goods["no"])
             .number("num", count)
             .value("event_no", eventNo)
             .files([](const Reply& reply) {
                 if (!accepted(reply)) return;
                 for (const Record& record : reply["new_items"].values())
                     SetUserData(record);
             }),
         std::move(onReply));
}

} // namespace torva::old::battle
