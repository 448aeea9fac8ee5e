#include "old/common/frame/bottom_menu.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "platform/display.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"

#include <algorithm>
#include <array>

namespace torva::old {
namespace {

constexpr double portraitWidth = 320;
constexpr double portraitHeight = 480;
constexpr double buttonStep = 64;
/// The pointers aim 40 above the bottom edge.
constexpr double buttonY = portraitHeight - 40;
constexpr Size buttonSize{60, 64};
constexpr Color litLabel = rgb(120, 230, 220);

/// The states of the tutorial's guided battles that a pointer on the stage button starts: the home's at 3 and 12, the
/// equipment scene's at 17.
constexpr std::array guidedBattleStates{3, 12, 17};

struct Menu {
    Group shown;
};

/// The stage hub guides no one: in a guided battle's state the stage button leads straight into the battle, where the
/// earlier title also sends that state.
std::string_view destination(const BottomMenuEntry& entry) {
    const Record state = USER_DATA()["tutorialState"];
    if (entry.page == "stage" && state.present() && std::ranges::count(guidedBattleStates, state.integer()) > 0)
        return "old.mode_battle";
    return entry.scene;
}

double buttonX(std::size_t index) {
    return buttonStep / 2 + buttonStep * static_cast<double>(index);
}

void addButton(Group bar, const BottomMenuEntry& entry, Point at, bool current) {
    const Group button = newGroup(bar).at(at).named("footer_" + entry.page);
    if (current) setImage(button, "image/ui/old/footer_lit.png").sized(buttonSize.width, buttonSize.height);
    setImage(button, "image/ui/old/footer_" + entry.glyph + ".png").sized(40, 40).at(0, -8);
    newText(button, entry.label, {.size = 11, .color = current ? litLabel : white, .outline = outlineFull})
        .at(0, 20)
        .fitWidth(buttonSize.width - 4);
    // The whole cell takes the press, so that the pointer's hole always finds it.
    newRect(button, buttonSize.width, buttonSize.height).withAlpha(0.01);
    if (current)
        touchOff(button);
    else
        Push(button, [entry] { gm().setView(destination(entry)); });
}

} // namespace

const std::vector<BottomMenuEntry>& bottomMenuEntries() {
    static const std::vector<BottomMenuEntry> entries{
        {"home", "ホーム", "old.mode_home", "home"},  {"bag", "倉庫", "old.mode_bag", "bag"},
        {"stage", "出撃", "old.mode_stage", "stage"}, {"card", "ユニット", "old.mode_card", "card"},
        {"base", "基地", "old.mode_base", "base"},
    };
    return entries;
}

Point bottomMenuButton(std::string_view page) {
    const auto& entries = bottomMenuEntries();
    const auto found = std::ranges::find(entries, page, &BottomMenuEntry::page);
    if (found == entries.end()) return {};
    return {buttonX(static_cast<std::size_t>(found - entries.begin())), buttonY};
}

Bounds bottomMenuCell(std::string_view page) {
    return Bounds::around(bottomMenuButton(page), buttonSize);
}

std::optional<Bounds> bottomMenuCellAt(Point point) {
    for (const BottomMenuEntry& entry : bottomMenuEntries())
        if (const Bounds cell = bottomMenuCell(entry.page); cell.contains(point)) return cell;
    return std::nullopt;
}

Group makeBottomMenu(std::string_view current) {
    removeBottomMenu();
    const Group bar = perRun<Menu>().shown = newGroup(layers().front_ui).named("bottomMenu");
    const double height = setting().FOOTER_HEIGHT;
    setImage(bar, "image/ui/old/footer_bg.png")
        .sized(portraitWidth, height)
        .at(portraitWidth / 2, portraitHeight - height / 2);
    touchOff(newRect(bar, portraitWidth, height).at(portraitWidth / 2, portraitHeight - height / 2).withAlpha(0.01));
    const auto& entries = bottomMenuEntries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        addButton(bar, entries[i], {buttonX(i), buttonY}, entries[i].page == current);
    return bar;
}

void removeBottomMenu() {
    perRun<Menu>().shown.remove();
}

} // namespace torva::old
