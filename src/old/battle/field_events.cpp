// What the field shows of the fight as it runs: motions, hits, deaths, gauges, the skill cut-in, effects, numbers,
// buffs and the damage a second.

#include "old/battle/field_view.hpp"

#include "core/settings.hpp"
#include "core/sound_player.hpp"
#include "platform/tween.hpp"
#include "toolkit/figure.hpp"
#include "toolkit/frame_source.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace torva::old::battle {
namespace {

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

/// A display object's height and opacity, as the own clock moves them: nothing to read once the object has gone.
ClockProperty moveY(Node node, double target) {
    return {.read = [node]() -> std::optional<double> { return node.alive() ? std::optional(node.y()) : std::nullopt; },
            .write = [node](double value) { node.setY(value); },
            .target = target};
}

ClockProperty fadeTo(Node node, double target) {
    return {
        .read = [node]() -> std::optional<double> { return node.alive() ? std::optional(node.alpha()) : std::nullopt; },
        .write = [node](double value) { node.setAlpha(value); },
        .target = target};
}

} // namespace

int FieldView::effectFrames(std::string_view name) {
    const std::string key = "e:" + std::string(name);
    if (auto found = frameCounts_.find(key); found != frameCounts_.end()) return found->second;
    const int frames = static_cast<int>(loadFrames(effectFolder(name), 1).size());
    frameCounts_.emplace(key, frames);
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
    button.hpFill.setAlpha(0);
    button.skillFill.setAlpha(0);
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
    if (button.hpDtext.alive())
        button.hpDtext.setText(
            fmt::format("{}/{}({}%)", std::max(0.0, unit.status.hp), unit.status.max(), std::floor(hp * 100)));
    if (button.skillDtext.alive())
        button.skillDtext.setText(fmt::format("{}%", std::round(unit.GetActiveSkillCD() * 100)));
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
    skillCutin_ = cutIn;
    for (const auto& [part, x] : {std::pair{art, 75.0}, std::pair{Node(bubble), 75 + bubbleRight}}) {
        tween::to(part, {.time = 2000, .delay = 1000, .alpha = 0});
        tween::to(part, {.time = 3000, .x = x});
    }
    tween::to(cutIn, {.time = 3000, .onComplete = [this] { endCutIn(); }});
}

void FieldView::endCutIn() {
    skillCutin_.remove();
    skillCutin_ = {};
    skillCutinImg_ = {};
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

/// The passive's name on a plate over the unit, a little higher for each other passive of the same step: it rises
/// 15 as it fades in, stands, and fades out 3000 ms after it came, all on the fight's own clock.
void FieldView::showPassiveLabel(const Unit& unit, std::string_view name, int order) {
    Figure* figure = figureOf(unit);
    if (!figure || !clock_) return;
    Group label = newGroup(bgTopGroup_)
                      .at(figure->group.x(), figure->group.y() + figureY * unitScale - 10 - 20 * order)
                      .named("passiveLabel");
    label.setRotation(-bgTopGroup_.rotation());
    label.setAlpha(0);
    Image plate = setImage(label, "image/ui/button/generic_message.png");
    const Text text = newText(label, name, {.size = 8, .color = rgb(230, 245, 255)});
    plate.setScale((text.getWidth() + 6) / std::max(1.0, plate.width()), 0.4);
    clock_->ownTransSet(600, {moveY(label, label.y() - 15), fadeTo(label, 1)}, {});
    clock_->ownTransSet(3000, [this, label] {
        if (label.alive()) clock_->ownTransSet(600, {fadeTo(label, 0)}, [label] { label.remove(); });
    });
}

/// A normal attack's lines from its caster to each living target, in its side's colour, with a dot at each end, 25
/// below the figures' middles. They fade in, stand and fade out in real time.
void FieldView::showTargetLines(const Unit& caster, const std::vector<Unit*>& targets) {
    Figure* from = figureOf(caster);
    if (!from) return;
    const Color colour = caster.isPlayer() ? Color{0.3, 0.65, 0.9, 0.9} : Color{1, 0.37, 0.46, 0.8};
    for (Unit* target : targets)
        if (Figure* to = figureOf(*target)) {
            Group line = newGroup(targetLineGroup_).at(0, figureY * unitScale + 25).named("targetLine");
            const Point ends[] = {from->group.position(), to->group.position()};
            newLine(line, {ends[0], ends[1]}, 1, colour);
            for (Point end : ends)
                newRoundedRect(line, 3, 3, 1).filled(colour).at(end);
            line.setAlpha(0);
            tween::to(line, {.time = 100, .alpha = 1});
            tween::to(line, {.time = 400, .delay = 600, .alpha = 0, .onComplete = [line] { line.remove(); }});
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
        // In the unit's group, at its place counted from the figure, in front of the unit's other parts. On the
        // field it shows at half its size: a unit's effect mirrored with its unit, a hit facing its attacker.
        Anim anim = newAnim(host->group, effectFolder(effect.name), 1).at(effect.x, figureY + effect.y);
        const bool mirroredUnit = host->group.xScale() < 0;
        const bool mirrored = (effect.hit ? !mirroredUnit : mirroredUnit) != effect.flip;
        const double shown = effectSize * effect.size;
        anim.setScale((mirrored ? -shown : shown) / host->group.xScale(), shown / std::abs(host->group.yScale()));
        anim.toFront();
        anim.stop();
        found = effects_.emplace(effect.id, anim).first;
        effectHosts_[effect.id] = effect.host;
    }
    const int quality = fight_ ? fight_->masterAnimQuality() : 1;
    const int total = std::max(1, found->second.totalFrames());
    found->second.setCurrentFrame(std::min(total, (effect.current - 1) * quality + 1));
}

/// Where a unit's numbers rise from: above its head, and above an enemy's plate, so that they never hide its name.
double FieldView::numberBase(const Figure& figure) const {
    const double overHead = figure.group.y() - 50 + 6;
    if (!figure.plate.alive()) return overHead;
    const Bounds plate = figure.plate.contentBounds();
    const double plateTop = bgTopGroup_.contentToLocal({(plate.left + plate.right) / 2, plate.top}).y;
    return std::min(overHead, plateTop - 2);
}

void FieldView::showNumber(const Unit& target, const HitNumber& number) {
    Figure* figure = figureOf(target);
    if (!figure) return;
    const std::string shown = number.miss ? "Miss!" : fmt::format("{}", std::abs(std::floor(number.amount)));
    Text text = newText(bgTopGroup_, shown,
                        {.size = number.critical ? 13.0 : 10.0,
                         .color = number.amount < 0 ? numberColor(NumberStyle::Heal) : numberColor(number.style),
                         .outline = black})
                    .anchored({0.5, 1})
                    .named("hitNumber");
    text.setRotation(-bgTopGroup_.rotation());
    placeNumber(*figure, target, number, text);
    // It rises on the fight's own clock, so that it follows the battle's speed and stands while the fight is paused.
    if (!clock_) return text.remove();
    clock_->ownTransSet(1500, {moveY(text, text.y() - 20)}, [text] { text.remove(); });
}

/// A damage number stands aside of its unit, right of an enemy and left of a player, and each further hit of one
/// attack 3 to the right of the one before and a line below it (the earlier digits' 8 was their height), the last at
/// the unit's base, above which its scatter stays. Numbers stand 1500 ms and each hit is scattered, so several come
/// to stand at once: a number that would cover one still standing, or rise under a plate, moves to the first free
/// place above it, beside it or else below it that keeps within the field, and stays where it was when there is none.
void FieldView::placeNumber(const Figure& figure, const Unit& target, const HitNumber& number, Text text) {
    constexpr double scatter = 8;
    double x = figure.group.x() + number.dx;
    double y = numberBase(figure) + number.dy - scatter;
    const bool landed = !number.miss;
    if (landed && number.amount > 0) x += target.isPlayer() ? -20 : 20;
    if (landed && number.hits > 1) {
        x += 3.0 * number.hit;
        y += text.getHeight() * (number.hit - number.hits);
    }
    std::erase_if(standingNumbers_, [](const Text& standing) { return !standing.alive(); });
    const Point shift = freePlace({x, y}, {text.getWidth(), text.getHeight()});
    text.at(x + shift.x, y + shift.y);
    standingNumbers_.push_back(text);
}

/// How far a number whose foot stands at that point of the field moves to cover no number standing, and never a
/// plate, the boss fight's title or a control of the header, all the way it rises:
/// not at all, or a line up, a column aside, and so on; over its unit's figure only when the field above is full, and
/// over another number only when no place beside the numbers is clear of the plates.
Point FieldView::freePlace(Point foot, Size size) const {
    // A number rises 20 as it stands, and keeps clear of the header bar, 39 high, all the while.
    constexpr double headerBottom = 39, rise = 20, numberGap = 4;
    // The numbers rise as one, so that each keeps clear of the others where it stands now; what stands still it
    // passes over as it rises.
    std::vector<Bounds> numbers;
    for (const Text& standing : standingNumbers_)
        numbers.push_back(standing.contentBounds());
    std::vector<Bounds> fixed = restingControls_;
    for (const auto& [unit, figure] : figures_)
        if (figure.plate.alive()) fixed.push_back(figure.plate.contentBounds());
    if (bossTitle_.alive()) fixed.push_back(bossTitle_.contentBounds());
    // The header's controls and plates (auto mode, the time limit, the speed) stand over the field; a guide's tap
    // catcher, all but clear across the whole screen, is none, or no place would be free of it while the guide speaks.
    constexpr double clear = 0.05;
    for (const Node& part : frontGroup_.children())
        if (part.visible() && part.alpha() > 0)
            for (const Node& piece : asGroup(part).children())
                if (piece.visible() && piece.alpha() > clear) fixed.push_back(piece.contentBounds());
    const auto boxAt = [&](Point shift) {
        const Point at = bgTopGroup_.localToContent({foot.x + shift.x, foot.y + shift.y});
        return Bounds{at.x - size.width / 2, at.y - size.height, at.x + size.width / 2, at.y};
    };
    const auto covers = [](const Bounds& box, const std::vector<Bounds>& others) {
        return std::ranges::any_of(others, [&](const Bounds& other) {
            return box.left < other.right && other.left < box.right && box.top < other.bottom && other.top < box.bottom;
        });
    };
    const auto free = [&](const Bounds& box, bool besideNumbers) {
        const Bounds risen{box.left, box.top - rise, box.right, box.bottom};
        if (risen.top < headerBottom || box.left < 0 || box.right > screen::size().width) return false;
        // Numbers side by side keep a gap, or two would read as one ("410" and "300" as "410300").
        const Bounds spaced{box.left - numberGap, box.top, box.right + numberGap, box.bottom};
        return !covers(risen, fixed) && !(besideNumbers && covers(spaced, numbers));
    };
    const double line = size.height + 1, column = size.width + numberGap + 1;
    for (bool besideNumbers : {true, false})
        for (int up : {0, 1, 2, 3, -1, -2, -3, -4, -5, -6, -7, -8})
            for (int aside : {0, 1, -1, 2, -2, 3, -3})
                if (const Point shift{aside * column, -up * line}; free(boxAt(shift), besideNumbers)) return shift;
    return {};
}

/// The row of the unit's buff icons, laid out anew whenever a buff comes or goes. The icons of a buff that has gone
/// leave the row at once and fade out on the own clock; a new buff's fade in, in real time.
void FieldView::showBuffIcons(const Unit& unit) {
    Figure* figure = figureOf(unit);
    if (!figure) return;
    if (!figure->buffIcons.alive()) figure->buffIcons = newGroup(figure->group);
    for (auto shown = figure->iconsByBuff.begin(); shown != figure->iconsByBuff.end();) {
        if (unit.nowBuffIconDatas.contains(shown->first)) {
            ++shown;
            continue;
        }
        for (const Image& image : shown->second) {
            if (!clock_) {
                image.remove();
                continue;
            }
            clock_->ownTransSet(200, {fadeTo(image, 0)}, [image] { image.remove(); });
        }
        shown = figure->iconsByBuff.erase(shown);
    }
    const auto places = unit.BuffIconCentering();
    std::size_t i = 0;
    for (const auto& [no, icons] : unit.nowBuffIconDatas) {
        std::vector<Image>& shown = figure->iconsByBuff[no];
        if (shown.empty())
            for (const std::string& icon : icons) {
                Image image = setImage(figure->buffIcons, "image/ui/icon/battleEffect/" + icon + ".png")
                                  .withScale(0.67 * 0.5 / unitScale * 0.5);
                // A player's figure is drawn mirrored; its icons are mirrored again, so that they read aright.
                if (unit.isPlayer()) image.setXScale(-image.xScale());
                image.setAlpha(0);
                tween::to(image, {.time = 150, .alpha = 1});
                shown.push_back(image);
            }
        for (const Image& image : shown) {
            image.setVisible(i < places.size());
            if (i < places.size()) image.at(places[i].first, places[i].second * 2.2);
            ++i;
        }
    }
}

void FieldView::advanceRearRow(const Unit& unit, double delayMs, double durationMs) {
    if (Figure* figure = figureOf(unit))
        tween::to(figure->group, {.time = durationMs,
                                  .delay = delayMs,
                                  .x = figure->group.x() - 120 * fieldFit,
                                  .y = figure->group.y() - 38,
                                  .easing = Easing::OutQuart});
}

void FieldView::showDps(const Unit* unit, double value) {
    if (!unit) {
        if (headerDps_.alive()) headerDps_.setText(fmt::format("DPS:{:.1f}", value));
        return;
    }
    if (!unit->isPlayer()) return;
    SkillButton& button = skillBT_[static_cast<std::size_t>(unit->index - 1)];
    if (button.unit == unit && button.dps.alive()) button.dps.setText(fmt::format("DPS:{:.1f}", value));
}

void FieldView::showInformation(const std::string& text) {
    makeNotice(text);
}

} // namespace torva::old::battle
