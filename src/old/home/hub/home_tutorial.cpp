#include "old/home/hub/home_tutorial.hpp"

#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "core/loaders.hpp"
#include "core/scene_manager.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/frame/veil_cover.hpp"
#include "old/home/hub/home_requests.hpp"
#include "old/home/hub/home_scene.hpp"
#include "old/home/hub/idle_reward.hpp"
#include "old/home/parts/scene_links.hpp"
#include "old/home/rules/home_rules.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/download/downloader.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/outside.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <algorithm>

namespace torva::old::home {
namespace {

constexpr int reviewLevel = 20;
constexpr int sandboxIdleMinutes = 120;
constexpr double reviewBand = 220;
constexpr std::string_view reviewText = "トルヴァをプレイしていただき、\n誠にありがとうございます。\n\n"
                                        "このゲームをお楽しみでしたら\n"
                                        "ストアレビューを書いていただけないでしょうか。";

/// A lesson's picture stands between the head panel and the line's box, in the middle of the screen's width, at most
/// this wide, clear of the menu column on the right; its line's speaker steps aside for it.
constexpr double pictureTop = 92;
constexpr double pictureBottom = 296;
constexpr double pictureWidth = 220;
/// From the union button's centre to the tip of the arrow beside it, just clear of its left edge.
constexpr double arrowBesideButton = 59;
/// In the button's upper half, clear of the name plate of the line below.
constexpr double arrowAboveMiddle = 10;
/// A finger without its veil stands where the veil's would: below and left of what it points at.
constexpr Point fingerBeside{-24, 28};
/// Over an open home the lead's line stands below the feature buttons and above the bottom menu, from the screen's left
/// edge to the menu column, which begins 274 across.
constexpr Size openHomeLine{256, 68};
constexpr double openHomeLineY = 358;

Point speakerPlace(bool right) {
    return {right ? 240.0 : 80.0, screen::middle().y + 20};
}

Point footPoint(double fromCentre) {
    return {screen::middle().x + fromCentre, screen::size().height - 40};
}

void pointAt(HomeScene& scene, Point hole, double xScale, double yScale) {
    const Group pointer = makeTutoPointCiecle({.hole = hole, .xScale = xScale, .yScale = yScale, .mask = "mask_r"});
    scene.nextNaviGroup().insert(pointer);
    // A hole over one of the bottom menu's buttons reaches over the edges of its neighbours, which stay under the veil.
    if (const std::optional<Bounds> cell = bottomMenuCellAt(hole))
        keepAllButUnderVeil(pointer, pointerHole(hole, xScale, yScale), *cell);
}

class TutorialChain {
public:
    TutorialChain(HomeScene& scene, Group holder, TutorialStep step)
        : scene_(scene), holder_(holder), step_(std::move(step)) {}

    void next() {
        if (index_ >= step_.lines.size()) return finish();
        const NaviLine& line = step_.lines[index_];
        makeLocalNavi(line.key, speakerPlace(line.right), {.mirrored = line.right});
        if (picture_.alive()) picture_.remove();
        if (!line.picture.empty()) addPicture(line.picture);
        if (step_.arrowOnSecond && index_ == 1) addArrow();
        ++index_;
        // The catcher goes with the home; it leads on only while the chain that it waits for stands.
        guideCatcher(Owner(holder_).bind([this] { next(); }));
    }

private:
    void addPicture(std::string_view path) {
        picture_ = setImage(scene_.nextNaviGroup(), path).at(screen::middle().x, (pictureTop + pictureBottom) / 2);
        if (picture_.width() <= 0 || picture_.height() <= 0) return;
        picture_.withScale(std::min(pictureWidth / picture_.width(), (pictureBottom - pictureTop) / picture_.height()));
    }

    /// Beside the union's button, pointing at it and bobbing towards it: the button that the line asks the player to
    /// look at. Below it the line's box begins, and above it stands the gacha button.
    void addArrow() {
        const Point button = scene_.unionButtonPlace();
        arrow_ = setImage(scene_.nextNaviGroup(), "image/ui/tutorial/arrow1.png").scaledBy(1.5).rotated(-90);
        arrow_.at(button.x - arrowBesideButton - arrow_.contentBounds().width() / 2, button.y - arrowAboveMiddle);
        arrow_.setName("lessonArrow");
        repeatMotionB(arrow_, 1500, {.x = arrow_.x() + 5, .alpha = 0.3});
    }

    void finish() {
        if (!step_.keepLastLine) removeLocalNavi();
        if (arrow_.alive()) arrow_.remove();
        if (picture_.alive()) picture_.remove();
        if (!step_.saves) return pointAtEnd();
        HomeScene& scene = scene_;
        const TutorialStep step = step_;
        // The whole download comes before the save of the step that leaves the guided lessons: from the state after
        // it the title brings the tutorial's files alone, so a player who quit while it ran would never get the rest.
        // Quit before the save, the player comes back to this step and its download.
        if (step.end == StepEnd::UpdateAndHome)
            return networkFileDL(scene, DownloadKind::All, [&scene, step] { save(scene, step); });
        save(scene, step);
    }

    static void save(HomeScene& scene, const TutorialStep& step) {
        saveTutorialState(scene, *step.saves, [&scene, step](const Reply& reply) {
            if (reply["tutorialState"].integer() >= tutorialEnd) return endTutorial(reply);
            if (step.end == StepEnd::UpdateAndHome) return leadTo("mode_home");
            if (step.end == StepEnd::PointAtGacha)
                return pointAt(scene, scene.gachaPointerPlace(), step.xScale, step.yScale);
            if (step.end == StepEnd::PointAtFoot) pointAt(scene, footPoint(step.pointerX), step.xScale, step.yScale);
        });
    }

    void pointAtEnd() const {
        const Point hole = step_.end == StepEnd::PointAtGacha ? scene_.gachaPointerPlace() : footPoint(step_.pointerX);
        if (step_.veiled) {
            pointAt(scene_, hole, step_.xScale, step_.yScale);
        } else {
            newGuideFinger(newGroup(scene_.nextNaviGroup()).named("homeLead"), {.position = hole + fingerBeside});
        }
        if (step_.pointerLine.empty()) return;
        if (step_.veiled) return (void)makeLocalNavi(step_.pointerLine, speakerPlace(false));
        // Over an open home the line's box leaves the menu column on the right clear, and it stands among the home's
        // own furniture, behind every window that opens over the home, so that none of a window's rows or buttons
        // lies hidden under it; it shows again as the window closes. The finger, on the bottom menu, stays in front.
        const Group line =
            makeLocalNavi(step_.pointerLine, speakerPlace(false), {.boxY = openHomeLineY, .boxSize = openHomeLine});
        newGroup(scene_.mainGroup()).named("homeLeadLine").insert(line);
    }

    /// The server has closed the chain: the home is entered afresh, now past the tutorial.
    static void endTutorial(const Reply& reply) {
        USER_DATA().set("tutorialState", reply["tutorialState"]);
        leadTo("mode_home");
    }

    HomeScene& scene_;
    Group holder_;
    TutorialStep step_;
    std::size_t index_ = 0;
    Image picture_;
    Image arrow_;
};

} // namespace

void runTutorialStep(HomeScene& scene) {
    if (!tutorialCheck()) return;
    const auto step = tutorialStep(USER_DATA()["tutorialState"].integer(), USER_DATA()["level"].integer());
    if (!step) return;
    const Group holder = newGroup(scene.nextNaviGroup());
    holder.setName("tutorialChain");
    holder.attach<TutorialChain>(scene, holder, *step).next();
}

Group offerReview(HomeScene& scene) {
    if (USER_DATA()["level"].integer() < reviewLevel || PAGE_TUTORIAL_FLAG()["review"].isSet()) return {};
    // The band is made tall enough for the five lines above the buttons.
    return showAlertB(
        scene, reviewText, {"はい", "いいえ"},
        [](int selected) {
            markFirstVisitHelpSeen("review");
            if (selected != 1) return;
            openURL(USER_DATA()["os"].is(2) ? APPMASTERS()["url_ios"].text() : APPMASTERS()["url_android"].text());
        },
        reviewBand);
}

void addSandboxButtons(HomeScene& scene) {
    const Group group = newGroup(scene.mainGroup());
    group.setName("debugGroup");
    makeRectButton(group, "キャラ全獲得", {.width = 80, .height = 22, .size = 10}).at(44, 140).onPress([&scene] {
        // The units granted are filed even when the home has gone meanwhile; only its notice and new visit wait on it.
        auto announce = Owner(scene).bind([] {
            makeNotice("全キャラ獲得しました");
            leadTo("mode_home");
        });
        grantAllUnits(Owner::application(), [announce](const Reply&) {
            LoadUserData(Owner::application(), [announce](const Reply&) mutable { announce(); });
        });
    });
    makeRectButton(group, "2時間放置", {.width = 80, .height = 22, .size = 10}).at(44, 168).onPress([&scene] {
        USER_DATA().set("nonLoginHoutiMin", 1);
        claimIdleRewardNow(scene, sandboxIdleMinutes);
        USER_DATA().set("nonLoginHoutiMin", 0);
    });
}

} // namespace torva::old::home
