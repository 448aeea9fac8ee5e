#include "scenes/title/saved_state.hpp"

#include "core/animation_mode.hpp"
#include "core/device_identifier.hpp"
#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "core/settings.hpp"
#include "platform/runtime.hpp"

namespace torva::title {
namespace {

constexpr const char* serverFile = "connectServerNo";
constexpr std::int64_t noAccount = -1;

struct TypedText {
    std::string text;
};

struct IdentifierTrouble {
    bool lost = false;
};

Record savedValue(std::string_view file) {
    return loadSavedText(file);
}

void loadServerChoice() {
    const int saved = savedValue(serverFile).integer();
    if (saved >= 1 && saved <= std::ssize(setting().SERVER_LISTS)) SERVER_NO() = saved;
}

/// An account number without the identifier that its account is bound to cannot log in: the player is told, and
/// chooses. Until then a lost identifier's stand-in is not saved, so that a restart tells it again.
std::string deviceIdentifier(bool hasAccount) {
    bool& lost = perRun<IdentifierTrouble>().lost;
    std::string identifier = loadSavedText(perServer("uuid"));
    if (!identifier.empty()) {
        lost = hasAccount && isDamagedDeviceIdentifier(identifier);
        return identifier;
    }
    // Earlier versions kept one identifier for all servers.
    identifier = loadSavedText("uuid");
    lost = identifier.empty() && hasAccount;
    if (identifier.empty()) identifier = newDeviceIdentifier();
    if (!lost) dataSaveSys(perServer("uuid"), identifier);
    return identifier;
}

} // namespace

void loadSavedState() {
    if (setting().sandbox) loadServerChoice();
    UID() = savedValue(accountNumberFile()).integer64(noAccount);
    setting().oudid = deviceIdentifier(*UID() > 0);
    loadPageTutorialFlags();
    const bool still = savedValue(perServer("animationMode")).is(static_cast<int>(AnimationMode::Still));
    animationMode() = still ? AnimationMode::Still : AnimationMode::Animated;
}

void saveAccountNumber(std::string_view number) {
    dataSaveSys(accountNumberFile(), number);
}

bool deviceIdentifierLost() {
    return perRun<IdentifierTrouble>().lost;
}

void startAfresh() {
    // A sound identifier holds no account of this generation, and may hold the other's.
    if (deviceIdentifierLost() || deviceIdentifierDamaged()) {
        setting().oudid = newDeviceIdentifier();
        dataSaveSys(perServer("uuid"), setting().oudid);
    }
    saveAccountNumber(std::to_string(noAccount));
    UID() = noAccount;
    perRun<IdentifierTrouble>().lost = false;
}

void selectServer(int serverNo) {
    SERVER_NO() = serverNo;
    dataSaveSys(serverFile, std::to_string(serverNo));
}

std::string& lastTypedText() {
    return perRun<TypedText>().text;
}

} // namespace torva::title
