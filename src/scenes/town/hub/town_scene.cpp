/*
 * Loads the town's state and lays its facilities out as buildings that react to a press. The reply
 * fills farm_ and facilities_, which initView then reads to empty the buildings that are switched
 * off and to equip the others. The farm and the dispatch office run in objects of their own, while
 * the arena is handled here. The arena stays on show when closed, and a press then tells the
 * player why it can't be entered.
 */
#include "scenes/town/hub/town_scene.hpp"

#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/text_table.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/global_menu/menu_badges.hpp"
#include "scenes/common/guide/guide_chain.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/town/hub/fuel_plant.hpp"
#include "scenes/town/requests.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::town {
namespace {

constexpr int noSeasonText = 2020;
constexpr int farmText = 6005;
constexpr int dispatchText = 6007;
constexpr int arenaText = 6008;
constexpr int arenaLevelText = 6010;

constexpr double captionY = 36;

} // namespace

void TownScene::init(const Record& post) {
    FacilityScene::init(post);
    bgm().loadPlay(townMusic);
    wayBack_.read(post);
}

void TownScene::onRequestDropped() {
    FacilityScene::onRequestDropped();
    // The office exists only once addDispatchOffice has run, so a request dropped before that, or
    // with dispatch switched off, finds none.
    if (office_) office_->stopWaiting();
}

void TownScene::initFucn() {
    requestTownState(*this, FarmTable::Hub, endLoad([this](const Reply& state) {
        // requestTownState files this table under the same name before it asks for the state, so
        // the lookup has to wait for this reply.
        farm_ = Farm::from(state["functions"], _getMaster(nameOf(FarmTable::Hub)));
        facilities_ = Facilities::from(state.data());
    }));
}

void TownScene::initView() {
    layout_ = loadUIData(main_, background_, "scene_town");
    addDriftingLights();
    setImage(background_, "image/ui/base_bg.png").at(screen::center);
    makeGlobalMenu("town", {.backFunc = [this] { leave(); }, .homeSideBatchFunc = checkTownBadge});

    const std::pair<const char*, bool> switches[] = {{"shopGroup", facilities_.shop},
                                                     {"farmGroup", facilities_.farm},
                                                     {"dispatchGroup", facilities_.dispatch},
                                                     {"missionGroup", facilities_.delivery}};
    // An emptied group stays in the layout without its picture. The arena is missing from the list
    // because addArena deals with its closed state itself.
    for (const auto& [building, on] : switches)
        if (!on) layout_.group(building).removeChildren();
    if (facilities_.farm) addFarm();
    if (facilities_.dispatch) addDispatchOffice();
    addArena();
    playGuides();
}

Group TownScene::prepareBuilding(std::string_view name, int captionText, double period) const {
    const Group building = layout_.group(fmt::format("{}Group", name));
    // The first child is the piece that turns. It has to be looked up before the caption is added,
    // or in an empty group the caption's backing would be taken for it.
    if (building.childCount() > 0) keepTurning(building.children().front(), period, name);
    newCircle(building, 34).at(0, captionY).withScale(1, 0.35).filled(black.withAlpha(0.6));
    newText(building, getTextData(captionText), {.size = 12, .outline = outlineFull}).at(0, captionY);
    return building;
}

void TownScene::addFarm() {
    const Group building = prepareBuilding("farm", farmText, slowTurn);
    if (!building.alive()) return;
    // The press below keeps a reference to the plant, so the plant has to live as long as the
    // building that takes the press.
    auto& plant = building.attach<FuelPlant>(building, building.children().front(), farm_,
                                             [] { makeGlobalMenu("town", {.homeSideBatchFunc = checkTownBadge}); });
    Push(building, [&plant] { plant.townFarmGet(); });
}

void TownScene::addDispatchOffice() {
    // The office has to be in place before the building can be pressed, since the press uses it
    // unchecked.
    office_.emplace(newGroup(root()), stage_, [] { makeGlobalMenu("town"); });
    // The negative period turns this piece against those of the farm and the arena.
    Push(prepareBuilding("dispatch", dispatchText, -slowTurn), [this] { office_->dispatchDetail(); });
}

void TownScene::addArena() {
    const Group arena = prepareBuilding("arena", arenaText, slowTurn);
    if (!facilities_.arena) closeArena(arena);
    if (facilities_.arenaBadge) addAlertBadge(arena, {36, -36});
    // Set for a closed arena too, since enterArena answers with the matching notice.
    Push(arena, [this] { enterArena(); });
}

void TownScene::closeArena(Group arena) const {
    layout_.image("arenaButton").changeEffect();
    // The small caption lies flat, 18 above the building's name; the large one is tilted across
    // the middle of the building.
    if (facilities_.smallClosedCaption)
        newText(arena, facilities_.closedCaption, {.size = 10, .outline = rgb(120, 0, 0)}).at(0, captionY - 18);
    else
        newText(arena, facilities_.closedCaption, {.size = 15, .outline = outlineFull}).rotated(-5);
}

void TownScene::enterArena() const {
    // Kept as a record because the notice quotes it: at level 12 with an opening level of 15, the
    // rule gives LevelTooLow and the text receives the 15.
    const Record openLevel = USER_DATA()["arena_open"];
    switch (facilities_.arenaEntry(USER_DATA()["level"].number(), openLevel.number())) {
    case ArenaEntry::Closed: makeNotice(facilities_.closedAlert); break;
    case ArenaEntry::LevelTooLow: makeNotice(getTextData(arenaLevelText, {openLevel})); break;
    case ArenaEntry::NoSeason: makeNotice(getTextData(noSeasonText)); break;
    case ArenaEntry::Open: gm().setView("mode_arena"); break;
    }
}

void TownScene::playGuides() {
    if (atTutorialStep(TutorialStep::VisitTown)) {
        const auto goHome = [this] {
            // The change to the home view sits in the callback, so it is asked for only after the
            // step's completion has been handled.
            completeTutorialStep(TutorialStep::VisitTown, *this, [] { gm().setViewWhenFree("mode_home"); });
        };
        playGuide(*this, numberedGuideSteps("town1-1_", 3, {.speaker = {180, 20}}), goHome, GuideEnding::Stay);
    }
    playFirstVisitGuide(
        *this, "town",
        {{.key = "town1-1", .placement = naviBehindBox, .finger = GuideFinger{screen::center + Point{0, -30}}}});
}

} // namespace torva::town
