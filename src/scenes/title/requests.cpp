/*
 * Builds and sends the requests around an account: login, device report, names, retreat and
 * deletion. Login and device report share the helpers that describe the device, while the others
 * carry one text at most. Requests that answer a screen take its owner; the two reports go out
 * with an empty owner and expect no answer. A successful login sets the account number that a
 * later device report sends along.
 */
#include "scenes/title/requests.hpp"

#include "core/game_state.hpp"
#include "core/request_layer.hpp"
#include "core/saved_files.hpp"
#include "core/settings.hpp"
#include "platform/device.hpp"
#include "protocol/account.hpp"
#include "protocol/battle.hpp"
#include "scenes/title/saved_state.hpp"

namespace torva::title {
namespace {

using RequestCode = protocol::account::Code;

enum class SystemKind { Android = 1, IOS = 2, Other = 3, Simulator = 4 };

// The platform's own fields go between these and those of addMarket, under different keys in the
// login and in the device report.
void addMake(Request& request, const device::Information& device) {
    request.text("deviceID", device.id).text("model", device.model).text("name", device.name);
}

void addMarket(Request& request, const device::Information& device) {
    request.text("targetAppStore", device.targetAppStore).text("architectureInfo", device.architecture);
    request.text("country", device.language);
}

// Called for a reply that passed loggedIn, so the number is above zero. It is set in memory first
// and then written to the file from there.
void adoptAccount(const Reply& reply) {
    UID() = reply["uid"].integer64();
    saveAccountNumber(std::to_string(*UID()));
    USER_DATA().set("nonLoginHoutiMin", reply["nonLoginHoutiMin"].number());
}

} // namespace

int systemNumber(const device::Information& device) {
    // Tested before the platform's name, so a simulator gives 4 whatever system it reports.
    if (isSimulator()) return static_cast<int>(SystemKind::Simulator);
    if (device.platformName == "Android") return static_cast<int>(SystemKind::Android);
    return static_cast<int>(device.platformName == "iPhone OS" ? SystemKind::IOS : SystemKind::Other);
}

Request deviceReport(int code, const device::Information& device, std::int64_t uid) {
    Request request{code};
    request.text("t", "save").value("uid", uid);
    addMake(request, device);
    request.text("platform", escape(withoutSeparators(device.platformName))).text("version", device.platformVersion);
    addMarket(request, device);
    return request.quietly();
}

bool loggedIn(const Reply& reply) {
    // A reply that is not refused but gives a number of 0 or less does not count as a login
    // either.
    return !reply.refused() && reply["uid"].integer64() > 0;
}

void requestLogin(Owner owner, OnReply onReply) {
    const device::Information device = device::information();
    Request request{RequestCode::Login};
    // Without an account number the request says -1, the same value that the saved state uses for
    // no account.
    request.value("uid", UID().value_or(-1)).text("oudid", setting().oudid);
    request.number("os", systemNumber(device));
    addMake(request, device);
    request.text("platformName", device.platformName).text("platformVersion", device.platformVersion);
    addMarket(request, device);
    // Adopted only while the title stands: a later one may have chosen another server.
    send(owner, request, [onReply = std::move(onReply)](const Reply& reply) {
        // The number is adopted before the caller hears of the reply, so onReply can already use
        // UID().
        if (loggedIn(reply)) adoptAccount(reply);
        onReply(reply);
    });
}

void reportDevice() {
    send({}, deviceReport(static_cast<int>(RequestCode::DeviceReport), device::information(), UID().value_or(-1)));
}

void reportPushPlayer(std::string_view playerId) {
    send({}, Request{RequestCode::PushPlayer}.text("playerID", playerId).quietly());
}

void registerName(Owner owner, std::string_view name, OnReply onReply) {
    send(owner, Request{RequestCode::Name}.text("name", name), std::move(onReply));
}

void registerPrologueName(Owner owner, std::string_view name, OnReply onReply) {
    send(owner, Request{RequestCode::PrologueName}.text("name", name), std::move(onReply));
}

void retreatFromStage(Owner owner, OnReply onReply) {
    // The callback is copied, not moved, because it is needed twice: for a reply, and for a
    // dropped request, which reaches the caller as an empty reply.
    send(owner, Request{protocol::battle::Code::Retreat}.grants({"get_items"}).onDropped([onReply] { onReply({}); }),
         onReply);
}

void deleteAccount(Owner owner, OnReply onReply) {
    // Filed whenever the reply comes, by then perhaps under the other generation's screens: the number forgotten is
    // that of the generation that asked.
    const auto forget = [file = accountNumberFile()](const Reply&) { dataSaveSys(file, "-1"); };
    // This resets the saved number alone; UID() keeps its value in memory until something else
    // sets it.
    send(owner, Request{RequestCode::DeleteAccount}.files(forget), std::move(onReply));
}

} // namespace torva::title
