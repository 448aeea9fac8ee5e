#include "toolkit/toast.hpp"

#include "core/settings.hpp"
#include "platform/display.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"

namespace torva {
namespace {

struct Toasts {
    Group line;
    Group MNW_POINTA;
    int infoCount = 0;
};

/// Above every layer, and deaf to a scene that cancels all tweens.
Group newToast() {
    const Group toast = newGroup(stage());
    tween::protect(toast);
    return toast;
}

/// Plays the opening from the given state, stays for a while, fades out and goes.
void runToast(Group toast, Motion opening, double stayTime, double fadeTime) {
    opening.onComplete = [=, tag = opening.tag] {
        tween::to(toast,
                  {.time = fadeTime, .delay = stayTime, .alpha = 0, .tag = tag, .onComplete = [=] { toast.remove(); }});
    };
    tween::from(toast, std::move(opening));
}

/// Where the row of a stacking notice stands: down from under the head bar; on the portrait screen, whose windows carry
/// their titles and close buttons just under the head bar, up from above the bottom menu.
double infoRowY(double plateHeight, double pitch, int row) {
    const Size shown = screen::size();
    if (shown.height <= shown.width) return 60 + row * pitch;
    return shown.height - setting().FOOTER_HEIGHT - plateHeight / 2 - 8 - row * pitch;
}

void addInfoText(Group toast, Image plate, std::string_view text, const TextStyle& style) {
    newText(toast, text, style).anchored(anchor::left).at(10 - plate.getWidth() / 2, 0).fitWidth(plate.getWidth() - 20);
}

void fillInfoMessage(Group toast, std::string_view text, int row) {
    // Solid, so that its light words stay readable over a pale field or page; at 80% they were lost there.
    const Image plate = setImage(toast, "image/ui/button/generic_message.png").scaledBy(0.8, 1.2);
    toast.at(screen::middle().x, infoRowY(plate.getHeight(), plate.getHeight() - 5, row)).withAlpha(0.95);
    addInfoText(toast, plate, text, {.size = 10, .color = rgb(225, 240, 255)});
    const Image close = setImage(toast, "image/ui/button/generic_closeup.png").scaledBy(0.6);
    Push(close.at(plate.getWidth() / 2, -plate.getHeight() / 2), [toast, close] {
        setTouchFlag(close, false);
        tween::cancel(toast);
        tween::fadeOutAndRemove(toast, 500);
    });
}

void fillInfoBanner(Group toast, std::string_view text, int row) {
    const Image plate = setImage(toast, "image/ui/common/card_archivetitlebg.png");
    toast.at(plate.getWidth() / 2, infoRowY(plate.getHeight(), plate.getHeight() + 3, row));
    addInfoText(toast, plate, text, {.size = 9, .color = white});
}

/// The light band of the toast, lit along its top and edged in the accent above and below.
void addNoticeBand(Group toast, double height) {
    constexpr double width = 1500;
    newRect(toast, width, height).filled(grey(0.8));
    newRect(toast, width, height / 2).anchored(anchor::bottom).filled(white.withAlpha(0.25));
    for (const double side : {-1.0, 1.0}) {
        newRect(toast, width, 1).at(0, side * (height / 2 - 0.5)).filled(grey(0.45));
        newRect(toast, width, 1.5).at(0, side * (height / 2 + 0.75)).filled(rgb(96, 226, 214, 230));
    }
}

} // namespace

Group makeNotice(std::string_view text, const NoticeOptions& options) {
    Group& slot = perRun<Toasts>().line;
    slot.remove();
    slot = newToast().at(screen::middle().x, options.y).withAlpha(0.9);
    const Text words = newText(slot, text, {.size = options.fontSize, .color = black});
    addNoticeBand(slot, words.height() + 10);
    words.toFront();
    runToast(slot, {.time = 100, .yScale = 0.01, .tag = "makeNotice"}, 1000, 200);
    return slot;
}

void makeNoticeWindow(std::string_view message) {
    makeNotice(message);
}

Group _makeNotice(std::string_view text, const PaperNoticeOptions& options) {
    deleteNoticeWindow();
    const Group toast = perRun<Toasts>().MNW_POINTA = newToast().at(options.position);
    const Image paper = setImage(toast, "image/ui/Guild_top_paper.png").withScale(0.4, 0.2);
    newText(toast, text, {.size = 14, .color = rgb(53, 13, 13)}).fitWidth(paper.getWidth() - 40);
    runToast(toast, {.time = 300, .scale = 0.85, .alpha = 0, .easing = Easing::OutBack}, options.time, 500);
    return toast;
}

void deleteNoticeWindow() {
    perRun<Toasts>().MNW_POINTA.remove();
}

void newInfomation(std::string_view text, InfoStyle style) {
    const Group toast = newToast();
    const int row = perRun<Toasts>().infoCount++;
    toast.onRemove([] { --perRun<Toasts>().infoCount; });
    Motion opening{.time = 500, .delay = 50, .easing = Easing::OutCubic};
    if (style == InfoStyle::Message) {
        fillInfoMessage(toast, text, row);
        opening.alpha = 0;
    } else {
        fillInfoBanner(toast, text, row);
        opening.x = -150;
    }
    runToast(toast, std::move(opening), 2000, 800);
}

} // namespace torva
