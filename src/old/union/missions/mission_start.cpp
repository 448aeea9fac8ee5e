/*
 * Loads the union afresh, works out which mission screen is due and puts it up: a closed notice, a
 * short message, the running mission or the start screen. missionStartWindow writes the reply into
 * the scene and showScreen decides from that shared state, so the load has to come first. On the
 * start screen an officer starts the mission and another member wishes for it; a successful start
 * goes back through missionStartWindow for a new load. Choosing a stage leaves for the union mode
 * instead.
 */
#include "core/game_state.hpp"
#include "old/common/figures/skeleton.hpp"
#include "old/common/figures/unit_figure.hpp"
#include "old/union/missions/missions.hpp"
#include "old/union/requests.hpp"
#include "old/union/rules/mission_rules.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/countdown.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::unions {
namespace {

const Color red = rgb(240, 80, 70);
const Color green = rgb(90, 210, 110);

/// A mark beside a count: green when it suffices, red when it falls short.
void addMark(Group parent, bool enough, Point at) {
    newCircle(parent, 5).filled(enough ? green : red).at(at);
}

/// Shows the notice image of closed missions; closing it removes it alone.
void missionsClosed(UnionScene& scene) {
    const Popup popup = makePopupWindow({.height = 260, .closeMode = CloseMode::ByCaller});
    scene.windowGroup.insert(popup);
    setImage(popup, "image/ui/union/union_kokuchi.png").sized(260, 200).at(0, 0);
    const Image close = setImage(popup, "image/ui/button/generic_closeup.png").sized(36, 36).at(125, -115);
    Push(close, [popup] { popup.remove(); });
    markBackWay(close);
    onTapped(popup, [popup] { popup.remove(); });
}

// The start screen, attached to the layer it draws on. Its handlers hold a pointer to it, so code
// that removes the layer must not read a member afterwards.
class StartScreen {
public:
    StartScreen(UnionScene& scene, Record reply, Group layer)
        : scene_(scene), reply_(std::move(reply)), layer_(layer) {}

    void build() {
        setBackButton(layer_, [this] {
            // Taken out of the member first, because this object goes with the layer and the hub
            // is built after the removal.
            UnionScene& scene = scene_;
            layer_.remove();
            mainView(scene);
        }).at(-135, -212);
        const Record info = scene_.unionInfo;
        setImage(layer_, "image/ui/union/union_missiontitle.png").sized(200, 36).at(10, -212);
        addMissionLine(layer_, "Mission", {-60, -180}, 14, rgb(250, 220, 120));
        addMissionLine(layer_, info["chapter_no"].text(), {10, -180}, 18, rgb(250, 220, 120));
        const Record first = stageOf(scene_.chapterData, Record(1));
        setImage(layer_, fmt::format("image/ui/card/type{}_icon.png", first["weak"].integer()))
            .sized(22, 22)
            .at(-135, -150);
        addMissionLine(layer_, reply_["weak_text"].text(), {-120, -150}, 9);
        addStageTabs();
        addCounts(info, first);
        addControls(info);
    }

private:
    // Lays the chapter's stages 100 apart: n of 1, 2 and 3 gives x of -100, 0 and 100. The same n
    // picks the tab image and the number shown, so the order of chapterData decides which boss
    // gets which number.
    void addStageTabs() {
        int n = 0;
        for (const Record& stage : scene_.chapterData.values()) {
            ++n;
            const Group tab = newGroup(layer_).at(-100 + 100 * (n - 1), -80);
            setImage(tab, fmt::format("image/ui/union/union_stagetab{}.png", n)).sized(92, 100);
            missionFigure(tab, _getMaster("monsters", stage["boss"][1]), true).at(0, 35);
            newText(tab, std::to_string(n), {.size = 16, .color = white, .outline = outlineFull}).at(-32, -36);
        }
    }

    // Writes rows 20 apart. The call for a label moves y on and the call for its value reuses it,
    // so the two must stay in this order. From -10 the rows run down to 90, and the note lands at
    // 120, above the buttons at 160.
    void addCounts(const Record& info, const Record& first) {
        const Record current = stageOf(scene_.chapterData, info["stage_no"]);
        double y = -10;
        addMissionLine(layer_, "制限時間", {-140, y});
        addMissionLine(layer_, "◆ " + makeCountDownC(current["challenging_time"].number()), {-40, y});
        addMissionLine(layer_, "開催期間", {-140, y += 20});
        addMissionLine(layer_, info["duration"].text(), {-40, y});
        const double cost = first["cost_value"].number();
        const double held = info["asset"].number();
        addMissionLine(layer_, "消費エナジー", {-140, y += 20});
        addMissionLine(layer_, first["cost_value"].text("0"), {-40, y});
        addMissionLine(layer_, "所持エナジー", {-140, y += 20});
        // Holding exactly the cost is enough: 100 of 100 gives white text and a green mark, 99 of
        // 100 red text and a red mark.
        addMissionLine(layer_, info["asset"].text("0"), {-40, y}, 10, cost > held ? red : white);
        addMark(layer_, cost <= held, {-50, y});
        setImage(layer_, emblemPath(info["icon"].integer())).sized(50, 50).at(110, y - 10);
        const int needed = membersNeeded(info);
        const int wished = info["agree_num"].integer();
        addMissionLine(layer_, "必要人数", {-140, y += 20});
        addMissionLine(layer_, std::to_string(needed), {-40, y});
        addMissionLine(layer_, "現参加数", {-140, y += 20});
        agreeCount_ = newText(layer_, std::to_string(wished),
                              {.size = 10, .color = wished < needed ? red : white, .outline = outlineFull})
                          .anchored(anchor::left)
                          .at(-40, y);
        addMark(layer_, wished >= needed, {-50, y});
        const std::string note =
            reply_["start_info"].text("※参加希望メンバーが揃う、または管理者、副管理者が希望することで開始します");
        // The whole screen's width, less a margin, keeps the usual note on one line; a longer one wraps centred.
        newText(layer_, note, {.size = 8, .color = white, .outline = outlineFull, .width = 306, .align = Align::Center})
            .at(0, y += 30);
    }

    // The player's post decides what the buttons do. Above 0, the main button asks to start and
    // the stage button opens the choice; otherwise the main button sends a wish and the stage
    // button only explains who may choose.
    void addControls(const Record& info) {
        const bool officer = scene_.userPost > 0;
        start_ = makeGeneralButton(layer_, "image/ui/button/generic_m4.png",
                                   officer ? "ミッション開始" : "開始を希望する", {.size = 13});
        start_.at(0, 160).onPress([this, officer] { officer ? askToStart(false) : wish(); });
        if (!officer && info["agree"].is(1)) start_.changeEffect();
        const Image ranking = setImage(layer_, "image/ui/union/union_missionranking.png").sized(64, 64).at(120, 160);
        Push(ranking, [this] { damageRanking(scene_); });
        if (!isExactlyTrue(reply_["stage_select"])) return;
        const Button choose = makeGeneralButton(layer_, "image/ui/button/generic_s4.png", "ステージ選択", {.size = 10});
        choose.at(-115, 160);
        if (!officer) {
            choose.changeEffect();
            choose.onPress([] { makeNotice("管理者または副管理者のみステージ選択が可能です"); });
            return;
        }
        const std::string hint =
            reply_["stage_select_text"].text("※最新のステージをクリアすると次のステージに挑戦することができます。");
        choose.onPress([this, hint] { stageSelect(scene_, hint); });
    }

    [[nodiscard]] std::string costText() const {
        return stageOf(scene_.chapterData, scene_.unionInfo["stage_no"])["cost_value"].text("0");
    }

    /// The start of an officer, or the wish that completes the group.
    void askToStart(bool byWish) {
        const std::string first = "エナジーを" + costText() + (byWish ? "消費して" : "消費して、");
        // The handler works on this screen while the popup is opened by the scene, so without the
        // removal hook below the question could stay open after the screen has gone.
        const Popup check = scene_.checkWindow([this, byWish] { sendStart(byWish); });
        // The question goes with the start screen.
        layer_.onRemove([check] { check.remove(); });
        newText(check, first + "\nミッションを開始しますか？",
                {.size = 12, .color = white, .width = 260, .align = Align::Center})
            .at(0, -20);
    }

    // A failed start that came from a wish leaves the member on this screen with a message window;
    // an officer's failed start ends in the union mode. On success the scene is marked as running,
    // the layer goes and the union is loaded again.
    void sendStart(bool byWish) {
        send(layer_, startRequest(), [this, byWish](const Reply& reply) {
            UnionScene& scene = scene_;
            if (!reply.ok()) {
                if (byWish) return makeNoticeWindow(reply.errorText());
                makeNotice(reply.errorText());
                return scene.leaveTo("mode_union");
            }
            scene.unionInfo.set("boss_hp", reply["boss_hp"]);
            scene.unionInfo.set("now_challenge", true);
            layer_.remove();
            missionStartWindow(scene);
        });
    }

    // The checks run in this order: a member who has already wished gets a message, a wish that
    // would start the mission asks about the energy first, and any other wish is sent at once. It
    // uses the same request as a start; only the reading of the reply differs.
    void wish() {
        if (scene_.unionInfo["agree"].is(1)) return makeNoticeWindow("参加を希望済みです");
        if (wishStartsMission(scene_.unionInfo)) return askToStart(true);
        send(layer_, startRequest(), [this](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            // The record changes along with the text, because the next press tests agree in it and
            // hands it to wishStartsMission.
            scene_.unionInfo.set("agree_num", reply["agree_num"]);
            scene_.unionInfo.set("agree", reply["agree"]);
            agreeCount_.setText(reply["agree_num"].text());
            if (reply["agree"].is(1)) start_.changeEffect();
            makeNoticeWindow("開始を希望しました");
        });
    }

    UnionScene& scene_;
    Record reply_;
    Group layer_;
    // Set by addCounts, as start_ is by addControls, so wish() relies on build() having run.
    Text agreeCount_;
    Button start_;
};

class StageChoice {
public:
    StageChoice(UnionScene& scene, std::string hint) : scene_(scene), hint_(std::move(hint)) {}

    void build(Group layer) {
        setBackButton(layer, [layer] { layer.remove(); }).at(-135, -212);
        newText(layer, "ステージ選択", {.size = 16, .color = white, .outline = outlineFull}).at(0, -212);
        newText(layer, hint_, {.size = 8, .color = white, .outline = outlineFull, .width = 306, .align = Align::Center})
            .at(0, -185);
        const Group mask = newGroup(layer);
        const Group list = newGroup(mask).at(0, -165);
        const Record info = scene_.unionInfo;
        const int count = info["max_mission_num"].integer();
        Record user = USER_DATA();
        const int favourite = favouriteCharacter(user["favorite_pid"]);
        // When favouriteCharacter yields another id than the stored one, the user record is given
        // that id too.
        if (favourite != user["favorite_pid"].integer()) user.set("favorite_pid", favourite);
        for (int n = 1; n <= count; ++n)
            addNode(list, n, missionNode(n, info), favourite);
        sc::set({.group = list, .maskGroup = mask, .controlRect = {0, -165, 320, 400}, .scroll = scrollbar::normal});
    }

private:
    // Plates zigzag downwards, odd numbers at x -60 and even ones at 60: mission 1 stands at (-60,
    // 110), mission 2 at (60, 240).
    void addNode(Group list, int n, const MissionNode& node, int favourite) {
        const double x = n % 2 == 1 ? -60 : 60;
        // The first node leaves room above it for the favourite standing on it.
        const double y = 110 + 130.0 * (n - 1);
        const Group group = newGroup(list).at(x, y);
        const Image plate = setImage(group, "image/ui/union/union_stagetab1.png").sized(110, 64);
        newText(group, fmt::format("Mission {}", n), {.size = 14, .color = white, .outline = outlineFull});
        if (node.locked) plate.changeEffect();
        if (node.newest) flashing(setImage(group, "image/ui/common/new_55.png").sized(34, 20).at(40, -30), 2000);
        if (node.current) {
            flashing(plate, 2000);
            const Record figure = favouriteFigure(favourite, USER_DATA()["partners"], _getMaster("role_resources"));
            missionFigure(group, figure, false).at(0, -34);
        }
        if (node.hasMarks)
            for (int k = 1; k <= 3; ++k) {
                // Between the plates: from below this one to above the next.
                const double t = k / 4.0;
                // For mission 1 the marks fall at (-30, 162.5), (0, 175) and (30, 187.5). They
                // hang in the list rather than in the plate's group, so these are the list's
                // coordinates.
                const Image mark = setImage(list, "image/ui/union/union_step.png")
                                       .sized(14, 14)
                                       .at(x + (-x * 2) * t, y + 40 + (130 - 80) * t);
                if (!node.litMarks[k - 1]) mark.changeEffect();
            }
        // The lock state is copied because node ends with the call that passed it in. A locked
        // plate still takes the press and answers with a notice.
        Push(plate, [this, n, locked = node.locked] {
            if (locked) return (void)makeNotice("まだ挑戦できません");
            confirm(scene_.windowGroup, fmt::format("ステージ{}に挑戦しますか？", n), [this, n] { choose(n); });
        });
    }

    void choose(int n) {
        send(scene_.windowGroup, chooseMissionRequest(scene_.unionInfo["gid"], n), [this](const Reply& reply) {
            if (!reply.ok()) return (void)makeNotice(reply.errorText());
            scene_.leaveTo("mode_union", Record::map({{"case", "mission"}}));
        });
    }

    UnionScene& scene_;
    std::string hint_;
};

// Draws the hub first where one is needed, so that the chosen screen comes over it. The choice
// rests on the scene's state; the reply serves only the notice text and the start screen.
void showScreen(UnionScene& scene, const Reply& reply) {
    const MissionScreen screen = missionScreen(scene.missionOpen, scene.chapterData, scene.unionInfo);
    if (needsHubBeneath(true, screen, scene.mainGroup.childCount() > 0)) mainView(scene);
    switch (screen) {
    case MissionScreen::Closed: return missionsClosed(scene);
    case MissionScreen::NoMission: makeNotice(reply["open_error"].text("開催中のミッションはありません")); return;
    case MissionScreen::Running: return missionInfo(scene);
    case MissionScreen::Start: {
        const Group layer = missionLayer(scene.mainGroup);
        return layer.attach<StartScreen>(scene, reply.data(), layer).build();
    }
    }
}

} // namespace

Group missionLayer(Group parent) {
    const Group layer = newGroup(parent);
    const Size size = screen::size();
    setImage(layer, "image/ui/bg/BG_common.png").sized(size.width, size.height);
    setImage(layer, "image/ui/union/0.png").sized(size.width, size.height);
    newBlocker(layer);
    return layer;
}

void addMissionLine(Group parent, std::string_view text, Point at, double size, Color colour) {
    newText(parent, text, {.size = size, .color = colour, .outline = outlineFull}).anchored(anchor::left).at(at);
}

// One object for the whole program, made at the first call and handed out by reference, so what
// missionStartWindow writes is what later callers read.
UnionExpArt& unionExpArt() {
    static UnionExpArt art;
    return art;
}

Group missionFigure(Group parent, const Record& record, bool boss) {
    const std::string model = record["model"].text();
    // An empty group still lets the caller place the result with at().
    if (model.empty()) return newGroup(parent);
    // The larger scale needs all three conditions. The favourite is passed with boss false and so
    // stays at 0.1 whatever its model is called.
    const bool large = boss && model.find("BD") != std::string::npos && hasSkeletonModel(model);
    return newUnitFigure(parent, model, {.scale = large ? 0.13 : 0.1});
}

void missionStartWindow(UnionScene& scene) {
    UnionScene::removeMenus();
    send(scene, Request{RequestCode::Load}, [&scene](const Reply& reply) {
        if (!reply.ok()) {
            // Entered for a mission, the scene holds nothing yet: the hub comes beneath the message.
            if (needsHubBeneath(false, MissionScreen::Start, scene.mainGroup.childCount() > 0)) mainView(scene);
            return makeNoticeWindow(reply.errorText());
        }
        // A text here ends the load before any of the union's data is taken over: the player is
        // sent to the home mode and shown the text.
        if (reply["union_flag"].isText()) {
            scene.leaveTo("mode_home");
            return makeNoticeWindow(reply["union_flag"].text());
        }
        // The scene must be filled before showScreen, which decides from missionOpen, chapterData
        // and unionInfo.
        scene.takeUnion(reply, false);
        scene.missionOpen = missionOpenOf(reply["mission_open"]);
        // A path missing from the reply falls back to the struct's built-in picture, not to the
        // one an earlier reply named.
        unionExpArt() = {reply["union_exp_path"].text(UnionExpArt{}.path),
                         reply["union_exp_bg_path"].text(UnionExpArt{}.background)};
        scene.unionInfo.set("start_team_id", reply["start_team_id"]);
        scene.unionInfo.set("team_num", reply["team_num"]);
        showScreen(scene, reply);
    });
}

void stageSelect(UnionScene& scene, const std::string& hint) {
    // It goes into windowGroup, not mainGroup, so the start screen is still there when the back
    // button removes this layer.
    const Group layer = missionLayer(scene.windowGroup);
    layer.attach<StageChoice>(scene, hint).build(layer);
}

} // namespace torva::old::unions
