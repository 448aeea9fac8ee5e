#include "scenes/title/saved_state.hpp"

#include "core/animation_mode.hpp"
#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "core/settings.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace torva::title {
namespace {

constexpr const char* serverFile = "connectServerNo";
constexpr std::int64_t noAccount = -1;

struct TypedText {
    std::string text;
};

Record savedValue(std::string_view file) {
    return loadSavedText(file);
}

void loadServerChoice() {
    const int saved = savedValue(serverFile).integer();
    if (saved >= 1 && saved <= std::ssize(setting().SERVER_LISTS)) SERVER_NO() = saved;
}

std::string newDeviceIdentifier() {
    std::string uuid = device::newUuid();
    std::ranges::transform(uuid, uuid.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return fmt::format("{}-{}", uuid, wallClock());
}

std::string deviceIdentifier() {
    std::string identifier = loadSavedText(perServer("uuid"));
    if (!identifier.empty()) return identifier;
    // Earlier versions kept one identifier for all servers.
    identifier = loadSavedText("uuid");
    if (identifier.empty()) identifier = newDeviceIdentifier();
    dataSaveSys(perServer("uuid"), identifier);
    return identifier;
}

} // namespace

void loadSavedState() {
    if (setting().sandbox) loadServerChoice();
    setting().oudid = deviceIdentifier();
    UID() = savedValue(perServer("uid")).integer64(noAccount);
    loadPageTutorialFlags();
    const bool still = savedValue(perServer("animationMode")).is(static_cast<int>(AnimationMode::Still));
    animationMode() = still ? AnimationMode::Still : AnimationMode::Animated;
}

void saveAccountNumber(std::string_view number) {
    dataSaveSys(perServer("uid"), number);
}

void selectServer(int serverNo) {
    SERVER_NO() = serverNo;
    dataSaveSys(serverFile, std::to_string(serverNo));
}

std::string& lastTypedText() {
    return perRun<TypedText>().text;
}

} // namespace torva::title
