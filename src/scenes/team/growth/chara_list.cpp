/*
 * Lists the player's characters in a sortable grid and opens the enhancement or the profile of the
 * one pressed. The sort bar and the grid share units_, and a change at the bar draws the grid
 * again from it. The two tabs merely hold a mode, which is read when an icon is pressed.
 */
#include "scenes/team/growth/chara_list.hpp"

#include "core/game_state.hpp"
#include "scenes/common/units/icon_grid.hpp"
#include "scenes/common/units/sort_bar.hpp"
#include "scenes/team/growth/chara_profile.hpp"
#include "scenes/team/growth/enhance_window.hpp"
#include "scenes/team/growth/growth_parts.hpp"
#include "scenes/team/growth/growth_requests.hpp"
#include "scenes/team/requests.hpp"
#include "toolkit/press.hpp"
#include "toolkit/tabs.hpp"

namespace torva::team {
namespace {

constexpr IconGridShape gridShape{.area = {0, -100, 450, 245}, .pitch = {86, 100}, .cellScale = 1.5, .topMargin = -6};

class CharaList {
public:
    explicit CharaList(FullScreenWindow window)
        : window_(window), units_(ListKind::Chara, tableSort(USER_DATA()["charas"], "no")) {}

    void open() {
        const Layout layout = loadWindowLayout(window_, "scene_chara_select");
        newSortBar(layout.group("sortBase"), units_, [this] { drawGrid(); });
        // The tabs are added in the order of Mode, because choose() compares the selected one with
        // that enum. Their actions are empty, as switching modes changes nothing in the grid.
        modes_.add(layout["enhance"], [] {}).add(layout["profile"], [] {}).highlight(Enhance);
        host_ = newGroup(layout.group("listBase"));
        drawGrid();
    }

private:
    enum Mode { Enhance, Profile };

    void drawGrid() {
        host_.removeChildren();
        if (units_.shown().empty()) {
            setImage(host_, "image/ui/nodata.png").at(0, 20);
            return;
        }
        grid_ = newIconGrid(host_, gridShape, static_cast<int>(units_.shown().size()), [this](Group cell, int index) {
            // The press handler keeps the record itself and not the index, which stands for
            // another character once the order changes.
            const Record chara = units_.shown()[index];
            Push(newSortedIcon(cell, chara, IconKind::Chara, units_.settings()), [this, chara] { choose(chara); });
        });
    }

    void choose(const Record& chara) {
        if (modes_.selected() == Profile) return charaProfile(chara);
        // The profile needs no request, but the enhancement window opens only with the unit's
        // detail in hand. The callback given to it redraws the existing grid, so the list shows
        // the character's new state without being built again.
        requestUnitDetail(window_, chara, ifAccepted([this, chara](const Reply& detail) {
                              charaEnhance(chara, detail.data(), Owner(window_).bind([this] { grid_.redraw(); }));
                          }));
    }

    FullScreenWindow window_;
    SortedUnits units_;
    TabGroup modes_;
    Group host_;
    IconGrid grid_;
};

} // namespace

void charaSelectMenu(Action onClosed) {
    const FullScreenWindow window =
        openFullScreenWindow({.blurTint = std::nullopt, .dim = 0.01, .onClosed = std::move(onClosed)});
    window.attach<CharaList>(window).open();
}

} // namespace torva::team
