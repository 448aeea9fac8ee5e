/*
 * Shows the union's three missions with their rewards, and the damage rankings of the present and
 * past challenges. missionInfo and damageRanking each make a layer in the scene's window group and
 * attach to it the object that fills it, so the handlers can hold `this` while the layer stands.
 * Both read the scene's unionInfo afresh when they draw. On the mission screen the tabs stay and
 * one panel is refilled for the mission pressed; on the ranking screen two groups take turns, and
 * the current one also serves for a past entry. Leaving the missions redraws the hub, while
 * leaving the ranking only removes its own layer.
 */
#include "core/game_state.hpp"
#include "old/common/icon.hpp"
#include "old/common/image_gauge.hpp"
#include "old/union/missions/missions.hpp"
#include "old/union/rankings.hpp"
#include "old/union/rules/mission_rules.hpp"
#include "platform/clock.hpp"
#include "platform/scroll_widget.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/countdown.hpp"
#include "toolkit/image.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::unions {
namespace {

// Where a mission stands against the one in play. It decides the tab's picture, the HP shown and
// whether the rewards are covered as received.
enum class StageState { Cleared, Current, Later };

/// The rewards' strip on its receipt plate, and the distance between its icons.
constexpr Size rewardStrip{290, 68};
constexpr double rewardGap = 48;

// The mission screen. build runs once per object; after that only showStage changes what is seen,
// apart from the countdown.
class MissionInformation {
public:
    explicit MissionInformation(UnionScene& scene) : scene_(scene) {}

    void build(Group layer) {
        layer_ = layer;
        setImage(layer_, "image/ui/union/union_missiontitle.png").sized(200, 36).at(10, -212);
        setBackButton(layer_, [this] {
            // Clearing the window group can destroy this object and the handler with it, so the
            // scene is held in a local for the call that follows. The countdown's handle is
            // dropped first, as its label goes with the layer.
            UnionScene& scene = scene_;
            scene.missionLimitTime = {};
            scene.windowGroup.removeChildren();
            mainView(scene);
        }).at(-135, -212);
        addMissionLine(layer_, "制限時間", {-140, -182}, 11);
        scene_.missionLimitTime =
            newText(layer_, makeCountDownC(secondsLeft(scene_.chapterData, scene_.unionInfo, wallClock())),
                    {.size = 14, .color = rgb(250, 220, 120), .outline = outlineFull})
                .anchored(anchor::left)
                .at(-70, -182);
        // The count rewrites the label every second and ends by itself once the label is gone, so
        // nothing has to stop it on leaving.
        keepCounting(scene_, scene_.missionLimitTime);
        // Without a stage number the first mission counts as the one in play. Both the tabs and
        // showStage depend on this, so it is set before them.
        current_ = scene_.unionInfo["stage_no"].integer(1);
        for (int n = 1; n <= 3; ++n)
            addTab(n);
        // Has to exist before showStage, which begins by emptying it.
        panel_ = newGroup(layer_);
        showStage(current_);
        // Starts from unionInfo alone, so the tab being viewed has no influence on the mission
        // that is started.
        makeGeneralButton(layer_, "image/ui/button/generic_m4.png", "ミッション開始", {.size = 13})
            .at(0, 200)
            .onPress([this] { scene_.leaveTo("mode_team", sortiePost(scene_.unionInfo)); });
    }

private:
    // With mission 2 in play, 1 is Cleared, 2 is Current and 3 is Later.
    [[nodiscard]] StageState stateOf(int n) const {
        return n < current_ ? StageState::Cleared : n == current_ ? StageState::Current : StageState::Later;
    }

    // Draws the tab of mission n at x -100, 0 or 100. The selection frame of the current mission
    // is made before the tab's picture so that it lies behind it.
    void addTab(int n) {
        const Record stage = stageOf(scene_.chapterData, Record(n));
        const Group tab = newGroup(layer_).at(-100 + 100 * (n - 1), -105);
        const StageState state = stateOf(n);
        if (state == StageState::Current) setImage(tab, "image/ui/union/union_missionselect.png").sized(100, 130);
        Image back;
        switch (state) {
        case StageState::Cleared:
            back = setImage(tab, "image/ui/union/union_missioncomplete1.png").sized(92, 120);
            break;
        case StageState::Current:
            back = setImage(tab, "image/ui/union/union_missionproject1.png").sized(92, 120);
            flashing(back, 3000, 0.7);
            break;
        case StageState::Later:
            back = setImage(tab, "image/ui/union/union_stagetab1.png").sized(92, 120);
            back.changeEffect();
            break;
        }
        addMissionLine(tab, std::to_string(n), {-40, -48}, 16);
        addMissionLine(tab, "MISSION", {-24, -46}, 9);
        missionFigure(tab, _getMaster("monsters", stage["boss"][1]), true).at(0, 30);
        const Group gauge = newGroup(tab).at(6, 48);
        addMissionLine(tab, "HP", {-42, 48}, 8);
        const ImgGauge bar = makeImgGauge(gauge, 66, 8);
        const double full = stage["boss_hpmax"].number();
        // Only the mission in play has HP of its own in unionInfo; a later one is full and a
        // cleared one empty. With 1200 left of 5000 the current bar is 24 percent full, and the
        // other two show 5000 and 0.
        const double left = state == StageState::Later     ? full
                            : state == StageState::Current ? scene_.unionInfo["boss_hp"].number()
                                                           : 0;
        // Placed once, so that the fill runs along the middle of its trough rather than its bottom edge.
        updateImgGauge(left, full > 0 ? full : 1, bar, Point{0, 0});
        // Tabs of every state can be pressed, the greyed later ones too, so showStage has to cope
        // with all three.
        Push(back, [this, n] { showStage(n); });
    }

    // Refills the panel for mission n. The HP follows the same rule as the tab's bar but is taken
    // as text, with "0" for a missing value: in chapter 4 with mission 2 in play this gives
    // "Mission 4-2" and "1200/5000", and for the cleared first mission "0/5000".
    void showStage(int n) {
        panel_.removeChildren();
        const Record stage = stageOf(scene_.chapterData, Record(n));
        const StageState state = stateOf(n);
        const std::string full = stage["boss_hpmax"].text("0");
        const std::string left = state == StageState::Current ? scene_.unionInfo["boss_hp"].text("0")
                                 : state == StageState::Later ? full
                                                              : "0";
        addMissionLine(panel_, fmt::format("Mission {}-{}", scene_.unionInfo["chapter_no"].text(), n), {-140, -25}, 14,
                       rgb(250, 220, 120));
        addMissionLine(panel_, "残りHP", {-140, 0}, 10);
        addMissionLine(panel_, left + "/" + full, {-60, 0}, 10);
        addMissionLine(panel_, "報酬", {-140, 22}, 10);
        newText(panel_, scene_.unionInfo["reward_text"].text("※クリア後にプレゼントへ送られます"),
                {.size = 8, .color = white, .outline = outlineFull})
            .anchored(anchor::left)
            .at(-100, 22)
            .fitWidth(230);
        setImage(panel_, "image/ui/union/union_missionreceipt.png").sized(300, 80).at(0, 80);
        addRewards(stage);
        // Drawn after the rewards, with the size and place of their plate, so that the shade and
        // the stamp lie over the icons.
        if (state == StageState::Cleared) {
            newRect(panel_, 300, 80).filled(black).withAlpha(0.55).at(0, 80);
            setImage(panel_, "image/ui/union/union_missioncomplete.png").sized(160, 60).at(0, 80);
        }
        const Image ranking = setImage(panel_, "image/ui/union/union_missionranking.png").sized(60, 60).at(120, -10);
        Push(ranking, [this] { damageRanking(scene_); });
    }

    /// The strip of the stage's rewards, the first-clear ones marked, then the union experience.
    void addRewards(const Record& stage) {
        const Group strip =
            newScrollWidget(panel_, {.size = rewardStrip, .axis = ScrollAxis::Horizontal}).at(0, 80).content();
        // Each item is paired with whether it is a first-clear reward, and the ordinary ones come
        // first.
        std::vector<std::pair<Record, bool>> items;
        for (const Record& item : stage["stage_rewards"].values())
            items.emplace_back(item, false);
        // Only a stage that has a collection here adds first-clear rewards.
        if (stage["first_rewards"].isCollection())
            for (const Record& item : stage["first_rewards"].values())
                items.emplace_back(item, true);
        const double exp = stage["exp_union"].number();
        // The union experience takes a place in the strip when there is some, so it counts towards
        // the centring.
        const int count = static_cast<int>(items.size()) + (exp > 0 ? 1 : 0);
        // What fits the plate stands in its middle; a longer strip starts at its left end and scrolls.
        double x = std::max((rewardStrip.width - rewardGap * (count - 1)) / 2, rewardGap / 2);
        // Six below the middle, which leaves room for the first-clear mark 28 above each icon's
        // centre.
        const double y = rewardStrip.height / 2 + 6;
        for (const auto& [item, first] : items) {
            const old::Icon icon = old::newIcon(strip, item[1], {x, y}, item[2].number());
            // The item's number is copied into the handler because `items` is gone once this
            // method returns.
            Push(icon, [this, no = item[1]] { (void)itemInfo(scene_.windowGroup, no); });
            if (first) {
                const Text mark =
                    newText(strip, "初回報酬", {.size = 8, .color = rgb(255, 220, 90), .outline = outlineFull})
                        .at(x, y - 28);
                repeatMotionB(mark, 1000, {.xScale = 1.05, .yScale = 1.05});
            }
            x += rewardGap;
        }
        // x already stands one gap past the last item. The experience is no item with details to
        // open, so a press shows its amount in a short notice instead.
        if (exp > 0) {
            const old::Icon icon = old::newIcon(strip, Record("unionExp"), {x, y}, exp,
                                                {.imgPath = unionExpArt().path, .imgBgPath = unionExpArt().background});
            Push(icon, [exp] { makeNotice(fmt::format("貢献 x{}", exp)); });
        }
    }

    UnionScene& scene_;
    Group layer_;
    Group panel_;
    int current_ = 1;
};

// The ranking screen has three views: the present challenge, the list of past ones, and one entry
// of that list. The first and the last share current_, so it is emptied whenever the view changes
// to one of them.
class DamageRanking {
public:
    explicit DamageRanking(UnionScene& scene) : scene_(scene) {}

    void build(Group layer) {
        layer_ = layer;
        // Captures the layer's handle rather than `this`, because removing the layer can destroy
        // this object.
        setBackButton(layer_, [layer] { layer.remove(); }).at(-135, -212);
        setImage(layer_, "image/ui/union/damageranking_title.png").sized(200, 36).at(10, -212);
        nowTab_ = makeGeneralButton(layer_, "image/ui/button/generic_s2.png", "現在のランキング", {.size = 10});
        nowTab_.at(-70, -178).onPress([this] { showCurrent(); });
        pastTab_ = makeGeneralButton(layer_, "image/ui/button/generic_s2.png", "過去のランキング", {.size = 10});
        pastTab_.at(70, -178).onPress([this] { showPast(); });
        pastTab_.changeEffect();
        header_ = newText(layer_, "", {.size = 11, .color = white, .outline = outlineFull}).at(0, -150);
        noData_ = setImage(layer_, "image/ui/base/no_data.png").sized(200, 60).at(0, 0).hidden();
        backToList_ = makeGeneralButton(layer_, "image/ui/button/generic_s4.png", "一覧に戻る", {.size = 10});
        backToList_.at(110, -150).onPress([this] { backToList(); });
        backToList_.setVisible(false);
        current_ = newGroup(layer_);
        past_ = newGroup(layer_);
        // The screen opens on the present challenge, so the past group is hidden and its tab
        // dimmed.
        past_.setVisible(false);
        fillCurrent("Mission");
    }

private:
    // Without a challenge under way no ranking is asked for, and the no-data picture takes the
    // header's place. Otherwise the chapter, the stage and the start time together tell which
    // challenge is meant.
    void fillCurrent(std::string_view word) {
        const Record info = scene_.unionInfo;
        if (!isExactlyTrue(info["now_challenge"])) {
            header_.setVisible(false);
            noData_.setVisible(true);
            return;
        }
        header_.setVisible(true);
        header_.setText(fmt::format("{} {}-{}  {}", word, info["chapter_no"].text(), info["stage_no"].text(),
                                    challengeDate(info["stage_start_time"].integer64())));
        showRanking(scene_, current_, RankingType::Damage, 20,
                    MissionStage{info["chapter_no"], info["stage_no"], info["stage_start_time"]});
    }

    void showCurrent() {
        current_.setVisible(true);
        past_.setVisible(false);
        backToList_.setVisible(false);
        // Hidden before fillCurrent runs, since that may bring it back.
        noData_.setVisible(false);
        pastTab_.changeEffect();
        nowTab_.resetEffect();
        current_.removeChildren();
        fillCurrent("MISSION");
    }

    // Each press on the tab empties the list and asks for it again. If the request fails, the
    // error is shown and the list stays empty.
    void showPast() {
        past_.setVisible(true);
        current_.setVisible(false);
        backToList_.setVisible(false);
        header_.setVisible(false);
        noData_.setVisible(false);
        nowTab_.changeEffect();
        pastTab_.resetEffect();
        past_.removeChildren();
        send(layer_, pastRankingsRequest(scene_.unionInfo["gid"]), [this](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            buildPast(reply["ranking_list"]);
        });
    }

    // Turns the reply into date headings and a button for each mission, from the top down. A
    // heading takes 30 and a button 40, so a date with two missions stands at 10, 40 and 80, and
    // the next date at 120.
    void buildPast(const Record& rankingList) {
        const Group mask = newGroup(past_);
        const Group list = newGroup(mask).at(0, -135);
        double y = 10;
        // Headings don't count, so a reply with dates alone is treated as empty.
        bool entries = false;
        for (const PastLine& line : pastLines(rankingList, scene_.unionInfo)) {
            if (line.heading) {
                addMissionLine(list, challengeDate(line.time), {-140, y}, 11, rgb(250, 220, 120));
                newRect(list, 290, 2).filled(rgb(200, 170, 90)).at(0, y + 12);
                y += 30;
                continue;
            }
            entries = true;
            makeGeneralButton(list, "image/ui/button/generic_s4.png",
                              fmt::format("Mission {}-{}", line.mission, line.stage), {.size = 11})
                .at(0, y)
                .onPress([this, line] { openEntry(line); });
            y += 40;
        }
        if (!entries) {
            // Dates without a mission under them only stand in the way of the no-data picture.
            list.removeChildren();
            noData_.setVisible(true);
        }
        sc::set({.group = list, .maskGroup = mask, .controlRect = {0, -135, 310, 370}, .scroll = scrollbar::normal});
    }

    // Shows a past mission's ranking in current_. The past list is only hidden, not emptied, so
    // backToList can bring it back without a new request, and the tabs stay as they are because
    // the user is still among past rankings.
    void openEntry(const PastLine& line) {
        header_.setVisible(true);
        header_.setText(fmt::format("Mission {}-{}  {}", line.mission, line.stage, challengeDate(line.time)));
        current_.setVisible(true);
        current_.removeChildren();
        past_.setVisible(false);
        backToList_.setVisible(true);
        // A past line holds plain values, so they are wrapped in records to fit the same
        // MissionStage that the present challenge uses.
        showRanking(scene_, current_, RankingType::Damage, 20,
                    MissionStage{Record(line.mission), Record(line.stage), Record(line.time)});
    }

    // The no-data picture needs no care here: an entry can only have been opened from a list that
    // had one.
    void backToList() {
        current_.setVisible(false);
        current_.removeChildren();
        past_.setVisible(true);
        backToList_.setVisible(false);
        header_.setVisible(false);
    }

    UnionScene& scene_;
    Group layer_;
    Button nowTab_;
    Button pastTab_;
    Text header_;
    Image noData_;
    Button backToList_;
    Group current_;
    Group past_;
};

} // namespace

void missionInfo(UnionScene& scene) {
    const Group layer = missionLayer(scene.windowGroup);
    layer.attach<MissionInformation>(scene).build(layer);
}

// Also opened from the mission panel, in which case the ranking gets a layer of its own and
// closing it leaves the mission screen's layer alone.
void damageRanking(UnionScene& scene) {
    const Group layer = missionLayer(scene.windowGroup);
    layer.attach<DamageRanking>(scene).build(layer);
}

} // namespace torva::old::unions
