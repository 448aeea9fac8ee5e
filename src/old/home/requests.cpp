#include "old/home/requests.hpp"

#include "core/game_state.hpp"
#include "core/request_layer.hpp"
#include "core/settings.hpp"
#include "old/common/frame.hpp"
#include "scenes/title/saved_state.hpp"

namespace torva::old::home {
namespace {

enum class RequestCode {
    Login = 2000,
    DeviceReport = 2011,
    PushPlayer = 4212,
};

enum class SystemKind { Android = 1, IOS = 2, Other = 3, Simulator = 4 };

SystemKind systemKind(const device::Information& device) {
    if (device::isSimulator()) return SystemKind::Simulator;
    if (device.platformName == "Android") return SystemKind::Android;
    return device.platformName == "iPhone OS" ? SystemKind::IOS : SystemKind::Other;
}

void adoptLogin(const Reply& reply) {
    const std::int64_t uid = reply["uid"].integer64();
    UID() = uid;
    adoptAccount(uid);
    title::saveAccountNumber(std::to_string(uid));
    USER_DATA().set("nonLoginHoutiMin", reply["nonLoginHoutiMin"].number());
}

} // namespace

bool loggedIn(const Reply& reply) {
    return !reply.refused() && !reply["error_data"]["error_code"].present() && reply["uid"].integer64() > 0;
}

void requestLogin(Owner owner, OnReply onReply) {
    Request request{RequestCode::Login};
    request.value("uid", UID().value_or(-1)).text("oudid", setting().oudid);
    request.number("os", static_cast<int>(systemKind(device::information())));
    send(owner, request, [onReply = std::move(onReply)](const Reply& reply) {
        if (loggedIn(reply)) adoptLogin(reply);
        onReply(reply);
    });
}

Request deviceReport(const device::Information& device, std::int64_t uid) {
    Request request{RequestCode::DeviceReport};
    request.text("t", "save").number("uid", static_cast<double>(uid));
    request.text("deviceID", device.id).text("model", device.model).text("name", device.name);
    request.text("platform", escape(withoutSeparators(device.platformName))).text("version", device.platformVersion);
    request.text("targetAppStore", device.targetAppStore).text("architectureInfo", device.architecture);
    request.text("country", device.language);
    return request.quietly();
}

void reportDevice() {
    send({}, deviceReport(device::information(), UID().value_or(-1)));
}

void reportPushPlayer(std::string_view playerId) {
    send({}, Request{RequestCode::PushPlayer}.text("playerID", playerId).quietly());
}

} // namespace torva::old::home
