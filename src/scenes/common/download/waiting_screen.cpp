/*
 * Covers the scene with a drifting backdrop and logo band, a progress bar and the catching game.
 * While files arrive the caller reports bytes, and a timer turns the average rate into the time
 * left. `beginInstalling` then drops that estimate and turns the same bar and labels over to
 * counting packs. `stop` ends the movement but leaves the pictures standing.
 */
#include "scenes/common/download/waiting_screen.hpp"

#include "base/numbers.hpp"
#include "core/text_table.hpp"
#include "scenes/common/download/catch_game.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

constexpr double barHeight = 72;
constexpr double gaugeWidth = 270;
constexpr double gaugeBelowBar = 8;
constexpr double logoGap = 200;

/// The bar's middle, 36 above the bottom edge of the screen that shows: the landscape's or the portrait's.
double barY() {
    return screen::size().height - barHeight / 2;
}

// Keeps one decimal: 2 of 3 gives 666.67, rounded to 667 and so 66.7. A `whole` of zero must not
// reach the division.
double percentOf(double part, double whole) {
    return std::clamp(roundHalfUp(part / whole * 1000) / 10, 0.0, 100.0);
}

std::string remainingText(double seconds) {
    const double minutes = seconds > 60 ? std::floor(seconds / 60) : 0;
    return fmt::format("残り 約{}{}秒", minutes > 0 ? formatNumber(minutes) + "分" : "",
                       formatNumber(std::ceil(seconds - minutes * 60)));
}

void show(Text text, std::string_view content) {
    text.shown(true).setText(content);
}

} // namespace

std::string megabytes(double bytes) {
    return formatNumber(std::floor(bytes / 1'000'000)) + "MB";
}

// The order of creation is the order of stacking: the blocker keeps taps from the scene below, and
// the game comes after it so that it still gets its own.
WaitingScreen::WaitingScreen(Group parent, double totalBytes) : root_(newGroup(parent)), totalBytes_(totalBytes) {
    addBackdrop();
    addLogoBand();
    newBlocker(root_);
    addProgressBar();
    gameGroup_ = makeCatchGame(root_).at(screen::middle());
    // The timer is tied to the remaining-time label, so removing that label ends the countdown
    // too.
    every(remainingTime_, 1000, [this] { countSecond(); });
}

void WaitingScreen::addBackdrop() {
    backdrop_ = newGroup(root_).at(screen::middle());
    double width = 0;
    double height = 0;
    // The middle copy is mirrored so that the edges meet alike. A drift of two widths brings the
    // third copy to where the first began, and the motion restarts without a jump.
    for (int copy = 0; copy < 3; ++copy) {
        const Image image = setImage(backdrop_, "image/ui/bg/menu_bg.png");
        width = image.getWidth();
        height = image.getHeight();
        image.at(copy * width, 0).scaledBy(copy == 1 ? -1 : 1, 1);
    }
    // The landscape backdrop is as tall as the landscape screen; on the taller portrait screen the row grows until it
    // covers it, and drifts by its grown width.
    const double cover = height > 0 ? std::max(1.0, screen::size().height / height) : 1.0;
    backdrop_.withScale(cover);
    repeatMotion(backdrop_, 10000, {.x = backdrop_.x() - 2 * width * cover});
}

void WaitingScreen::addLogoBand() {
    const double width = 0.8 * screen::size().width;
    logoBand_ = newGroup(root_).at(0, screen::middle().y);
    for (const double x : {0.0, width + logoGap}) {
        const Image logo = setImage(logoBand_, "image/ui/title_rogo.png").anchored(anchor::left).at(x, 0);
        logo.withScale(width / logo.width()).withAlpha(0.4).changeEffect();
    }
    repeatMotion(logoBand_, 5000, {.x = -(width + logoGap)});
}

void WaitingScreen::addProgressBar() {
    const double middleX = screen::middle().x;
    const double barMiddle = barY();
    const double gaugeY = barMiddle + gaugeBelowBar;
    touchOff(newRect(root_, 2 * screen::width, barHeight).at(middleX, barMiddle).filled(black.withAlpha(0.5)));
    loadingBar_ = makeGauge(root_, gaugeWidth, 2, black, rgb(255, 255, 0)).at(middleX, gaugeY).updateGauge(0, 1);

    const auto label = [this](std::string_view text, double size) {
        return newText(root_, text, {.size = size, .color = white});
    };
    const double right = middleX + gaugeWidth / 2;
    downloadMessage_ = label(getTextData(600121), 10).at(middleX, barMiddle - 22);
    percentage_ = label("0%", 11).at(middleX, gaugeY - 12);
    amount_ = label("0MB / 1000MB", 8).anchored(anchor::right).at(right, gaugeY - 6).hidden();
    remainingTime_ = label("残り 0秒", 8).anchored(anchor::right).at(right, gaugeY - 16).hidden();
}

// Reports beyond the total are held to it. At 12,300,000 of 45,600,000 bytes the labels read 12MB
// of 45MB and 27.0%; with nothing arrived the percentage is left alone, which also avoids dividing
// by a zero total.
void WaitingScreen::showBytes(double bytesSoFar) {
    bytesSoFar_ = std::min(bytesSoFar, totalBytes_);
    show(amount_, totalBytes_ > 0 ? megabytes(bytesSoFar_) + " / 約" + megabytes(totalBytes_) : "");
    if (bytesSoFar_ > 0) show(percentage_, fmt::format("{:.1f}%", percentOf(bytesSoFar_, totalBytes_)));
    loadingBar_.updateGauge(bytesSoFar_, totalBytes_);
}

// The rate is the average since the screen was made: 10 MB of 40 MB after 20 seconds gives 0.5 MB
// a second and 60 seconds left. Before any bytes arrive there is no rate to divide by.
void WaitingScreen::countSecond() {
    if (++seconds_ < 2 || bytesSoFar_ <= 0) return;
    const double rate = bytesSoFar_ / seconds_;
    show(remainingTime_, remainingText((totalBytes_ - bytesSoFar_) / rate));
}

void WaitingScreen::beginInstalling(std::size_t packs) {
    remainingTime_.remove();
    if (packs == 0) return;
    show(downloadMessage_, "データのインストール中です");
    showPack(0, packs);
}

// During unpacking `number` is the pack in hand, counted from 1, so the bar is already full when
// the last one begins.
void WaitingScreen::showPack(std::size_t number, std::size_t packs) {
    const double percent = percentOf(static_cast<double>(number), static_cast<double>(packs));
    show(amount_, fmt::format("{} / {}", number, packs));
    show(percentage_, formatNumber(percent) + "%");
    loadingBar_.updateGauge(percent, 100);
}

void WaitingScreen::stop() {
    gameGroup_.remove();
    cancelRepeatMotion(backdrop_);
    cancelRepeatMotion(logoBand_);
}

} // namespace torva
