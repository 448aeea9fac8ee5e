#include "old/home/windows/profile_card.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "old/common/frame/popup.hpp"
#include "old/home/parts/window_requests.hpp"
#include "old/home/rules/home_windows.hpp"
#include "platform/clipboard.hpp"
#include "platform/text_field.hpp"
#include "scenes/title/saved_state.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <memory>

namespace torva::old::home {
namespace {

/// 150 above the centre, but below the head bar, whose height the card and its corner button keep clear of.
[[nodiscard]] Point cardPlace() {
    return {screen::middle().x, std::max(screen::middle().y - 150, setting().HEADER_HEIGHT + 70.0)};
}

Popup openPopup(Group host, double height) {
    const Popup popup =
        makePopupWindow({.position = cardPlace(), .height = height, .closeMode = CloseMode::CornerButton});
    insertPopup(host, popup);
    return popup;
}

/// Sends the typed name, one request at a time; a refusal leaves the entry for another try.
void decideName(Group host, Popup card, Popup entry, const std::string& name, const std::shared_ptr<bool>& sending) {
    if (*sending) return;
    *sending = true;
    send(entry, rename(name), [host, card, entry, sending](const Reply& reply) {
        *sending = false;
        if (!reply.ok()) return makeNoticeWindow(reply.errorText());
        entry.remove();
        card.remove();
        nameChange(host);
        gm().setView("mode_home");
        makeNotice("名前が変更されました");
    });
}

void openNameEntry(Group host, Popup card) {
    const Popup entry = openPopup(host, 100);
    const auto sending = std::make_shared<bool>(false);
    // Enter does what "決定" does, as a desktop player expects.
    const auto edit = [host, card, entry, sending](const EditEvent& event) {
        title::lastTypedText() = event.text;
        if (event.phase == EditPhase::Submitted) decideName(host, card, entry, event.text, sending);
    };
    const TextField field =
        newTextField(entry, {.size = {180, 32}, .text = title::lastTypedText(), .fontSize = 16, .onEdit = edit})
            .at(-45, -10);
    makeGeneralButton(entry, "image/ui/button/generic_s2.png", "決定", {.size = 14, .xScale = 0.4})
        .at(92, -10)
        .onPress([host, card, entry, field, sending] { decideName(host, card, entry, field.text(), sending); });
}

} // namespace

void nameChange(Group host) {
    Record user = USER_DATA();
    if (user["favorite_pid"].integer() == 0) user.set("favorite_pid", 16);
    const Popup card = openPopup(host, 115);
    setImage(card, "image/ui/home/Profile_bg.png");
    const double left = -card.getWidth() / 2;
    setImage(card, secretaryIcon(user["favorite_pid"])).scaledBy(1.2).at(left + 42, -10);
    const Image change = setImage(card, "image/ui/home/Profile_change.png").at(left + 42, 38);
    Push(change, [] { gm().setView("mode_card"); });

    const Image namePlate = setImage(card, "image/ui/home/Profile_name.png").at(left + 110, -22);
    Push(namePlate, [host, card] { openNameEntry(host, card); });
    setImage(card, "image/ui/home/Profile_form.png").at(left + 200, -22);
    newText(card, user["name"].text(), {.size = 18, .color = white}).fitWidth(100).at(left + 200, -22);

    const Image idPlate = setImage(card, "image/ui/home/Profile_id.png").at(left + 110, 16);
    // While an earlier scene shows, the account number is the earlier account's.
    const std::string uid = fmt::format("{}", UID().value_or(user["uid"].integer64()));
    Push(idPlate, [uid] {
        clipboard::setText(uid);
        makeNotice("IDをコピーしました");
    });
    setImage(card, "image/ui/home/Profile_form.png").at(left + 200, 16);
    newText(card, uid, {.size = 18, .color = white}).fitWidth(100).at(left + 200, 16);
    // The card's plate, half see-through, was laid over the corner button; the button stands above it again.
    card.closeBt().toFront();
}

} // namespace torva::old::home
