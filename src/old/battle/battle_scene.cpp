#include "old/battle/battle_scene.hpp"

#include "old/battle/boss_start.hpp"
#include "old/battle/field_view.hpp"
#include "old/battle/masters_reader.hpp"
#include "old/common/data/squad_room.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/top_values.hpp"

#include "core/game_state.hpp"
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/request.hpp"
#include "core/settings.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/keyboard.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/common/game_options.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/guide/story.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/frame_source.hpp"
#include "toolkit/image.hpp"
#include "toolkit/loading_view.hpp"
#include "toolkit/preload.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

#include <cmath>

namespace torva::old::battle {
namespace {

constexpr const char* effectsFolder = "image/document/battleEffect/";
constexpr const char* droppedText = "通信が途切れました";

/// The effects each level keeps ready, and the frames it holds of them; kept across a rematch or the next wave.
struct Preloaded {
    std::vector<std::vector<Texture>> effects;
    std::vector<std::string> skillFolders; ///< The player units' skill motions, released when the fight is over.
    std::vector<Texture> cutIns;           ///< The pictures their skills cut in.
    std::vector<ReadAhead> effectFiles;    ///< The frames of the effects, read ahead of their first showing.
};

std::string effectFolderOf(const std::string& name) {
    return effectsFolder + name + "/";
}

/// What a player unit's skill shows the first time it goes off: its skill motion and its cut-in picture.
void preloadSkills(Preloaded& kept, const Record& team, const Masters& masters, EffectLevel level) {
    for (const std::optional<UnitRecord>& record : teamUnits(team)) {
        if (!record) continue;
        const auto master = masters.roles.find(record->no);
        if (master == masters.roles.end()) continue;
        const std::string model = "image/document/dragonbone/" + master->second.model + "/";
        preloadTexture(Preload::Set, model, {.subfolders = {"skill"}});
        kept.skillFolders.push_back(model + "skill/");
        const std::string serial = serialNoOf(Side::Player, record->no);
        const std::string artNo = record->no > 1000 ? fmt::format("{:03}", record->no) : serial;
        const std::string still = level == EffectLevel::Lowest ? model + "idle/001.png"
                                                               : fmt::format("image/document/live2d/{}/standby/{}.png",
                                                                             artNo, artNo == "000" ? "006" : "000");
        // Decoded ahead too: the frame in which a skill cuts in would otherwise decode the picture before it draws.
        if (Texture picture = loadTexture(still, Folder::Documents)) {
            decodeSoon(picture);
            kept.cutIns.push_back(std::move(picture));
        }
        // The fight reads every frame of an effect when it first shows it, which would hold up that frame.
        for (const std::string& effect : skillEffectsOf(masters, master->second, *record))
            kept.effectFiles.push_back(readFramesSoon(effectFolderOf(effect), 1));
    }
}

void releaseSkills(Preloaded& kept) {
    for (const std::string& folder : kept.skillFolders)
        preloadTexture(Preload::Del, folder);
    kept.skillFolders.clear();
    kept.cutIns.clear();
    kept.effectFiles.clear();
}

int qualityOf(EffectLevel level) {
    return level == EffectLevel::High ? 1 : level == EffectLevel::Low ? 2 : 5;
}

/// The home secretary's portrait frames give way to the battle's. Their folder is the one the home preloads: the
/// secretary's unit number, three digits at least ("016" for 16).
void releaseSecretary() {
    const Record pid = USER_DATA()["favorite_pid"];
    if (pid.integer() <= 0) return;
    preloadTexture(Preload::Del, fmt::format("image/document/live2d/{:03}/", pid.integer()));
}

} // namespace

void BattleScene::init(const Record& post) {
    device::setIdleTimer(false);
    battle_.gameGroup = newGroup(root());
    for (Group* layer :
         {&battle_.bgGroup, &battle_.mainGroup, &battle_.frontGroup, &battle_.resultGroup, &battle_.tapBanGroup})
        *layer = newGroup(battle_.gameGroup);
    newRect(battle_.bgGroup, screen::bothShapes.width, screen::bothShapes.height)
        .at(screen::middle())
        .filled(rgb(8, 12, 22));
    makeGlobalMenu(MenuMode::Del);
    removeHeadBar();
    removeBottomMenu();

    battle_.entry = readEntry(post);
    const Record state = USER_DATA()["tutorialState"];
    battle_.tutorialState = state.present() ? state.integer() : 1000;
    battle_.kind = kindOf(battle_.entry, state.present() ? std::optional<int>(state.integer()) : std::nullopt);
    battle_.team = chooseTeam(battle_.entry.teamId);
    battle_.battleStartedTime = elapsedMs();
    const bool boss = battle_.rules().boss;
    battle_.masterSpeed = boss ? std::clamp(USER_DATA()["battleSpeed"].integer(1), 1, masterSpeedMAX) : 1;
    battle_.autoMode = boss ? USER_DATA()["battleAutoMode"].isSet() || USER_DATA()["battleAutoMode"].absent() : true;
    battle_.effectLevel = effectLevelOf(gameOptions().battleEffect);
    battle_.random = Random(static_cast<std::uint64_t>(elapsedMs() * 1000) + 1);
    playBattleBGM();
}

void BattleScene::playBattleBGM() {
    bgm().loadPlay(battle_.entry.flagBoss ? "sound/document/bgm/battle_boss.wav"
                                          : "sound/document/bgm/battle_normal.wav");
}

void BattleScene::play() {
    switch (battle_.phase) {
    case ScenePhase::Entered: battle_.phase = ScenePhase::Waiting; return modeInitPreloadFucn();
    case ScenePhase::Preloaded: battle_.phase = ScenePhase::Waiting; return modeInitFucn();
    case ScenePhase::RoundFiled: return initView();
    case ScenePhase::Fighting: return fightFrame();
    case ScenePhase::Hold:
        if (battle_.fight) battle_.fight->setPaused(true), fightPaused_ = true;
        return;
    case ScenePhase::Over: return fightOver();
    case ScenePhase::Continue: battle_.phase = ScenePhase::Switching; return initContinueView();
    default: return;
    }
}

void BattleScene::modeInitPreloadFucn() {
    // The earlier title brings the battle's tables; a scene opened without it asks for them.
    if (!mastersLoaded()) {
        std::vector<std::string> tables(std::begin(masterTables), std::end(masterTables));
        loadMasterTables(*this, tables, [this](const Reply& reply) {
            if (!reply.ok() || !mastersLoaded()) return refuseRound(reply.errorText());
            modeInitPreloadFucn();
        });
        return;
    }
    // Opened without the earlier title, the user record may still be another account's.
    if (!battle_.team["team_pid"].isList()) {
        LoadUserData(*this, [this](const Reply& reply) {
            battle_.team = chooseTeam(battle_.entry.teamId);
            if (reply.refused() || !battle_.team["team_pid"].isList()) return refuseRound(reply.errorText());
            modeInitPreloadFucn();
        });
        return;
    }
    battle_.masters = loadedMasters();
    releaseSecretary();
    // The round is asked for while the effects load, so that its backdrops decode meanwhile; it is read once they
    // have loaded.
    askRound();
    if (battle_.tutorial()) {
        battle_.phase = ScenePhase::Preloaded;
        return;
    }
    after(*this, 10, [this] { preloadEffects(); });
}

void BattleScene::preloadEffects() {
    Preloaded& kept = perRun<Preloaded>();
    const std::vector<std::string>& list = preloadedEffects(battle_.effectLevel);
    const int quality = qualityOf(battle_.effectLevel);
    const auto load = [quality](const std::string& name) { return loadFrames(effectFolderOf(name), quality); };
    releaseSkills(kept);
    // Every frame, since the fight plays them all whatever the preload keeps.
    for (const std::string& name : list)
        kept.effectFiles.push_back(readFramesSoon(effectFolderOf(name), 1));
    preloadSkills(kept, battle_.team, battle_.masters, battle_.effectLevel);
    if (!battle_.entry.preloadLoding) {
        kept.effects.clear();
        for (const std::string& name : list)
            kept.effects.push_back(load(name));
        battle_.phase = ScenePhase::Preloaded;
        return;
    }
    loadingView_ = newLoadingView(battle_.frontGroup, "バトルセットアップ中",
                                  Owner(*this).bind([this] { battle_.phase = ScenePhase::Preloaded; }));
    loadingView_.updateGauge(0, static_cast<double>(list.size()));
    kept.effects.clear();
    preloadNext(0);
}

/// One effect a step, 50 to 100 ms apart, with the gauge moving after each.
void BattleScene::preloadNext(std::size_t at) {
    const std::vector<std::string>& list = preloadedEffects(battle_.effectLevel);
    const auto total = static_cast<double>(list.size());
    if (at >= list.size()) return loadingView_.updateGauge(total, total);
    after(*this, 50 + battle_.random.between(0, 50), [this, at, total] {
        const int quality = qualityOf(battle_.effectLevel);
        perRun<Preloaded>().effects.push_back(
            loadFrames(effectFolderOf(preloadedEffects(battle_.effectLevel)[at]), quality));
        loadingView_.updateGauge(static_cast<double>(at + 1), total);
        preloadNext(at + 1);
    });
}

void BattleScene::askRound() {
    const int round = USER_DATA()["round"]["cur_normal_round"].integer(10101);
    const Request request = roundRequest(battle_.kind, battle_.entry, battle_.teamId(), round, battle_.tutorialState);
    roundAsked_ = true;
    send(*this, request, [this](const Reply& reply) {
        decodeFieldPictures(reply);
        roundReply_ = reply;
        if (preloaded_) readRound(*std::exchange(roundReply_, std::nullopt));
    });
}

/// The field's backdrops are its largest pictures: they decode on a helper thread while the effects load and the
/// field is built. Only their names are read here; the round itself waits for the preload.
void BattleScene::decodeFieldPictures(const Reply& reply) {
    const std::optional<RoundStart> start =
        reply.ok() ? readRoundReply(battle_.kind, battle_.entry, reply.data()) : std::nullopt;
    if (!start) return;
    fieldPictures_.clear();
    for (const std::string& path : fieldPictures(*start))
        if (Texture picture = findTexture(path)) {
            decodeSoon(picture);
            fieldPictures_.push_back(std::move(picture));
        }
}

void BattleScene::modeInitFucn() {
    preloaded_ = true;
    if (roundDropped_) return refuseRound(droppedText);
    if (roundReply_) readRound(*std::exchange(roundReply_, std::nullopt));
}

void BattleScene::readRound(const Reply& reply) {
    const std::optional<RoundStart> start =
        reply.ok() ? readRoundReply(battle_.kind, battle_.entry, reply.data()) : std::nullopt;
    if (!start) return refuseRound(reply.errorText());
    battle_.start = *start;
    if (start->fuelNo) {
        Record items = USER_DATA().child("items");
        Record record = items[*start->fuelNo];
        if (!record.isMap()) record = Record::map({{"no", *start->fuelNo}});
        record.set("num", start->fuel);
        items.set(std::to_string(*start->fuelNo), record);
    }
    battle_.phase = ScenePhase::RoundFiled;
}

/// A round that did not come: the server's words, and the way home.
void BattleScene::refuseRound(const std::string& text) {
    loading::stopFunc();
    battle_.phase = ScenePhase::Switching;
    showAlert(*this, text, {"ホームへ"}, [this](int) { battle_.leaveTo("mode_home"); });
}

void BattleScene::onRequestDropped() {
    if (battle_.phase != ScenePhase::Waiting) return;
    // The round asked for while the effects load is given up once they have loaded, where its reply would be read.
    if (roundAsked_ && !preloaded_) return void(roundDropped_ = true);
    refuseRound(droppedText);
}

void BattleScene::initView() {
    loading::stopFunc();
    FightSetup setup;
    // The guided fights of a normal round never end by themselves; their boss fights do.
    setup.kind = battle_.tutorial() && battle_.entry.flagBoss ? BattleKind::Tutorial : battle_.kind;
    setup.effectLevel = battle_.effectLevel;
    setup.speed = battle_.masterSpeed;
    setup.autoMode = battle_.autoMode;
    setup.sandbox = setting().sandbox;
    setup.monsterTest = battle_.entry.debugMode && battle_.entry.debugMonsterNo.has_value();
    setup.timeLimitSec = battle_.start.timeLimit;
    setup.continueAllowed = battle_.start.continueAllowed;
    setup.noDamageTime = battle_.start.noDamageTime;
    setup.powerCountBonus = battle_.start.powerCount;
    setup.powerCountBonusRate = battle_.start.powerCountRate;
    setup.players = teamUnits(battle_.team);
    // A newcomer who took a unit out of the squad would fight the guided boss short of it, lose, and lose again: the
    // round leads to the squad first. Its rounds send out squad 1.
    battle_.leadToSquad = !battle_.boss() && battle_.teamId() == 1 &&
                          (battle_.kind == BattleKind::Normal || battle_.tutorial()) && squadLeadDue();
    int slot = 0;
    for (const Record& monster : battle_.start.monsters.values()) {
        if (slot >= 6) break;
        const std::size_t at = static_cast<std::size_t>(slot++);
        if (monster["no"].integer() <= 0) continue;
        if (battle_.start.round["bossPos"].isList() && slot > 1 &&
            (battle_.kind == BattleKind::UnionBoss || battle_.kind == BattleKind::EventBoss))
            continue;
        setup.enemies[at] = readUnit(monster);
    }
    battle_.field = std::make_unique<FieldView>(
        *this, battle_.bgGroup, battle_.mainGroup, battle_.frontGroup, battle_.start,
        FieldOptions{.boss = battle_.entry.flagBoss,
                     .unionOrEvent = battle_.kind == BattleKind::UnionBoss || battle_.kind == BattleKind::EventBoss,
                     .tutorial = battle_.tutorial(),
                     .sandbox = setting().sandbox,
                     .tutorialState = battle_.tutorialState,
                     .leadToSquad = battle_.leadToSquad,
                     .effectLevel = battle_.effectLevel,
                     .onBossChallenge =
                         [this] {
                             battle_.field->stopTutorialGuide();
                             bossStartConfirm(*this, battle_);
                         },
                     .onPause = [this](bool paused) { battle_.pauseFlag = paused; },
                     .onDebugFight =
                         [this](const Record& post) {
                             battle_.reBattle = true;
                             battle_.leaveTo("mode_battle", post, "mosaic");
                         },
                     .onSkillButton =
                         [this](int at) {
                             if (!battle_.fight) return;
                             if (Unit* unit = battle_.fight->slot(Side::Player, at)) battle_.fight->pressSkill(*unit);
                         }});
    battle_.fight = std::make_unique<Fight>(setup, battle_.masters, battle_.random, *battle_.field);
    battle_.field->placeUnits(*battle_.fight);
    header_.emplace(*this, battle_);
    battle_.field->setHeaderDps(header_->dpsText());
    result_.emplace(*this, battle_);
    opening();
}

void BattleScene::opening() {
    battle_.phase = ScenePhase::Fighting;
    const int task = battle_.start.taskId;
    after(*this, 5, [this, task] {
        battle_.phase = ScenePhase::Hold;
        if (task > 0) {
            // A story that cannot be fetched counts as one that has ended, so the fight still starts.
            const Action resume = Owner(*this).bind([this] {
                playBattleBGM();
                battle_.phase = ScenePhase::Fighting;
            });
            makeADV(*this, task, {.onEnd = resume, .onUnavailable = resume});
            return;
        }
        after(*this, 150, [this] { battle_.phase = ScenePhase::Fighting; });
    });
}

void BattleScene::fightFrame() {
    Fight& fight = *battle_.fight;
    const bool paused = battle_.pauseFlag;
    if (paused != fightPaused_) {
        fight.setPaused(paused);
        fightPaused_ = paused;
    }
    fight.mainLoopFunc(elapsedMs() / 1000, std::floor((elapsedMs() - battle_.battleStartedTime) / 1000));
    header_->update();
    battle_.field->mainloopSimulatorDebugFunc();
    if (fight.phase() == Phase::Result) {
        if (fight.won()) {
            const StarFacts facts{.timeLimitMax = battle_.start.timeLimit,
                                  .timeLimit = fight.timeLimit(),
                                  .spentSeconds = battle_.spentSeconds,
                                  .standing = fight.standing(Side::Player)};
            for (StarCheck check : {StarCheck::StageClear, StarCheck::DiePlayerUnit, StarCheck::Second})
                checkClearStar(battle_.start.clearStar, battle_.entry.flagBoss, battle_.start.round, check, facts);
        }
        battle_.phase = ScenePhase::Over;
    } else if (fight.phase() == Phase::ContinueOffer) {
        battle_.phase = ScenePhase::Continue;
    }
}

void BattleScene::fightOver() {
    battle_.field->stopTutorialGuide();
    newRect(battle_.tapBanGroup, screen::bothShapes.width, screen::bothShapes.height)
        .at(screen::middle())
        .withAlpha(0.01)
        .onTap([](const TapEvent&) { return true; });
    battle_.phase = ScenePhase::Switching;
    result_->initResultView();
}

void BattleScene::initContinueView() {
    std::string question = battle_.start.continueText;
    if (question.empty())
        question = battle_.start.continueCost ? fmt::format("クリスタル{}個を消費してコンティニューしますか？",
                                                            static_cast<long long>(*battle_.start.continueCost))
                                              : "コンティニューしますか？";
    showAlert(*this, question, {"はい", "いいえ"}, [this](int chosen) {
        if (chosen == 1) return takeContinue();
        battle_.phase = ScenePhase::Over;
    });
}

void BattleScene::takeContinue() {
    send(*this, Request(4314).number("roundNo", battle_.roundNo()), [this](const Reply& reply) {
        // Anything but a success asks again, with the server's words when it sent some.
        if (!reply.ok()) {
            makeNotice(reply.errorText());
            return initContinueView();
        }
        if (reply["continue_text"].present()) battle_.start.continueText = reply["continue_text"].text();
        for (const Record& record : reply["new_items"].values())
            SetUserData(record);
        makeGlobalMenuUpdate();
        Fight& fight = *battle_.fight;
        if (battle_.start.timeLimit && fight.timeLimit())
            battle_.spentSeconds += *battle_.start.timeLimit - *fight.timeLimit();
        for (int slot = 1; slot <= 6; ++slot)
            if (Unit* unit = fight.slot(Side::Player, slot)) battle_.field->showDeath(*unit);
        fight.continueWith(teamUnits(battle_.team));
        for (int slot = 1; slot <= 6; ++slot)
            if (Unit* unit = fight.slot(Side::Player, slot);
                unit && unit->activeSkill && unit->activeSkill->cd_cnt < unit->activeSkill->MASTER.cd)
                unit->activeSkill->cd_cnt = std::floor(unit->activeSkill->MASTER.cd - 10);
        battle_.field->placeUnits(fight);
        battle_.phase = ScenePhase::Fighting;
    });
}

void BattleScene::touch(const TouchEvent&) {
    keyboard::release();
}

void BattleScene::final() {
    leaveScene();
    tween::cancel("resultEndTimer");
    tween::cancel("tutorialTimer");
    if (!battle_.reBattle) {
        perRun<Preloaded>().effects.clear();
        releaseSkills(perRun<Preloaded>());
    }
    header_.reset();
    result_.reset();
    battle_.fight.reset();
    battle_.field.reset();
    fieldPictures_.clear();
    battle_.gameGroup.remove();
}

} // namespace torva::old::battle
