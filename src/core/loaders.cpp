/*
 * Requests master tables and the player's data from the server and files the replies into the
 * shared game state. The app masters have a path of their own, which may send the player back to
 * the logo instead of going on. The other loaders share one request form and differ in whether the
 * reply is filed here or only handed to the caller.
 */
#include "core/loaders.hpp"

#include "base/strings.hpp"
#include "core/game_state.hpp"
#include "core/request.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/system_upcalls.hpp"
#include "core/user_record.hpp"
#include "platform/clock.hpp"

namespace torva {
namespace {

constexpr int userDataCode = 103;
constexpr double returnDelayMs = 200;

Request masterRequest(const std::vector<std::string>& tables) {
    return Request{REQ_CODE_GET_MASTER}.text("table", join(tables, ","));
}

void fileTables(const Reply& reply) {
    // Each table in the reply replaces the one of that name whole; tables that the reply does not
    // name stay as they are.
    for (const auto& [name, table] : reply["db"].entries())
        DB_MASTER_DATA().set(name, table);
}

// The wait belongs to the application, not to a scene, so a scene change does not cancel the
// return.
void returnToLogo(std::string notice) {
    after(Owner::application(), returnDelayMs, [notice = std::move(notice)] {
        upcalls<SystemWindows>().showToast(notice);
        gm().setViewWhenFree("mode_logo");
    });
}

// Both checks come before anything is stored, so a refused reply leaves the earlier app masters in
// place. False means that the return to the logo is already under way.
bool fileAppMasters(const Reply& reply, TransferTest transferTest) {
    const Record record = reply["db"]["app_masters"]["1"];
    if (!record.isCollection()) {
        returnToLogo("接続に失敗しました\nタイトルに戻ります");
        return false;
    }
    if (transferTest == TransferTest::Run && reply["inheriting"].isSet()) {
        returnToLogo(reply["inheriting_text"].text());
        return false;
    }
    APPMASTERS() = record;
    upcalls<SystemWindows>().updateTicker(record["systemMessage"].text());
    return true;
}

} // namespace

// `onLoaded` runs only when the app masters were accepted. The request belongs to the application,
// so the reply is still filed if the caller's owner has gone; only the callback is bound to that
// owner.
void LoadMasterData(Owner owner, Action onLoaded, TransferTest transferTest) {
    Request request = masterRequest({"app_masters"}).quietly();
    // The device check is left out of the request when there is no identifier to send.
    if (!setting().oudid.empty()) request.text("deviceCheck", setting().oudid);
    send(Owner::application(), request, [owner, onLoaded = std::move(onLoaded), transferTest](const Reply& reply) {
        if (fileAppMasters(reply, transferTest)) owner.bind(onLoaded)();
    });
}

void loadMasterTables(Owner owner, const std::vector<std::string>& tables, OnReply onReply) {
    send(owner, masterRequest(tables).files(fileTables), std::move(onReply));
}

std::vector<MasterSet> loginMasterSets() {
    // The set marked as not filed reaches only the caller's `onReply`; `loadMasterSet` does not
    // put it into `DB_MASTER_DATA`.
    return {
        {.tables = {"skills"}, .filed = false},
        {.tables = {"rank_up_master", "chara_lv_master", "fairy_lv_master", "fairy_lv_item_master",
                    "fairy_lv_attribute_master", "affection_lv_master"}},
        {.tables = {"user_lv_master", "lowchara_player_lv_master", "highchara_player_lv_master",
                    "skill_lv_item_master"}},
        {.tables = {"chara_master", "avatar_master", "chara_info_master", "fairy_master", "equip_master",
                    "equip_skill_master", "item_master", "dinner_master", "equip_type_master", "gem_master"}},
    };
}

void loadMasterSet(Owner owner, const MasterSet& set, OnReply onReply) {
    if (set.filed)
        loadMasterTables(owner, set.tables, std::move(onReply));
    else
        send(owner, masterRequest(set.tables), std::move(onReply));
}

void LoadUserData(Owner owner, OnReply onReply) {
    const auto file = [](const Reply& reply) { fileLoginData(reply.data()); };
    send(owner, Request{userDataCode}.files(file), std::move(onReply));
}

// When the row is known it is returned and `onReply` is never called. Otherwise the result is
// absent and the whole table is requested; its reply goes to `onReply` without being filed here,
// so a caller has to handle both ways.
Record _getPartnerMaster(Owner owner, const Record& number, OnReply onReply) {
    Record row = _getMaster("roles", number);
    if (row.absent()) send(owner, masterRequest({"roles"}), std::move(onReply));
    return row;
}

} // namespace torva
