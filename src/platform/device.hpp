#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// What the game asks of the phone itself.
namespace torva::device {

struct Information {
    std::string id; ///< Made once for each data folder.
    std::string model;
    std::string name;
    std::string platformName; ///< "Android" or "iPhone OS".
    std::string platformVersion;
    std::string targetAppStore; ///< "google", "apple", or "none" in the simulator.
    std::string architecture;
    std::string language;
};

[[nodiscard]] Information information();
[[nodiscard]] bool isAndroid();
[[nodiscard]] bool isSimulator();

/// What has been asked for. On a desktop only the idle timer has an effect: it governs the screen saver.
struct State {
    bool idleTimer = true;
    bool statusBarHidden = false;
    bool immersive = false;
    bool multitouch = true;
    int sensorRate = 0;
    int vibrations = 0;
};

[[nodiscard]] const State& state();
/// Off keeps the screen awake.
void setIdleTimer(bool on);
void hideStatusBar();
void requestImmersiveMode();
void setMultitouch(bool on);
/// Of the gyroscope and the accelerometer, in readings a second.
void setSensorRate(int perSecond);
void vibrate();

[[nodiscard]] std::size_t memoryBytes();

/// Opens an http or https address in the browser, and refuses any other. On the virtual clock it is only noted.
bool openUrl(std::string_view url);
/// The addresses noted since the last call.
[[nodiscard]] std::vector<std::string> takeOpenedUrls();

/// Of version 4; on the virtual clock it is drawn from the run's source of chance.
[[nodiscard]] std::string newUuid();

} // namespace torva::device
