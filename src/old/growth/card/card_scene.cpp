/*
 * Runs the unit screen: a detail panel above, a scrolling grid of the player's units and a bar of
 * buttons below. init makes the display groups, play steps through loading, initFucn fetches the
 * unit list and the masters not yet held, and initView then builds the screen. The scene, the
 * detail panel and the affection heart share state_, whose selected unit they all work from.
 * Choosing a unit goes through select, which updates that state before it refreshes the other
 * parts. The phase reaches 10 after the replies are filed, so the view is built on complete data.
 */
#include "old/growth/card/card_scene.hpp"

#include "core/animation_mode.hpp"
#include "core/game_state.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "old/common/data/common_requests.hpp"
#include "old/common/frame/head_and_menu.hpp"
#include "old/common/frame/load_phases.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/common/icon.hpp"
#include "old/common/sort_window.hpp"
#include "old/growth/card/unit_profile.hpp"
#include "old/growth/parts/cover_screen.hpp"
#include "old/growth/parts/earlier_record.hpp"
#include "old/growth/requests.hpp"
#include "old/growth/rules/units.hpp"
#include "platform/keyboard.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/preload.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::growth {
namespace {

constexpr Color sortColor = rgb(75, 229, 252);
constexpr double gridTop = 296;
constexpr double barY = 276;

// The choice used until a saved one is read, and throughout the tutorial. sortKeyName is the label
// shown beside the sort button.
Record defaultUnitSort() {
    return Record::map({{"sortKey", "fp"},
                        {"sortKeyName", "戦闘力"},
                        {"sortChild", "status"},
                        {"order", sortOrderName(SortOrder::Descending)},
                        {"is_filter", 0}});
}

std::vector<Record> sortedUnits(const Record& choice) {
    std::vector<Record> units;
    for (const Record& unit : USER_DATA()["partners"].values())
        if (unit.isMap()) {
            // Units are decorated before they are collected, so the sort and the filter work on
            // decorated records.
            decorateUnit(unit);
            units.push_back(unit);
        }
    // Ordering by number first gives the chosen sort the same starting order each time, whatever
    // order the table yields.
    units = tableSort(std::move(units), "no");
    return applySortChoice(std::move(units), ListKind::Partner, choice);
}

} // namespace

void CardScene::init(const Record& post) {
    bgm().loadPlay("sound/document/bgm/home.wav");
    state_.owner = *this;
    state_.gameGroup = newGroup(root());
    // The order of creation is the stacking order: background, character, main controls, then
    // pop-ups.
    state_.bgGroup = newGroup(state_.gameGroup);
    state_.charaGroup = newGroup(state_.gameGroup);
    state_.mainGroup = newGroup(state_.gameGroup);
    state_.popUpGroup = newGroup(state_.gameGroup);
    // Hangs from the root and not from gameGroup, so the tutorial pointer lies above the whole
    // screen and can be hidden without touching it.
    state_.nextNaviGroup = newGroup(root());
    makeHeadAndMenu("card");
    if (post["charaData"].isMap()) {
        state_.selected = post["charaData"];
        // Keeps the first grid build from replacing the unit handed over by the previous scene
        // with the first one in the list.
        cameWithPost_ = true;
    }
    sortChoice_ = defaultUnitSort();
    phase_ = 0;
}

// Loading is asynchronous, so this is called again and again while phase_ tells how far it has
// come. The alive checks cover the time after the groups are gone.
void CardScene::play() {
    (void)stepLoadPhases(phase_, {.load = [this] { initFucn(); }, .show = [this] { initView(); }});
    // A page or window opened over the unit screen, such as the profile over the lit button, keeps its own way back:
    // the lesson's pointer stands aside until it has closed.
    if (state_.nextNaviGroup.alive() && state_.popUpGroup.alive())
        state_.nextNaviGroup.setVisible(state_.popUpGroup.childCount() == 0);
}

// Works as a chain: the earlier state first, then the unit list, then the missing masters. A later
// step starts inside the reply to the one before, and phase_ moves on at the end of the chain.
void CardScene::initFucn() {
    prepareEarlierState(*this, {"roles", "role_infos", "skills", "items"}, [this] {
        send(*this, unitListRequest(), [this](const Reply& reply) {
            // A refused list leaves the scene with its menus alone.
            if (!reply.ok() || !reply["chara_data"].isCollection()) return makeNoticeWindow(reply.errorText());
            fileUnitReply(reply);
            // Masters already held are not asked for again; when none is missing the second
            // request is skipped and the view can be built at once.
            std::vector<std::string> missing;
            for (const char* table : {"role_resources", "role_lvs", "affection_lvs"})
                if (!_getMaster(table).isMap()) missing.emplace_back(table);
            if (missing.empty()) {
                phase_ = 10;
                return;
            }
            send(*this, mastersRequest(missing), [this](const Reply& masters) {
                // A table that the reply lacks is passed over, and the phase still moves on, so
                // the screen opens without it.
                for (const char* table : {"role_resources", "role_lvs", "affection_lvs"})
                    if (masters["db"][table].isCollection()) DB_MASTER_DATA().set(table, masters["db"][table]);
                // Must follow the loop above, since it works on the table as stored in
                // DB_MASTER_DATA.
                if (_getMaster("affection_lvs").isMap()) addNeedExp(DB_MASTER_DATA()["affection_lvs"]);
                phase_ = 10;
            });
        });
    });
}

// Files the units into the player's data and the settings into state_. A field that is missing
// from the reply, or is not a number where one is needed, leaves the earlier value in place.
void CardScene::fileUnitReply(const Reply& reply) {
    fileUnitList(USER_DATA().child("partners"), USER_DATA()["avatars"], reply["chara_data"]);
    if (reply["scenario_text"].present()) state_.scenarioText = reply["scenario_text"].text();
    if (reply["candy_no"].asNumber()) state_.candyNo = reply["candy_no"].integer();
    if (reply["voice_open_lv"].asNumber()) state_.voiceOpenLevel = reply["voice_open_lv"].integer();
    if (reply["avatar_scenario"].present()) state_.avatarScenario = reply["avatar_scenario"].text();
    if (reply["affection_scenario"].present()) state_.affectionScenario = reply["affection_scenario"].text();
    if (reply["show_affection"].present()) state_.showAffection = isTrue(reply["show_affection"]);
}

void CardScene::initView() {
    // Emptying both groups first allows the view to be built anew without doubling its pictures.
    state_.mainGroup.removeChildren();
    state_.bgGroup.removeChildren();
    coverScreen(setImage(state_.bgGroup, "image/ui/bg/BG_common.png").at(screen::middle()));
    state_.badges = loadBadges();
    state_.breakdownOpen = false;
    // The panel, the heart and the bottom bar read the selected unit, so one is chosen before they
    // are made. The fallback is the unit stored under key 1.
    if (!state_.selected.isMap()) {
        const Record first = USER_DATA()["partners"][1];
        if (first.isMap()) {
            decorateUnit(first);
            state_.selected = first;
        }
    }
    newParticle(state_.bgGroup, "image/effect/generic4/hanyo4.json", "image/effect/generic4/hanyo4.png")
        .at(screen::middle());
    // These callbacks let the other parts ask for a redraw without knowing the scene. detail_ is
    // looked up when the callback runs, so it may be set here before the object exists.
    state_.charaInfoView = [this] { detail_->charaInfoView(); };
    state_.rebuildGrid = [this] { buildGrid(); };
    detail_ = std::make_unique<UnitDetail>(state_);
    affection_ = std::make_unique<UnitAffection>(state_);
    detail_->buildPanel();
    affection_->buildHeart({288, 70});
    const Image plate = setImage(state_.mainGroup, "image/ui/card/card_under.png").at(screen::middle().x, 350);
    plate.setScale(plate.xScale() * 0.56, plate.yScale() * 0.7);
    // Comes before the grid and the sort control because both read sortChoice_.
    readSortState();
    grid_ = newGroup(state_.mainGroup);
    // Building the grid also selects a unit. It runs before the bottom bar, whose profile badge is
    // then set from the final selection.
    buildGrid();
    buildSortControl();
    buildBottomBar();
    detail_->buildAvatarButton({288, barY});
    // Avatar mode hides the grid and the sort control and slides the bar out to the right while it
    // fades. Leaving it rebuilds the grid, so the icons match the units as they are now. In the
    // tutorial the sort control stays hidden either way.
    detail_->onAvatarMode = [this](bool avatarMode) {
        grid_.setVisible(!avatarMode);
        sortControl_.setVisible(!avatarMode && !tutorialCheck());
        tween::to(state_.bottomBar, {.time = 150, .x = avatarMode ? 300.0 : 0.0, .alpha = avatarMode ? 0.0 : 1.0});
        if (!avatarMode) buildGrid();
    };
    tutorialPointer();
}

void CardScene::readSortState() {
    // Starting from the default means the early returns below leave a complete choice: in the
    // tutorial, without a saved record, or with one that lacks its key.
    sortChoice_ = defaultUnitSort();
    if (tutorialCheck()) return;
    const Record saved = loadSavedRecord(perServer("sort_data_PARTNER"));
    if (!saved.isMap() || saved["sortKey"].absent()) return;
    // Works on a copy, so filling in is_filter does not alter the loaded record.
    sortChoice_ = saved.clone();
    if (sortChoice_["is_filter"].absent()) sortChoice_.set("is_filter", 0);
}

void CardScene::buildGrid(std::optional<std::vector<Record>> list) {
    grid_.removeChildren();
    // The sort window hands in a list it has already sorted and filtered; other callers get the
    // units by the current choice.
    const std::vector<Record> units = list.value_or(sortedUnits(sortChoice_));
    const std::string key = sortChoice_["sortKey"].text();
    const std::string child = sortChoice_["sortChild"].text();
    const Group host = newGroup(grid_);
    const Group content = newGroup(host).at(40, gridTop);
    const Record teams = USER_DATA()["team"];
    int index = 0;
    for (const Record& unit : units) {
        decorateUnit(unit);
        // Five icons to a row, 60 apart, with rows 70 apart. Index 7 is the third icon of the
        // second row, at x 120 and y 100.
        const Point at{(index % 5) * 60.0, 30 + (index / 5) * 70.0};
        const ShownValue value = shownValueOf(unit, key, child);
        Icon icon = newIcon(content, unit["no"], at, 0,
                            {.level = unit["grade"].number(), .numOther = value.number, .showBg = value.background});
        if (value.text) newText(icon, *value.text, {.size = 8, .color = white, .outline = outlineFull}).at(0, 16);
        if (inFirstSquad(unit, teams))
            // Under the icon's lower edge, clear of its level and its figure.
            setImage(icon, "image/ui/team/formation_formation.png").withAlpha(0.8).sized(30, 13).at(0, 28);
        icon.named("unit" + std::to_string(index));
        // The unit is captured by value, so the press still has its record after this loop and its
        // list are gone.
        Push(icon, [this, unit] {
            detail_->closeBreakdown();
            select(unit);
        });
        ++index;
    }
    // Room under the last row, so that the list scrolls its squad marks out from under the bottom menu.
    if (index > 0) newRect(content, 10, 10).at(0, 30 + ((index - 1) / 5) * 70.0 + 45).withAlpha(0);
    // Set up once the content holds its icons and the spacer. The visible area starts at gridTop
    // and leaves 72 units free at the bottom.
    sc::set({.group = content,
             .maskGroup = host,
             .controlRect = {screen::middle().x, gridTop, screen::size().width, getHeight() - 72 - gridTop},
             .scroll = scrollbar::normal});
    // The tutorial uses the unit under key 1, and a first build without a handed-over unit takes
    // the head of the list. Otherwise the selection stays, even when a filter has dropped it from
    // the grid, and is read again from the store by pid.
    Record chosen;
    if (tutorialCheck()) {
        chosen = USER_DATA()["partners"][1];
    } else if (firstBuild_ && !cameWithPost_) {
        if (!units.empty()) chosen = units.front();
    } else if (state_.selected.isMap()) {
        chosen = USER_DATA()["partners"][state_.selected["pid"].integer64()];
        if (!chosen.isMap()) chosen = state_.selected;
    }
    firstBuild_ = false;
    // With an empty list on the first build nothing is chosen here, and the selection made by
    // initView remains.
    if (chosen.isMap()) select(chosen);
}

void CardScene::select(const Record& unit) {
    // Prefers the stored record over the one passed in, since an icon or a previous scene may hold
    // an older one.
    Record stored = USER_DATA()["partners"][unit["pid"].integer64()];
    if (!stored.isMap()) stored = unit;
    decorateUnit(stored);
    // Has to come before the refreshes, which take the unit from state_.
    state_.selected = stored;
    affection_->refresh();
    const Record badge = badgeOf(state_.badges, baseNoOfUnit(stored));
    // During the first grid build the bottom bar does not exist yet, so the badge may be an empty
    // handle.
    if (state_.profileBadge.alive()) state_.profileBadge.setVisible(isTrue(badge["profile"]));
    detail_->refreshPanel();
    detail_->charaInfoView();
}

void CardScene::buildSortControl() {
    sortControl_ = newGroup(state_.mainGroup).at(250, 246);
    // Anchored at its right end, so a longer sort name grows to the left, away from the button.
    sortName_ = newText(sortControl_, sortChoice_["sortKeyName"].text(), {.size = 10, .color = sortColor})
                    .anchored(anchor::right)
                    .at(14, 0);
    filterText_ = newText(sortControl_, "フィルター適用中", {.size = 9, .color = sortColor}).at(0, -12);
    filterText_.setVisible(sortChoice_["is_filter"].is(1));
    flashing(filterText_, 2000, 1);
    const Button sort = makeGeneralButton(sortControl_, "image/ui/card/card_sort.png").at(40, 0);
    sort.setScale(sort.xScale() * 0.5, sort.yScale() * 0.5);
    sort.named("sort").onPress([this] {
        // The window receives the full set of units and not the filtered grid, so a new choice can
        // bring back units that the last filter hid.
        std::vector<Record> units;
        for (const Record& unit : USER_DATA()["partners"].values()) {
            decorateUnit(unit);
            units.push_back(unit);
        }
        makeSortWindow(*this, units, ListKind::Partner,
                       [this](const std::vector<Record>& sorted, const Record& choice) {
                           // Stored before the grid is rebuilt, because buildGrid reads the key
                           // and the child from it to pick the figure under the icons. The sorted
                           // list is passed along and not sorted a second time.
                           sortChoice_ = choice;
                           sortName_.setText(choice["sortKeyName"].text());
                           filterText_.setVisible(choice["is_filter"].is(1));
                           buildGrid(sorted);
                       });
    });
    sortControl_.setVisible(!tutorialCheck());
}

void CardScene::buildBottomBar() {
    state_.bottomBar = newGroup(state_.mainGroup);
    const auto button = [this](std::string_view image, double x, std::string_view name, Action action) {
        const Button made = makeGeneralButton(state_.bottomBar, image).at(x, barY);
        made.setScale(made.xScale() * 0.7, made.yScale() * 0.7);
        made.named(name).onPress(std::move(action));
        return made;
    };
    const Button profile = button("image/ui/card/card_profile.png", 32, "profile", [this] { openUnitProfile(state_); });
    state_.profileBadge = setImage(state_.bottomBar, "image/ui/globalmenu/batch.png").at(48, barY - 16);
    state_.profileBadge.setScale(state_.profileBadge.xScale() * 0.5);
    state_.profileBadge.setVisible(isTrue(badgeOf(state_.badges, baseNoOfUnit(state_.selected))["profile"]));
    (void)profile;
    powerUpButton_ = button("image/ui/card/card_powerup.png", 96, "powerUp", [this] {
        // Reads the selection at the time of the press, so the enhance scene gets the unit shown
        // then.
        openEarlierScene("mode_enhance", Record::map({{"charaData", state_.selected}}));
    });
    breathing(powerUpButton_, 1000, 1.02);
    button("image/ui/card/card_fav.png", 160, "secretary", [this] { setSecretary(); });
    // Added before the squad button at the same spot, so the turning ring lies behind it. One turn
    // takes 15 seconds.
    const Image ring = setImage(state_.bottomBar, "image/ui/card/card_teamset_out.png").at(224, barY);
    ring.setScale(ring.xScale() * 0.33);
    tween::to(ring, {.time = 15000, .rotation = 360, .iterations = forever});
    squadButton_ = button("image/ui/card/card_teamset.png", 224, "squad", [] { openEarlierScene("mode_team"); });
}

void CardScene::setSecretary() {
    // Holds the unit chosen at the press; selecting another one while the request is under way
    // does not change what is filed.
    const Record unit = state_.selected;
    if (!unit.isMap()) return;
    // Despite its name, favorite_pid holds a unit's number: it is filed from "no" and passed to
    // artNo as such. It is read before the request because the reply overwrites it.
    const int previous =
        USER_DATA()["favorite_pid"].integer() > 0 ? USER_DATA()["favorite_pid"].integer() : defaultSecretary;
    // The new secretary is filed even when this scene has gone by the time the reply comes.
    const auto file = [unit](const Reply& reply) {
        if (reply.ok() && reply["partnerData"].isMap()) USER_DATA().set("favorite_pid", unit["no"]);
    };
    send(*this, secretaryRequest(unit["pid"], unit["no"].integer()).files(file), [unit, previous](const Reply& reply) {
        const Record partner = reply["partnerData"];
        // A refused request shows its error, while an accepted one without partner data ends
        // silently. The same condition guards the filing above.
        if (!reply.ok() || !partner.isMap()) {
            if (!reply.ok()) makeNoticeWindow(reply.errorText());
            return;
        }
        makeNoticeWindow(fmt::format("{}を秘書に設定しました", partner["name"].text()));
        if (animationMode() == AnimationMode::Animated) {
            // The former secretary's folder is dropped before the new one is loaded, so when both
            // are the same unit the load comes last.
            preloadTexture(Preload::Del, fmt::format("image/document/live2d/{}/", artNo(previous)));
            preloadTexture(Preload::Set, fmt::format("image/document/live2d/{}/", artNo(unit["no"].integer())));
        }
    });
}

void CardScene::tutorialPointer() {
    const Record state = USER_DATA()["tutorialState"];
    std::optional<TutoPointer> pointer;
    // The holes repeat button positions: state 8 points at the squad button and state 17 at the
    // power-up button. Moving a button in buildBottomBar means moving its hole here.
    if (state.is(8)) pointer = TutoPointer{.hole = {224, barY}, .xScale = 1, .mask = "mask_r"};
    if (state.is(15)) pointer = TutoPointer{.hole = {290, 150}, .xScale = 1.8, .yScale = 1.5, .mask = "mask_r"};
    if (state.is(17)) pointer = TutoPointer{.hole = {96, barY}, .xScale = 1.5, .yScale = 1.5, .mask = "mask_r"};
    if (!pointer) return;
    // The group is emptied first, so a rebuilt view does not leave two pointers on top of each
    // other.
    state_.nextNaviGroup.removeChildren();
    state_.nextNaviGroup.insert(makeTutoPointCiecle(*pointer));
}

void CardScene::touch(const TouchEvent&) {
    keyboard::release();
}

void CardScene::final() {
    leaveScene();
    // Removing gameGroup takes the background, character, main and pop-up groups with it. The
    // pointer group hangs from the root and is emptied separately.
    state_.gameGroup.remove();
    state_.nextNaviGroup.removeChildren();
}

} // namespace torva::old::growth
