/*
 * Turns guild and profile actions into requests and sends them with the caller's reply handler.
 * Where the player's own data changes, a second handler given to `files` writes the outcome into
 * `USER_DATA`, so that callers needn't do it. Success has two degrees: `ifOk` asks for a good
 * reply, `confirmed` also for a set `result`. Typed texts are not checked on sending, so callers
 * have to pass them through `checkTypedText` or `checkTypedTexts` first.
 */
#include "scenes/guild/requests.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "protocol/account.hpp"
#include "protocol/guild.hpp"
#include "protocol/team.hpp"
#include "toolkit/toast.hpp"

namespace torva::guild {
namespace {

using RequestCode = protocol::guild::Code;

Request aboutGuild(RequestCode code, const Record& gid) {
    return Request{code}.value("gid", gid);
}

// Leaves out the settings that hold no value, which lets an edit send just its changes. A name or
// comment that is set but empty is still sent.
Request withSettings(Request request, const GuildSettings& settings) {
    if (settings.name) request.text("name", *settings.name);
    if (settings.icon) request.number("icon", *settings.icon);
    if (settings.style) request.number("style", *settings.style);
    if (settings.apply) request.number("apply", *settings.apply);
    if (settings.comment) request.text("comment", *settings.comment);
    return request;
}

// `list` is either the text of an `Offering` or, for coins, the number of points. The type goes
// out as the material's number in the enum, so those numbers are part of the protocol.
Request donation(const Record& gid, Material material, std::string_view list) {
    return aboutGuild(RequestCode::Donate, gid).text("material", list).number("type", static_cast<int>(material));
}

void filePicture(PictureUse use, PictureKind kind, int no) {
    Record& user = USER_DATA();
    // An icon is kept as a number beside its kind, whereas the home character has a field for
    // either kind. The field not chosen is set to 0: picking avatar 7 gives `favorite_fairy` 7 and
    // `favorite_chara` 0.
    if (use == PictureUse::PlayerIcon) {
        user.set("icon", no);
        user.set("icon_type", static_cast<int>(kind));
    } else {
        user.set("favorite_chara", kind == PictureKind::Chara ? no : 0);
        user.set("favorite_fairy", kind == PictureKind::Avatar ? no : 0);
    }
}

// Takes off what the reply says was charged and not what was asked for: with 100 coins and a
// `use_coin` of 30, 70 remain.
void payCoins(const Reply& reply) {
    if (!confirmed(reply)) return;
    USER_DATA()["items"][ITEM_NO_COIN].set("num", itemCount(ITEM_NO_COIN) - reply["use_coin"].number());
}

} // namespace

bool checkTypedText(std::string_view text) {
    if (fitsInRequest(text)) return true;
    makeNotice("使用できない文字が含まれています");
    return false;
}

bool checkTypedTexts(const GuildSettings& settings) {
    // Joined into one text so that the player gets at most one notice; a setting without a value
    // counts as empty.
    return checkTypedText(settings.name.value_or("") + settings.comment.value_or(""));
}

OnReply ifOk(OnReply next) {
    // The handler is moved into the wrapper, which therefore stays usable after the caller's own
    // copy is gone.
    return [next = std::move(next)](const Reply& reply) {
        if (reply.ok()) next(reply);
    };
}

bool confirmed(const Reply& reply) {
    return reply.ok() && reply["result"].isSet();
}

// Uses the request that loads a team, with the team number fixed at 1; the caller chooses just the
// player and the type of team.
void requestProfile(Owner owner, const Record& uid, int teamType, OnReply onReply) {
    Request request{protocol::team::Code::LoadTeam};
    request.value("anotherUid", uid).number("teamNo", 1).number("detail", 1).number("teamType", teamType);
    send(owner, request, std::move(onReply));
}

void requestRename(Owner owner, const std::string& name, OnReply onReply) {
    // Copies the name, because the caller's string may no longer exist when the reply comes in.
    const auto file = [name](const Reply&) { USER_DATA().set("name", name); };
    send(owner, Request{protocol::account::Code::Name}.text("name", name).files(file), std::move(onReply));
}

void requestPicture(Owner owner, PictureUse use, PictureKind kind, int no, OnReply onReply) {
    Request request{RequestCode::ChoosePicture};
    request.number("typeNo", static_cast<int>(use)).number("changeNo", no).number("charaType", static_cast<int>(kind));
    // The choice is copied into the handler and filed after a good reply, without a look at its
    // `result`.
    send(owner, request.files(ifOk([=](const Reply&) { filePicture(use, kind, no); })), std::move(onReply));
}

void requestGuild(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::Load}, std::move(onReply));
}

void requestFounding(Owner owner, const GuildSettings& settings, OnReply onReply) {
    send(owner, withSettings(Request{RequestCode::Found}, settings), std::move(onReply));
}

// The id says which guild is meant, and `changes` needs to hold no more than the settings that
// differ.
void requestEdit(Owner owner, const Record& gid, const GuildSettings& changes, OnReply onReply, Action onDropped) {
    send(owner, withSettings(aboutGuild(RequestCode::Edit, gid), changes).onDropped(std::move(onDropped)),
         std::move(onReply));
}

void requestNotice(Owner owner, std::string_view notice, OnReply onReply) {
    send(owner, Request{RequestCode::Notice}.text("notice", notice), std::move(onReply));
}

void requestGuildList(Owner owner, GuildList list, OnReply onReply) {
    Request request{RequestCode::List};
    // The recommended list is the default and is asked for without a parameter.
    if (list == GuildList::Applied) request.number("apply", 1);
    send(owner, request, std::move(onReply));
}

// The typed id is turned into a `Record` here, so that a search is built like the other requests
// about a guild.
void requestGuildSearch(Owner owner, std::string_view gid, OnReply onReply) {
    send(owner, aboutGuild(RequestCode::Search, gid), std::move(onReply));
}

// Applying and withdrawing share one code, and `cancel` tells them apart: 0 applies, 1 takes the
// application back.
void requestJoin(Owner owner, const Record& gid, bool withdraw, OnReply onReply) {
    send(owner, aboutGuild(RequestCode::Join, gid).number("cancel", withdraw ? 1 : 0), std::move(onReply));
}

void requestMembers(Owner owner, const Record& gid, OnReply onReply) {
    send(owner, aboutGuild(RequestCode::Members, gid), std::move(onReply));
}

void requestTransfer(Owner owner, const Record& uid, OnReply onReply) {
    send(owner, Request{RequestCode::Transfer}.value("changeUid", uid), std::move(onReply));
}

void requestLeave(Owner owner, const Record& uid, OnReply onReply) {
    // Leaving can bring items, which are filed after a confirmed reply; one that is good but has
    // no `result` adds nothing.
    const auto file = [](const Reply& reply) {
        if (confirmed(reply)) fileGranted(reply["new_items"]);
    };
    send(owner, Request{RequestCode::Leave}.value("dismissUid", uid).files(file), std::move(onReply));
}

void requestExpulsion(Owner owner, const Record& uid, OnReply onReply) {
    send(owner, Request{RequestCode::Expel}.value("exileUid", uid), std::move(onReply));
}

// Sends the member under the same key as `requestLeave`, so the request code alone makes the
// difference between the two.
void requestDeposition(Owner owner, const Record& uid, OnReply onReply) {
    send(owner, Request{RequestCode::Depose}.value("dismissUid", uid), std::move(onReply));
}

void requestAppointment(Owner owner, const Record& uid, OnReply onReply) {
    send(owner, Request{RequestCode::Appoint}.value("appointUid", uid), std::move(onReply));
}

void requestApplicants(Owner owner, const Record& gid, OnReply onReply) {
    send(owner, aboutGuild(RequestCode::Applicants, gid), std::move(onReply));
}

// Both answers carry the same values, and just the code depends on `accept`.
void answerApplicant(Owner owner, const Record& gid, const Record& uid, bool accept, OnReply onReply) {
    send(owner, aboutGuild(accept ? RequestCode::Accept : RequestCode::Reject, gid).value("applyUid", uid),
         std::move(onReply));
}

// The same code as in `requestGuild`; `raid_info` is what asks for the raid.
void requestRaid(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::Load}.number("raid_info", 1), std::move(onReply));
}

// The stage's number travels under the key `difficult`, although pages show a stage's own
// `difficult` as text.
void requestRaidOpening(Owner owner, const Record& gid, const Record& stageNo, OnReply onReply) {
    send(owner, aboutGuild(RequestCode::OpenRaid, gid).value("difficult", stageNo), std::move(onReply));
}

void requestGvg(Owner owner, const Record& gid, OnReply onReply) {
    send(owner, aboutGuild(RequestCode::Gvg, gid), std::move(onReply));
}

void requestRanking(Owner owner, const Record& gid, OnReply onReply) {
    send(owner, aboutGuild(RequestCode::Ranking, gid), std::move(onReply));
}

void requestBuffs(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::Buffs}, std::move(onReply));
}

void requestBuffLevel(Owner owner, const Record& buffNo, OnReply onReply) {
    send(owner, Request{RequestCode::RaiseBuff}.value("buffNo", buffNo), std::move(onReply));
}

void donateThings(Owner owner, const Record& gid, Material material, const Offering& offering, OnReply onReply) {
    // Keeps its own copy of the offering, so that what is taken out of the user's data matches the
    // list that was sent, even if the selection changes before the reply. Without confirmation the
    // things stay with the player.
    const auto file = [offering](const Reply& reply) {
        if (confirmed(reply)) offering.handOver(USER_DATA());
    };
    send(owner, donation(gid, material, offering.list()).files(file), std::move(onReply));
}

// The points go out as text in the place of the list of things. The coins they cost are known from
// the reply, which `payCoins` reads.
void donateCoins(Owner owner, const Record& gid, int points, OnReply onReply) {
    send(owner, donation(gid, Material::Coin, std::to_string(points)).files(payCoins), std::move(onReply));
}

} // namespace torva::guild
