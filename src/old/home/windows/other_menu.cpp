/*
 * Builds the home's other menu and two of the screens it leads to, the login calendar and the
 * scenario archive. otherMenuEntries decides which entries appear and under which key,
 * openOtherMenu turns them into buttons, and runEntry acts on the key of the pressed one. The menu
 * and the archive are full-screen pages made by fullPage, while the calendar is a popup driven by
 * a LoginCalendar object attached to it. Calendar and archive are drawn only when their replies
 * arrive.
 */
#include "old/home/windows/other_menu.hpp"

#include "core/animation_mode.hpp"
#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/icon.hpp"
#include "old/home/hub/home_requests.hpp"
#include "old/home/hub/home_scene.hpp"
#include "old/home/parts/cover_screen.hpp"
#include "old/home/parts/scene_links.hpp"
#include "old/home/rules/home_rules.hpp"
#include "platform/input.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/story.hpp"
#include "scenes/menu/options_window.hpp"
#include "scenes/menu/transfer_windows.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/outside.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::home {
namespace {

constexpr Color chapterInk = rgb(84, 177, 226);
constexpr double rowStep = 70;
constexpr double episodeStep = 48;
// Three more than the tab's width, which is the gap between neighbouring tabs.
constexpr double tabStep = 81;
constexpr double tabWidth = 78;
/// The tab's face at art scale.
constexpr double tabArtWidth = 120;
/// The calendar stands between the head bar and the bottom menu.
constexpr Point calendarPlace{160, 224};
// Centred on y 224, the window reaches from 59 to 389; calendarTop, -165, is its upper edge in the
// popup's own coordinates, whose origin is the middle.
constexpr double calendarHeight = 330;
constexpr double calendarTop = -calendarHeight / 2;

// The background answers touches and taps itself, so they do not reach what lies under the page.
// onBack is handed over before the page is returned, so a caller whose onBack needs the page has
// to pass it a handle that is filled in afterwards.
Group fullPage(HomeScene& scene, std::string_view name, Action onBack) {
    const Group page = newGroup(scene.popupGroup());
    page.setName(name);
    const Image background = setImage(page, "image/ui/bg/BG_common.png").at(screen::middle());
    coverScreen(background);
    background.onTouch([](const TouchEvent&) { return true; });
    background.onTap([](const TapEvent&) { return true; });
    // The back key steps out of the page as its button does, once what stands over the page has been answered.
    setBackButton(page, std::move(onBack)).at(24, 64);
    return page;
}

// The keys must match those in otherMenuEntries; an unknown key does nothing. The index matters
// only for "URL", which two entries share: 0 opens the rules of use, 1 the page on payments.
void runEntry(HomeScene& scene, const std::string& key, std::size_t index) {
    if (key == "twitter") return openURL(setting().officialTwitterURL);
    if (key == "help") return openURL(APPMASTERS()["helpURL"].text() + "?uid=" + USER_DATA()["uid"].text());
    if (key == "sinario") return openScenarioArchive(scene);
    if (key == "login") return openLoginCalendar(scene);
    if (key == "option") return menu::makeOptionScene({}, menu::portraitOptions);
    if (key == "inheriting") return menu::newInheritingWindow(menu::portraitTransfer);
    if (key == "URL") return openURL(index == 0 ? setting().appRuleURL : setting().kessaiURL);
    if (key == "toTotle") leadTo("mode_title");
}

// Switches between campaigns inside one popup. tabs_ stays empty when there is a single campaign,
// and showPage reads that as the sign to start its list higher.
class LoginCalendar {
public:
    LoginCalendar(Popup popup, std::vector<Record> campaigns) : popup_(popup), campaigns_(std::move(campaigns)) {}

    void build() {
        setImage(popup_, "image/ui/window/window_title.png").at(0, calendarTop);
        newText(popup_, "ログインボーナス", {.size = 13, .color = white}).at(0, calendarTop);
        // The tabs have to exist before the first page, because showPage marks the chosen one and
        // takes its upper edge from whether there are any. Without a campaign only the title is
        // shown.
        if (campaigns_.size() > 1) addTabs();
        if (!campaigns_.empty()) showPage(0);
    }

private:
    void addTabs() {
        // Counted from the left edge of a window 300 wide, the first three tabs are centred at
        // -101, -20 and 61. The horizontal scale brings art 120 wide to 78.
        for (std::size_t i = 0; i < campaigns_.size(); ++i) {
            // Each tab takes its step, side by side from the window's left edge, its caption fitted to it.
            const Button tab = makeGeneralButton(popup_, "image/ui/bag/bagbutton_0.png", campaigns_[i]["tab"].text(),
                                                 {.size = 13, .xScale = artScale * tabWidth / tabArtWidth})
                                   .at(-150 + 10 + tabWidth / 2 + tabStep * static_cast<double>(i), calendarTop + 36);
            tab.setName("tab." + std::to_string(i + 1));
            tab.onPress([this, i] { showPage(i); });
            tabs_.push_back(tab);
        }
    }

    void showPage(std::size_t index) {
        for (std::size_t i = 0; i < tabs_.size(); ++i) {
            if (i == index)
                tabs_[i].resetEffect();
            else
                tabs_[i].changeEffect();
        }
        // On the first call there is no page yet to remove.
        if (page_.alive()) page_.remove();
        page_ = newGroup(popup_);
        const Record campaign = campaigns_[index];
        const int login = campaign["login"].integer();
        // The list starts at -129 without tabs and at -109 with them. Its view ends 15 above the
        // window's lower edge in both cases, being 279 or 259 high.
        const double top = calendarTop + (tabs_.empty() ? 36 : 56);
        const Group rows = newGroup(page_).at(0, top + 40);
        // Row index of the last day already reached. It is 0 both when no day is reached and when
        // only the first row is, and neither case needs scrolling.
        int lastStamped = 0;
        int row = 0;
        for (const Record& day : campaign["list"].valuesByKey()) {
            addDay(rows, day, login, row);
            if (day["login"].integer() <= login) lastStamped = row;
            ++row;
        }
        const ScrollView view = sc::set({.group = rows,
                                         .maskGroup = page_,
                                         .controlRect = {0, top, 300, calendarHeight - (top - calendarTop) - 15}});
        // Brings the latest stamped day into view: with days from 1 and a login count of 5, row 4
        // is the last one stamped and the offset is 4 * 70 = 280.
        if (lastStamped > 0) after(page_, 10, [view, lastStamped] { view.setYpos(lastStamped * rowStep, 0); });
    }

    void addDay(Group rows, const Record& day, int login, int row) {
        const Group holder = newGroup(rows).at(0, row * rowStep);
        holder.setName("day." + day["login"].text());
        const Image plate = setImage(holder, "image/ui/home/present_bg.png");
        // Stretches the plate to 270 by 64 whatever the size of its art, which leaves 6 between
        // rows 70 apart. The lower bound of 1 keeps a picture without a size from causing a
        // division by zero.
        plate.setScale(270 / std::max(plate.width(), 1.0), 64 / std::max(plate.height(), 1.0));
        setImage(holder, "image/ui/home/present_title.png").at(-80, -22);
        newText(holder, day["login"].text() + "日目", {.size = 11, .color = white}).at(-80, -22);
        double x = -95;
        // Element 1 of a reward is the item's id and element 2 the amount. Icons run to the right
        // from -95 in steps of 48.
        for (const Record& reward : day["reward"].values()) {
            const Icon icon = newIcon(holder, reward[1], {x, 8}, reward[2].number());
            icon.setScale(0.8);
            Push(icon,
                 [reward] { makeNotice(_getMaster("items", reward[1])["name"].text() + " x" + reward[2].text()); });
            x += 48;
        }
        const int number = day["login"].integer();
        // With a login count of 3, days 1 to 3 are stamped, day 4 gets the caption for tomorrow
        // and later days get neither.
        if (number <= login) {
            const Image stamp = setImage(holder, "image/ui/pay/received.png").scaledBy(0.65).at(90, 4);
            stamp.setName("stamp");
            // Read before the stamp is shrunk, because the tween has to grow it back to exactly
            // this scale.
            const double scale = stamp.xScale();
            stamp.setAlpha(0);
            stamp.setScale(scale * 0.7);
            tween::to(stamp, {.time = 400, .delay = row * 50.0, .scale = scale, .alpha = 1, .easing = Easing::OutQuad});
        }
        if (number == login + 1)
            newText(holder, "明日のボーナス", {.size = 11, .color = white, .outline = fontColor}).at(30, -22);
        holder.setAlpha(0);
        holder.setX(70);
        // Each row starts 50 ms after the one above it, row 4 at 200 ms. Its stamp has the same
        // delay but runs 50 ms longer, so it settles just after the row has come to rest.
        tween::to(holder, {.time = 350, .delay = row * 50.0, .x = 0, .alpha = 1, .easing = Easing::OutQuad});
    }

    Popup popup_;
    std::vector<Record> campaigns_;
    std::vector<Button> tabs_;
    Group page_;
};

} // namespace

// Gives nine entries with the help and eight without. The order of the two "URL" entries carries
// meaning, since openOtherMenu tells them apart by counting.
std::vector<OtherMenuEntry> otherMenuEntries(const Record& appMasters) {
    std::vector<OtherMenuEntry> entries{{"公式Twitter", "twitter"}};
    if (!appMasters["helpURL"].text().empty()) entries.push_back({"ヘルプ", "help"});
    entries.insert(entries.end(), {{"シナリオ", "sinario"},
                                   {"ログインボーナス", "login"},
                                   {"オプション", "option"},
                                   {"データ引き継ぎ", "inheriting"},
                                   {"利用規約", "URL"},
                                   {"資金決済法に基づく表示", "URL"},
                                   {"タイトルへ", "toTotle"}});
    return entries;
}

void openOtherMenu(HomeScene& scene) {
    // Remembered so that the back step can tell whether the mode has changed while the menu was
    // open; if so, it leads to "mode_home" before the page is removed.
    const AnimationMode opened = animationMode();
    // The back action needs the group that fullPage returns only later. Both share this handle,
    // which is empty now and filled by the assignment; a plain copy in the closure would stay
    // empty.
    const auto page = std::make_shared<Group>();
    *page = fullPage(scene, "otherMenu", [page, opened] {
        if (animationMode() != opened) leadTo("mode_home");
        page->remove();
    });
    // Nine entries fit between the back button and the bottom menu.
    double y = 104;
    std::size_t urls = 0;
    for (const OtherMenuEntry& entry : otherMenuEntries(APPMASTERS())) {
        // The first "URL" entry gets 0 and the second 1. The number also goes into the button's
        // name, which keeps "other.URL0" and "other.URL1" distinct.
        const std::size_t index = entry.key == "URL" ? urls++ : 0;
        const Button button = makeGeneralButton(*page, "image/ui/button/option_btn.png", entry.caption,
                                                {.size = 14, .xScale = 0.38, .yScale = 0.42})
                                  .at(160, y);
        button.setName("other." + entry.key + (entry.key == "URL" ? std::to_string(index) : ""));
        button.onPress([&scene, key = entry.key, index] { runEntry(scene, key, index); });
        // Follows the button's real height, so the spacing holds if the art or its scale changes.
        y += button.getHeight() + 8;
    }
}

void openLoginCalendar(HomeScene& scene) {
    requestLoginCalendar(scene, [&scene](const Reply& reply) {
        const Popup popup = makePopupWindow(
            {.position = calendarPlace, .width = 300, .height = calendarHeight, .closeMode = CloseMode::CornerButton});
        insertPopup(scene.popupGroup(), popup);
        popup.setName("loginCalendar");
        popup.attach<LoginCalendar>(popup, reply["loginBonus"].valuesByKey()).build();
    });
}

void openScenarioArchive(HomeScene& scene) {
    requestScenarioArchive(scene, [&scene](const Reply& reply) {
        const auto page = std::make_shared<Group>();
        *page = fullPage(scene, "scenarioArchive", [page] { page->remove(); });
        const Group host = newGroup(*page);
        const Group rows = newGroup(host).at(0, 110);
        double y = 0;
        int row = 0;
        for (const Record& episode : reply["dialogs"].valuesByKey()) {
            // Counted up before chapterAt is asked, so its rows run from 1.
            ++row;
            const std::string chapter = chapterAt(row);
            // Half a step of extra room sets a new chapter apart, except at the top. If rows 1 and
            // 4 open chapters, the first four rows stand at 0, 48, 96 and 168.
            if (!chapter.empty() && row > 1) y += episodeStep / 2;
            const Group line = newGroup(rows).at(0, y);
            newText(line, "Episode" + episode["task_id"].text(), {.size = 15, .color = white})
                .anchored(anchor::left)
                .at(32, 0);
            if (!chapter.empty()) newText(line, chapter, {.size = 18, .color = chapterInk}).at(196, 0).fitWidth(100);
            const Image play = setImage(line, "image/ui/card/profile/profile_voiceplay.png").scaledBy(1.2).at(268, 0);
            play.setName("play." + episode["task_id"].text());
            setImage(line, "image/ui/card/profile/profile_line.png").at(160, 22);
            Push(play, [&scene, task = episode["task_id"].integer()] {
                // Once the episode is over, the home's music is loaded and played again.
                makeADV(scene, task, {.onEnd = [] { bgm().loadPlay("sound/document/bgm/home.wav"); }});
            });
            y += episodeStep;
        }
        const Size shown = screen::size();
        // The view starts at 90, 20 above the first row's middle, and ends 30 above the footer.
        sc::set({.group = rows,
                 .maskGroup = host,
                 .controlRect = {shown.width / 2, 90, shown.width - 50, shown.height - 120 - setting().FOOTER_HEIGHT}});
    });
}

} // namespace torva::old::home
