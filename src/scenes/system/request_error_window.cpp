/*
 * Opens a window over everything else when a request fails and offers two ways on: run the
 * failure's retry action or go to the title scene. Both buttons share one helper that closes the
 * window before it acts.
 */
#include "scenes/system/request_error_window.hpp"

#include "core/layers.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"

#include <fmt/format.h>

namespace torva::system_views {
namespace {

constexpr int networkErrorText = 600004;

// The status code is added in sandbox builds only; other builds show the table's text alone.
std::string messageFor(int status) {
    const std::string message = getTextData(networkErrorText);
    return setting().sandbox ? fmt::format("{}\n [ステータスコード]{}", message, status) : message;
}

void addChoice(Group window, std::string_view label, double x, Color fill, Action action) {
    makeRectButton(window, label, {.width = 90, .height = 30, .fill = fill})
        .at(x, 50)
        .onPress([window, action = std::move(action)] {
            // Closed before the action runs, so that a retry which fails again opens its window
            // with the old one already gone.
            window.remove();
            action();
        });
}

} // namespace

void openRequestErrorWindow(const RequestFailure& failure) {
    const CheckWindow window = makeGeneralCheckWindow({.upperY = -40, .lowerY = 80, .bgCancel = true});
    // Above the windows and the tutorial's veil, which may come after it: nothing else goes on until it is answered.
    layers().web_view.insert(window);
    newText(window, messageFor(failure.status), {.size = 12, .color = white, .align = Align::Center});
    // Buttons 90 wide at 50 and -50 leave a gap of 10 between them.
    addChoice(window, "リトライ", 50, rgb(89, 109, 132), failure.retry);
    addChoice(window, "タイトルへ", -50, rgb(132, 89, 89), [] { gm().setViewWhenFree("mode_title"); });
}

} // namespace torva::system_views
