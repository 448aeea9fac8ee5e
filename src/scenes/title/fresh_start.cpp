#include "scenes/title/fresh_start.hpp"

#include "core/device_identifier.hpp"
#include "core/upcalls.hpp"
#include "scenes/common/account_windows.hpp"
#include "scenes/title/login_steps.hpp"
#include "scenes/title/saved_state.hpp"
#include "toolkit/dialog.hpp"

namespace torva::title {
namespace {

constexpr const char* lostIdentifierText = "この端末のアカウント情報が壊れているため\nログインできませんでした\n"
                                           "新しく始めるか、引き継ぎコードで引き継いでください";
constexpr const char* wayOnText = "新しく始めるか、引き継ぎコードで引き継いでください";
constexpr const char* freshStartText =
    "新しいアカウントで始めますか？\n今のアカウントには、引き継ぎコードと\nパスワードがあれば後から戻れます";

/// The server's words would blame another device when the identifier is damaged.
std::string noticeFor(const Reply& loginReply) {
    if (deviceIdentifierLost() || deviceIdentifierDamaged()) return lostIdentifierText;
    return loginFailureText(loginReply) + "\n" + wayOnText;
}

} // namespace

bool needsFreshStart(const Reply& loginReply) {
    if (!loginReply.refused()) return false;
    noteLoginRefused();
    // A damaged identifier may hold no account yet, and the server refuses it all the same when it cannot reach the
    // server as it stands.
    return deviceIdentifierLost() || deviceIdentifierDamaged() || loginReply.errorCode().is(foreignNumberCode);
}

void offerFreshStart(Owner owner, const Reply& loginReply, std::function<void()> logIn) {
    const std::string notice = noticeFor(loginReply);
    showAlert(owner, notice, {"新しく始める", "引き継ぐ"}, [owner, loginReply, logIn](int selected) {
        if (selected == 2) return upcalls<AccountWindows>().newInheritingDoneWindow();
        confirm(
            owner, freshStartText,
            [logIn] {
                startAfresh();
                logIn();
            },
            [owner, loginReply, logIn] { offerFreshStart(owner, loginReply, logIn); });
    });
}

} // namespace torva::title
