#pragma once

#include "core/reply.hpp"

#include <functional>

/// The steps that the live title and the earlier one take alike on the way in.
namespace torva::title {

/// The server's words for a login that did not let the player in, else general ones.
[[nodiscard]] std::string loginFailureText(const Reply& reply);
/// Why the user record keeps the player at the title: its refusal, or a ban. Empty when the player may go on.
[[nodiscard]] std::string userRecordRefusal(const Reply& reply);
/// While a title waits for several replies, each of which stops the indicator, this puts it up again. A window that
/// asks the player something (a retry above the windows' layer among them) is left free of it.
void keepIndicatorUp();

/// Where a title stands on its way in.
enum class TitlePhase {
    Start,
    AwaitingAppMasters,
    AwaitingTap,
    LoggingIn,
    LoggedIn, ///< Only the master sets are still awaited; the earlier title keeps logging in until they are.
    Over,     ///< Entering the game, or stopped by the gate.
};

/// A title's phase and its start tap: the tap sends the login once and hides the start prompt, and a failure on the
/// way in brings the prompt back with its reason.
class TitleSteps {
public:
    [[nodiscard]] TitlePhase phase() const { return phase_; }
    void moveTo(TitlePhase phase) { phase_ = phase; }
    /// The title screen stands: the indicator stops and the tap is awaited. `showPrompt` shows or hides the prompt.
    void awaitTap(std::function<void(bool shown)> showPrompt);
    /// The tap: hides the prompt and sends the login. Does nothing where no tap is awaited.
    void tap(const std::function<void()>& sendLogin);
    /// The way in failed: the tap is awaited again, with a notice of why when there is one.
    void turnBack(std::string_view notice = {});
    /// The way in is done: the indicator stops and nothing more is awaited.
    void finish();

private:
    TitlePhase phase_ = TitlePhase::Start;
    std::function<void(bool)> showPrompt_;
};

} // namespace torva::title
