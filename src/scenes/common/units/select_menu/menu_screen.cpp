/*
 * Lists units of one kind as tiles, shows the selected one in an info pane, and asks the attached
 * jobs what the selection means. `open` builds the frame once and lets the jobs open; a list then
 * passes through `showList`, which fills `units_`, and `refresh`, which turns the records into
 * `tiles_`, draws the grid from them and picks a selection. Grid cells and `selected_` refer to
 * tiles by index, so tiles, grid and selection have to be rebuilt together. Taps run through
 * `tapTile` to the jobs and then to `showSelection`, which draws the pane anew.
 */
#include "scenes/common/units/select_menu/menu_screen.hpp"

#include "core/game_state.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "platform/tween.hpp"
#include "scenes/common/units/growth_windows.hpp"
#include "scenes/common/units/owned_units.hpp"
#include "scenes/common/units/select_menu/pane_body.hpp"
#include "toolkit/press.hpp"
#include "toolkit/status_panel.hpp"
#include "toolkit/toast.hpp"

namespace torva::select_menu {
namespace {

constexpr int wearableText = 4087;
constexpr int unlockedText = 4109;
constexpr int lockedText = 4110;
constexpr int classRank = 5;

// Gems sort as items; skills, avatars and the bag have no case of their own and fall back to the
// character kind.
ListKind sortKindOf(SelectList type) {
    switch (type) {
    case SelectList::Fairy: return ListKind::Fairy;
    case SelectList::Equip: return ListKind::Equip;
    case SelectList::Dinner: return ListKind::Dinner;
    case SelectList::Item:
    case SelectList::Gem: return ListKind::Item;
    default: return ListKind::Chara;
    }
}

// The first rule that applies wins: skills stay in number order, the tutorial forces descending
// order whatever was saved, and only then does `defSort` bring in the saved settings, if there are
// some.
SortSettings startingSettings(SelectList type, bool defSort) {
    SortSettings settings =
        type == SelectList::Chara ? SortSettings::defaultFor(ListKind::Chara) : SortSettings::byNumber();
    if (type == SelectList::Skill) return settings;
    if (tutorialCheck()) return {.key = settings.key, .order = SortOrder::Descending};
    return defSort ? checkSortData(sortKindOf(type)).value_or(settings) : settings;
}

// With `showPlayerChara` the list holds just the protagonist's classes. Without it, a menu that
// fills a team slot gets just the characters, and any other menu gets the characters followed by
// the classes.
std::vector<Record> charasFor(const SelectMenuOptions& options) {
    std::vector<Record> charas = options.showPlayerChara ? std::vector<Record>() : USER_DATA()["charas"].values();
    if (options.slot.teamNo && !options.showPlayerChara) return charas;
    for (Record protagonist : USER_DATA()["chara_players"].values()) {
        protagonist.set("rank", classRank);
        charas.push_back(protagonist);
    }
    return charas;
}

std::vector<Record> sourceOf(SelectList type, const SelectMenuOptions& options) {
    switch (type) {
    case SelectList::Chara: return charasFor(options);
    case SelectList::Fairy: return USER_DATA()["fairys"].values();
    case SelectList::Avatar: return USER_DATA()["avatars"].values();
    default: return options.list;
    }
}

void drawSkillIcon(Group cell, const Record& skill) {
    const Image icon = setImage(cell, skillIconPath(skill["master"]["icon"])).sized(iconSize, iconSize);
    if (skill["is_equip"].absent()) icon.changeEffect();
}

} // namespace

void slideIn(Node button) {
    tween::from(button, {.time = 300, .delay = 200, .x = button.x() + 100, .easing = Easing::OutBack});
}

Button newPaneButton(Group parent, std::string_view label) {
    return makeGeneralButton(parent, "image/ui/units/pane_button.png", label);
}

MenuScreen::MenuScreen(Group root, SelectList type, SelectMenuOptions options)
    : root_(root), type_(type), options_(std::move(options)) {}

void MenuScreen::open() {
    const Group back = newGroup(root_);
    parts_ = loadUIData(newGroup(root_), back, "scene_charaSelect");
    touchOff(newRect(back, screen::width, screen::height).at(screen::center).filled(black.withAlpha(0.3)));
    listHost_ = newGroup(listGroup());
    sortButton_ = newSortButton(listGroup(), units_, [this] { onSorted(); }).at(-106, -116);
    sortButton_.setVisible(type_ != SelectList::Skill);
    pane_ = newGroup(parts_.group("statusGroup"));
    lowerPane_ = newGroup(parts_.group("statusGroup"));
    addWearableTypes();
    addEnhanceButton();

    // Jobs open before the default list is shown, because a job may call `showList` itself. That
    // sets `listed_`, and the default list is then skipped.
    for (const auto& job : jobs_)
        job->open();
    if (!listed_) showList(type_, sourceOf(type_, options_));
    // `refresh` has just scrolled a new list to 0, so the caller's starting position can only be
    // applied after it. Lists shown later start at the top.
    grid_.scrollTo(options_.boxitemPos);
}

void MenuScreen::addWearableTypes() const {
    if (options_.equip_type.empty()) return;
    double x = addHeading(listGroup(), wearableText, {-60, -108}).boundsInParent().right + 15;
    for (const int type : options_.equip_type) {
        newSilhouette(listGroup(), type, 0.45).at(x, -108);
        x += 25;
    }
}

void MenuScreen::addEnhanceButton() {
    parts_["listButton"].setVisible(false);
    Push(parts_["enhanceButton"], [this] { enhance(); });
    slideIn(parts_["enhanceButton"]);
}

// Stores the job's wish apart from the other conditions, so that `refresh` can pass the stored
// value in again when the list may have become empty or filled.
void MenuScreen::allowEnhancing(bool allowed) {
    enhancingAllowed_ = allowed;
    parts_["enhanceButton"].setVisible(allowed && options_.enhanceFunc && !options_.slot.teamNo && !enhancing_ &&
                                       !isEmpty());
}

void MenuScreen::enhance() {
    // Set before the jobs update, since they read `enhancing()` there; the sale job hides its mode
    // button by it.
    enhancing_ = true;
    parts_["corner"].setVisible(false);
    lowerPane_.removeChildren();
    for (const auto& job : jobs_)
        job->update();
    options_.enhanceFunc({.type = type_,
                          .pane = pane_,
                          .parts = parts_,
                          .data = selectedUnit().orElse(options_.selectChara),
                          .icon = Icon(grid_.cell(selected_.value_or(-1)).find("icon").id()),
                          .list = options_.list,
                          .endFunc = [root = root_] { root.remove(); },
                          .enhanceInfo = options_.enhanceInfo,
                          .showPlayerChara = options_.showPlayerChara});
}

void MenuScreen::onSorted() {
    // The classes have none of the fields that the filters test.
    if (options_.showPlayerChara) {
        // Naming only key and order leaves the filters at their defaults, which drops whatever was
        // chosen.
        units_.setSettings({.key = units_.settings().key, .order = units_.settings().order});
        sortButton_.update();
    }
    refresh();
    // `refresh` was given no unit to keep, so the selection may have moved to another one, and the
    // hook has to hear of it.
    if (enhancing_ && options_.enhanceInfo && selected_) options_.enhanceInfo(selectedUnit(), true);
}

Record MenuScreen::selectedUnit() const {
    return selected_ ? tiles_[*selected_].unit : Record();
}

// The cast relies on the first six list types having the numbers of the icon kinds. Avatars lie
// outside that range and are drawn as characters.
IconKind MenuScreen::iconKind() const {
    return type_ == SelectList::Avatar ? IconKind::Chara : static_cast<IconKind>(type_);
}

// Also switches `type_`, so a job can change the kind listed while the menu is open, and icons,
// filters and pane follow. Sort settings start afresh for the new list.
void MenuScreen::showList(SelectList type, std::vector<Record> records) {
    type_ = type;
    listed_ = true;
    units_ = SortedUnits(sortKindOf(type), std::move(records), startingSettings(type, options_.defSort));
    sortButton_.update();
    refresh();
}

Group MenuScreen::replaceList() {
    tiles_.clear();
    // Reset before `showSelection`, which then only clears both panes and hides the frame instead
    // of indexing the emptied `tiles_`.
    selected_.reset();
    listHost_.removeChildren();
    showSelection();
    return listHost_;
}

void MenuScreen::refresh(const Record& keep) {
    // Read before the old grid is replaced. Without a unit to keep, the new list starts at the
    // top.
    const double position = keep.present() ? scrollPosition() : 0;
    replaceList();
    // The tiles must exist before the grid, whose draw callback looks them up by index.
    collectTiles();
    const double lowered = options_.delivery ? 35 : 0;
    grid_ = newIconGrid(
        listHost_,
        {.area = {0, lowered - 85, 280, options_.delivery ? 170.0 : 200.0}, .pitch = {55, 60}, .topMargin = 2},
        static_cast<int>(tiles_.size()), [this](Group cell, int index) { drawTile(cell, index); });
    grid_.scrollTo(position);
    frame_ = setImage(grid_.underlay(), "image/ui/frame_select.png").sized(iconSize + 7, iconSize + 7);
    if (isEmpty()) setImage(listHost_, "image/ui/none.png").at(0, options_.delivery ? 30 : 0);

    selected_ = firstSelection(keep);
    showSelection();
    allowEnhancing(enhancingAllowed_);
    // Last, so that the jobs see the new tiles and selection, for instance through `isEmpty()`.
    for (const auto& job : jobs_)
        job->update();
}

void MenuScreen::redraw() {
    grid_.redraw();
    showSelection();
}

// Changes only the marks of existing cells. It follows the same rule as `drawTile`: the unset tile
// and the holder are not marked.
void MenuScreen::updateMarks() const {
    grid_.forEachCell([this](Group cell, int index) {
        setCellMarked(cell, tiles_[index].kind == Tile::Kind::Unit && anyJob(&MenuJob::isMarked, tiles_[index].unit));
    });
}

// Empty for a unit that is not a stack. A stack of 3 with number 7 and a `selectItem` of {7, 7}
// gives 1; a third 7 would give 0, and `isShown` would leave the stack out.
std::optional<double> MenuScreen::countOf(const Record& unit) const {
    const auto held = unit["num"].asNumber();
    if (!held) return std::nullopt;
    return *held - static_cast<double>(std::ranges::count(options_.selectItem, unit["no"].integer()));
}

bool MenuScreen::isShown(const Record& unit) const {
    if (!isListed(unit) || countOf(unit).value_or(1) <= 0) return false;
    // A wearer of 0 or less means the piece is not exclusive, so it passes for everyone.
    if (type_ == SelectList::Equip && options_.charaNo)
        if (const int only = exclusiveWearer(unit); only > 0 && only != *options_.charaNo) return false;
    return !options_.hideList.contains(unit[type_ == SelectList::Fairy ? "fid" : "no"].integer());
}

bool MenuScreen::anyJob(bool (MenuJob::*test)(const Record&) const, const Record& unit) const {
    return std::ranges::any_of(jobs_, [&](const auto& job) { return (*job.*test)(unit); });
}

// The order here is the order on screen: unset tile, present holder, then the units. The first job
// that offers an unset action supplies it. The two leading tiles count in `isEmpty()` too, so a
// menu can be non-empty without listing a single unit.
void MenuScreen::collectTiles() {
    unset_ = {};
    for (const auto& job : jobs_)
        if (!unset_) unset_ = job->unsetAction();
    if (unset_) tiles_.push_back({Tile::Kind::Unset});
    if (!options_.changeChara.empty()) tiles_.push_back({Tile::Kind::Holder, options_.changeChara});
    for (const Record& unit : units_.shown())
        if (isShown(unit)) tiles_.push_back({Tile::Kind::Unit, unit});
}

// The unit to keep wins at once. Otherwise a skill already in a slot beats the first unit that no
// job calls busy, even if it comes later. With an unset tile at 0, a busy unit at 1 and a free one
// at 2, the result is 2; if all units are busy, nothing is selected.
std::optional<int> MenuScreen::firstSelection(const Record& keep) const {
    std::optional<int> chosen;
    for (int index = 0; index < std::ssize(tiles_); ++index) {
        const auto& [kind, unit] = tiles_[index];
        if (kind != Tile::Kind::Unit) continue;
        if (unit.sharesObjectWith(keep)) return index;
        const bool inSlot = type_ == SelectList::Skill && unit["is_equip"].isSet();
        if (inSlot || (!chosen && !anyJob(&MenuJob::isBusy, unit))) chosen = index;
    }
    return chosen;
}

void MenuScreen::drawTile(Group cell, int index) {
    const auto& [kind, unit] = tiles_[index];
    if (kind == Tile::Kind::Unset) {
        setImage(cell, "image/ui/Team_off.png").sized(iconSize, iconSize);
        // Returning here keeps this tile out of `tapTile`, so it runs its action directly and
        // `selected_` does not point at it.
        return Push(cell, unset_);
    }
    Icon icon;
    if (type_ == SelectList::Skill) {
        drawSkillIcon(cell, unit);
    } else {
        icon = newSortedIcon(cell, unit, iconKind(), units_.settings()).named("icon");
        if (!options_.selectItem.empty()) icon.showNum(countOf(unit).value_or(0));
    }
    if (kind == Tile::Kind::Holder) {
        addCellLabel(cell, type_ == SelectList::Chara ? "編成中" : "装備中");
    } else {
        if (type_ == SelectList::Equip && options_.charaNo && exclusiveWearer(unit) > 0) addCellLabel(cell, "専用");
        for (const auto& job : jobs_)
            job->decorate(cell, icon, unit);
        setCellMarked(cell, anyJob(&MenuJob::isMarked, unit));
    }
    Push(cell, [this, index] { tapTile(index); });
}

void MenuScreen::tapTile(int index) {
    selected_ = index;
    // A copy, because a job's `onTap` may rebuild `tiles_`, which would leave a reference dangling
    // before the hook below uses it.
    const Tile tile = tiles_[index];
    if (tile.kind == Tile::Kind::Unit)
        for (const auto& job : jobs_)
            job->onTap(tile.unit);
    showSelection();
    if (enhancing_ && options_.enhanceInfo && type_ != SelectList::Equip) options_.enhanceInfo(tile.unit, true);
}

// Rebuilds both panes from nothing on each call, so whatever a job adds in `addToPane` lasts only
// until the next selection.
void MenuScreen::showSelection() {
    pane_.removeChildren();
    lowerPane_.removeChildren();
    frame_.setVisible(selected_.has_value());
    if (!selected_) return;
    const auto& [kind, unit] = tiles_[*selected_];
    frame_.setPosition(grid_.cellPosition(*selected_));

    if (type_ == SelectList::Skill)
        showSkillStatus(pane_, unit);
    else
        showStatus(pane_, iconKind(), unit,
                   {.changeChara = options_.changeChara.empty() ? Record() : options_.changeChara});
    const PaneView view{.unit = unit,
                        .body = newGroup(lowerPane_).at(0, -20),
                        .foot = newGroup(pane_).at(0, 113),
                        .settable = kind == Tile::Kind::Unit && !anyJob(&MenuJob::isBusy, unit)};
    // During enhancement the lower pane is left free, except for skills, whose effect text stays.
    if (!enhancing_ || type_ == SelectList::Skill) drawPaneBody(view.body, type_, unit);
    for (const auto& job : jobs_)
        job->addToPane(view);

    // Relies on the enum's order: characters, boosters and equipment can be locked, and of these
    // equipment gets no detail button.
    if (enhancing_ || type_ > SelectList::Equip) return;
    addLockButton(unit);
    if (type_ == SelectList::Equip) return;
    makeGeneralButton(lowerPane_, "image/ui/detail_BTN.png", "詳細", {.size = 10})
        .withScale(0.8)
        .at(39, -116)
        .onPress([kind = iconKind(), shown = unit] { upcalls<GrowthWindows>().showCharaImage(kind, shown); });
}

void MenuScreen::addLockButton(const Record& unit) {
    const Image button = setImage(lowerPane_, "image/ui/chara_lock.png").at(75, -116).named("lock");
    if (!isLocked(unit)) button.changeEffect();
    Push(button, [this, unit] {
        requestLockToggle(root_, iconKind(), unit, onSuccess([this, unit](const Reply& reply) {
                              if (!reply["result"].isSet()) return;
                              makeNotice(getTextData(isLocked(unit) ? lockedText : unlockedText));
                              for (const auto& job : jobs_)
                                  job->onLockChanged();
                              // Comes after the jobs were told: the sale job drops locked units
                              // from its choice first, and the marks drawn here then match it.
                              redraw();
                          }));
    });
}

} // namespace torva::select_menu
