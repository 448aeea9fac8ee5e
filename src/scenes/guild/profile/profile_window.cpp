/*
 * Opens a player's profile once the server has delivered it, and draws identity, strength, ratings
 * and team into a full-screen window. The left column runs between two fixed edges, with captions
 * starting at one and values ending at the other, and takes some of its heights from the loaded
 * layout. When the profile is the player's own, it also gains the controls to rename, copy the
 * number and change pictures. Those controls update the global player display as well as this
 * window.
 */
#include "scenes/guild/profile/profile_window.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/units.hpp"
#include "platform/clipboard.hpp"
#include "scenes/common/global_menu/player_display.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "scenes/guild/profile/picture_tile.hpp"
#include "scenes/guild/rules/guild_state.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/layout.hpp"
#include "toolkit/text_entry.hpp"
#include "toolkit/toast.hpp"

namespace torva::guild {
namespace {

constexpr int longestName = 8;
// The last rank that is shown as a number.
constexpr int lowestRank = 9999;
constexpr double left = -255;
constexpr double right = -30;
/// The player's name stands after the level, within the column.
constexpr double nameLeft = left + 36;

class ProfileWindow {
public:
    // `user_` is read from the member `profile_`, which is declared first and so is already filled
    // when the parameter has been moved from.
    ProfileWindow(FullScreenWindow window, Record profile)
        : window_(window), profile_(std::move(profile)), user_(profile_["user_data"]) {}

    void open(bool own, Action hameCharaFunc) {
        setImage(window_, "image/ui/bg/menu_bg.png");
        // Must follow the background, which would otherwise cover it, and come before `addPower`
        // and the buttons, which look up objects in it.
        layout_ = loadPrefabData(window_, "userProfile");
        addIdentity();
        addPower("総戦闘力", user_["total_fp"], "totalFpBase");
        addPower("PT戦闘力", profile_["total_fp"], "teamFpBase");
        addRatings();
        for (int slot = 1; slot <= 4; ++slot)
            addTeamPanel(slot);
        layout_["write"].setVisible(own);
        layout_["copy"].setVisible(own);
        if (own) addOwnControls(std::move(hameCharaFunc));
        // Everything above was drawn after the window's back button, so it is raised again at the
        // end.
        window_.backButton().toFront();
    }

private:
    void addIdentity() {
        newLabel(window_, "Lv." + user_["lv"].text(), 12, {left, -128}, lightBlue).fitWidth(30);
        // Created empty and filled through `showName`, so the first name is squeezed by the same
        // rule as a later one.
        name_ = newLabel(window_, "", 18, {nameLeft, -130});
        showName(user_["name"].text());
        newLabel(window_, "ユニオン名", 10, {left, -79}, lightBlue);
        const Record guild = profile_["guild_data"];
        newFigure(window_, guild.empty() ? "所属していません" : guild["name"].text(), 12, {right, -79}).fitWidth(140);
    }

    void addPower(std::string_view label, const Record& power, std::string_view base) const {
        newLabel(window_, label, 10, {left, layout_[base].y()}, lightBlue);
        newFigure(window_, power.text(), 14, {right, layout_[base].y()});
    }

    void addRatings() const {
        const Record rank = profile_["world_ranking"];
        addRating("模擬戦", profile_["arena_user"]["rate"].text("--") + "pt", 0);
        addRating("上級模擬戦", profile_["advanced_arena_user"]["rate"].text("--") + "pt", 20);
        // A missing rank counts as 10000, one past the limit, and shows as "--位", as does a real
        // rank of 10000. Rank 9999 still shows as "9999位".
        addRating("大型撃退戦", (rank.number(lowestRank + 1) <= lowestRank ? rank.text() : "--") + "位", 40);
    }

    void addRating(std::string_view caption, std::string_view value, double y) const {
        newLabel(window_, caption, 10, {left, y});
        // The bar stands behind its value, on the caption's line.
        newRoundedRect(window_, 113, 16, 3).anchored(anchor::right).at(right + 4, y).filled(grey(0.3, 0.8));
        newOutlined(window_, value, 12).anchored(anchor::right).at(right, y);
    }

    void addTeamPanel(int slot) const {
        const bool outer = slot == 1 || slot == 4;
        // Slots run from 1 to 4, which puts the panels at y -108, -36, 36 and 108. At 70 high they
        // stand 2 apart.
        const Group panel = newGroup(window_).at(outer ? 118 : 139, -108 + 72 * (slot - 1));
        // Two mask pictures serve four panels: the outer slots share the first and the inner slots
        // the second, and the lower half is mirrored by a negative y scale. Slot 4 is thus slot 1
        // upside down.
        panel.setMask({.path = fmt::format("image/ui/player_profile_mask{}.png", outer ? 1 : 2),
                       .xScale = artScale,
                       .yScale = slot <= 2 ? artScale : -artScale});
        newRect(panel, 400, 70).filled(grey(0.2, 0.5));

        const Record member = profile_["team"][slot];
        // Left only after the panel is drawn, so an empty slot still shows its tinted shape.
        if (member.empty()) return;
        // Entries 1 and 2 shift the portrait within the panel and entry 3 scales it, with 0.5 when
        // it is absent.
        const Record place = portraitMaster(member)["mask_pos"];
        setImage(panel, portraitPath(member)).at(place[1].number(), place[2].number()).withScale(place[3].number(0.5));
    }

    void addOwnControls(Action hameCharaFunc) {
        newLabel(window_, "UID:" + user_["uid"].text(), 10, {left, -105});
        Push(layout_["write"], [this] {
            textField(window_, {.text = name_.text(), .cap = longestName},
                      [this](const std::string& name) { rename(name); });
        });
        Push(layout_["copy"], [this] {
            clipboard::setText(user_["uid"].text());
            makeNotice("UIDをコピーしました");
        });
        newPictureTile(window_, PictureUse::HomeCharacter, std::move(hameCharaFunc)).at(-192, 88);
        // This picture also appears in the global player display, which has to be told to redraw.
        // The home character's tile leaves that to the caller's callback.
        newPictureTile(window_, PictureUse::PlayerIcon, [] { playerData().showIcon(); }).at(-92, 88);
    }

    void rename(const std::string& name) {
        if (!checkTypedText(name)) return;
        // The handler takes refusals too, to show the server's text at its own height. The name on
        // screen changes only after that test, so a refused one leaves the old name standing.
        requestRename(window_, name, [this, name](const Reply& reply) {
            if (reply.refused()) return void(makeNotice(reply.errorText(), {.y = screen::centerY - 50}));
            showName(name);
            playerData().showName();
        });
    }

    /// A name of wide characters, such as a row of flags, is squeezed into the column.
    void showName(const std::string& name) const {
        name_.setText(name);
        // Only the x scale is reset, so the height is kept and a short name after a long one
        // regains its full width. The room is 189 units, from -219 to -30.
        name_.withScale(1, name_.yScale()).fitWidth(right - nameLeft);
    }

    FullScreenWindow window_;
    Record profile_;
    Record user_;
    Layout layout_;
    Text name_;
};

} // namespace

void showUserInfo(const Record& uid, int teamType, Action hameCharaFunc) {
    // The window does not exist until the reply is in, so the request is tied to the current visit
    // instead. A failed request opens nothing.
    requestProfile(gm().visit(), uid, teamType, ifOk([uid, hameCharaFunc](const Reply& reply) {
                       const auto window = openFullScreenWindow({.blurTint = std::nullopt, .fadeOut = 200});
                       // Decided by the number asked for, and it alone controls whether the
                       // editing controls appear.
                       const bool own = sameNumber(uid, USER_DATA()["uid"]);
                       window.attach<ProfileWindow>(window, reply.data()).open(own, hameCharaFunc);
                   }));
}

} // namespace torva::guild
