/*
 * Shows the daily missions in a window over the hub: a gauge with chests for the bonuses, and a
 * scrolling list whose rows open a popup with the reward. Opening asks for the player's progress,
 * then loads the mission table, and builds the window in the second callback. The window draws one
 * reply and does not update it in place: after a successful claim it is opened anew and the old
 * one removed. Reward popups stand beside the list in the scene but are removed along with it, as
 * their buttons call back into the window object.
 */
#include "old/home/windows/daily_missions.hpp"

#include "core/game_state.hpp"
#include "core/loaders.hpp"
#include "core/scene_manager.hpp"
#include "core/sound_player.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/icon.hpp"
#include "old/home/hub/home_requests.hpp"
#include "old/home/hub/home_scene.hpp"
#include "old/home/rules/home_rules.hpp"
#include "platform/effect.hpp"
#include "scenes/menu/rules/mission_targets.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::home {
namespace {

constexpr Color titleInk = rgb(228, 151, 88);
/// Between the head bar and the bottom menu, which stand above the hub's windows.
constexpr double windowHeight = 340;
constexpr Point windowPlace{160, 224};
constexpr double rowStep = 40;
constexpr double listHeight = 210;
constexpr double gaugeWidth = 240;
constexpr double rowIconScale = 0.75;
constexpr double rowTextLeft = -82;
constexpr double rowStateX = 98;

/// An endless exposure pulse, which marks what can be taken now.
void pulse(Node target, double time, double peak) {
    // The exposure effect has to be on the node before its value can be pulsed.
    target.setEffect(effect::exposure());
    pulseExposure(target, time, peak, forever);
}

/// The button of a reward popup: a mission's, or the larger one of a bonus at half its size.
struct RewardButton {
    std::string caption = "受け取り";
    std::string image = "image/ui/button/generic_m1.png";
    double scale = 1;
};

// Attached to the popup that it fills. Its press handlers capture this, so they must not outlive
// that popup.
class MissionWindow {
public:
    MissionWindow(HomeScene& scene, Popup popup, Record reply)
        : scene_(scene), popup_(popup), reply_(std::move(reply)), masters_(_getMaster("daily_missions")) {}

    void build() {
        // Places count from the popup's centre, so the upper edge is at -170.
        const double top = -windowHeight / 2;
        setImage(popup_, "image/ui/window/window_title.png").at(0, top);
        newText(popup_, "デイリーミッション", {.size = 14, .color = titleInk}).at(0, top);
        // Must come before the gauge and its markers, which read the count.
        claimed_ = claimedMissions(reply_["daily_mission_info"], reply_["daily_reward"], masters_);
        addGauge(top + 40);
        addRows(top + 120);
    }

private:
    void addGauge(double y) {
        // At least 1, so that an empty reward list does not divide by zero. Being a double, it
        // also keeps the shares below from being cut to whole numbers.
        const double total = std::max(reply_["daily_reward"].size(), 1);
        const Image frame = setImage(popup_, "image/ui/common/gauge_bg.png").at(0, y);
        frame.setScale(gaugeWidth / std::max(frame.width(), 1.0), frame.yScale());
        const Image fill =
            setImage(popup_, "image/ui/common/gauge_main.png").anchored(anchor::left).at(-gaugeWidth / 2, y);
        // With 3 of 8 claimed the share is 0.375 and the fill 90 of 240 wide. The floor keeps the
        // scale above zero when nothing is claimed.
        const double share = std::max(claimed_ / total, 0.001);
        fill.setScale(gaugeWidth * share / std::max(fill.width(), 1.0), fill.yScale());
        // A bonus due at 4 of 8 stands at -120 + 240 * 4 / 8 = 0, the middle of the gauge.
        for (const Record& bonus : reply_["daily_reward_bonus"].valuesByKey())
            addBonusMarker(bonus, -gaugeWidth / 2 + gaugeWidth * bonus["progress"].number() / total, y + 18);
    }

    // An entry holds the bonus number in field 1, and 1 in field 2 once it is taken. A bonus
    // without an entry counts as not taken.
    [[nodiscard]] bool bonusTaken(int no) const {
        for (const Record& entry : reply_["bonus_reward"].valuesByKey())
            if (entry[1].integer() == no) return entry[2].is(1);
        return false;
    }

    void addBonusMarker(const Record& bonus, double x, double y) {
        const Group marker = newGroup(popup_).at(x, y);
        marker.setName("bonus." + bonus["no"].text());
        const Image chest = setImage(marker, "image/ui/union/reward4.png").scaledBy(0.5);
        setImage(marker, "image/ui/union/18.png").scaledBy(0.4).at(0, -10);
        newText(marker, "獲得まで", {.size = 8, .color = titleInk}).at(0, 12);
        newText(marker, std::to_string(claimed_) + "/" + bonus["progress"].text(), {.size = 11, .color = titleInk})
            .at(0, 22);
        // Worked out once for the handler as well; that suffices because a successful claim builds
        // a new window.
        const bool taken = bonusTaken(bonus["no"].integer());
        if (bonus["progress"].integer() <= claimed_ && !taken) pulse(chest, 1000, 0.7);
        Push(marker, [this, bonus, taken] {
            if (taken) return void(makeNotice("報酬を受取済みです"));
            // A bonus not yet reached still opens, so the player can see what it holds, but its
            // button is disabled.
            openReward(bonus["reward"], claimed_ >= bonus["progress"].integer(),
                       [this, no = bonus["no"].integer()] {
                           claimMissionBonus(scene_, no, [this](const Reply& reply) { afterClaim(reply, false); });
                       },
                       {.image = "image/ui/button/generic_l1.png", .scale = 0.5});
        });
    }

    void addRows(double top) {
        const Group host = newGroup(popup_);
        const Group rows = newGroup(host).at(0, top);
        double y = 0;
        const std::vector<Record> missions = reply_["daily_mission_info"].values();
        const std::vector<Record> rewards = reply_["daily_reward"].values();
        // Missions and rewards are matched by their position in the two lists, not by number. A
        // mission beyond the end of the rewards counts as not taken, and the bounds test must stay
        // in front of the lookup.
        for (std::size_t i = 0; i < missions.size(); ++i) {
            addRow(rows, missions[i], i < rewards.size() && rewards[i][2].is(1), y);
            y += rowStep;
        }
        // The rows scroll within the host, which stays put as the mask. The area begins 20 above
        // the first row's centre because a plate reaches 18 above its own.
        sc::set({.group = rows, .maskGroup = host, .controlRect = {0, top - 20, 270, listHeight}});
    }

    void addRow(Group rows, const Record& entry, bool taken, double y) {
        const Group row = newGroup(rows).at(0, y);
        const Image plate = setImage(row, "image/ui/common/option_btn.png");
        // Stretches the picture to 260 by 36 whatever its own size; the floor of 1 guards against
        // a picture without any.
        plate.setScale(260 / std::max(plate.width(), 1.0), 36 / std::max(plate.height(), 1.0));
        const Record mission = masters_[entry[1].integer64()];
        // An entry whose number the table lacks keeps its bare plate and its place in the list,
        // without texts or a press.
        if (!mission.isMap()) return;
        row.setName("mission." + mission["no"].text());
        const double progress = entry[2].number();
        // Field 2 is the progress: 5 of 5 counts as finished, and so does anything above.
        const bool finished = progress >= mission["count"].number();
        newText(row, mission["info"].text(), {.size = 10, .color = white})
            .anchored(anchor::left)
            .at(rowTextLeft, -6)
            .fitWidth(150);
        newText(row, Record(progress).text() + "/" + mission["count"].text(), {.size = 11, .color = white})
            .anchored(anchor::left)
            .at(rowTextLeft, 9);
        // The first reward, large enough that its picture and count read at a glance.
        if (const Record first = mission["reward"][1]; first.isList())
            newIcon(row, first[1], {-108, 0}, first[2].number()).setScale(rowIconScale);
        // The row says what its popup's button will do: claim, go where the mission is played, or nothing more.
        const Text state =
            newText(row, rowState(mission, finished, taken), {.size = 10, .color = taken ? white : titleInk})
                .at(rowStateX, 0)
                .fitWidth(54);
        state.setName("missionState." + mission["no"].text());
        // Returns before the press is set, so a claimed row opens nothing.
        if (taken) {
            plate.setFill(grey(0.5));
            return;
        }
        if (finished) pulse(plate, 2000, 1.5);
        Push(row, [this, mission, finished] { openMissionReward(mission, finished); });
    }

    [[nodiscard]] static std::string rowState(const Record& mission, bool finished, bool taken) {
        // Tested first, because a claimed mission is still a finished one.
        if (taken) return "受取済";
        if (finished) return "受け取り";
        const MissionGoTo target = missionGoTo(mission["type"].integer());
        // Without a target the caption is that of a claim, which would promise a reward not yet
        // earned, so the row stays blank.
        return target.scene.empty() ? std::string() : target.caption;
    }

    void openMissionReward(const Record& mission, bool finished) {
        // A finished mission offers the claim. An unfinished one offers the way to its scene, or a
        // disabled button if it has none.
        if (finished) {
            return openReward(mission["reward"], true, [this, no = mission["no"].integer()] {
                claimMission(scene_, no, [this](const Reply& reply) { afterClaim(reply, true); });
            });
        }
        const MissionGoTo target = missionGoTo(mission["type"].integer());
        openReward(
            mission["reward"], !target.scene.empty(), // The names lead to the earlier scenes of their aliases.
            [target] { gm().setView(target.scene, target.post); }, RewardButton{.caption = target.caption});
    }

    void openReward(const Record& reward, bool enabled, std::function<void()> press, RewardButton look = {}) {
        // Its close button stands inside its top right corner, as the list's own does, not below the window.
        const Popup inner =
            makePopupWindow({.position = windowPlace, .height = 200, .closeMode = CloseMode::CornerButton});
        insertPopup(scene_.mainGroup(), inner);
        inner.setName("rewardPopup");
        // It stands beside the list, not inside it, and its button claims through the list: it goes with the list.
        popup_.onRemove([inner] { inner.remove(); });
        setImage(inner, "image/ui/common/titlematerial.png").at(0, -100);
        newText(inner, "報酬", {.size = 13, .color = white}).at(0, -100);
        const std::vector<Record> items = reward.values();
        // Centres the icons, which stand 60 apart: three start at -60, a single one at 0. The size
        // is made a double before 1 is taken off, as an unsigned 0 would wrap round.
        double x = -(static_cast<double>(items.size()) - 1) * 30;
        for (const Record& item : items) {
            const Icon icon = newIcon(inner, item[1], {x, -35}, item[2].number());
            Push(icon, [item] { itemInfo({}, item[1]); });
            x += 60;
        }
        newText(inner, "※報酬は直接付与されます。", {.size = 10, .color = white}).at(0, 15);
        // The caption reads at one size, whatever the button's art is scaled by.
        const Button button = makeGeneralButton(inner, look.image, look.caption, {.size = 12 / look.scale}).at(0, 60);
        // Multiplies the scale that the button already has. For a bonus, a caption made at 12 /
        // 0.5 = 24 comes back to 12.
        button.setScale(button.xScale() * look.scale, button.yScale() * look.scale);
        button.setName("rewardButton");
        // Left without a press handler, so the disabled look and the behaviour agree.
        if (!enabled) return button.changeEffect();
        // The action may itself take down the list, and this popup with it, so the popup is tested
        // before it is removed.
        button.onPress([inner, press = std::move(press)] {
            press();
            if (inner.alive()) inner.remove();
        });
    }

    /// A success rebuilds the window from fresh replies (the claim has filed what it granted); anything else changes
    /// nothing.
    void afterClaim(const Reply& reply, bool withBadges) {
        // A failed claim leaves the window as it is, so the player can try again.
        if (!reply.ok()) return;
        sound().play("sound/card/break3.wav");
        // Copied to locals because removing the popup may end this object too; from there on no
        // member is touched.
        HomeScene& scene = scene_;
        const Popup old = popup_;
        openDailyMissions(scene);
        old.remove();
        // Asked for after a mission's claim, not after a bonus.
        if (withBadges) scene.checkNotice();
    }

    HomeScene& scene_;
    Popup popup_;
    Record reply_;
    Record masters_;
    int claimed_ = 0;
};

} // namespace

MissionGoTo missionGoTo(int type) {
    const menu::GoToTarget target = menu::getMissionType(type);
    // An empty scene is the sign for "nowhere to go" that rowState and openMissionReward test; the
    // caption then fits the claim button.
    if (target.scene.empty()) return {.caption = "受け取り"};
    return {.caption = target.caption, .scene = target.scene, .post = target.post};
}

void openDailyMissions(HomeScene& scene) {
    requestMissions(scene, [&scene](const Reply& reply) {
        // A refused request shows its error and opens no window.
        if (!reply.ok()) return void(makeNotice(reply.errorText()));
        // The list is captured as a value of its own, since the reply is just a reference handed
        // to this callback and the table arrives later.
        loadMasterTables(scene, {"daily_missions"}, [&scene, list = reply.data()](const Reply&) {
            const Popup popup = makePopupWindow(
                {.position = windowPlace, .height = windowHeight, .closeMode = CloseMode::CornerButton});
            insertPopup(scene.mainGroup(), popup);
            popup.setName("dailyMissions");
            // Built after the popup has joined the scene and been named, so the parts go into a
            // popup that is already in place.
            popup.attach<MissionWindow>(scene, popup, list).build();
        });
    });
}

} // namespace torva::old::home
