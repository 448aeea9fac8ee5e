/*
 * Shows two kinds of announcement over the scene, a cut-in banner with one text and a framed
 * notice with a title and a body. Each is attached to the root of its own modal and runs as a
 * chain of tweens, where the end of one step starts the next. When a text has been typed out, the
 * backdrop and the back key are set to close the modal. The tweens and callbacks hold the object's
 * address, so it must stay attached while they run.
 */
#include "toolkit/announcement.hpp"

#include "core/sound_player.hpp"
#include "platform/tween.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/modal.hpp"
#include "toolkit/movieclip.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/press.hpp"
#include "toolkit/typewriter.hpp"

namespace torva {
namespace {

constexpr double readingTime = 300;
constexpr double fadeTime = 200;
constexpr double cornerArm = 18;
constexpr Color noticeTeal = rgb(96, 226, 214);

/// For the end of a typed text: after a moment to read it, a tap on the backdrop, or the back key, closes.
Action closeOnTapSoon(const Modal& modal, Action close) {
    // Until the typing has ended and another 300 have passed, the backdrop isn't set to close
    // anything. The wait belongs to the modal's root.
    return [modal, close = std::move(close)] {
        after(modal.root, readingTime, [backdrop = modal.backdrop, close] { onBackdropTappedOrBack(backdrop, close); });
    };
}

// The plate opens in width, then in height, and only then is the text typed, so open() has to be
// called once after attaching.
class CutInBanner {
public:
    CutInBanner(Modal modal, std::string_view text, Action onClose)
        : modal_(modal), text_(text), onClose_(std::move(onClose)) {}

    void open() {
        plate_ = newRect(modal_.root, 300, 100).filled(black.withAlpha(0.8)).withEffect(effect::vignette(0.5, 0.1));
        addStreak(-30, 0.5, 0.5, 1);
        // Each side has a strong streak and a fainter, wider one behind the text's edge; a
        // negative yScale flips the picture over.
        addStreak(-50, 0.6, -0.6, 0.3);
        addStreak(30, 0.5, -0.5, 1);
        addStreak(50, 0.6, 0.6, 0.3);
        sound().play("sound/document/se/window_2.mp3");
        // The plate starts as a thin strip at 0.3 of its height and keeps that height until
        // unfold().
        tween::to(plate_.withScale(0.01, 0.3), {.time = 100, .xScale = 1, .onComplete = [this] { unfold(); }});
    }

private:
    void addStreak(double y, double xScale, double yScale, double alpha) {
        streaks_.push_back(
            newAnim(modal_.root, "image/effect/NowLoading2/").at(0, y).withScale(xScale, yScale).withAlpha(alpha));
    }

    void unfold() {
        tween::to(plate_, {.time = 50, .yScale = 1, .onComplete = [this] { announce(); }});
    }

    void announce() {
        for (const Anim streak : streaks_)
            streak.PlayFPS({.loop = 1, .fps = 1});
        textEffect(modal_.root, text_, {.size = 20, .speed = 1.5}, closeOnTapSoon(modal_, [this] { close(); }))
            .centeredOn(0);
        const auto sparks = newParticle(modal_.root, "image/effect/cutin/cutin.json", "image/effect/cutin/cutin.png");
        tween::fadeOutAndRemove(sparks.withScale(1.5).withAlpha(0.8), 800);
    }

    void close() {
        // The owner's callback depends on the answer of closeModal and is skipped when that is
        // false.
        if (closeModal(modal_.root, fadeTime)) onClose_();
    }

    Modal modal_;
    // A copy, because the text is typed after the tweens, when the caller's string may be gone.
    std::string text_;
    Action onClose_;
    Shape plate_;
    std::vector<Anim> streaks_;
};

// Frame and title band open side by side, and each starts its own text when it is wide enough.
// Both texts arm the closing tap, so the one that finishes first lets the player close the notice;
// the cancel button is wired from the start.
class FramedNotice {
public:
    FramedNotice(Modal modal, std::string_view title, std::string_view body, Action onClose)
        : modal_(modal), title_(title), body_(body), onClose_(std::move(onClose)) {}

    void open() {
        // Both scales start at 0.01 but the first tween raises only xScale, so the frame appears
        // as a line and gains its height in showBody.
        frame_ = newNoticePanel(modal_.root, 450, 250).withScale(0.01).withAlpha(0);
        band_ = newRect(modal_.root, 400, 30).filled({1, 1, 0, 0.2}).withScale(0.01).withAlpha(0);
        cancel_ = setImage(modal_.root, "image/ui/btn_cancel.png").at(220, -120).withAlpha(0);
        Push(cancel_, [this] { close(); });
        markBackWay(cancel_);
        // The delay of 200 equals the fade time with which showAlertNormal opens the modal.
        tween::to(frame_, {.time = 200, .delay = 200, .xScale = 1, .alpha = 1, .onComplete = [this] { showBody(); }});
        tween::to(band_, {.time = 200, .delay = 200, .y = -95, .xScale = 1, .alpha = 1, .onComplete = [this] {
                              showTitle();
                          }});
    }

private:
    void showBody() {
        sound().play("sound/document/se/window.mp3");
        tween::to(frame_, {.time = 100, .yScale = 1});
        tween::to(addFrameCorners(), {.time = 200, .delay = 100, .alpha = 1});
        tween::to(cancel_, {.time = 200, .alpha = 1});
        const Typewriter body = type(body_, {.size = 12, .speed = 3, .width = 300, .pointHide = true});
        // The text is 300 wide, so -150 centres it; a height of 60 puts its top at -30.
        body.at(-150, -body.textSize().height / 2);
    }

    void showTitle() {
        tween::to(band_, {.time = 100, .yScale = 1});
        // The edges and the title take their height from band_.y(), which is -95 only after the
        // band's tween, so this can't run earlier.
        tween::to(addBandEdges(), {.time = 200, .delay = 100, .alpha = 1});
        type(title_, {.size = 18, .speed = 3, .color = rgb(255, 255, 0), .pointHide = true})
            .at(0, band_.y())
            .centeredOn(0);
    }

    /// Lit corners on the frame, as the panels of the game have.
    Group addFrameCorners() const {
        const Group corners = newGroup(modal_.root).withAlpha(0);
        for (const double x : {-1.0, 1.0})
            for (const double y : {-1.0, 1.0}) {
                // The corners are those of the 450 by 250 frame. At the left, the horizontal arm
                // is centred at -225 + 9 = -216 and so runs inwards from -225 to -207.
                const Point corner{x * 225, y * 125};
                newRect(corners, cornerArm, 3).at(corner + Point{-x * cornerArm / 2, 0}).filled(noticeTeal);
                newRect(corners, 3, cornerArm).at(corner + Point{0, -y * cornerArm / 2}).filled(noticeTeal);
            }
        // The corners were added after the button and overlap it at the top right, so it has to be
        // raised again.
        cancel_.toFront();
        return corners;
    }

    /// Gold rules along the title band, closed by a diamond at either end.
    Group addBandEdges() const {
        const Group edges = newGroup(modal_.root).at(0, band_.y()).withAlpha(0);
        // The band is 30 high, so a rule 1 thick at 15.5 lies just outside its edge, from 15 to
        // 16.
        for (const double y : {-15.5, 15.5})
            newRect(edges, 400, 1).at(0, y).filled(rgb(255, 220, 60, 200));
        // The rules end at 200, and 206 leaves room for the half diagonal of a turned 7 by 7
        // square, about 5.
        for (const double x : {-206.0, 206.0})
            newRect(edges, 7, 7).at(x, 0).rotated(45).filled(rgb(255, 220, 60));
        return edges;
    }

    Typewriter type(std::string_view text, const TypewriterStyle& style) {
        return textEffect(modal_.root, text, style, closeOnTapSoon(modal_, [this] { close(); }));
    }

    void close() const { closeModal(modal_.root, fadeTime, onClose_); }

    Modal modal_;
    std::string title_;
    std::string body_;
    Action onClose_;
    Shape frame_;
    Shape band_;
    Image cancel_;
};

} // namespace

void showAlertSuper(Owner owner, std::string_view text, Action onClose) {
    const Modal modal = openModal();
    // The callback is bound to the owner before the banner stores it, as the modal is opened apart
    // from the owner.
    modal.root.attach<CutInBanner>(modal, text, owner.bind(std::move(onClose))).open();
}

void showAlertNormal(Owner owner, std::string_view title, std::string_view body, Action onClose) {
    const Modal modal = openModal({.fadeTime = fadeTime});
    modal.root.attach<FramedNotice>(modal, title, body, owner.bind(std::move(onClose))).open();
}

} // namespace torva
