/*
 * Sets up the push service from the app-master record and keeps the game server's idea of this
 * device's push identifier current. Requests for identifiers and tags belong to the application,
 * not to a scene. After a login, the identifier is compared with the one in the user record, and
 * then the player's tags are sent.
 */
#include "scenes/title/push_registration.hpp"

#include "core/game_state.hpp"
#include "platform/device.hpp"

namespace torva::title {

void OneSignalInitFunc(std::string_view appId, std::string_view projectNumber) {
    push::init(appId, device::isAndroid() ? projectNumber : "");
    push::setDisplayInForeground(false);
    loadOneSignalPlayerID([](const std::string&, const std::string&) {});
}

void loadOneSignalPlayerID(std::function<void(const std::string&, const std::string&)> onIds) {
    push::requestIds(Owner::application(), std::move(onIds));
}

void sendOneSignalTag(std::string_view key, std::string_view value) {
    push::sendTag(key, value);
}

void loadOneSignalAllTags(std::function<void(const push::Tags&)> onTags) {
    push::requestTags(Owner::application(), std::move(onTags));
}

void startPushService() {
    const Record service = APPMASTERS()["onesignal"];
    if (service["AppID"].present()) OneSignalInitFunc(service["AppID"].text(), service["googleID"].text());
}

void registerForPush(std::function<void(std::string_view playerId)> report) {
    loadOneSignalPlayerID([report = std::move(report)](const std::string& playerId, const std::string&) {
        Record& user = USER_DATA();
        // Without an identifier, or with a user record that has no such field, the tags are left
        // out too.
        if (playerId.empty() || user["onesignalID"].absent()) return;
        if (user["onesignalID"].text() != playerId) {
            // Stored before the report, so a later call with the same identifier does not report
            // it again.
            user.set("onesignalID", playerId);
            report(playerId);
        }
        sendOneSignalTag("uid", user["uid"].text());
        sendOneSignalTag("login", user["login"].text());
    });
}

} // namespace torva::title
