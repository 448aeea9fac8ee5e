/*
 * Answers what the game asks about the phone and notes what it asks for. The notes sit in one
 * record per run, which the setters write, `state` shows and `takeOpenedUrls` empties of its
 * addresses. On the virtual clock the screen saver and the browser are left alone, and UUIDs come
 * from the run's chance.
 */
#include "platform/device.hpp"

#include "base/disk.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"

#include <SDL.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <uuid.h>

#include <algorithm>

namespace torva::device {
namespace {

struct Device {
    State state;
    std::vector<std::string> openedUrls;
};

const RuntimeOptions& options() {
    return Runtime::current().options();
}

State& requested() {
    return perRun<Device>().state;
}

// An empty file counts as no identifier. When saving fails the new identifier is still returned,
// so a later call may give a different one.
std::string lastingId() {
    const auto file = options().data / "device_id";
    if (auto saved = disk::read(file); saved && !saved->empty()) return *saved;
    std::string id = newUuid();
    if (!disk::replace(file, id)) print("device: the identifier could not be saved");
    return id;
}

std::string architecture() {
    utsname system{};
    return uname(&system) == 0 ? system.machine : "unknown";
}

// Bytes are compared unsigned, so those of UTF-8 text, 0x80 and up, do not pass for control
// characters. The scheme must be in lower case.
bool isWebAddress(std::string_view url) {
    const bool plain = std::none_of(url.begin(), url.end(), [](unsigned char byte) { return byte < ' '; });
    return plain && (url.starts_with("http://") || url.starts_with("https://"));
}

} // namespace

Information information() {
    return {.id = lastingId(),
            .model = "Desktop",
            .name = "Desktop",
            .platformName = isAndroid() ? "Android" : "iPhone OS",
            .platformVersion = "13",
            .targetAppStore = isSimulator() ? "none" : (isAndroid() ? "google" : "apple"),
            .architecture = architecture(),
            .language = "ja"};
}

bool isAndroid() {
    return options().platform == Platform::Android;
}

bool isSimulator() {
    return options().simulator;
}

const State& state() {
    return requested();
}

void setIdleTimer(bool on) {
    requested().idleTimer = on;
    // The request is noted before this return, so `state` tells it on either clock.
    if (options().virtualTime) return;
    if (on)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

void hideStatusBar() {
    requested().statusBarHidden = true;
}

void requestImmersiveMode() {
    requested().immersive = true;
}

void setMultitouch(bool on) {
    requested().multitouch = on;
}

void setSensorRate(int perSecond) {
    requested().sensorRate = perSecond;
}

void vibrate() {
    ++requested().vibrations;
}

std::size_t memoryBytes() {
    const auto heap = mallinfo2();
    // `uordblks` leaves out the blocks mapped on their own, which `hblkhd` counts.
    return heap.uordblks + heap.hblkhd;
}

bool openUrl(std::string_view url) {
    if (!isWebAddress(url)) return false;
    if (!options().virtualTime) return SDL_OpenURL(std::string(url).c_str()) == 0;
    perRun<Device>().openedUrls.emplace_back(url);
    return true;
}

std::vector<std::string> takeOpenedUrls() {
    return std::exchange(perRun<Device>().openedUrls, {});
}

std::string newUuid() {
    uuid_t bytes;
    if (options().virtualTime) {
        for (unsigned char& byte : bytes)
            byte = static_cast<unsigned char>(chance().bits());
        // Keeps the low four bits and makes the high ones 4: 0xab becomes 0x4b.
        bytes[6] = (bytes[6] & 0x0f) | 0x40; // The version.
        // Makes the top two bits 10: 0xff becomes 0xbf.
        bytes[8] = (bytes[8] & 0x3f) | 0x80; // The variant.
    } else {
        uuid_generate_random(bytes);
    }
    char text[UUID_STR_LEN];
    uuid_unparse_lower(bytes, text);
    return text;
}

} // namespace torva::device
