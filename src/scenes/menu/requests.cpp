/*
 * Turns what the menu windows ask for into server requests and stores what the replies grant. A
 * request can carry two handlers: the one given to `files` updates the player's data or the saved
 * files, and the caller's onReply deals with the window. Callers therefore need not store rewards
 * themselves, and a new granting request needs a filing handler here. Most functions leave the
 * owner to the caller, while reportPreferences speaks for the application.
 */
#include "scenes/menu/requests.hpp"

#include "core/animation_mode.hpp"
#include "core/device_identifier.hpp"
#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "core/settings.hpp"
#include "protocol/menu.hpp"
#include "scenes/common/game_options.hpp"
#include "scenes/menu/rules/transfer.hpp"
#include "toolkit/toast.hpp"

namespace torva::menu {
namespace {

using RequestCode = protocol::menu::Code;

// The switch has no default label, so that a compiler can warn when a new kind is left out.
// Cumulations leaves the switch and gets the final return.
RequestCode listCode(MissionKind kind) {
    switch (kind) {
    case MissionKind::Daily: return RequestCode::DailyMissions;
    case MissionKind::Weekly: return RequestCode::WeeklyMissions;
    case MissionKind::Delivery: return RequestCode::DeliveryBoard;
    case MissionKind::DeliveryEvent: return RequestCode::EventDeliveryBoard;
    case MissionKind::Cumulations: break;
    }
    return RequestCode::CumulativeMissions;
}

// Expects one of the three tabs, because any kind other than Cumulations and Daily ends up with
// the weekly code.
RequestCode claimCode(MissionKind kind) {
    if (kind == MissionKind::Cumulations) return RequestCode::ClaimCumulative;
    return kind == MissionKind::Daily ? RequestCode::ClaimDaily : RequestCode::ClaimWeekly;
}

void fileMissionItems(const Reply& reply) {
    Record items = USER_DATA().child("items");
    for (const Record& item : reply["new_items"].values()) {
        const std::string no = item["no"].text();
        if (no.empty()) continue;
        // An item that the player has not held before first needs an entry with its numbers, to
        // which the count is then added as a field.
        if (items[no].absent()) items.set(no, Record::map({{"no", item["no"]}, {"itid", item["itid"]}}));
        // The reply's number replaces the stored one and is not added to it: with 5 held and 8 in
        // the reply, the player has 8.
        items[no].set("num", item["num"]);
    }
    // Called once after the loop, when the whole batch is in place.
    SetUserData();
}

// A character is stored whole under its own number, replacing an entry that is already there. One
// without a number is skipped, since it would have no key.
void filePresents(const Reply& reply) {
    for (const Record& chara : reply["getCharas"].values())
        if (const std::string no = chara["info"]["no"].text(); !no.empty()) USER_DATA().child("charas").set(no, chara);
    fileGranted(reply["getItems"]);
}

void fileIdleReward(const Reply& reply) {
    // newCoin is the new balance, not a gain. The check keeps the old balance when the reply
    // leaves the field out.
    if (reply["newCoin"].present()) USER_DATA().child("items").child(ITEM_NO_COIN).set("num", reply["newCoin"]);
    fileGranted(reply["getItemas"]);
    fileGranted(reply["team"]);
}

/// `device` is the identifier that the server has bound the account to; `numberFile` holds the account number of the
/// generation that asked.
void adoptAccount(const Reply& reply, const std::string& device, const std::string& numberFile) {
    const TransferOutcome outcome = readTransferReply(reply);
    // Without a new account number the transfer did not succeed, and both saved files stay as they
    // are.
    if (!outcome.newUid) return;
    // Written only if it differs, which is the case when redeemTransfer had to make a new
    // identifier.
    if (device != loadSavedText(perServer("uuid"))) dataSaveSys(perServer("uuid"), device);
    dataSaveSys(numberFile, std::to_string(*outcome.newUid));
    // The new number goes to the file alone. The number in memory is reset instead of being
    // switched to the moved account in mid-session.
    UID() = -1;
}

} // namespace

void requestMissions(Owner owner, MissionKind kind, OnReply onReply) {
    send(owner, Request{listCode(kind)}.trailingSeparator(), std::move(onReply));
}

void claimMission(Owner owner, MissionKind kind, const Record& no, OnReply onReply) {
    send(owner, Request{claimCode(kind)}.value("no", no).files(fileMissionItems), std::move(onReply));
}

// The `no` sent here is that of the bonus step, not of a mission. Kinds other than Daily are
// claimed as weekly.
void claimMissionBonus(Owner owner, MissionKind kind, const Record& step, OnReply onReply) {
    const RequestCode code = kind == MissionKind::Daily ? RequestCode::ClaimDailyBonus : RequestCode::ClaimWeeklyBonus;
    send(owner, Request{code}.value("no", step).files(fileMissionItems), std::move(onReply));
}

void declineDelivery(Owner owner, std::string_view key, OnReply onReply) {
    send(owner, Request{RequestCode::DeclineDelivery}.text("rewardKey", key), std::move(onReply));
}

void saveFirstRunState(Owner owner, OnReply onReply) {
    constexpr int state = 1;
    // Set before the request goes out, so the local state holds whatever the server answers.
    USER_DATA().set("tutorialState", state);
    send(owner, Request{RequestCode::FirstRunState}.number("tutorialState", state), std::move(onReply));
}

// This and the next two functions share one request code, and `type` tells them apart: "check"
// reads the code, "refresh" renews it and "setpass" sets the password.
void requestTransferCode(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::TransferSetUp}.text("type", "check"), std::move(onReply));
}

void renewTransferCode(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::TransferSetUp}.text("type", "refresh"), std::move(onReply));
}

void setTransferPassword(Owner owner, std::string_view password, OnReply onReply) {
    send(owner, Request{RequestCode::TransferSetUp}.text("type", "setpass").text("pass", password), std::move(onReply));
}

void redeemTransfer(Owner owner, std::string_view code, std::string_view password, OnReply onReply) {
    std::string device = loadSavedText(perServer("uuid"));
    // A lost identifier, or one that the server refused and that is damaged, gives way to a new one, kept once the
    // account is bound to it. Any other is the device's name, which its other accounts may be bound to. The header
    // names the device as the body does, or the server would take neither.
    if (device.empty() || deviceIdentifierDamaged()) device = newDeviceIdentifier();
    // The identifier and the file name are copied into the handler, so a late reply is filed under
    // the values that applied when the request was sent. A new identifier is not saved before
    // that.
    send(owner,
         Request{RequestCode::TransferRedeem}
             .text("code", code)
             .text("pass", password)
             .text("oudid", device)
             .device(device)
             .files([device, file = accountNumberFile()](const Reply& reply) { adoptAccount(reply, device, file); }),
         std::move(onReply));
}

void reportPreferences() {
    // No reply handler is given, and the owner is the application, so the report does not hang on
    // the window that caused it.
    send(Owner::application(), Request{RequestCode::Preferences}
                                   .trailingSeparator()
                                   .number("animation", static_cast<int>(animationMode()))
                                   .text("options", gameOptions().record().json())
                                   .quietly());
}

void requestIdleReward(Owner owner, int minutes, bool inBackground, OnReply onReply) {
    Request request{RequestCode::IdleReward};
    // A player without a recorded normal round is reported as being in round 1.
    request.number("roundNo", USER_DATA()["round"]["cur_normal_round"].number(1)).number("min", minutes);
    if (inBackground) request.quietly();
    send(owner, request.files(fileIdleReward), std::move(onReply));
}

void requestPresents(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::Presents}.trailingSeparator(), std::move(onReply));
}

void receivePresent(Owner owner, const Record& id, OnReply onReply) {
    send(owner, Request{RequestCode::ReceivePresent}.value("id", id).files(filePresents), std::move(onReply));
}

// Names no ids; the server decides what is handed over, and the reply is filed just as for a
// single gift.
void receiveAllPresents(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::ReceiveAllPresents}.trailingSeparator().files(filePresents), std::move(onReply));
}

void requestNews(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::News}.trailingSeparator(), std::move(onReply));
}

void requestLoginBonusSchedule(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::LoginBonusSchedule}, std::move(onReply));
}

// The request does not name an ArchiveKind. readArchive picks the fields for the wanted kind out
// of the reply.
void requestArchive(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::Archive}, std::move(onReply));
}

// The returned handler owns `next` and calls it only for an accepted reply; a refusal ends in a
// notice with the server's text.
OnReply unlessRefused(OnReply next) {
    return [next = std::move(next)](const Reply& reply) {
        if (reply.refused())
            makeNotice(reply.errorText());
        else
            next(reply);
    };
}

} // namespace torva::menu
