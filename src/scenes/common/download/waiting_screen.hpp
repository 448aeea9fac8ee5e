#pragma once

#include "toolkit/gauge.hpp"
#include "toolkit/text.hpp"

namespace torva {

/// Whole decimal megabytes, rounded down: "12MB".
[[nodiscard]] std::string megabytes(double bytes);

/// What covers the scene during a download: a drifting backdrop, the progress, and a game to pass the time.
class WaitingScreen {
public:
    WaitingScreen(Group parent, double totalBytes);
    WaitingScreen(const WaitingScreen&) = delete;
    WaitingScreen& operator=(const WaitingScreen&) = delete;

    void showBytes(double bytesSoFar);
    void beginInstalling(std::size_t packs);
    void showPack(std::size_t number, std::size_t packs);
    /// Ends the game and stills the backdrop.
    void stop();

private:
    void addBackdrop();
    void addLogoBand();
    void addProgressBar();
    void countSecond();

    Group root_;
    Group backdrop_;
    Group logoBand_;
    Group gameGroup_;
    Gauge loadingBar_;
    Text downloadMessage_;
    Text percentage_;
    Text amount_;
    Text remainingTime_;
    double totalBytes_;
    double bytesSoFar_ = 0;
    int seconds_ = 0;
};

} // namespace torva
