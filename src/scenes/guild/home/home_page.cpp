/*
 * Builds the guild's home from a stored layout and connects its parts: notice board, tabs, feature
 * buttons and guide. The entry function sets the menus, takes a group from the scene and attaches
 * the page object to it. That object owns the tab area, and the tabs and presses refer to it, so
 * they rely on the page still standing.
 */
#include "scenes/guild/home/home_page.hpp"

#include "core/scene_manager.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/chat_menu.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/guide/guide_chain.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "scenes/guild/home/buff_window.hpp"
#include "scenes/guild/home/home_tabs.hpp"
#include "scenes/guild/raid/gvg_page.hpp"
#include "scenes/guild/raid/raid_page.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/tabs.hpp"
#include "toolkit/toast.hpp"

namespace torva::guild {
namespace {

/// From the top, which is also the order of their entrance and of the guide.
constexpr const char* featureButtons[] = {"guildRaid", "gvgRaid", "guildShop", "guildBuff"};

class HomePage {
public:
    HomePage(GuildScene& scene, Group page)
        : scene_(scene), page_(page),
          layout_(loadUIData(page, scene.bgGroup(), "scene_union_home")), area_{scene.state(), layout_,
                                                                                newGroup(layout_.group("infoGroup"))} {}

    void open() {
        addDriftingLights(scene_.bgGroup());
        newCornerBackButton(page_, [this] { scene_.guildBack(); });
        addNoticeBoard(newGroup(layout_.group("noticeGroup")).at(0, 30), layout_["changeButton"], area_.state);
        layout_["changeButton"].toFront();
        addTabs();
        addFeatures();
        playGuideOnFirstVisit();
    }

private:
    void addTabs() {
        const Node applyTab = layout_["applyTab"];
        const Image badge = setImage(applyTab.parent(), "image/ui/batch1.png").at(applyTab.position() + Point{20, -5});
        badge.setVisible(area_.state.apply_batch);
        TabGroup()
            .add(layout_["infoTab"], [this] { showInfoTab(area_); })
            .add(layout_["memberTab"], [this] { showMemberTab(area_); })
            .add(applyTab, [this, badge] { showApplicationTab(area_, badge); })
            .add(layout_["rankingTab"], [this] { showRankingTab(area_); })
            .select(0);
    }

    void addFeatures() {
        Push(layout_["guildRaid"], [this] { guildRaidView(scene_); });
        // Decided once, when the page is built. The closed button keeps a press action too, which
        // shows the state's closing text instead of opening the raid.
        if (area_.state.gvg_open) {
            Push(layout_["gvgRaid"], [this] { gvgRaidView(scene_); });
        } else {
            layout_.image("gvgRaid").changeEffect();
            Push(layout_["gvgRaid"], [this] { makeNotice(area_.state.gvg_close_text); });
        }
        Push(layout_["guildShop"], [] {
            gm().setView("mode_shop", Record::map({{"shopType", "guild"}, {"backScene", "mode_guild"}}));
        });
        Push(layout_["guildBuff"], [this] { guildBuffWindow(scene_, area_.state); });

        // The four entrances begin at 100, 150, 200 and 250, in the order of the list.
        double delay = 100;
        for (const char* name : featureButtons) {
            tween::from(layout_[name], {.time = 300, .delay = delay, .alpha = 0});
            delay += 50;
        }
    }

    void playGuideOnFirstVisit() const {
        std::vector<GuideStep> steps =
            numberedGuideSteps("union-1-", std::size(featureButtons), {.speaker = {80, screen::centerY + 20}});
        // The fingers point 190 right of the screen's centre, at y -100, -60, -20 and 20 from it,
        // one for each feature button.
        double y = -100;
        for (GuideStep& step : steps) {
            step.finger = GuideFinger{screen::center + Point{190, y}};
            y += 40;
        }
        // The name is written out while the steps above are counted from the list of buttons, so a
        // change to that list concerns this line too.
        steps.push_back(guideBanner("union-1-5"));
        playFirstVisitGuide(page_, "union", std::move(steps));
    }

    GuildScene& scene_;
    Group page_;
    // Has to stay above area_, since members are built in the order of their declaration and area_
    // takes this layout.
    Layout layout_;
    TabArea area_;
};

} // namespace

void guildHomeView(GuildScene& scene) {
    makeGlobalMenu(MenuMode::Del);
    makeChatMenu(ChatMode::Set, ChatPlace::Guild);
    // Comes before the page object, whose constructor loads the layout into the new group and the
    // background. Called later, it would remove what had just been drawn.
    const Group page = scene.beginPage(View::Home);
    page.attach<HomePage>(scene, page).open();
}

} // namespace torva::guild
