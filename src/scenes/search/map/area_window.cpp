/*
 * Runs the window of one area, from the blurred backdrop to the start of an exploration. Opening
 * asks for the area's data, and the reply builds the frame, the start button, the team panel and
 * the tabs. Switching a tab redraws from the stored area, boosters and analyses without asking
 * again. The start button checks the team first, and the caller hears of showing, closing and
 * starting through the events.
 */
#include "scenes/search/map/area_window.hpp"

#include "core/text_table.hpp"
#include "scenes/common/team/team_picker.hpp"
#include "scenes/common/team/team_requests.hpp"
#include "scenes/search/map/area_pages.hpp"
#include "scenes/search/requests.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

namespace torva::search {
namespace {

constexpr int sortieText = 7036;

enum class Tab { Item, Boss, Fairy };

struct TabButton {
    Tab tab;
    const char* image;
    double x;
};
// Tabs are matched by their `tab` value, so the order here does not matter.
constexpr TabButton tabButtons[] = {{Tab::Item, "image/ui/btn_tab6.png", -42},
                                    {Tab::Boss, "image/ui/btn_tab7.png", 62},
                                    {Tab::Fairy, "image/ui/btn_tab19.png", 166}};

// Attached to its own root group, which is also the owner of its requests and the parent of the
// frame and the tabs.
class AreaWindow {
public:
    AreaWindow(Group root, Area area, AreaWindowEvents events)
        : root_(root), area_(std::move(area)), events_(std::move(events)) {}

    void open(Group background) {
        removeWithWindow(newBlurredBackdrop(background, grey(0.6)).at(screen::center));
        requestAreaInfo(root_, area_.no, [this](const Reply& reply) { build(reply); });
    }

private:
    // For nodes that are not created under `root_`, such as the backdrop and the team panel.
    // Without this they would stay on the screen after the window is gone.
    void removeWithWindow(Node node) const {
        root_.onRemove([node] { node.remove(); });
    }

    /// Only the boosters' page needs the reply, so the area stays within reach without it.
    void build(const Reply& reply) {
        if (reply.refused()) makeNotice(reply.errorText());
        // Stored before the first `serchInfo` call, which draws the boosters' page from these two
        // fields.
        fairys_ = findsFrom(reply["fairy_list"]);
        analyses_ = reply["data"]["fairies"];

        const Group window = newGroup(root_).at(360, 130);
        makeGeneralWindow(window, {.center = {36, 18}, .width = 322, .height = 232});
        makeGeneralButton(window, "image/ui/btn_1.png", getTextData(sortieText)).at(-50, 160).onPress([this] {
            checkTeam();
        });
        removeWithWindow(teamSetUp(TeamType::Search));
        events_.onShown(Owner(root_).bind([this] { close(); }));
        serchInfo(Tab::Fairy);
    }

    void serchInfo(Tab shown) {
        // Buttons and page share this group, so a switch replaces both and no old page stays
        // beneath the new one.
        serchInfoGroup_.remove();
        serchInfoGroup_ = newGroup(root_).at(335, 140);
        for (const TabButton& entry : tabButtons) {
            const Button button = makeGeneralButton(serchInfoGroup_, entry.image).at(entry.x, -124);
            // The shown tab gets the changed look and no press handler, so pressing it again does
            // not redraw the page.
            if (entry.tab == shown)
                button.changeEffect();
            else
                button.onPress([this, tab = entry.tab] { serchInfo(tab); });
        }
        switch (shown) {
        case Tab::Item: return drawItemPage(serchInfoGroup_, area_);
        case Tab::Boss: return drawBossPage(serchInfoGroup_, area_);
        case Tab::Fairy: return drawFairyPage(serchInfoGroup_, fairys_, analyses_);
        }
    }

    void checkTeam() {
        // The team is fetched at the press rather than kept from the opening, so changes made in
        // the panel meanwhile count.
        requestTeam(root_, {TeamType::Search}, TeamKeyOrder::DetailFirst, onSuccess([this](const Reply& reply) {
                        // A total of 0 means that nobody is in the team; the window stays open and
                        // `onStart` is not called.
                        if (reply["total_fp"].is(0)) return makeNoticeWindow("チームが編成されていません");
                        events_.onStart(reply["total_fp"].number(1));
                    }));
    }

    void close() {
        root_.remove();
        events_.onClosed();
    }

    Group root_;
    Area area_;
    AreaWindowEvents events_;
    std::vector<Find> fairys_;
    Record analyses_;
    Group serchInfoGroup_;
};

} // namespace

void openAreaWindow(const Visit& visit, const Area& area, AreaWindowEvents events) {
    const Group root = newGroup(visit.mainGroup);
    // The window goes into the main group, while the blur is taken from the background group.
    root.attach<AreaWindow>(root, area, std::move(events)).open(visit.bgGroup);
}

} // namespace torva::search
