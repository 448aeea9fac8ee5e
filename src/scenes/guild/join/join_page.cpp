/*
 * Fills one content area from three tabs: recommended guilds, search by number, and guilds applied
 * to. Rows and search results both lead to the detail window, whose reply comes back to `joined`.
 * That method then either rebuilds this page or reloads the whole scene, depending on what the
 * server answered. Each tab clears the content area before it draws its own.
 */
#include "scenes/guild/join/join_page.hpp"

#include "base/numbers.hpp"
#include "scenes/common/windows/page_tabs.hpp"
#include "scenes/guild/join/guild_card.hpp"
#include "scenes/guild/requests.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/text_entry.hpp"
#include "toolkit/toast.hpp"

namespace torva::guild {
namespace {

class JoinPage {
public:
    JoinPage(GuildScene& scene, Group page) : scene_(scene), state_(scene.state()), page_(page) {}

    void open() {
        // The back button is not made under the page here, while its handler uses `this`, which is
        // attached to the page; hence the binding to the page.
        showBackButtonOnly(Owner(page_).bind([this] { goBack(); }));
        const Layout layout = loadUIData(
            page_, scene_.bgGroup(), "scene_guild_join",
            {.textObj = {{"listTab", {"一覧", 10}}, {"searchTab", {"検索", 10}}, {"applyTab", {"申請済み", 10}}}});
        addDriftingLights(scene_.bgGroup());
        content_ = newGroup(page_).at(screen::centerX, screen::centerY + 45);

        // Tabs count from 0 in the order given: 0 loads the recommendations, 1 shows the search
        // without a request, and 2 loads the applications.
        makePageTabs({layout["listTab"], layout["searchTab"], layout["applyTab"]}, [this](int tab) {
            if (tab == 1) return showSearch();
            loadList(tab == 0 ? GuildList::Recommended : GuildList::Applied);
        });
        setTouchFlag(layout["listTab"], true);
        loadList(GuildList::Recommended);
    }

private:
    void clearContent() {
        // A change of tab also forgets an earlier detail, so the next press on the back button
        // leaves at once.
        cameFromDetail_ = false;
        content_.removeChildren();
    }

    void loadList(GuildList list) {
        // Clearing comes before the request, so the old tab's content does not stay on show while
        // the reply is awaited.
        clearContent();
        requestGuildList(page_, list, ifOk([this, list](const Reply& reply) { showList(list, reply.data()); }));
    }

    void showList(GuildList list, const Record& reply) {
        // The player turns out to be in a guild already, so there is nothing to choose here and
        // the scene is loaded afresh.
        if (reply["guild_join"].isSet()) return reloadGuildScene();
        // Only the list of applications replaces the one in the shared state; recommendations must
        // not be stored there as if the player had applied to them.
        if (list == GuildList::Applied)
            state_.guild_list = reply["guild_list"];
        else
            addRecommendation(reply["list_text"].text());
        newRowList(content_, {.area = {0, -103, 430, 210}, .pitch = 80}, reply["guild_list"].values(),
                   [&](Group row, const Record& guild) {
                       // The press handler copies `guild`, because a press comes long after the
                       // reply that `guild` refers to has gone. A pitch of 80 leaves 10 units
                       // between cards 70 high.
                       showGuildInfo(row, guild, reply, {.styles = state_.play_style_list, .onPress = [this, guild] {
                                                             openDetail(guild);
                                                         }});
                   });
    }

    void addRecommendation(std::string_view text) {
        setImage(content_, "image/ui/guild/paper_strip.png").at(-20, -119);
        newText(content_, text, {.size = 10, .color = black}).at(-20, -119).fitWidth(350);
        Push(setImage(content_, "image/ui/Arena_change.png").scaledBy(0.85).at(190, -119),
             [this] { loadList(GuildList::Recommended); });
    }

    void showSearch() {
        clearContent();
        setImage(content_, "image/ui/guild/paper.png").sized(300, 62).at(0, -70);
        setImage(content_, "image/ui/gacha_rate_titlesub3.png").at(-75, -112);
        newLabel(content_, "ID検索", 11, {-138, -112});
        newText(content_, "IDを入力することで", {.size = 8, .color = grey(0.15)}).at(0, -77);
        newText(content_, "ユニオンを検索できます", {.size = 8, .color = grey(0.15)}).at(0, -63);

        const Shape band = newStrip(content_, 300, 25).stroked(1, grey(0.5)).at(0, -10);
        // This text is both the display and the store of what was typed: `search` reads it back.
        // If nothing was typed it still holds the prompt, which is no number and is turned away by
        // `parseNumber`.
        const Text entry = newCaption(content_, "IDを入力", 12, band.position());
        onTapped(band, [entry] {
            textField(entry, {}, [entry](const std::string& typed) {
                entry.setText(typed);
                // The scale goes back to 1 before fitting, so a short entry after a long one does
                // not keep the squeezed size.
                entry.withScale(1).fitWidth(290);
            });
        });
        makeGeneralButton(content_, "image/ui/btn_buy2.png", "検索", {.size = 10}).at(0, 35).onPress([this, entry] {
            search(entry.text());
        });
    }

    void search(const std::string& typed) {
        if (!parseNumber(typed)) return void(makeNotice("IDが正しくありません"));
        requestGuildSearch(page_, typed, onSuccess([this](const Reply& reply) { openDetail(reply["guild_data"]); }));
    }

    void openDetail(const Record& guild) {
        cameFromDetail_ = true;
        // Taken when the window opens and carried along to `joined`, which needs the status from
        // before the request to tell a withdrawal from an application.
        const bool applied = state_.hasAppliedTo(guild["gid"]);
        const auto onDone = [this, gid = guild["gid"], applied](const Reply& reply) { joined(reply, gid, applied); };
        guildCreateInfo(page_, guild, {state_.play_style_list, state_.is_leave, applied, onDone});
    }

    void joined(const Reply& reply, const Record& gid, bool hadApplied) {
        if (reply["apply"].isSet()) {
            // The status flips: a player who had not applied is now recorded as an applicant, and
            // one who had is removed.
            state_.setApplied(gid, !hadApplied);
            makeNotice(hadApplied ? "取り消しました" : "申請しました");
            // Comes last because it begins a new page in place of the one this object is attached
            // to; no member is used after it.
            guildJoinView(scene_);
        } else if (reply["member_max"].isSet()) {
            makeNotice("参加人数が最大です");
            guildJoinView(scene_);
        } else {
            reloadGuildScene();
            if (reply["guild_join"].isSet()) makeNotice("すでにユニオンに加入済みです");
        }
    }

    /// The detail's back button lies over this one, so the press that follows a detail is not yet a wish to leave.
    void goBack() {
        // The exchange reads the flag and clears it in one step. After a detail the first press
        // finds true and does nothing, and the second finds false and reloads the scene.
        if (!std::exchange(cameFromDetail_, false)) reloadGuildScene();
    }

    GuildScene& scene_;
    GuildState& state_;
    Group page_;
    Group content_;
    bool cameFromDetail_ = false;
};

} // namespace

void guildJoinView(GuildScene& scene) {
    const Group page = scene.beginPage(View::GuildJoin);
    page.attach<JoinPage>(scene, page).open();
}

} // namespace torva::guild
