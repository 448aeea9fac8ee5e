/*
 * Sends the earlier title's login, device report and push id. Login is the one that changes state:
 * a reply that passes `loggedIn` goes through `adoptLogin` before the caller hears of it.
 */
#include "old/home/requests.hpp"

#include "core/game_state.hpp"
#include "core/request_layer.hpp"
#include "core/settings.hpp"
#include "old/common/frame/frame.hpp"
#include "protocol/old/login.hpp"
#include "scenes/title/requests.hpp"
#include "scenes/title/saved_state.hpp"

namespace torva::old::home {
namespace {

using RequestCode = protocol::old::login::Code;

// Besides the account, this stores the minutes away, which `handOffIdleReward` later reads and
// clears.
void adoptLogin(const Reply& reply) {
    const std::int64_t uid = reply["uid"].integer64();
    UID() = uid;
    adoptAccount(uid);
    title::saveAccountNumber(std::to_string(uid));
    USER_DATA().set("nonLoginHoutiMin", reply["nonLoginHoutiMin"].number());
}

} // namespace

bool loggedIn(const Reply& reply) {
    // A reply can carry an `error_code` without counting as refused, so both are checked, and a
    // uid of 0 or below names no account.
    return !reply.refused() && !reply["error_data"]["error_code"].present() && reply["uid"].integer64() > 0;
}

void requestLogin(Owner owner, OnReply onReply) {
    Request request{RequestCode::Login};
    // -1 is sent while no account is known.
    request.value("uid", UID().value_or(-1)).text("oudid", setting().oudid);
    request.number("os", title::systemNumber(device::information()));
    send(owner, request, [onReply = std::move(onReply)](const Reply& reply) {
        // Adopted first, so that `onReply` already finds the account in place; it is called for
        // failed logins too.
        if (loggedIn(reply)) adoptLogin(reply);
        onReply(reply);
    });
}

Request deviceReport(const device::Information& device, std::int64_t uid) {
    return title::deviceReport(static_cast<int>(RequestCode::DeviceReport), device, uid);
}

void reportDevice() {
    send({}, deviceReport(device::information(), UID().value_or(-1)));
}

void reportPushPlayer(std::string_view playerId) {
    send({}, Request{RequestCode::PushPlayer}.text("playerID", playerId).quietly());
}

} // namespace torva::old::home
