#include "old/battle/field_view.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "core/sound_player.hpp"
#include "old/common/navigator.hpp"
#include "platform/log.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/button.hpp"
#include "toolkit/drag_scroller.hpp"
#include "toolkit/figure.hpp"
#include "toolkit/frame_source.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace torva::old::battle {
namespace {

constexpr double pivotBelow = 62;
constexpr double fieldFit = 0.78; ///< The formation's width onto the portrait's 320 units.
constexpr double hudFit = 480.0 / 565.0;
constexpr double originX = 0; ///< Where an enemy's hp meter rests, and comes back to after a hit.

constexpr std::array<Point, 6> playerPlaces{{{-5, -102}, {-30, -72}, {-55, -42}, {-75, -92}, {-100, -62}, {-125, -32}}};
constexpr std::array<Point, 6> enemyPlaces{{{90, -88}, {55, -41}, {115, -31}, {210, -42}, {175, -4}, {235, 6}}};
constexpr std::array<Point, 6> buttonPlaces{{{95, 90}, {95, 155}, {95, 220}, {0, 102}, {-4, 162}, {-8, 222}}};

Point fitted(Point place) {
    return {screen::middle().x + (place.x - 55) * fieldFit, screen::middle().y + place.y};
}

std::string skillArt(std::string_view name) {
    return "image/ui/battle/skillbutton/" + std::string(name);
}

std::string effectFolder(std::string_view name) {
    return "image/document/battleEffect/" + std::string(name) + "/";
}

Color numberColor(NumberStyle style) {
    switch (style) {
    case NumberStyle::Heal: return rgb(90, 255, 120);
    case NumberStyle::Bonus: return rgb(255, 200, 60);
    case NumberStyle::Weak: return rgb(150, 170, 200);
    case NumberStyle::Strong: return rgb(255, 110, 80);
    case NumberStyle::Plain: return white;
    }
    return white;
}

} // namespace

Point playerPlace(int slot) {
    return fitted(playerPlaces[static_cast<std::size_t>(std::clamp(slot, 1, 6) - 1)]);
}

Point enemyPlace(int slot, const Record& bossPos) {
    if (bossPos.isList() && bossPos.size() == 2 && slot == 1)
        return fitted({bossPos[1].number() + 60 - 100, bossPos[2].number() - 85});
    return fitted(enemyPlaces[static_cast<std::size_t>(std::clamp(slot, 1, 6) - 1)]);
}

Point skillButtonPlace(int slot) {
    const Point place = buttonPlaces[static_cast<std::size_t>(std::clamp(slot, 1, 6) - 1)];
    return {screen::middle().x + place.x - 47, screen::middle().y + place.y * hudFit};
}

Point bossButtonPlace() {
    return {screen::middle().x + 75, screen::middle().y + 35 * hudFit};
}

double tiltAfter(double rotation, double move, double step) {
    if (std::abs(move) <= 3) return rotation;
    return std::clamp(rotation + (move > 0 ? step : -step), -25.0, 0.0);
}

double arcRotation(double sum, double max) {
    if (max <= 0) return 0;
    return -(38 - sum / max * 38);
}

FieldView::FieldView(Owner owner, Group bgGroup, Group mainGroup, Group frontGroup, const RoundStart& round,
                     FieldOptions options)
    : owner_(owner), bgGroup_(bgGroup), mainGroup_(mainGroup), frontGroup_(frontGroup), options_(std::move(options)),
      bossPos_(round.round["bossPos"]), monsterNames_(_getMaster("monsters")) {
    buildField(round);
    buildSkillButtons();
    buildCentralGauge();
    if (options_.boss && !options_.tutorial)
        newText(mainGroup_, "Boss Battle", {.size = 14, .color = white, .outline = rgb(255, 112, 112)})
            .at(screen::middle().x, 52);
    buildBossChallenge(round);
    buildHelp();
    buildDebugButton();
    if (options_.tutorial && !options_.boss) startTutorialGuide();
}

FieldView::~FieldView() {
    sound().stop(skillVoiceChannel_);
}

void FieldView::buildField(const RoundStart& round) {
    const Point middle = screen::middle();
    bgTopGroup_ = newGroup(bgGroup_).at(middle.x, screen::size().height + pivotBelow);
    const std::string top = round.round["map_top"].text("BG_roundtop_1");
    setImage(bgTopGroup_, "image/ui/bg/battle/" + (top.empty() ? "BG_roundtop_1" : top) + ".png")
        .at(0, -pivotBelow - middle.y * 1.5)
        .named("bgImg"); // absRotate: it turns with the field, where the units stand upright
    const std::string bottom = round.round["map_botton"].text("BG_roundbottom_1");
    setImage(bgGroup_, "image/ui/bg/battle/" + (bottom.empty() ? "BG_roundbottom_1" : bottom) + ".png")
        .at(middle.x, middle.y + middle.y / 2 + 20);
    targetLineGroup_ = newGroup(bgTopGroup_);
    bgTopGroup_.onTouch([this](const TouchEvent& event) {
        dragField(event);
        return true;
    });
    bgTopGroup_.setHitTestable(true);
}

void FieldView::dragField(const TouchEvent& event) {
    if (event.start.y >= screen::middle().y) return;
    if (event.phase == TouchPhase::Began) xPrev_.reset();
    if (!xPrev_) xPrev_ = event.position.x;
    const double move = event.position.x - *xPrev_;
    const double turned = tiltAfter(bgTopGroup_.rotation(), move);
    if (std::abs(move) <= 3) return;
    bgTopGroup_.setRotation(turned);
    xPrev_ = event.position.x;
    for (auto& [unit, figure] : figures_)
        figure.group.setRotation(-turned);
    targetLineGroup_.setRotation(0);
}

Point toField(Group field, Point screenPoint) {
    return {screenPoint.x - field.x(), screenPoint.y - field.y()};
}

Group FieldView::playerFigure(const Unit& unit) {
    Group group = newGroup(bgTopGroup_).at(toField(bgTopGroup_, playerPlace(unit.index)));
    group.setScale(-unitScale, unitScale);
    return group;
}

Group FieldView::enemyFigure(const Unit& unit) {
    Group group = newGroup(bgTopGroup_)
                      .at(toField(bgTopGroup_, enemyPlace(unit.index, options_.unionOrEvent ? bossPos_ : Record{})));
    group.setScale(unitScale * unit.size, unitScale * unit.size);
    return group;
}

void FieldView::setMotionFrames(Figure& figure, const Unit& unit) {
    if (figure.anim.alive()) figure.anim.remove();
    const std::string folder =
        "image/document/dragonbone/" + unit.modelName + "/" + std::string(motionName(figure.motion)) + "/";
    figure.anim = newAnim(figure.group, folder, 1).at(0, -45);
    figure.anim.toBack();
    figure.anim.stop();
}

void FieldView::placeUnits(Fight& fight) {
    fight_ = &fight;
    clock_ = &fight.clock();
    for (Side side : {Side::Enemy, Side::Player}) {
        for (int slot : {4, 5, 6, 1, 2, 3}) {
            Unit* unit = fight.slot(side, slot);
            if (!unit || figures_.contains(unit)) continue;
            Figure figure;
            figure.group = side == Side::Player ? playerFigure(*unit) : enemyFigure(*unit);
            setMotionFrames(figure, *unit);
            if (side == Side::Enemy) {
                const Record master = monsterNames_[std::to_string(unit->no)];
                Group plate = newGroup(figure.group).at(0, -110);
                plate.setScale(1 / unitScale);
                newText(plate, master["name"].text("敵"), {.size = 8, .color = rgb(240, 240, 240), .outline = black})
                    .at(0, -10);
                // The type stands left of the meter, below the name, so that neighbours' names keep clear of it.
                if (unit->Master.def_type > 0)
                    setImage(plate, fmt::format("image/ui/card/type{}_icon.png", unit->Master.def_type))
                        .at(-31, -2)
                        .withScale(0.22);
                figure.meterImg = newGroup(plate).at(originX, 0).named(fmt::format("enemyMeter{}", slot));
                newRect(figure.meterImg, 44, 5).filled(rgb(30, 30, 40));
                figure.hpFill = newRect(figure.meterImg, 42, 3).filled(rgb(230, 60, 50)).anchored({0, 0.5}).at(-21, 0);
            } else {
                SkillButton& button = skillBT_[static_cast<std::size_t>(slot - 1)];
                button.unit = unit;
                button.touchable = true;
                button.portrait.setAlpha(1);
                button.portrait.setPath(fmt::format("image/document/iconFightSkill/fight_role_{}.png", unit->no));
                button.skillFill.setAlpha(1);
                button.hpFill.setAlpha(1);
                button.portrait.resetEffect();
                // Only a slot with a unit tells its damage a second.
                if (!button.dps.alive() && options_.effectLevel != EffectLevel::Lowest)
                    button.dps = newText(button.group, "DPS",
                                         {.size = 8, .color = white, .outline = fontColor, .align = Align::Right})
                                     .anchored({1, 0.5})
                                     .at(40, 17);
                // Two of the glow's layers pulse for as long as the slot has a unit, shown or not.
                if (!button.pulsing)
                    for (Node layer : button.skillButtonEffect.children())
                        if (layer.name() == "pulse") repeatMotionB(layer, 600, {.alpha = 0.5});
                button.pulsing = true;
            }
            // The simulator writes what stands behind a tapped unit's figures to the log.
            if (isSimulator())
                figure.group.onTap([this, side, slot](const TapEvent&) {
                    if (const Unit* tapped = fight_ ? fight_->slot(side, slot) : nullptr) print(statusDump(*tapped));
                    return true;
                });
            figures_.emplace(unit, figure);
            showGauges(*unit);
        }
    }
    if (playerHpMax_ == 0 && enemyHpMax_ == 0)
        for (int slot = 1; slot <= 6; ++slot) {
            if (Unit* unit = fight.slot(Side::Player, slot)) playerHpMax_ += unit->status.max();
            if (Unit* unit = fight.slot(Side::Enemy, slot)) enemyHpMax_ += unit->status.max();
        }
    updateCentralGauge();
}

void FieldView::buildSkillButtons() {
    for (int slot = 1; slot <= 6; ++slot) {
        SkillButton& button = skillBT_[static_cast<std::size_t>(slot - 1)];
        button.group = newGroup(mainGroup_).at(skillButtonPlace(slot));
        button.group.setScale(slot <= 3 ? 0.95 : 0.8);
        setImage(button.group, skillArt("fight_skill_bg1.png"));
        Image left = setImage(button.group, skillArt("fight_skill_gear1.png")).at(-40, 0);
        Image right = setImage(button.group, skillArt("fight_skill_gear2.png")).at(40, 0);
        button.portrait = setImage(button.group, skillArt("fight_card_nil.png")).at(0, -2);
        setImage(button.group, skillArt("fight_skill_bg6.png")).at(0, -2);
        newRect(button.group, 84, 5).filled(rgb(25, 30, 45)).at(0, -27);
        button.skillFill = newRect(button.group, 82, 3).filled(rgb(80, 200, 255)).anchored({0, 0.5}).at(-41, -27);
        newRect(button.group, 84, 5).filled(rgb(25, 30, 45)).at(0, 27);
        button.hpFill = newRect(button.group, 82, 3).filled(rgb(90, 230, 110)).anchored({0, 0.5}).at(-41, 27);
        button.skillFill.setAlpha(0);
        button.hpFill.setAlpha(0);
        button.skillButtonEffect = newGroup(button.group);
        setImage(button.skillButtonEffect, skillArt("fight_skill_bg4.png")).named("pulse");
        setImage(button.skillButtonEffect, skillArt("fight_skill_bg7.png")).withAlpha(0.5);
        setImage(button.skillButtonEffect, skillArt("fight_skill_bg8.png")).withAlpha(0.8);
        setImage(button.skillButtonEffect, skillArt("fight_skill_bg9.png")).named("pulse");
        button.skillButtonEffect.setAlpha(0);
        if (options_.sandbox) {
            button.skillDtext = newText(button.group, "", {.size = 7, .color = white, .outline = black}).at(-26, -31);
            button.hpDtext = newText(button.group, "", {.size = 7, .color = white, .outline = black}).at(-28, 20);
        }
        for (const auto& [gear, turn] : {std::pair{left, 360.0}, std::pair{right, -360.0}})
            tween::to(gear, {.time = 3000, .rotation = turn, .iterations = forever});
        button.group.onTap([this, slot](const TapEvent&) {
            SkillButton& pressed = skillBT_[static_cast<std::size_t>(slot - 1)];
            if (!pressed.touchable || !pressed.unit) return true;
            if (options_.onSkillButton) options_.onSkillButton(slot);
            return true;
        });
    }
}

void FieldView::buildCentralGauge() {
    const Point middle = screen::middle();
    centralGaugeGroup_ = newGroup(mainGroup_).at(middle.x - 70, middle.y + 25 * hudFit + 8);
    setImage(centralGaugeGroup_, "image/ui/battle/hp_bg.png");
    Group arcs = newGroup(centralGaugeGroup_);
    arcs.setMask({.path = "image/ui/battle/gaugeMask.png", .xScale = 0.5, .yScale = 0.5});
    playerHPimg_ = setImage(arcs, "image/ui/battle/hp_ally.png").anchored({0.5, 1}).at(-4, 16).hidden();
    enemyHPimg_ = setImage(arcs, "image/ui/battle/hp_enemy.png").anchored({0.5, 1}).at(4, 16).hidden();
    setImage(centralGaugeGroup_, "image/ui/battle/hp_ally_fg.png");
    playerHPtext_ =
        newText(centralGaugeGroup_, "", {.size = 7, .color = white, .outline = rgb(30, 215, 50)}).at(0, -24);
    enemyHPtext_ = newText(centralGaugeGroup_, "", {.size = 7, .color = white, .outline = rgb(255, 0, 0)}).at(0, 24);
    playerHPtext_.setVisible(options_.sandbox);
    enemyHPtext_.setVisible(options_.sandbox);
}

void FieldView::updateCentralGauge() {
    if (!fight_) return;
    double players = 0, enemies = 0;
    for (int slot = 1; slot <= 6; ++slot) {
        if (Unit* unit = fight_->slot(Side::Player, slot)) players += std::max(0.0, unit->status.hp);
        if (Unit* unit = fight_->slot(Side::Enemy, slot)) enemies += std::max(0.0, unit->status.hp);
    }
    const auto show = [](Node arc, Text text, double sum, double max) {
        if (max <= 0) return;
        text.setText(fmt::format("{}/{} ({}%)", sum, max, std::floor(sum / max * 100)));
        arc.setVisible(true);
        arc.setRotation(arcRotation(sum, max));
    };
    if (players > playerHpMax_) playerHpMax_ = players;
    show(playerHPimg_, playerHPtext_, players, playerHpMax_);
    show(enemyHPimg_, enemyHPtext_, enemies, enemyHpMax_);
    enemyHPimg_.setRotation(-enemyHPimg_.rotation());
}

void FieldView::buildBossChallenge(const RoundStart& round) {
    if (options_.boss || round.round["cost_value"].absent()) return;
    bossButton_ = newGroup(bgGroup_).at(bossButtonPlace());
    makeGeneralButton(bossButton_, "image/ui/battle/btnChallengeBoss.png").onPress([this] {
        if (options_.onBossChallenge) options_.onBossChallenge();
    });
    if (const int cost = round.round["cost_value"].integer(); cost > 0) {
        setImage(bossButton_, "image/ui/battle/battle_consumption.png").at(0, -22);
        newText(bossButton_, fmt::format("-{}", cost), {.size = 10, .color = white, .outline = black}).at(12, -22);
    }
}

void FieldView::giveWayToResult() {
    if (bossButton_.alive()) tween::to(bossButton_, {.time = 300, .alpha = 0});
}

void FieldView::buildHelp() {
    makeGeneralButton(mainGroup_, "image/ui/button/generic_s2.png", "ヘルプ", {.size = 12})
        .at(screen::size().width - 30, screen::size().height - 14)
        .withScale(0.9 * 0.5)
        .onPress([this] { openHelp(); });
}

void FieldView::buildDebugButton() {
    if (!options_.sandbox) return;
    makeGeneralButton(mainGroup_, "image/ui/button/generic_s2.png", "デバッグ", {.size = 12})
        .at(30, screen::size().height - 14)
        .withScale(0.9 * 0.5)
        .onPress([this] { openMonsterPicker(); });
}

/// The sandbox's test fight against one monster of the master table; the fight stays held until it starts.
void FieldView::openMonsterPicker() {
    if (options_.onPause) options_.onPause(true);
    Group picker = newGroup(frontGroup_).at(screen::middle());
    newRect(picker, screen::bothShapes.width, screen::bothShapes.height)
        .filled(black)
        .withAlpha(0.3)
        .onTap([](const TapEvent&) { return true; });
    newRoundedRect(picker, 240, 330, 8).filled(rgb(16, 22, 36)).at(0, -10);
    auto chosen = std::make_shared<std::pair<int, Button>>(0, Button{});
    Group list = newGroup(picker).at(0, -150);
    std::vector<std::pair<int, std::string>> rows;
    for (const Record& row : monsterNames_.values())
        rows.emplace_back(row["no"].integer(), row["name"].text());
    std::sort(rows.begin(), rows.end());
    double y = 0;
    for (const auto& [no, name] : rows) {
        Button button = makeGeneralButton(list, "image/ui/button/generic_m2.png", name, {.size = 12}).at(0, y);
        button.setScale(0.8);
        button.onPress([chosen, no, button] {
            if (chosen->second.alive()) chosen->second.resetEffect();
            button.changeEffect(Filter::Grey);
            *chosen = {no, button};
        });
        y += 30;
    }
    Shape area = newRect(picker, 220, 280).anchored({0.5, 0}).at(0, -160).withAlpha(0.01);
    area.toBack();
    list.setClip({-110, -10, 220, 280});
    makeGeneralButton(picker, "image/ui/button/generic_m2.png", "挑戦する", {.size = 12})
        .at(0, 140)
        .withScale(0.5)
        .onPress([this, chosen] {
            Record post = Record::map({{"flagBoss", true}, {"preloadLoding", false}, {"debugMode", true}});
            if (chosen->first > 0) post.set("debugMonsterNo", chosen->first);
            if (options_.onDebugFight) options_.onDebugFight(post);
        });
}

void FieldView::openHelp() {
    if (options_.onPause) options_.onPause(true);
    Group help = newGroup(frontGroup_).at(screen::middle()).named("helpGroup");
    const auto close = [this, help] {
        if (options_.onPause) options_.onPause(false);
        help.remove();
    };
    newRect(help, screen::bothShapes.width, screen::bothShapes.height)
        .filled(black)
        .withAlpha(0.3)
        .onTap([close](const TapEvent&) {
            close();
            return true;
        });
    // Both pictures and the button share the portrait's height.
    constexpr double pictureScale = 0.25;
    Image upper = setImage(help, "image/ui/tutorial/tutorialImage14.png").at(0, -122).withScale(pictureScale / 2);
    Image lower = setImage(help, "image/ui/tutorial/tutorialImage3.png").at(0, 76).withScale(pictureScale / 2);
    for (Image image : {upper, lower})
        image.setAlpha(0.1);
    tween::to(upper, {.time = 150, .delay = 10, .scale = pictureScale, .alpha = 1});
    tween::to(lower, {.time = 150, .delay = 60, .scale = pictureScale, .alpha = 1});
    Button closing = makeGeneralButton(help, "image/ui/button/generic_s2.png", "閉じる", {.size = 12}).at(0, 204);
    closing.onPress(close);
    closing.setAlpha(0);
    tween::to(closing, {.time = 150, .delay = 130, .alpha = 1});
}

void FieldView::startTutorialGuide() {
    const int state = options_.tutorialState;
    const auto pointAtBoss = [this] {
        if (!bossButton_.alive()) return;
        guide_ = makeTutoPointCiecle({.hole = bossButtonPlace(), .xScale = 3.2, .yScale = 0.9, .mask = "mask_r"});
    };
    if (state == tutorialBattle1) {
        tween::to(mainGroup_, {.time = 900, .tag = "tutorialTimer", .onComplete = pointAtBoss});
        return;
    }
    if (state != tutorialBattle2 && state != tutorialBattle3) return;
    if (bossButton_.alive()) bossButton_.setVisible(false);
    const std::vector<std::string> keys =
        state == tutorialBattle2 ? std::vector<std::string>{"battle1-3_1", "battle1-3_2", "battle1-3_3", "battle1-3_4"}
                                 : std::vector<std::string>{"equip1-2_4"};
    tween::to(mainGroup_, {.time = 1200, .tag = "tutorialTimer", .onComplete = [this, keys] {
                               if (bossButton_.alive()) bossButton_.setVisible(true);
                               showGuide(keys, 0, options_.tutorialState == tutorialBattle2);
                           }});
}

void FieldView::showGuide(const std::vector<std::string>& keys, std::size_t at, bool withPicture) {
    if (guide_.alive()) guide_.remove();
    if (at >= keys.size()) {
        removeLocalNavi();
        if (bossButton_.alive())
            guide_ = makeTutoPointCiecle({.hole = bossButtonPlace(), .xScale = 3.2, .yScale = 0.9, .mask = "mask_r"});
        return;
    }
    guide_ = newGroup(frontGroup_);
    Group navi = makeLocalNavi(keys[at], {screen::size().width - 90, screen::middle().y + 25}, {.mirrored = true});
    guide_.insert(navi);
    if (withPicture && (at == 1 || at == 2))
        setImage(guide_, at == 1 ? "image/ui/tutorial/tutorialImage3.png" : "image/ui/tutorial/tutorialImage14.png")
            .at(screen::middle().x, screen::middle().y - 90)
            .withScale(0.25);
    newRect(guide_, screen::bothShapes.width, screen::bothShapes.height)
        .at(screen::middle())
        .withAlpha(0.01)
        .onTap([this, keys, at, withPicture](const TapEvent&) {
            showGuide(keys, at + 1, withPicture);
            return true;
        });
}

void FieldView::stopTutorialGuide() {
    tween::cancel("tutorialTimer");
    if (guide_.alive()) guide_.remove();
    removeLocalNavi();
}

FieldView::Figure* FieldView::figureOf(const Unit& unit) {
    auto found = figures_.find(&unit);
    return found == figures_.end() ? nullptr : &found->second;
}

int FieldView::effectFrames(std::string_view name) {
    const std::string key = "e:" + std::string(name);
    if (auto found = frameCounts_.find(key); found != frameCounts_.end()) return found->second;
    const int frames = static_cast<int>(loadFrames(effectFolder(name), 1).size());
    frameCounts_.emplace(key, frames);
    return frames;
}

int FieldView::motionFrames(std::string_view model, Motion motion) {
    const std::string folder =
        "image/document/dragonbone/" + std::string(model) + "/" + std::string(motionName(motion)) + "/";
    if (auto found = frameCounts_.find(folder); found != frameCounts_.end()) return found->second;
    const int frames = static_cast<int>(loadFrames(folder, 1).size());
    frameCounts_.emplace(folder, frames);
    return frames;
}

void FieldView::playSound(const std::string& path) {
    sound().play(path);
}

void FieldView::showMotion(const Unit& unit) {
    Figure* figure = figureOf(unit);
    if (!figure) return;
    figure->motion = unit.currentMotion;
    setMotionFrames(*figure, unit);
}

void FieldView::showAnimationStep(const Unit& unit) {
    Figure* figure = figureOf(unit);
    if (!figure || !figure->anim.alive()) return;
    auto clip = unit.motionClips.find(figure->motion);
    if (clip == unit.motionClips.end()) return;
    const int quality = fight_ ? fight_->masterAnimQuality() : 1;
    const int total = std::max(1, figure->anim.totalFrames());
    figure->anim.setCurrentFrame(std::min(total, (clip->second.current - 1) * quality + 1));
}

/// The unit blinks; an enemy's hp meter jolts to the right and back. Both on the fight's own clock, so they stand
/// still while the fight does.
void FieldView::flashHit(const Unit& unit) {
    Figure* figure = figureOf(unit);
    if (!figure || !clock_) return;
    if (const Anim anim = figure->anim; anim.alive()) {
        anim.setAlpha(0.5);
        clock_->ownTransSet(100, [anim] {
            if (anim.alive()) anim.setAlpha(1);
        });
    }
    if (const Group meter = figure->meterImg; meter.alive()) {
        meter.setX(originX);
        slideMeter(&unit, ++figure->meterJolt, 0);
    }
}

/// One tick of the meter's slide of 20 over 150 ms; a newer hit's jolt takes over from this one.
void FieldView::slideMeter(const Unit* unit, int jolt, int tick) {
    constexpr int ticks = 9; // 150 ms at 60 ticks a second
    const auto found = figures_.find(unit);
    if (found == figures_.end() || found->second.meterJolt != jolt) return;
    const Group meter = found->second.meterImg;
    if (!meter.alive()) return;
    if (tick >= ticks) return meter.setX(originX);
    meter.setX(originX + 20.0 * tick / ticks);
    clock_->ownTransSet(0, [this, unit, jolt, tick] { slideMeter(unit, jolt, tick + 1); });
}

void FieldView::showDeath(const Unit& unit) {
    // What played on the unit goes with it.
    for (auto it = effects_.begin(); it != effects_.end();) {
        if (effectHosts_[it->first] == &unit) {
            it->second.remove();
            effectHosts_.erase(it->first);
            it = effects_.erase(it);
        } else {
            ++it;
        }
    }
    Figure* figure = figureOf(unit);
    if (figure) tween::to(figure->group, {.time = 300, .alpha = 0});
    if (!unit.isPlayer()) return;
    SkillButton& button = skillBT_[static_cast<std::size_t>(unit.index - 1)];
    if (button.unit != &unit) return;
    button.touchable = false;
    button.skillButtonEffect.setAlpha(0);
    button.portrait.changeEffect(Filter::Grey);
    button.hpFill.setXScale(0);
    updateCentralGauge();
}

void FieldView::showGauges(const Unit& unit) {
    const double hp = std::clamp(unit.status.hp / std::max(1.0, unit.status.max()), 0.0, 1.0);
    if (!unit.isPlayer()) {
        if (Figure* figure = figureOf(unit); figure && figure->hpFill.alive()) figure->hpFill.setXScale(hp);
        return;
    }
    SkillButton& button = skillBT_[static_cast<std::size_t>(unit.index - 1)];
    if (button.unit != &unit) return;
    button.hpFill.setXScale(hp);
    button.skillFill.setXScale(std::clamp(unit.GetActiveSkillCD(), 0.0, 1.0));
    if (button.hpDtext.alive()) button.hpDtext.setText(fmt::format("{}", std::max(0.0, std::floor(unit.status.hp))));
    if (button.skillDtext.alive() && unit.activeSkill)
        button.skillDtext.setText(
            fmt::format("{}/{}", std::floor(unit.activeSkill->cd_cnt), std::floor(unit.activeSkill->bound())));
}

/// The glow of a ready skill fades in, unless it shows already.
void FieldView::showSkillReady(const Unit& unit) {
    if (!unit.isPlayer()) return;
    SkillButton& button = skillBT_[static_cast<std::size_t>(unit.index - 1)];
    if (button.unit != &unit || button.skillButtonEffect.alpha() > 0) return;
    button.skillButtonEffect.setAlpha(0.01);
    tween::to(button.skillButtonEffect, {.time = 600, .alpha = 0.8});
}

void FieldView::showCutIn(const Unit& unit) {
    if (!unit.isPlayer() || skillBT_[static_cast<std::size_t>(unit.index - 1)].unit != &unit) return;
    flashGlow(unit.index);
    skillStartEffect(unit.index);
    // A skill that starts while another's cut-in plays gets none.
    if (!skillCutinImg_.alive()) playCutIn(unit);
}

/// The glow flashes as the skill goes off, and goes out.
void FieldView::flashGlow(int slot) {
    const Group glow = skillBT_[static_cast<std::size_t>(slot - 1)].skillButtonEffect;
    tween::cancel(glow);
    glow.setAlpha(0.8);
    tween::to(glow, {.time = 150, .delay = 50, .alpha = 0});
}

/// The unit's picture, and its words when it has any, drift right and fade, in real time; its skill voice plays.
void FieldView::playCutIn(const Unit& unit) {
    Group cutIn = newGroup(bgGroup_);
    const Node art = cutInArt(cutIn, unit);
    // The words stand right of the head, so that they stay on the screen while the picture enters from its edge.
    constexpr double bubbleRight = 70;
    const Group bubble = newGroup(cutIn).at(art.x() + bubbleRight, art.y() - 95);
    if (!unit.skillSerifu.empty()) addSpeechBubble(bubble, unit);
    sound().stop(skillVoiceChannel_);
    skillVoiceChannel_ = sound().play("sound/document/voice/" + unit.serialNo + "/" + unit.serialNo + "_Skill.wav");
    skillCutinImg_ = art;
    for (const auto& [part, x] : {std::pair{art, 75.0}, std::pair{Node(bubble), 75 + bubbleRight}}) {
        tween::to(part, {.time = 2000, .delay = 1000, .alpha = 0});
        tween::to(part, {.time = 3000, .x = x});
    }
    tween::to(cutIn, {.time = 3000, .onComplete = [this, cutIn] {
                          cutIn.remove();
                          skillCutinImg_ = {};
                      }});
}

/// At the lowest effect level the unit's first idle frame, rocking; else its standby art, still.
Node FieldView::cutInArt(Group cutIn, const Unit& unit) {
    const Point place{25, screen::middle().y - 10};
    if (options_.effectLevel == EffectLevel::Lowest) {
        Image still = setImage(cutIn, "image/document/dragonbone/" + unit.modelName + "/idle/001.png").at(place);
        still.setScale(-1, 1);
        still.setRotation(10);
        every(still, 600, [still] { still.setRotation(-still.rotation()); });
        return still;
    }
    // A variant above 1000 has standby art of its own; its voices are its base unit's.
    const std::string artNo = unit.no > 1000 ? fmt::format("{:03}", unit.no) : unit.serialNo;
    StandbyArt art = live2dDisplay(cutIn, artNo, false).at(place);
    art.setScale(0.8);
    return art;
}

/// The plate is as wide as the words, up to the room right of the picture.
void FieldView::addSpeechBubble(Group bubble, const Unit& unit) {
    constexpr double widest = 150, height = 28;
    Image plate = setImage(bubble, "image/ui/home/serif.png");
    const Text words =
        newText(bubble, unit.skillSerifu, {.size = 10, .color = white, .outline = black}).fitWidth(widest - 15);
    plate.setScale(std::min(widest, words.getWidth() + 15) / std::max(1.0, plate.width()),
                   height / std::max(1.0, plate.height()));
}

/// The portrait card slides 15 units right and back.
void FieldView::skillStartEffect(int slot) {
    const Image portrait = skillBT_[static_cast<std::size_t>(slot - 1)].portrait;
    tween::to(portrait, {.time = 150, .x = 15, .easing = Easing::OutQuad});
    tween::to(portrait, {.time = 250, .delay = 250, .x = 0});
}

void FieldView::mainloopSimulatorDebugFunc() {
    if (!isSimulator()) return;
    for (SkillButton& button : skillBT_) {
        if (button.skillDtext.alive()) button.skillDtext.setVisible(F12_DEBUG());
        if (button.hpDtext.alive()) button.hpDtext.setVisible(F12_DEBUG());
    }
    playerHPtext_.setVisible(F12_DEBUG());
    enemyHPtext_.setVisible(F12_DEBUG());
}

void FieldView::showPassiveLabel(const Unit& unit, std::string_view name, int order) {
    Figure* figure = figureOf(unit);
    if (!figure) return;
    Text label = newText(bgTopGroup_, name, {.size = 8, .color = rgb(255, 230, 120), .outline = black})
                     .at(figure->group.x(), figure->group.y() - 70 - order * 10);
    tween::to(label, {.time = 900, .y = label.y() - 12, .alpha = 0, .onComplete = [label] { label.remove(); }});
}

void FieldView::showTargetLines(const Unit& caster, const std::vector<Unit*>& targets) {
    Figure* from = figureOf(caster);
    if (!from) return;
    for (Unit* target : targets)
        if (Figure* to = figureOf(*target)) {
            Shape line = newLine(targetLineGroup_,
                                 {{from->group.x(), from->group.y() - 20}, {to->group.x(), to->group.y() - 20}}, 1,
                                 rgb(255, 220, 80));
            tween::to(line, {.time = 400, .alpha = 0, .onComplete = [line] { line.remove(); }});
        }
}

void FieldView::showEffect(const EffectRun& effect) {
    auto found = effects_.find(effect.id);
    if (!effect.alive()) {
        if (found != effects_.end()) {
            found->second.remove();
            effects_.erase(found);
            effectHosts_.erase(effect.id);
        }
        return;
    }
    if (found == effects_.end()) {
        Figure* host = figureOf(*effect.host);
        if (!host) return;
        Anim anim = newAnim(bgTopGroup_, effectFolder(effect.name), 1).at(host->group.x(), host->group.y() - 25);
        anim.setScale(effect.hit ? (effect.host->isPlayer() ? 0.5 : -0.5) : 0.5, 0.5);
        anim.stop();
        found = effects_.emplace(effect.id, anim).first;
        effectHosts_[effect.id] = effect.host;
    }
    const int quality = fight_ ? fight_->masterAnimQuality() : 1;
    const int total = std::max(1, found->second.totalFrames());
    found->second.setCurrentFrame(std::min(total, (effect.current - 1) * quality + 1));
}

void FieldView::showNumber(const Unit& target, const HitNumber& number) {
    Figure* figure = figureOf(target);
    if (!figure) return;
    const std::string shown = number.miss ? "Miss!" : fmt::format("{}", std::abs(std::floor(number.amount)));
    Text text = newText(bgTopGroup_, shown,
                        {.size = number.critical ? 13.0 : 10.0,
                         .color = number.amount < 0 ? numberColor(NumberStyle::Heal) : numberColor(number.style),
                         .outline = black})
                    .at(figure->group.x() + number.dx, figure->group.y() - 50 + number.dy - number.hit * 6);
    text.setRotation(-bgTopGroup_.rotation());
    tween::to(text, {.time = 700, .y = text.y() - 16, .alpha = 0, .onComplete = [text] { text.remove(); }});
}

/// The row of the unit's buff icons, laid out anew whenever a buff comes or goes.
void FieldView::showBuffIcons(const Unit& unit) {
    Figure* figure = figureOf(unit);
    if (!figure) return;
    if (figure->buffIcons.alive()) figure->buffIcons.remove();
    figure->buffIcons = newGroup(figure->group);
    const auto places = unit.BuffIconCentering();
    std::size_t i = 0;
    for (const auto& [no, icons] : unit.nowBuffIconDatas)
        for (const std::string& icon : icons) {
            if (i >= places.size()) return;
            const auto [x, y] = places[i++];
            Image image = setImage(figure->buffIcons, "image/ui/icon/battleEffect/" + icon + ".png")
                              .at(x, y * 2.2)
                              .withScale(0.67 * 0.5 / unitScale * 0.5);
            image.setAlpha(0);
            tween::to(image, {.time = 150, .alpha = 1});
        }
}

void FieldView::advanceRearRow(const Unit& unit, double delayMs, double durationMs) {
    if (Figure* figure = figureOf(unit))
        tween::to(figure->group, {.time = durationMs,
                                  .delay = delayMs,
                                  .x = figure->group.x() - 120 * fieldFit,
                                  .y = figure->group.y() - 38});
}

void FieldView::showDps(const Unit* unit, double value) {
    if (!unit) {
        if (headerDps_.alive()) headerDps_.setText(fmt::format("DPS {:.1f}", value));
        return;
    }
    if (!unit->isPlayer()) return;
    SkillButton& button = skillBT_[static_cast<std::size_t>(unit->index - 1)];
    if (button.unit == unit && button.dps.alive()) button.dps.setText(fmt::format("DPS:{}", std::floor(value)));
}

void FieldView::showInformation(const std::string& text) {
    makeNotice(text);
}

} // namespace torva::old::battle
