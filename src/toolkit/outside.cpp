/*
 * Hands links, messages and pictures to the device after a check first: an empty address,
 * unavailable sharing or a dead node makes the call do nothing.
 */
#include "toolkit/outside.hpp"

#include "core/game_state.hpp"
#include "core/loading_indicator.hpp"
#include "platform/device.hpp"
#include "platform/share.hpp"
#include "toolkit/dialog.hpp"

namespace torva {

void openURL(std::string_view url) {
    if (url.empty()) return;
    // The address is copied, as the view may be gone by the time the question is answered.
    confirm(Owner::application(), "ブラウザを起動して\n外部サイトへアクセスします。\nよろしいですか？",
            [address = std::string(url)] { device::openUrl(address); });
}

void showPopupSocial(std::string_view message) {
    if (!share::available()) return;
    std::string text(message);
    if (const std::string hashtag = APPMASTERS()["hashtag"].text(); !hashtag.empty()) text += "\n" + hashtag;
    const std::string link = APPMASTERS()[device::isAndroid() ? "shareurlAndroid" : "shareurliOS"].text();
    loading::playFunc();
    // The loading indicator runs until the sheet reports back, whether or not anything was sent.
    share::open(Owner::application(), text, link, [](bool sent) {
        loading::stopFunc();
        if (sent) showAlert(Owner::application(), "送信しました", {"OK"});
    });
}

void screenshot(Node subject, std::string_view name, Folder folder) {
    if (subject.alive()) saveImage(subject, name, folder);
}

} // namespace torva
