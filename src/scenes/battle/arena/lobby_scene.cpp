/*
 * Runs the lobby screen, from its request to its panels and side trips. init picks the grade from
 * the post, initFucn asks for that grade's lobby, and takeLobby either stores the reply and
 * reports the scene loaded or leaves for the town. initView needs that stored reply, since the
 * panels, rewards and help pages are all read from lobby_. The same class serves both grades, and
 * the grade decides the background and the teams that can be edited.
 */
#include "scenes/battle/arena/lobby_scene.hpp"

#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "platform/device.hpp"
#include "platform/keyboard.hpp"
#include "platform/tween.hpp"
#include "scenes/battle/arena/board.hpp"
#include "scenes/battle/arena/info_panel.hpp"
#include "scenes/battle/arena/lobby_requests.hpp"
#include "scenes/battle/arena/sortie_button.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/guide/guide_chain.hpp"
#include "scenes/common/rewards/reward_window.hpp"
#include "toolkit/help.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/press.hpp"
#include "toolkit/tabs.hpp"
#include "toolkit/toast.hpp"

namespace torva::battle {

void ArenaScene::init(const Record& post) {
    bgm().loadPlay("sound/document/bgm/home.mp3");
    newRect(root(), screen::width, screen::height).at(screen::center).filled(black);
    back_ = newGroup(root());
    main_ = newGroup(root());
    lobby_.grade = ArenaGrade::named(post["arenaType"].text());
    addRate_ = post["addRate"];
}

void ArenaScene::touch(const TouchEvent&) {
    keyboard::release();
}

void ArenaScene::final() {
    keyboard::release();
    device::setIdleTimer(true);
    removeTutoPointer();
}

void ArenaScene::initFucn() {
    requestArenaLobby(*this, lobby_.grade, [this](const Reply& reply) { takeLobby(reply); });
}

void ArenaScene::takeLobby(const Reply& reply) {
    if (!reply.ok()) {
        makeNotice(reply.errorText());
        return leave();
    }
    lobby_.reply = reply.data();
    // A successful reply can still lack a running season; the scene then goes back to town without
    // a notice.
    lobby_.open() ? loaded() : leave();
}

void ArenaScene::leave() {
    gm().setViewWhenFree("mode_town");
}

void ArenaScene::initView() {
    // The layout comes first, because the steps below look up their buttons and groups in it by
    // name.
    layout_ = loadUIData(main_, back_, "scene_arena");
    makeGlobalMenu("arena", {.topHide = true, .sideHide = true, .backFunc = [this] { leave(); }});
    dressBackground();
    bindSideTrips();
    addPanels();
    if (const Record granted = lobby_.granted(); !granted.empty())
        makeRewardWindow(*this, granted, {}, {.title = "昇格報酬"});
    bindHelp();
    playGuideIfDue();
}

void ArenaScene::dressBackground() const {
    // The advanced grade swaps the layout's own background for another picture. That happens
    // before the particles and the dark veil are added, which both grades share.
    if (lobby_.grade.advanced()) {
        layout_.rootBg().remove();
        setImage(back_, "image/ui/bg/home_bg.png").at(screen::center);
    }
    newParticle(back_, "image/effect/W_home_bg/home_bg.json", "image/effect/W_home_bg/home_bg.png").at(screen::center);
    newRect(back_, screen::width, screen::height)
        .at(screen::center)
        .filled(black)
        .withAlpha(0.8)
        .withEffect(effect::linearWipe(0.5, {1, 0}, 0.2));
}

void ArenaScene::bindSideTrips() const {
    // Every trip carries its way back: the scene to return to and the post that reopens this
    // grade. From the advanced lobby, backPost holds arenaType "ADVANCED", so the player does not
    // land in the normal one.
    const auto bind = [this](std::string_view button, double delay, std::string scene, Record post) {
        post.set("backScene", "mode_arena");
        post.set("backPost", lobby_.grade.post());
        tween::from(layout_[button], {.time = 300, .delay = delay, .alpha = 0});
        // Scene and post are captured by value, since the press comes long after this call has
        // returned.
        Push(layout_[button], [scene, post] { gm().setView(scene, post); });
    };
    const auto teamPost = [](int type) { return Record::map({{"view", "setting"}, {"postTeamType", type}}); };
    // The delays stagger the 300 ms fades, so the three buttons are fully shown after 450, 500 and
    // 550 ms.
    bind("shopButton", 150, "mode_shop", Record::map({{"shopType", "arena"}}));
    bind("atkTeamButton", 200, "mode_team", teamPost(lobby_.grade.attackTeamType));
    bind("defTeamButton", 250, "mode_team", teamPost(lobby_.grade.defenceTeamType));
}

void ArenaScene::addPanels() const {
    const Group info = newGroup(layout_.group("infoGroup"));
    drawArenaInfo(info, lobby_, addRate_);
    addGradeSwitches(info, lobby_);

    const Group sortie = newGroup(main_).at(410, 274).named("sortie");
    sortie.attach<ArenaSortieButton>(sortie, lobby_);

    const Group lists = newGroup(layout_.group("rankingGroup"));
    // The tab handlers keep a reference to the board, which is attached to the lists group and
    // must live as long as the tabs can be pressed.
    ArenaBoard& board = lists.attach<ArenaBoard>(lists, lobby_);
    TabGroup()
        .add(layout_["rankingTab"], [&board] { board.showRanking(ArenaSeason::Now); })
        .add(layout_["rewardTab"], [&board] { board.showRewards(ArenaBoard::Rewards::Ranking); })
        .add(layout_["logTab"], [&board] { board.showLog(); })
        .select(0);
}

void ArenaScene::bindHelp() const {
    const Record pages = lobby_.reply["help_data"];
    // Without help pages the button is hidden, so the handler bound below has something to show
    // whenever it can be seen.
    layout_["help"].setVisible(!pages.empty());
    Push(layout_["help"], [pages] { showHelp(pages); });
}

void ArenaScene::playGuideIfDue() const {
    std::vector<GuideStep> steps = numberedGuideSteps("arena-1-", 3);
    // The banner is the guide's fourth step and has to follow the three numbered ones.
    steps.push_back(guideBanner("arena-1-4"));
    playFirstVisitGuide(*this, "arena", std::move(steps));
}

} // namespace torva::battle
