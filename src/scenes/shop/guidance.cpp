#include "scenes/shop/guidance.hpp"

#include "core/scene_manager.hpp"
#include "scenes/common/guide/guide_chain.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "scenes/common/guide/tutorial.hpp"

namespace torva::shop {
namespace {

using enum TutorialStep;

constexpr NaviPlacement navigator{.speaker = {180, 20}, .mirrored = true};
constexpr Point charaEntry = screen::center + Point{-182, -72};
constexpr Point firstCard = screen::center + Point{-220, -50};
/// The buy window's button, 95 below its centre, which stands at the screen's.
constexpr Point buyButton = screen::center + Point{0, 95};

void point(Point hole, Size scale, double fingerX, std::optional<double> fingerY = {}) {
    if (!recruiting()) return;
    makeTutoPointCiecle({.hole = hole,
                         .xScale = scale.width,
                         .yScale = scale.height,
                         .mask = "mask_r",
                         .fingerX = fingerX,
                         .fingerY = fingerY,
                         .flip = FingerFlip::Horizontal});
}

} // namespace

bool recruiting() {
    return atTutorialStep({FirstRecruit, SecondRecruit});
}

void pointAtCharaEntry() {
    point(charaEntry, {2.3, 2.8}, screen::centerX - 120);
}

void pointAtFirstCard() {
    point(firstCard, {2.1, 4}, screen::centerX - 170, screen::centerY + 20);
}

void pointAtBuyButton() {
    // The hole is so large that only the finger shows. Its tip, which reaches 30 across and 32 up from its heel, stands
    // on the button, right of the word.
    point(firstCard, {2000, 2000}, buyButton.x + 50, buyButton.y + 28);
}

void speakTutorialStep(Owner owner) {
    if (recruiting()) {
        removeTutoPointer();
        const char* lines = atTutorialStep(FirstRecruit) ? "shop1-1_" : "shop1-2_";
        playGuide(owner, numberedGuideSteps(lines, 3, navigator), pointAtFirstCard);
    } else if (atTutorialStep(FirstAssignment)) {
        playGuide(owner, {{"shop1-3_1", navigator}, guideBanner("shop1-3_2"), {"shop1-3_3", navigator}},
                  [] { gm().setViewWhenFree("mode_home"); });
    }
}

void playShopHelp(Owner owner) {
    playFirstVisitGuide(owner, "shop", numberedGuideSteps("shop4-", 2, naviBehindBox));
}

} // namespace torva::shop
