/*
 * Shows the notice entries as a carousel over the blurred home and remembers for the day that the
 * player has ticked the box. popHomeWindow goes straight to onDone when a dismissal of today is on
 * file. Otherwise the popup, attached to its overlay, ends in one of two ways: closeToNews opens
 * the news window and calls onDone, while a link that leaves the scene just removes the overlay.
 */
#include "scenes/home/notice_popup.hpp"

#include "core/saved_files.hpp"
#include "platform/clock.hpp"
#include "platform/web_view.hpp"
#include "scenes/common/global_menu/menu_windows.hpp"
#include "scenes/home/carousel.hpp"
#include "scenes/home/links.hpp"
#include "scenes/home/overlay.hpp"
#include "toolkit/image.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"

namespace torva::home {
namespace {

constexpr std::string_view dismissalFile = "infoCheck";
constexpr Size panelSize{450, 245};

// The format %j gives the day of the year, so 1 February is 032. A dismissal therefore ends with
// the date and not after 24 hours: one made at 23:50 lasts ten minutes.
std::string dayOfYear() {
    return formatTime(wallClock(), "%j");
}

bool dismissedToday() {
    const Record dismissal = loadSavedRecord(dismissalFile, Folder::Caches);
    return dismissal["flag"].isSet() && dismissal["today"].text() == dayOfYear();
}

class NoticePopup {
public:
    NoticePopup(Group root, Action onDone) : root_(root), onDone_(std::move(onDone)) {}

    void open(const std::vector<Record>& entries) {
        // A tap that reaches the backdrop closes the popup as the check box does, but saves no
        // dismissal.
        onTapped(newBlurredBackdrop(root_, grey(0.5)), [this] { closeToNews(); });
        newRect(root_, panelSize.width, panelSize.height).filled(black.withAlpha(0.5));
        addCheckBox();
        // The drawing function may refer to entries because addCarousel calls it for all pages
        // before it returns. The mask scale of 4.5 means 450, which is the panel's width and also
        // the step, so one page fills the opening at rest.
        addCarousel(root_, static_cast<int>(entries.size()),
                    {.maskScale = {4.5, 8},
                     .step = panelSize.width,
                     .dots = {-215, 106},
                     .dotOff = "image/ui/banner_off.png",
                     .dotOn = "image/ui/banner_on.png"},
                    [&](Group page, int index) { addEntry(page, entries[index]); });
        // The negative x scale mirrors the picture, so one image serves as both arrows.
        setImage(root_, "image/ui/banner_arrow.png").scaledBy(-2, 2).at(240, 0);
        setImage(root_, "image/ui/banner_arrow.png").scaledBy(2).at(-240, 0);
    }

private:
    void addCheckBox() {
        const Text caption = newText(root_, "今日は表示しない", {.size = 12, .color = white}).at(150, 135);
        const Point place{caption.boundsInParent().left - 10, caption.y()};
        const Image box = setImage(root_, "image/ui/Union_win_checkbox.png").at(place);
        Push(box, [this, tick = setImage(root_, "image/ui/Union_win_check.png").at(place).hidden()] {
            tick.setVisible(true);
            saveRecord(dismissalFile, Record::map({{"flag", true}, {"today", dayOfYear()}}), Folder::Caches);
            closeToNews();
        });
    }

    void addEntry(Group page, const Record& entry) const {
        // The handler holds the root and its own copy of the entry, not this: the entries belong
        // to the caller, and following the link can remove the root that carries this object.
        const Action follow = [root = root_, entry] { followServerLink(entry, [root] { root.remove(); }); };
        const Image picture = setImage(page, entry["image_path"].text());
        picture.onTap([follow](const TapEvent&) {
            follow();
            return true;
        });
        // Type 0 is a picture alone. Other types move the picture up by 70 and put a web page
        // under it, which spans -20 to 120 around y 50 and so ends just above the panel's lower
        // edge at 122.5. A tap on either follows the same link.
        if (entry["pop_type"].number() == 0) {
            picture.scaledBy(0.8);
            newRect(page, panelSize.width, panelSize.height).at(0, -70).filled(transparent);
        } else {
            picture.setY(-70);
            newWebView(page,
                       {.size = {440, 140}, .url = entry["news_path"].text(), .background = false, .onTap = follow})
                .at(0, 50);
        }
    }

    void closeToNews() const {
        root_.remove();
        upcalls<MenuWindows>().newsWindow();
        onDone_();
    }

    Group root_;
    Action onDone_;
};

} // namespace

void popHomeWindow(Group sceneRoot, const std::vector<Record>& entries, Action onDone) {
    if (dismissedToday()) return onDone();
    const Group root = newOverlay(sceneRoot).at(screen::center).withScale(1.1).named("noticePopup");
    root.attach<NoticePopup>(root, std::move(onDone)).open(entries);
}

} // namespace torva::home
