/*
 * Shows an event's entrance page, with its art, item counters and doors to the stages, shop and
 * gacha. `init` settles where to go back to, `initFucn` fetches the event into `event_`, and
 * `initView` draws from that record alone. Most pieces are optional and depend on whether their
 * field is filled.
 */
#include "scenes/quest/event_scene.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "scenes/quest/requests.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"

#include <fmt/format.h>

namespace torva::quest {
namespace {

constexpr int typeWithEntrance = 1;

struct Door {
    std::string_view imageField;
    Point place;
    std::string_view scene;
    std::string_view postKey;
    std::string_view postValue;
};

constexpr Door doors[] = {{"stage_img", {120, 5}, "mode_quest", "currentView", "eventStage"},
                          {"shop_img", {60, 70}, "mode_shop", "shopType", "event"},
                          {"gacha_img", {180, 70}, "mode_gacha"}};

std::string eventFile(const Record& name, std::string_view extension = "png") {
    return fmt::format("image/document/event/{}.{}", name.text(), extension);
}

// Stricter than `present()`: a field that is there but holds empty text also counts as unnamed, so
// no path without a file name is built from it.
bool isNamed(const Record& name) {
    return !name.text().empty();
}

} // namespace

void EventScene::init(const Record& post) {
    groups_ = newSceneGroups(root());
    // A caller may name any scene, or none; a name that the scene manager does not know falls back
    // to "mode_quest", so going back has a known target.
    backScene_ = gm().knows(post["back_scene"].text()) ? post["back_scene"].text() : "mode_quest";
}

void EventScene::initFucn() {
    requestEventEntrance(*this, [this](const Reply& reply) {
        event_ = reply["event_data"];
        // A failed reply is handled before the event is looked at. A good reply whose `event_data`
        // is no collection means there is nothing to show, and the player goes straight back
        // without a message.
        if (!reply.ok()) return leaveWithError(backScene_, reply);
        event_.isCollection() ? loaded() : leave();
    });
}

void EventScene::leave() {
    gm().setViewWhenFree(backScene_);
}

void EventScene::initView() {
    // The scene before may have left no menu, so even a page that is not drawn has its way back.
    const Image back = newCornerBackButton(groups_.main, [this] { leave(); });
    // Other event types stop here with the back button alone.
    if (!event_["event_type"].is(typeWithEntrance)) return;
    makeGlobalMenu(MenuMode::Del);
    addScenery();
    const Group page = newGroup(groups_.main).at(screen::center);
    addCharacter(page);
    if (isNamed(event_["item_base"])) addCounters(page);
    if (isNamed(event_["date_img"])) setImage(page, eventFile(event_["date_img"])).at(120, -40);
    if (event_["logo_img"].present()) setImage(page, eventFile(event_["logo_img"])).at(120, -100);
    addDoors(page);
    // The button was made first, so the page drawn since would cover it where they overlap.
    back.toFront();
}

void EventScene::addScenery() const {
    addBackground(groups_.bg, event_["bg_img"]);
    if (isNamed(event_["bg_filter"])) addBackground(groups_.bg, event_["bg_filter"]);
    if (const Record name = event_["particle_img"]; name.present())
        newParticle(groups_.bg, eventFile(name, "json"), eventFile(name), {.selectDirectory = Folder::Documents})
            .at(screen::center);
}

void EventScene::addCharacter(Group page) const {
    if (event_["chara_img"].absent()) return;
    const Record place = event_["chara_pos"];
    setImage(page, fmt::format("image/document/{}.png", event_["chara_img"].text()))
        .at(place[1].number(), place[2].number())
        .withScale(place[3].number(artScale));
}

void EventScene::addCounters(Group page) const {
    const Image plate = setImage(page, eventFile(event_["item_base"])).anchored(anchor::bottom).at(-140, 145);
    // Each entry holds an item number and an offset from the plate's anchor, the middle of its
    // lower edge: an offset of (30, -20) puts the number's right end at (-140 + 30, 145 - 20) =
    // (-110, 125). The count comes from the player's own items, not from the reply.
    for (const Record& counter : event_["item_pos"].values())
        newText(page, formatNumber(itemCount(counter[1].integer())), {.size = 10, .color = white})
            .anchored(anchor::right)
            .at(plate.position() + Point{counter[2].number(), counter[3].number()})
            .fitWidth(75);
}

void EventScene::addDoors(Group page) const {
    for (const Door& door : doors) {
        if (event_[door.imageField].absent()) continue;
        // Capturing `door` by reference is sound because it names an element of the constant
        // `doors`, which outlives the scene. The gacha door has no `postKey` and so passes only
        // `backScene`.
        Push(setImage(page, eventFile(event_[door.imageField])).at(door.place), [&door] {
            Record post = Record::map({{"backScene", "mode_event"}});
            if (!door.postKey.empty()) post.set(door.postKey, door.postValue);
            gm().setView(door.scene, post);
        });
    }
}

void EventScene::final() {
    releaseDevice();
}

} // namespace torva::quest
