#include "scenes/title/login_steps.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"

namespace torva::title {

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

} // namespace torva::title
