/*
 * Handles the application's going to the background, its return and its exit. Suspending lays a
 * dark cover, notes the wall-clock time and reports to the server; resuming clears the cover and
 * compares the time to decide whether play goes on or restarts from the logo. An exit is only
 * reported.
 */
#include "scenes/system/suspension.hpp"

#include "core/game_state.hpp"
#include "core/request.hpp"
#include "core/scene_manager.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/notifications.hpp"
#include "platform/runtime.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva::system_views {
namespace {

constexpr int leaveReportCode = 104;
constexpr Timestamp longestAbsence = 30 * secondsPerMinute;

enum class Leaving { Exit = 0, Suspend = 1 };

struct Suspension {
    Shape cover;
    Timestamp since = 0;
};

/// Quietly: its reply is ignored, and the loading indicator, which a suspended game cannot take down, would catch the
/// player's first touch after the return.
void report(Leaving kind) {
    // Nothing is sent until there is a positive user id; the check also ensures that `*UID()`
    // below has a value to read.
    if (UID().value_or(0) <= 0) return;
    send(Owner::application(),
         Request{leaveReportCode}.value("uid", *UID()).number("type", static_cast<int>(kind)).quietly());
}

void suspend() {
    auto& suspension = perRun<Suspension>();
    // A second suspend without a resume in between replaces the cover instead of darkening the
    // screen twice.
    suspension.cover.remove();
    suspension.cover =
        newRect(stage(), 1.5 * screen::width, 1.5 * screen::height).at(screen::center).filled(black).withAlpha(0.5);
    touchOff(suspension.cover);
    suspension.since = wallClock();
    report(Leaving::Suspend);
}

void resume() {
    const auto& suspension = perRun<Suspension>();
    suspension.cover.remove();
    notifications::cancelAll();
    device::hideStatusBar();
    device::requestImmersiveMode();

    // An absence of exactly 30 minutes still continues the game, and one second more ends it. A
    // negative absence, from a clock that was set back, counts as too long as well.
    const Timestamp absence = wallClock() - suspension.since;
    if (absence >= 0 && absence <= longestAbsence) return;
    makeNotice("長時間操作が無かったため\nタイトルへ戻ります");
    gm().setViewWhenFree("mode_logo");
}

} // namespace

void handleSystemEvent(SystemEvent event) {
    switch (event) {
    case SystemEvent::Suspend: suspend(); break;
    case SystemEvent::Resume: resume(); break;
    case SystemEvent::Exit: report(Leaving::Exit); break;
    }
}

} // namespace torva::system_views
