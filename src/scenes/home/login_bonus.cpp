/*
 * Plays a login bonus page as a staged scene above the home: the backdrop fades in, the presenter,
 * title and speech box follow, and then the days are shown and taps lead on. Each stage is started
 * by the end of the one before it. showLoginBonus shows the first page and passes the rest to
 * itself through the view's onEnd, until the list is empty and the caller's onEnd runs.
 */
#include "scenes/home/login_bonus.hpp"

#include "core/game_state.hpp"
#include "platform/tween.hpp"
#include "scenes/home/bonus_calendar.hpp"
#include "scenes/home/overlay.hpp"
#include "toolkit/button.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::home {
namespace {

constexpr Point speechBoxPlace{screen::centerX, 270};

// Attached to the overlay root that it draws into. Its tween and tap callbacks capture this, and
// they sit on nodes under that same root.
class LoginBonusView {
public:
    LoginBonusView(Group root, LoginBonusPage page, Action onEnd)
        : root_(root), page_(std::move(page)), onEnd_(std::move(onEnd)) {}

    void open() {
        const Sprite backdrop = newBlurredBackdrop(root_, grey(0.4)).at(screen::center);
        // Set before the fade starts, so that the backdrop takes touches while it is still coming
        // in.
        backdrop.setHitTestable(true);
        tween::from(backdrop, {.time = 600, .alpha = 0, .onComplete = [this] {
                                   addPresenter();
                                   addTitle();
                                   openSpeechBox();
                               }});
    }

private:
    void addPresenter() const {
        const Record& placement = page_.presenterPlacement;
        // The placement is a list counted from 1 with x, y and scale. Without a placement the
        // scale is 1.4; a placement that lacks only the scale gets 1.2.
        const Image figure = setImage(root_, fmt::format("image/document/chara/chr_{}.png", page_.presenter))
                                 .scaledBy(placement.present() ? placement[3].number(1.2) : 1.4);
        // The default y lets 150 units of the figure hang below the screen: with a height of 600
        // its middle is 300 - 150 = 150 above the lower edge.
        figure.at(placement[1].number(screen::width - 120),
                  placement[2].number(screen::height - figure.getHeight() / 2 + 150));
        tween::from(figure, {.time = 300, .alpha = 0});
        // The start is reckoned from the final x, so the figure must have been placed before this:
        // it comes in from 430 further left.
        tween::from(figure, {.time = 400, .x = figure.x() - 430, .easing = Easing::OutQuint});
    }

    void addTitle() const {
        const Group title = newGroup(root_).at(screen::centerX, 0);
        const TextStyle style{.size = 13, .color = white};
        if (page_.titleImage.empty()) {
            makeGeneralButton(title, "image/ui/Dispatch_base.png").at(-110, 32).scaledBy(0.6, 0.15);
            setImage(title, "image/ui/Team_skill_LINE.png").at(-110, 47);
            newText(title, page_.title, style).at(-110, 32).fitWidth(140);
        } else {
            const std::string ornament = fmt::format("image/document/login/{}.png", page_.titleImage);
            setImage(title, ornament).at(-90, 30);
            setImage(title, ornament).at(-140, 45).rotated(180);
            newText(title, page_.title, style).at(-115, 38).fitWidth(115);
        }
        tween::from(title, {.time = 900, .alpha = 0});
    }

    void openSpeechBox() {
        box_ = newGroup(root_).at(speechBoxPlace);
        // The bounds are in the coordinates of box_, where the name is placed too, so the name
        // sits on the upper left edge of the frame.
        const Bounds frame = setImage(box_, "image/ui/adv_base.png").withAlpha(0.8).boundsInParent();
        const std::string name = _getMaster("chara_master", page_.presenter)["name"].text();
        newText(box_, name, {.size = 13, .color = white}).anchored(anchor::bottomLeft).at(frame.left + 12, frame.top);
        // The box unfolds from a hundredth of its height. The first line waits for the end of
        // that, since as a child of the box it would be squashed along with it.
        tween::from(box_,
                    {.time = 150, .delay = 300, .yScale = 0.01, .alpha = 0, .onComplete = [this] { tellToday(); }});
    }

    void tellToday() {
        line_ = newText(box_, page_.todayLine, {.size = 15, .color = white, .width = 360});
        const Group days = newGroup(root_).at(screen::center);
        // The calendar gets a copy of the page, because page_ is still read for tomorrow's line.
        BonusCalendar& calendar = days.attach<BonusCalendar>(days, page_);
        calendar.showToday();
        // A page with a preview takes two taps, one to show tomorrow and one to close; a page
        // without it closes at the first.
        onNextTap([this, &calendar] {
            if (!page_.previewsTomorrow) return close();
            line_.setText(page_.tomorrowLine);
            calendar.showTomorrow();
            onNextTap([this] { close(); });
        });
    }

    /// Later taps fall to the backdrop, which swallows them.
    void onNextTap(Action action) const {
        const Shape layer = newRect(root_, screen::width, screen::height).at(screen::center);
        onTapped(layer.filled(white.withAlpha(0.02)), [layer, action = std::move(action)] {
            // The layer goes before the action runs, so each layer serves one tap and the action
            // can lay the next one.
            layer.remove();
            action();
        });
    }

    void close() const { tween::fadeOutAndRemove(root_, 500, onEnd_); }

    Group root_;
    LoginBonusPage page_;
    Action onEnd_;
    Group box_;
    Text line_;
};

} // namespace

void showLoginBonus(Group sceneRoot, std::vector<LoginBonusPage> pages, Action onEnd) {
    if (pages.empty()) return onEnd();
    LoginBonusPage first = std::move(pages.front());
    pages.erase(pages.begin());
    const Group root = newOverlay(sceneRoot).named("loginBonusGroup");
    // The callback holds copies, as it runs long after this call has returned. With pages A and B,
    // the first call shows A and keeps B, the second shows B and keeps an empty list, and the
    // third finds nothing left and calls onEnd.
    root.attach<LoginBonusView>(root, std::move(first), [=] { showLoginBonus(sceneRoot, pages, onEnd); }).open();
}

} // namespace torva::home
