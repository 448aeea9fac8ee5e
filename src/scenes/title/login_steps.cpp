/*
 * Keeps a title's phase from the awaited tap onward, pairing its changes with the loading
 * indicator and the start prompt, and words the reasons for a failed login.
 */
#include "scenes/title/login_steps.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "toolkit/toast.hpp"

namespace torva::title {

// Looks in the reply's data first, then under `__bastion`, before falling back to the general
// text.
std::string loginFailureText(const Reply& reply) {
    const auto messageIn = [](const Record& holder) { return holder["error_data"]["error_msg"]; };
    return messageIn(reply.data()).orElse(messageIn(reply["__bastion"])).text("ログインに失敗しました");
}

std::string userRecordRefusal(const Reply& reply) {
    if (reply.refused()) return loginFailureText(reply);
    if (USER_DATA()["ban"].is(1)) return "アクセスが制限されているアカウントです";
    return {};
}

void keepIndicatorUp() {
    const bool windowOpen = layers().now_front.childCount() > 0 || layers().web_view.childCount() > 0;
    if (!loading::running() && !windowOpen) loading::playFunc();
}

void TitleSteps::awaitTap(std::function<void(bool shown)> showPrompt) {
    loading::stopFunc();
    phase_ = TitlePhase::AwaitingTap;
    showPrompt_ = std::move(showPrompt);
}

void TitleSteps::tap(const std::function<void()>& sendLogin) {
    if (phase_ != TitlePhase::AwaitingTap) return;
    // Set before the login is sent, so a second tap is ignored and a turnBack or finish during
    // that call is not overwritten.
    phase_ = TitlePhase::LoggingIn;
    if (showPrompt_) showPrompt_(false);
    sendLogin();
}

void TitleSteps::turnBack(std::string_view notice) {
    phase_ = TitlePhase::AwaitingTap;
    loading::stopFunc();
    if (showPrompt_) showPrompt_(true);
    if (!notice.empty()) makeNotice(notice);
}

void TitleSteps::finish() {
    phase_ = TitlePhase::Over;
    loading::stopFunc();
}

} // namespace torva::title
