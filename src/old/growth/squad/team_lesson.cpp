#include "old/growth/squad/team_scene.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/sound_player.hpp"
#include "core/vocabulary.hpp"
#include "old/common/data/common_requests.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/squad_room.hpp"
#include "old/common/data/status_type.hpp"
#include "old/common/figures/unit_figure.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/icon.hpp"
#include "old/common/sort_window.hpp"
#include "old/growth/parts/growth_layers.hpp"
#include "old/growth/parts/squad_requests.hpp"
#include "old/growth/parts/unit_rows.hpp"
#include "old/growth/rules/units.hpp"
#include "old/growth/squad/board_places.hpp"
#include "platform/clock.hpp"
#include "platform/effect.hpp"
#include "platform/keyboard.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

namespace torva::old::growth {

using namespace board;

std::optional<int> TeamScene::lessonSlot() const {
    if (!entry_.editable) return std::nullopt;
    for (const int slot : {4, 1, 2, 3, 5, 6})
        if (!pickerUnits(USER_DATA()["partners"], USER_DATA()["team"], entry_, shown_, slot).empty()) return slot;
    return std::nullopt;
}

namespace {

/// Over the open squads the line stands between the board and the picker, on the totals, and clear of the sort bar.
constexpr double openLineY = 298;
constexpr Size openLineSize{228, 60};

/// The tutorial's own lessons veil all but what leads on. Past the guides' own steps, while the game leads a player
/// below the last guide's level back to the fights, the finger comes alone, so that the squads stay the player's to
/// change and to leave.
Group pointAt(const TutoPointer& pointer) {
    if (!belowLastGuideLevel()) return makeTutoPointCiecle(pointer);
    const Group lead = newGroup(layers().now_front).named("squadLead");
    newGuideFinger(lead, {.position = pointer.hole + Point{-24, 28}});
    return lead;
}

/// The fourth slot's pointer stands where the lesson has always put it, a little above the slot's middle.
Group pointAtSlot(int slot) {
    return pointAt(
        {.hole = slot == 4 ? screen::middle() + Point{0, -70} : slotPlace(slot), .xScale = 1, .mask = "mask_r"});
}

} // namespace

Group TeamScene::pointAtPicker() {
    return pointAt({.hole = screen::middle() + Point{-60, 100}, .xScale = 1, .mask = "mask_r"});
}

void TeamScene::pointAtLessonSlot() {
    nextNaviGroup_.removeChildren();
    if (const std::optional<int> slot = lessonSlot()) nextNaviGroup_.insert(pointAtSlot(*slot));
}

bool TeamScene::leadsForTheFight() const {
    return entry_.kind == "normal" && entry_.editable && shown_ == 1 && guidedFightState();
}

bool TeamScene::leadForTheFight() {
    if (!leadsForTheFight()) return false;
    nextNaviGroup_.removeChildren();
    const Point speaker{80, screen::middle().y + 20};
    // Over the open squads the line stands alone, and gives way once the player works on the squad, until the squad
    // has news.
    const bool open = belowLastGuideLevel();
    const NaviOptions place =
        open ? NaviOptions{.boxY = openLineY, .boxSize = openLineSize, .speaker = false} : NaviOptions{};
    const auto say = [&](std::string_view key) {
        if (open && leadLineRead_ == key) return;
        nextNaviGroup_.insert(makeLocalNavi(key, speaker, place));
        leadLine_ = key;
        // The line stands in the totals' place, which come back with the first slot pressed.
        if (open) totalsPanel_.setVisible(false), totalsBand_.setVisible(false);
    };
    if (const std::optional<int> room = roomInFirstSquad(USER_DATA()["partners"], USER_DATA()["team"])) {
        nextNaviGroup_.insert(pointAtSlot(*room));
        say("team1-3_1");
        return true;
    }
    // Full, the squad goes back to the fight: the stage button leads into the guided fight, or to the main rounds.
    nextNaviGroup_.insert(pointAt({.hole = bottomMenuButton("stage"), .xScale = 1.3, .yScale = 1.3, .mask = "mask_r"}));
    say("team1-3_2");
    return true;
}

void TeamScene::tutorialSteps() {
    int state = USER_DATA()["tutorialState"].integer();
    if (leadForTheFight()) return;
    const Point speaker{80, screen::middle().y + 20};
    // A player who has already put every unit held into the squad has met the lesson's goal: it passes on to the next.
    if (state == 8 && entry_.editable && !lessonSlot()) {
        state = 10;
        USER_DATA().set("tutorialState", state);
        send(*this, tutorialSaveRequest(state));
    }
    if (state == 8) {
        makeLocalNavi("team1-1_1", speaker);
        // The catchers go with this visit, and their taps are bound to it too.
        guideCatcher(Owner(*this).bind([this, speaker] {
            makeLocalNavi("team1-1_2", speaker);
            guideCatcher(Owner(*this).bind([this] {
                removeLocalNavi();
                pointAtLessonSlot();
            }));
        }));
    } else if (state == 10) {
        makeLocalNavi("team1-2_1", speaker);
        guideCatcher(Owner(*this).bind([this, speaker] {
            makeLocalNavi("team1-2_2", speaker);
            const Image picture =
                setImage(nextNaviGroup2_, "image/ui/tutorial/tutorialImage4.png").at(screen::middle());
            guideCatcher(Owner(*this).bind([this, picture] {
                removeLocalNavi();
                picture.remove();
                USER_DATA().set("tutorialState", 11);
                send(*this, tutorialSaveRequest(11), [this](const Reply&) {
                    nextNaviGroup2_.removeChildren();
                    nextNaviGroup2_.insert(makeTutoPointCiecle(
                        {.hole = {screen::middle().x - 130, getHeight() - 40}, .xScale = 1.3, .mask = "mask_r"}));
                });
            }));
        }));
    }
}

} // namespace torva::old::growth
