/*
 * Dresses and animates a cut-out character: newChara builds its groups, picks the motion set and
 * layout that match its outfit, and starts a clock that redraws it. The clock is tick, which calls
 * step and then schedules itself again through a tween until the character is removed or has been
 * played to its end. The clock state hangs on the character's own group, and Chara is a handle
 * that looks it up there; a motion change is written to that state and the next tick acts on it.
 * Negative frame numbers are the lead-in in which one motion passes into the next.
 */
#include "old/common/figures/motion_chara.hpp"

#include "base/strings.hpp"
#include "core/earlier_masters.hpp"
#include "old/common/data/item_texts.hpp"
#include "old/common/figures/motion_data.hpp"

#include <cmath>
#include <fmt/format.h>

namespace torva::old {
namespace {

/// What the character's group holds beside its motion group.
struct CharaState {
    std::shared_ptr<MotionHost> host;
    std::shared_ptr<MotionGroup> motion;
    bool finished = false;
    bool toEnd = false;
};

constexpr int accessoryWeapon = 80501;
constexpr int secondWeapon = 20402;
constexpr int defaultWeapon = 100;
constexpr int firstUnequipped = 20000;

bool isNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

/// The common set of a weapon type for this character and weapon.
Record commonSet(const std::string& key, const std::string& type, int weapon) {
    // The hero rules come before the weapon rule, so hero 10017 gets its own set even with weapon
    // 80501.
    const std::string common = "data.chara.common." + type;
    if ((key == "10007" || key == "10011") && type == "knuckle") return loadCharaModule(common + ".m_dataB");
    if (key == "10017") return loadCharaModule(common + ".m_dataSyuba");
    return loadCharaModule(common + (weapon == accessoryWeapon ? ".m_dataAcce" : ".m_data"));
}

void replaceLongMotions(Record& own, const Record& variant) {
    // A variant motion with a single key is passed over and the one already in the set stays.
    // Copies are stored because loaded modules are shared.
    for (const auto& [name, motion] : variant.entries())
        if (motion["keylist"].size() > 1) own.set(name, motion.clone());
}

Record weaponMotionSet(const std::string& key, MotionGroup& motion) {
    const std::string& type = motion.weaponType;
    // The set is built in layers and their order matters: the hero's own motions, then the weapon
    // type's skill motions, then the long motions of this weapon, which can replace either.
    Record own = loadCharaModule(fmt::format("data.chara.{}.{}.{}", key, type,
                                             motion.weapon == accessoryWeapon ? "m_dataAcce" : "m_data"))
                     .clone();
    if (!own.isMap()) own = Record::map();
    const Record common = commonSet(key, type, motion.weapon);
    // The skill motions are always the weapon type's: one that the common set lacks is none.
    for (const std::string_view name : {"skill1", "skill2", "a.skill"})
        if (common[name].present())
            own.set(name, common[name].clone());
        else
            own.erase(name);
    const Record item = motion.weapon > 0 ? getITEMMASTER(Record(motion.weapon)) : Record{};
    if (listFieldHolds(item["onlyEquip"], key)) {
        replaceLongMotions(own, loadCharaModule(fmt::format("data.chara.{}.{}.m_data", key, motion.weapon)));
    } else if (const int skill = item["skillUID"].integer(); skill > 0) {
        const std::string module = fmt::format("data.chara.common.{}.{}.m_data", type, skill);
        if (key != "10017" && hasCharaModule(module))
            replaceLongMotions(own, loadCharaModule(module));
        else if (key == "10017" && motion.weapon == 90502)
            replaceLongMotions(own, loadCharaModule(module + "Syuba"));
    }
    // Read after the variants, since they can replace idle. Weapon 20402 counts as a pair when
    // L_Weapon exists in the first idle key with an alpha of 1, none at all, or an unset boolean.
    const Record idleWeapon = own["idle"]["keyframe"][1]["parts"]["L_Weapon"];
    const Record alpha = idleWeapon["alpha"];
    motion.subWeapon = motion.weapon == secondWeapon && idleWeapon.isMap() &&
                       (alpha.absent() || (alpha.isBool() && !alpha.isSet()) || alpha.is(1));
    if (motion.subWeapon) motion.subWeaponLR = type == "blade" ? "R" : "L";
    return own.clone();
}

/// The face that the worn items impose: the last of armour, weapon and helmet that names one.
int faceOf(const MotionGroup& motion) {
    int face = 0;
    for (const int no : {motion.armor, motion.weapon, motion.helmet}) {
        if (no <= 0) continue;
        // An item without a faceType leaves the earlier choice: armour 2 and helmet 5 give 5,
        // armour 2 alone gives 2.
        if (const auto type = getITEMMASTER(Record(no))["faceType"].asInteger()) face = *type;
    }
    return face;
}

void tick(const std::weak_ptr<CharaState>& weak, Chara chara);

void scheduleTick(const std::weak_ptr<CharaState>& weak, Chara chara, int ms) {
    // The tween moves nothing and serves as a timer. Its weak pointer lets the state die with the
    // character while a tick is pending.
    tween::to(chara, {.time = static_cast<double>(ms), .onComplete = [weak, chara] { tick(weak, chara); }});
}

void step(CharaState& state) {
    MotionGroup& motion = *state.motion;
    MotionClock& clock = motion.Anim;
    if (clock.nowAnim.empty()) return;
    if (clock.frame < 1) return playAnimFunc(*state.host, motion, clock.nowAnim);
    playAnim(*state.host, motion, clock.nowAnim);
    // The queued motion takes over when playAnim leaves the frame at 1 or less, and starts with a
    // lead-in of its own.
    if (!clock.nextAnim.empty() && clock.frame <= 1) {
        clock.frame = -state.host->morphing;
        clock.nowAnim = clock.nextAnim;
        clock.nextAnim.clear();
    }
}

int lastKey(const MotionGroup& motion) {
    const Record list = SortKeyFrame(motion.MotionData[motion.Anim.nowAnim])["keylist"];
    return list.empty() ? 0 : list[list.size()].integer();
}

void tick(const std::weak_ptr<CharaState>& weak, Chara chara) {
    const auto state = weak.lock();
    if (!state || !chara.alive() || state->finished) return;
    if (state->toEnd) {
        // Finishes the motion at once and keeps its last pose for good.
        const int last = lastKey(*state->motion);
        // The guard bounds a motion that never reaches its last key. Once finished is set no tick
        // is scheduled, so later changes to the clock are no longer drawn.
        for (int guard = 0; guard < 100000; ++guard) {
            step(*state);
            if (state->motion->MotionData[state->motion->Anim.nowAnim].absent() || state->motion->Anim.frame >= last ||
                state->motion->Anim.frame == 0)
                break;
        }
        state->finished = true;
        return;
    }
    step(*state);
    scheduleTick(weak, chara, state->host->masterAnimSpeed);
}

CharaState* stateOf(Node chara) {
    const auto* held = chara.attached<std::shared_ptr<CharaState>>();
    return held ? held->get() : nullptr;
}

} // namespace

std::string defaultWeaponType(std::string_view key) {
    if (key == "0" || key == "10001" || key == "10004") return "blade";
    if (key == "10002" || key == "10008") return "bow";
    if (key == "10003") return "spear";
    if (key == "10005" || key == "10010") return "rod";
    if (key == "10006" || key == "10007" || key == "10011") return "knuckle";
    if (key == "10009") return "sword";
    return {};
}

CharaOutfit normalisedOutfit(std::string_view key, const std::optional<CharaOutfit>& given) {
    CharaOutfit outfit;
    if (given) {
        outfit = *given;
        if (given->type) outfit.weaponType = checkEquipTypeName(*given->type);
    }
    if (contains(key, "mannequin")) return outfit;
    // Numbers from 20000 up wear nothing, whatever was passed. Any other key without a weapon type
    // falls back to its default type with weapon 100, and the passed armour and helmet are
    // dropped.
    if (isNumber(key) && std::stoll(std::string(key)) >= firstUnequipped) return {};
    if (outfit.weaponType.empty()) return {.weaponType = defaultWeaponType(key), .weapon = defaultWeapon};
    return outfit;
}

std::shared_ptr<MotionGroup> Chara::motion() const {
    const CharaState* state = stateOf(*this);
    return state ? state->motion : nullptr;
}

void Chara::changeAnim(std::string_view name, std::string_view next) const {
    CharaState* state = stateOf(*this);
    // Asking for the running motion changes nothing, not even the queue. Below, an empty next
    // leaves an earlier queued motion in place.
    if (!state || state->motion->Anim.nowAnim == name) return;
    state->motion->Anim.frame = -state->host->morphing;
    state->motion->Anim.nowAnim = std::string(name);
    if (!next.empty()) state->motion->Anim.nextAnim = std::string(next);
}

void Chara::setNextAnim(std::string_view name) const {
    if (CharaState* state = stateOf(*this)) state->motion->Anim.nextAnim = std::string(name);
}

int Chara::getMaxFrame() const {
    const CharaState* state = stateOf(*this);
    if (!state || state->motion->MotionData[state->motion->Anim.nowAnim].absent()) return 0;
    return lastKey(*state->motion);
}

void Chara::setFrame(int n) const {
    // Zero and negative values count from the end: with the last key at 30, -5 gives 25 and 0
    // gives 30.
    if (CharaState* state = stateOf(*this)) state->motion->Anim.frame = n > 0 ? n : getMaxFrame() + n;
}

void Chara::loopToEnd() const {
    CharaState* state = stateOf(*this);
    if (!state) return;
    // tick ends its fast run on frame 0, so a character still in its lead-in is put on frame 1
    // first.
    if (state->motion->Anim.frame <= 0) state->motion->Anim.frame = 1;
    state->toEnd = true;
}

void Chara::changeEffect(const Effect& effect) const {
    if (const CharaState* state = stateOf(*this))
        for (const Sprite& image : state->motion->imgList)
            image.setEffect(effect);
}

void Chara::resetEffect() const {
    if (const CharaState* state = stateOf(*this))
        for (const Sprite& image : state->motion->imgList)
            image.clearEffect();
}

void Chara::setEnemyColor() const {
    changeEffect(effect::monotone(Color{1, 1, 1, 1}));
}

Chara newChara(const std::shared_ptr<MotionHost>& host, Group parent, std::string_view givenKey,
               std::string_view motionName, const std::optional<CharaOutfit>& given) {
    // These constants are written on every call, so characters that share a host share them. They
    // come first because the scale and the clock below use them; 1000 / 60 rounds up to 17 ms a
    // tick.
    host->motionSizeMaster = 1;
    host->motionSizeImgMaster = 1;
    host->fps = 60;
    host->masterAnimSpeed = static_cast<int>(std::ceil(1000.0 / host->fps));
    host->morphing = 4;

    const std::string key = charaKeyOf(givenKey);
    const Chara chara{newGroup(parent).named("chara").withScale(0.5).id()};
    auto motion = newMotionGroup(chara);
    motion->group.setScale(0.5 * host->motionSizeMaster);
    motion->master = chara;
    const CharaOutfit outfit = normalisedOutfit(key, given);
    // weaponMotionSet and faceOf read these fields, so they are filled before the motion data and
    // the layout are chosen.
    motion->weaponType = outfit.weaponType;
    motion->weapon = outfit.weapon;
    motion->armor = outfit.armor;
    motion->helmet = outfit.helmet;
    if (contains(key, "mannequin"))
        motion->gender = key == "mannequin_f" ? "f" : "m";
    else
        motion->gender = getHEROMASTER(Record(key))["gender"].text();
    motion->MotionData = motion->weaponType.empty() ? loadCharaModule(fmt::format("data.chara.{}.m_data", key))
                                                    : weaponMotionSet(key, *motion);
    const int face = faceOf(*motion);
    // Cloned because path is written to it below and the loaded module is shared.
    Record layout = loadCharaModule(face == 0 ? fmt::format("data.chara.{}.c_data", key)
                                              : fmt::format("data.chara.{}.c_data_face{}", key, face))
                        .clone();
    if (layout.isMap()) {
        layout.set("path", completeCharaPath(layout["path"].text()));
        motion->LoadData = layout;
        setChara(*host, *motion, layout);
    }
    motion->Anim = {.nowAnim = std::string(motionName)};

    auto state = std::make_shared<CharaState>(CharaState{.host = host, .motion = motion});
    chara.attach<std::shared_ptr<CharaState>>(state);
    // The first tick runs at once, before the character is returned, so the motion name and the
    // attached state must be in place by now.
    tick(state, chara);
    return chara;
}

} // namespace torva::old
