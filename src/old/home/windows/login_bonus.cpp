/*
 * Plays the login bonus as a chain of full-screen pages, one for each campaign in the reply.
 * Within a page each stage starts the next when its tween completes: backdrop, presenter and
 * title, speech bubble, today's gifts, then on a tap tomorrow's gifts, and last the fade-out. The
 * callbacks reach the page's handles through `this`, so the page object has to live until its last
 * tween has run. A page that ends reports to playFrom, which starts the next one or, past the
 * last, calls the caller's callback.
 */
#include "old/home/windows/login_bonus.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "old/common/icon.hpp"
#include "old/home/hub/home_requests.hpp"
#include "old/home/hub/home_scene.hpp"
#include "old/home/hub/idle_reward.hpp"
#include "old/home/parts/cover_screen.hpp"
#include "old/home/rules/home_rules.hpp"
#include "platform/tween.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/text.hpp"

namespace torva::old::home {
namespace {

constexpr double iconStep = 55;

// The object is attached to the holder but draws into page_, a group of its own under that holder,
// so end() can take the picture down while the object is still running.
class BonusPage {
public:
    BonusPage(Group layer, Record campaign, std::function<void()> onEnd)
        : campaign_(std::move(campaign)), onEnd_(std::move(onEnd)), page_(newGroup(layer)) {}

    void show() {
        page_.setName("loginBonusPage");
        const Size shown = screen::size();
        const Point middle = screen::middle();
        const Shape cover = newRect(page_, shown.width, shown.height).at(middle).filled(white).withAlpha(0.02);
        cover.onTouch([](const TouchEvent&) { return true; });
        cover.onTap([](const TapEvent&) { return true; });
        // While the page comes and goes, where a tap moves nothing either.
        holdBackKey(cover);
        tween::to(cover, {.time = 500, .alpha = 1});
        const Image background = setImage(page_, loginBonusBackdrop).at(middle).withAlpha(0);
        coverScreen(background);
        // The presenter waits for the backdrop, which takes 600 ms against the cover's 500 and so
        // finishes last.
        tween::to(background, {.time = 600, .alpha = 1, .onComplete = [this] { addPresenter(); }});
    }

private:
    void addPresenter() {
        const Size shown = screen::size();
        // A role given as a non-empty list is drawn 60 lower: on a screen 480 high its foot lies
        // at 540, below the edge, while any other picture stands at 480.
        const bool unit = campaign_["role"].isList() && !campaign_["role"].empty();
        const Image presenter = setImage(page_, presenterPicture(campaign_["role"]))
                                    .scaledBy(1.2)
                                    .anchored(anchor::bottom)
                                    .at(shown.width - 90 + 80, shown.height + (unit ? 60 : 0));
        presenter.setAlpha(0);
        tween::to(presenter, {.time = 300, .alpha = 1});
        // Slides 80 to the left while fading in; at a width of 320 that is from 310 to 230.
        tween::to(presenter, {.time = 400, .x = shown.width - 90});

        const Group plate = newGroup(page_).at(screen::middle().x, 70);
        setImage(plate, "image/ui/button/option_btn.png").scaledBy(0.5);
        newText(plate, textOr(campaign_["title"], "ログインボーナス"), {.size = 16, .color = white, .outline = black});
        plate.setAlpha(0);
        tween::to(plate, {.time = 900, .alpha = 1});

        bubble_ = newGroup(page_).at(screen::middle().x - 45, 120);
        setImage(bubble_, "image/ui/home/serif.png").withAlpha(0.8);
        bubble_.setYScale(0.01);
        tween::to(bubble_, {.time = 150, .delay = 300, .yScale = 1, .onComplete = [this] { openGifts(); }});
    }

    void openGifts() {
        // Added only once the bubble has its full height: as the bubble's child, the text would be
        // squashed along with it during the stretch.
        text_ = newText(bubble_, textOr(campaign_["text_today"], "今日のログインボーナスはこれよ"),
                        {.size = 11, .color = white, .width = 190});
        gifts_ = newGroup(page_).at(screen::middle().x, screen::middle().y + 140);
        setImage(gifts_, "image/ui/bag/gift_open_bg.png").scaledBy(0.7);
        gifts_.setXScale(0.01);
        tween::to(gifts_, {.time = 150, .delay = 100, .xScale = 1, .onComplete = [this] {
                               showItems(campaign_["getItem"], [this] { tomorrow(); });
                           }});
    }

    void showItems(const Record& items, std::function<void()> onTap) {
        icons_ = newGroup(gifts_);
        const std::vector<Record> list = items.values();
        // Centres the row on x 0: three items stand at -55, 0 and 55. The count becomes a double
        // before 1 is taken off, so an empty list cannot wrap round as an unsigned number would.
        double x = -(static_cast<double>(list.size()) - 1) * iconStep / 2;
        for (const Record& item : list) {
            const Icon icon = newIcon(icons_, item[1], {x, 0}, item[2].number());
            icon.setScale(0.3);
            tween::to(icon, {.time = 150, .scale = 1, .easing = Easing::OutBack});
            x += iconStep;
        }
        const Size shown = screen::size();
        const Shape catcher =
            newRect(page_, shown.width, shown.height).at(screen::middle()).filled(white).withAlpha(0.02);
        catcher.setName("loginBonusCatcher");
        // The handler keeps its own copy of the icons' handle, since the next showItems overwrites
        // icons_. Catcher and icons are removed before onTap, so tomorrow's row starts on an empty
        // plate.
        onTappedOrBack(catcher, [catcher, icons = icons_, onTap = std::move(onTap)] {
            catcher.remove();
            icons.remove();
            onTap();
        });
    }

    void tomorrow() {
        const Record next = campaign_["nextItem"];
        // Without a next item the page skips its second half and fades out straight away.
        if (!next.isCollection() || next.empty()) return close();
        text_.setText(textOr(campaign_["text_tomorrow"], "明日のアイテムはこれよ"));
        showItems(next, [this] { close(); });
    }

    void close() {
        tween::to(page_, {.time = 500, .alpha = 0, .onComplete = [this] { end(); }});
    }

    void end() {
        if (ended_) return;
        ended_ = true;
        // The callback leaves the member before the page is removed, so the final call rests on a
        // local.
        auto onEnd = std::move(onEnd_);
        page_.remove();
        if (onEnd) onEnd();
    }

    Record campaign_;
    std::function<void()> onEnd_;
    Group page_;
    Group bubble_, gifts_, icons_;
    Text text_;
    bool ended_ = false;
};

// Recurses by way of callbacks: with two campaigns it plays index 0 and 1, and at 2 calls onEnd,
// which must therefore hold a function. The list is shared, so the closures of each step copy a
// pointer and not the records.
void playFrom(Group layer, std::shared_ptr<std::vector<Record>> campaigns, std::size_t index,
              std::function<void()> onEnd) {
    if (index >= campaigns->size()) return onEnd();
    const Group holder = newGroup(layer);
    holder
        .attach<BonusPage>(holder, (*campaigns)[index],
                           [layer, campaigns, index, onEnd, holder] {
                               // The holder goes in a later timer step, because this callback is
                               // called from inside the page object attached to it. The timer is
                               // set on the layer, which stays when the holder goes.
                               after(layer, 0, [layer, campaigns, index, onEnd, holder] {
                                   holder.remove();
                                   playFrom(layer, campaigns, index + 1, onEnd);
                               });
                           })
        .show();
}

} // namespace

void playLoginBonusPages(Group layer, std::vector<Record> campaigns, std::function<void()> onEnd) {
    playFrom(layer, std::make_shared<std::vector<Record>>(std::move(campaigns)), 0, std::move(onEnd));
}

void showLoginBonus(HomeScene& scene, std::function<void()> then) {
    requestLoginBonus(scene, [&scene, then = std::move(then)](const Reply& reply) {
        // The request has filed the bonus's items.
        if (!bringsLoginBonus(reply)) {
            handOffIdleReward(scene);
            if (then) then();
            return;
        }
        const Record bonus = reply["loginBonus"];
        // Above everything that the view build has put up meanwhile: the pointers, the navigator and the questions.
        playLoginBonusPages(scene.loginBonusGroup(), bonus.valuesByKey(), [&scene, then] {
            handOffIdleReward(scene);
            scene.newsWindow();
            if (then) then();
        });
    });
}

} // namespace torva::old::home
