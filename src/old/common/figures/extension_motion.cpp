/*
 * Drives a layered character through recorded motions, one frame per call. setChara builds the
 * layer tree and stores each layer's rest position; playAnimFunc blends towards the first
 * keyframe, and playAnim then advances the clock, applies or interpolates a keyframe, moves the
 * shadow, reports actions and checks for the end. All of them work on one shared MotionGroup, so
 * setChara has to run before either play function. Timers and tweens hold that state weakly and
 * look parts up again by name, which lets a group or part disappear between steps.
 */
#include "old/common/figures/extension_motion.hpp"

#include "base/strings.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <set>

namespace torva::old {
namespace {

// The pose loops walk this list, so a channel added here also needs a branch in channelOf and
// setChannel.
constexpr std::array channels{"x", "y", "rotation", "xScale", "yScale", "alpha"};
constexpr std::string_view documents = "image/document/";
constexpr double oldEditorEnlargement = 1 / 0.7;

// Holds the document images that were found and loaded, shared by all motion groups. Misses are
// not stored, so a file that appears later is still picked up.
std::set<std::string, std::less<>>& imageNilCheck() {
    static std::set<std::string, std::less<>> found;
    return found;
}

// The reference points into `values`, which must outlive it. A name that matches no other branch
// yields alpha.
double& channelOf(PartValues& values, std::string_view channel) {
    if (channel == "x") return values.x;
    if (channel == "y") return values.y;
    if (channel == "rotation") return values.rotation;
    if (channel == "xScale") return values.xScale;
    if (channel == "yScale") return values.yScale;
    return values.alpha;
}

// Gives the rest value in the same terms as keyframe values, ready to pass through placed. For a
// part resting at x 12, normal motions get 0 here and placed adds 12; old editor motions get 12
// and placed leaves it alone. Both land on 12.
double restOf(const MotionGroup& motion, const std::string& part, std::string_view channel) {
    const bool position = channel == "x" || channel == "y";
    if (position && !motion.oldEditorMotion) return 0;
    const auto found = motion.DefData.find(part);
    PartValues rest = found != motion.DefData.end() ? found->second : PartValues{};
    return channelOf(rest, channel);
}

/// Where a written channel value lands: positions are offsets from the rest position.
double placed(const MotionGroup& motion, const std::string& part, std::string_view channel, double value) {
    if ((channel == "x" || channel == "y") && !motion.oldEditorMotion) {
        // A part without a rest entry keeps the written value unshifted.
        const auto found = motion.DefData.find(part);
        if (found != motion.DefData.end()) return value + (channel == "x" ? found->second.x : found->second.y);
    }
    return value;
}

// A name outside the six channels does nothing, which lets setEffectFields pass every numeric
// field of an entry through here.
void setChannel(Node node, std::string_view channel, double value) {
    if (channel == "x") node.setX(value);
    if (channel == "y") node.setY(value);
    if (channel == "rotation") node.setRotation(value);
    if (channel == "xScale") node.setXScale(value);
    if (channel == "yScale") node.setYScale(value);
    if (channel == "alpha") node.setAlpha(value);
}

// Channels missing from the record keep what the node already has, as do parts whose node is gone.
void setParts(MotionGroup& motion, const Record& parts, bool firstFrame) {
    for (const auto& [name, values] : parts.entries()) {
        const Node node = motion.partNode(name);
        if (!node.alive()) continue;
        for (const std::string_view channel : channels) {
            const auto value = values[channel].asNumber();
            if (!value) continue;
            double written = placed(motion, name, channel, *value);
            // On frame 1 a scale below 1 is raised, so 0.8 is written as 1 while 1.2 stays. Held
            // poses from poseBetween pass false and keep the recorded scale.
            if (firstFrame && (channel == "xScale" || channel == "yScale") && written < 1) written = 1;
            setChannel(node, channel, written);
        }
    }
}

/// Every field of an effect entry but its image set and layer.
void setEffectFields(MotionPart& effect, const Record& entry) {
    // The two skipped fields are used by loadEffectImg when the effect is built. Values go in
    // without placed, since effects have no rest position to add.
    for (const auto& [field, value] : entry.entries())
        if (field != "depth" && field != "imgno" && value.asNumber())
            setChannel(effect.group, field, *value.asNumber());
}

// Makes sure each named effect exists with the wanted image set. A changed imgno rebuilds the
// effect, but a changed depth alone does not move it to the other effect layer. Effects missing
// from the record are left as they are.
void loadOrReplaceEffects(const MotionHost& host, MotionGroup& motion, const Record& effects) {
    for (const auto& [name, entry] : effects.entries()) {
        const MotionPart* loaded = motion.effectNamed(name);
        if (loaded && loaded->imgno != entry["imgno"].integer()) {
            // The display group goes first: `loaded` points at an object owned by the map, and
            // erasing the entry may free it.
            loaded->group.remove();
            motion.EffectList->erase(name);
            loaded = nullptr;
        }
        if (!loaded) loadEffectImg(host, motion, name, entry);
    }
}

// The result is owned by the motion group's map, so it must not be kept past a step that can erase
// or replace the entry. It is null when the display group is dead.
MotionPart* targetOf(const MotionGroup& motion, std::string_view name, std::string_view type) {
    return type == "effects" ? motion.effectNamed(name) : motion.layer(name);
}

/// The `img` entries of a keyframe; `between` for an in-between frame, whose effects keep their images.
void takeImages(MotionGroup& motion, const Record& images, bool between, bool startFlipBooks) {
    for (const auto& [name, entry] : images.entries()) {
        const std::string type = entry["type"].text();
        MotionPart* part = targetOf(motion, name, type);
        if (!part) continue;
        const auto min = entry["min"].asInteger();
        const auto spd = entry["spd"].asInteger();
        const auto max = entry["max"].asInteger();
        // A keyframe that gives no speed, or 0, stops a running flip-book. This comes before the
        // new values are stored because partsAnimCancel resets spd to 0.
        if (!between && spd.value_or(0) == 0 && part->flipBookRuns()) partsAnimCancel(motion, name, type);
        if (min) {
            // The old image is hidden while m_index still names it; once m_index is overwritten it
            // could not be found.
            if (const auto shown = part->mainimg.find(part->m_index); shown != part->mainimg.end())
                shown->second.setAlpha(0);
            // On an in-between frame a running flip-book keeps control of what the layer shows, so
            // the image numbered `min` is not forced visible over it.
            const bool showNew = between ? !part->effect && !part->flipBookRuns() : true;
            if (const auto wanted = part->mainimg.find(*min); showNew && wanted != part->mainimg.end())
                wanted->second.setAlpha(1);
            part->m_index = *min;
        }
        if (spd) part->spd = *spd;
        if (max) part->max = *max;
        // All three values are needed to start. In-between frames may call this repeatedly,
        // because partsAnim returns early once tranName is set.
        if (startFlipBooks && min && spd && max && (between || !part->flipBookRuns())) partsAnim(motion, name, type);
    }
}

/// A keyframe applied on its own frame.
void applyKeyframe(const MotionHost& host, MotionGroup& motion, const Record& keyframe, bool firstFrame) {
    setParts(motion, keyframe["parts"], firstFrame);
    // Effects are created before takeImages runs, since image entries of type "effects" look them
    // up by name and skip those that don't exist.
    if (const Record effects = keyframe["effects"]; effects.isMap()) {
        loadOrReplaceEffects(host, motion, effects);
        for (const auto& [name, entry] : effects.entries())
            if (MotionPart* effect = motion.effectNamed(name)) setEffectFields(*effect, entry);
    }
    takeImages(motion, keyframe["img"], false, true);
}

// `span` must not be 0; callers hold the pose instead when both keyframes are the same. From 10 to
// 30 at t 2 of span 5 gives 18.
double lerp(double from, double to, double t, double span) {
    return from + (to - from) * t / span;
}

// Blends every part named in either keyframe. A channel written on one side only moves from or to
// its rest value, so a part that drops out of the later keyframe eases back instead of freezing.
void interpolateParts(MotionGroup& motion, const Record& before, const Record& after, double t, double span) {
    std::vector<std::string> names;
    for (const auto& [name, values] : before.entries())
        names.push_back(name);
    // Adds parts that appear in the later keyframe alone; without them such a part would stand
    // still and then jump on its keyframe.
    for (const auto& [name, values] : after.entries())
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    for (const std::string& name : names) {
        const Node node = motion.partNode(name);
        if (!node.alive()) continue;
        for (const std::string_view channel : channels) {
            const auto from = before[name][channel].asNumber();
            const auto to = after[name][channel].asNumber();
            if (!from && !to) continue;
            const double rest = restOf(motion, name, channel);
            const bool scale = channel == "xScale" || channel == "yScale";
            double value = 0;
            // Rotation 20 on frame 5 and absent on frame 15 gives, on frame 10, 20 + (0 - 20) * 5
            // / 10 = 10. When only the later side is written, a scale of exactly 1 is approached
            // as 1.0001.
            if (from && to)
                value = lerp(*from, *to, t, span);
            else if (from)
                value = lerp(*from, rest, t, span);
            else
                value = lerp(rest, scale && *to == 1 ? 1.0001 : *to, t, span);
            // Keeps a blended scale that starts from a written value from reaching exactly 0.
            if (scale && from && value == 0) value = 0.001;
            setChannel(node, channel, placed(motion, name, channel, value));
        }
    }
}

// Only effects of the earlier keyframe are handled; one that first appears in the later keyframe
// is loaded when that frame is applied. Loading comes first so that the lookups below find their
// effects.
void interpolateEffects(const MotionHost& host, MotionGroup& motion, const Record& before, const Record& after,
                        bool same, double t, double span) {
    loadOrReplaceEffects(host, motion, before);
    for (const auto& [name, entry] : before.entries()) {
        MotionPart* effect = motion.effectNamed(name);
        if (!effect) continue;
        // With no later effects to blend towards, the earlier values are held. When `same` is true
        // this also avoids dividing by a span of 0.
        if (same || !after.isMap()) {
            setEffectFields(*effect, entry);
            continue;
        }
        const Record next = after[name];
        // The later keyframe has effects but not this one, so its fields stay as last set.
        if (!next.isMap()) continue;
        for (const auto& [field, value] : entry.entries()) {
            if (field == "depth" || field == "imgno" || !value.asNumber()) continue;
            // A field that the later entry lacks holds its earlier value.
            const auto to = next[field].asNumber();
            setChannel(effect->group, field, to ? lerp(*value.asNumber(), *to, t, span) : *value.asNumber());
        }
    }
}

// Poses a frame that has no keyframe of its own. The key list holds each keyframe's `index`, which
// is then used to look the keyframe up, so a keyframe's index and its key in the record must
// agree.
void poseBetween(const MotionHost& host, MotionGroup& motion, const Record& record) {
    const Record sorted = SortKeyFrame(record)["keylist"];
    const int frame = motion.Anim.frame;
    int before = 1;
    std::optional<int> after;
    // With keys 1, 5 and 12, frame 7 gives before 5 and after 12, hence t 2 of span 7. Frame 14
    // finds no later key, so `next` falls back to 12 and that pose is held.
    for (const Record& entry : sorted.values()) {
        const int key = entry.integer();
        if (key < frame) before = std::max(before, key);
        if (key > frame && (!after || key < *after)) after = key;
    }
    const int next = after.value_or(before);
    const Record previous = record["keyframe"][before];
    const Record following = record["keyframe"][next];
    // An earlier keyframe without parts ends the work here, so its effects and images are not
    // applied on in-between frames either.
    if (!previous["parts"].isMap()) return;
    const double span = next - before;
    const double t = frame - before;
    const bool same = next == before;
    if (same || !following["parts"].isMap())
        setParts(motion, previous["parts"], false);
    else
        interpolateParts(motion, previous["parts"], following["parts"], t, span);
    if (previous["effects"].isMap())
        interpolateEffects(host, motion, previous["effects"], following["effects"], same, t, span);
    if (previous["img"].isMap()) takeImages(motion, previous["img"], true, true);
}

void followShadow(MotionGroup& motion) {
    if (!motion.shadow || !motion.shadow->bottomShadow.alive() || !motion.base.alive()) return;
    GroundShadow& shadow = *motion.shadow;
    const Node mark = shadow.bottomShadow;
    // The group's xScale carries its sign into the offset, so the shadow moves to the correct side
    // when the character is mirrored.
    mark.setX(motion.base.x() * motion.group.xScale() * shadow.direction * shadow.d);
    const double lift = motion.base.y();
    // With aliveFlag off the shadow keeps its full size whatever the height, and its alpha is left
    // untouched.
    if (!shadow.aliveFlag) return mark.setScale(shadow.DxScale, shadow.DyScale);
    if (lift >= 0) {
        mark.setAlpha(shadow.Dalpha);
        return mark.setScale(shadow.DxScale, shadow.DyScale);
    }
    // Shrinks and fades the shadow as the base's y goes further below 0. A lift of -40 gives 1 -
    // (-30 / -60) = 0.5; -5 gives about 1.08, capped at 1; -70 gives 0, raised to 0.01 so that the
    // scale stays above zero.
    double k = 1 - (lift + 10) / -60;
    if (k <= 0) k = 0.01;
    if (k >= 1) k = 1;
    mark.setAlpha(shadow.Dalpha * k);
    mark.setScale(shadow.DxScale * k, shadow.DyScale * k);
}

// Reads the actions of the current frame number, so it must run before reachEnd, which sets the
// frame to 0 when a motion loops.
void hearActions(const MotionHost& host, MotionGroup& motion, const std::string& name, const Record& record) {
    if (!host.motionJudgFunc) return;
    const Record actions = record["action"][motion.Anim.frame];
    for (const Record& value : actions.values())
        host.motionJudgFunc(motion.master, name, value);
}

void reachEnd(MotionGroup& motion, const std::string& name, const Record& record,
              const std::function<void(Group)>& endFunc) {
    // An action callback may have switched to another motion just before; the end of the old one
    // then no longer counts.
    if (motion.Anim.nowAnim != name) return;
    int last = 0;
    // The highest index is the motion's length, whatever order the keyframes are stored in.
    // Without keyframes it stays 0 and the motion ends on its first frame.
    for (const Record& keyframe : record["keyframe"].values())
        last = std::max(last, keyframe["index"].integer());
    if (motion.Anim.frame < last) return;
    if (record["loop"].is(1)) {
        // playAnim adds 1 before posing, so the next call shows frame 1. A looping motion does not
        // call endFunc.
        motion.Anim.frame = 0;
        return;
    }
    if (!endFunc) return;
    endFunc(motion.master);
    // The callback may have started another motion with its own endFunc, so the stored one is
    // cleared only if the motion is unchanged.
    if (motion.Anim.nowAnim == name) motion.Anim.endFunc = nullptr;
}

void loadLayerImages(const MotionHost& host, MotionGroup& motion, MotionPart& layer, const Record& imgParams);

// Exact names only. Another layer name containing "_Weapon" takes its images from the character
// folder.
bool isWeaponLayer(std::string_view name) {
    return name == "L_Weapon" || name == "R_Weapon" || name == "L_WeaponB" || name == "R_WeaponB";
}

bool isArmourLayer(std::string_view name) {
    static constexpr std::array names{"Hip",  "Larm",  "Lfoot", "Lleg",      "Lshoulder",
                                      "Rarm", "Rfoot", "Rleg",  "Rshoulder", "Torso"};
    return std::ranges::find(names, name) != names.end();
}

/// The files that image n of a layer may come from, in the order they are tried.
std::vector<std::string> candidates(const MotionGroup& motion, std::string_view layer, int n, bool hasImage) {
    // Image 0 has no number in its file name, so Torso.png is followed by Torso1.png and
    // Torso2.png.
    const std::string number = n == 0 ? "" : std::to_string(n);
    const bool female = motion.gender == "f";
    const std::string name(layer);
    // Without both a weapon type and a weapon number above 0, a weapon layer falls through to the
    // character's own images below.
    if (isWeaponLayer(layer) && !motion.weaponType.empty() && motion.weapon > 0) {
        const std::string w = fmt::format("image/document/weapon/{}", motion.weapon);
        const std::string& type = motion.weaponType;
        // The right hand holds the arrow: the bow's own one if it exists, otherwise a shared one.
        // The two "B" layers get no files and stay empty.
        if (type == "bow") {
            if (layer == "L_Weapon") return {w + "_b" + number + ".png", w + number + ".png"};
            if (layer == "R_Weapon")
                return {w + "_a" + number + ".png", "image/document/weapon/arrow" + number + ".png"};
            return {};
        }
        // The "B" layers try a file for their side first. Weapon 7 on R_WeaponB tries 7_r.png,
        // then 7.png; the plain layers go straight to 7.png.
        if (type == "knuckle") {
            std::vector<std::string> files;
            if (layer == "L_WeaponB") files.push_back(w + "_l" + number + ".png");
            if (layer == "R_WeaponB") files.push_back(w + "_r" + number + ".png");
            if (!hasImage) files.push_back(w + number + ".png");
            return files;
        }
        if (type == "dagger") {
            std::vector<std::string> files;
            if (layer == "R_WeaponB") files.push_back(w + "_b" + number + ".png");
            if (!hasImage) files.push_back(w + number + ".png");
            return files;
        }
        // A match by containment covers both layers of that hand: "R_Weapon" fits R_Weapon and
        // R_WeaponB. This has to precede the "B" test, which would otherwise leave the second of
        // them empty.
        const std::string hand = (motion.subWeaponLR.empty() ? "R" : motion.subWeaponLR) + "_Weapon";
        if (motion.subWeapon && contains(layer, hand))
            return {w + "_s" + number + ".png", "image/document/weapon/schnee" + number + ".png"};
        if (contains(layer, "B")) return {};
        // Further whip images put an underscore before the number: 7.png, then 7_1.png and
        // 7_2.png.
        if (type == "whip" && n > 0) return {w + "_" + number + ".png"};
        return {w + number + ".png"};
    }
    std::vector<std::string> files;
    std::string stem;
    // Worn armour and helmet replace the character's own images for the layers they cover. With
    // armor 3, Torso comes from image/document/equipment/3/Torso; with armor 0 it comes from
    // CharaFolder.
    if (isArmourLayer(layer) && motion.armor > 0)
        stem = fmt::format("image/document/equipment/{}/{}", motion.armor, name);
    else if (layer == "HeadB" && motion.helmet > 0)
        stem = fmt::format("image/document/equipment/{}", motion.helmet);
    else
        stem = motion.CharaFolder + "/" + name;
    // The female variant is tried first and the common file remains as a fallback, so a set needs
    // "_f" files only where the two differ.
    if (female) files.push_back(stem + "_f" + number + ".png");
    files.push_back(stem + number + ".png");
    return files;
}

// Loads images numbered from 0 until a number has no file, so a gap hides everything after it. A
// layer without any image still has its group and can be posed or serve as a parent.
void loadLayerImages(const MotionHost& host, MotionGroup& motion, MotionPart& layer, const Record& imgParams) {
    // xScale serves both axes. An xScale of 0.5 with a motionSizeImgMaster of 2 gives 0.25, or
    // about 0.357 for an old editor motion.
    const double scale =
        imgParams["xScale"].number(1) / host.motionSizeImgMaster * (motion.oldEditorMotion ? oldEditorEnlargement : 1);
    for (int n = 0;; ++n) {
        Sprite image;
        for (const std::string& file : candidates(motion, layer.name, n, false)) {
            image = setImageNil(layer.group, file);
            if (image.alive()) break;
        }
        if (!image.alive()) break;
        image.setName(layer.name + (n == 0 ? "" : std::to_string(n)));
        image.setPosition({imgParams["x"].number(), imgParams["y"].number()});
        image.setRotation(imgParams["rotation"].number());
        image.setScale(scale);
        // Image 0 starts visible, in step with the part's initial m_index of 0.
        image.setAlpha(n == 0 ? 1 : 0);
        layer.mainimg[n] = image;
        motion.imgList.push_back(image);
    }
}

// Adds up positions from the group to just below the base, ignoring scale and rotation. That is
// enough for setChara, which calls it before any pose has been applied to the new groups.
Point basePosition(const MotionGroup& motion, Group group) {
    Point sum{};
    for (Group at = group; at.alive() && at != motion.base; at = at.parent())
        sum = {sum.x + at.x(), sum.y + at.y()};
    return sum;
}

} // namespace

// An index without an image leaves the whole part blank.
void MotionPart::showOnly(int index) const {
    hideAll();
    if (const auto found = mainimg.find(index); found != mainimg.end()) found->second.setAlpha(1);
}

// Works on the images' alpha, leaving the group's alpha to the keyframes.
void MotionPart::hideAll() const {
    for (const auto& [index, image] : mainimg)
        image.setAlpha(0);
}

// The base name is tested first, so a layer of the same name could not be reached. Callers test
// alive() on the result rather than handle a missing part separately.
Node MotionGroup::partNode(std::string_view name) const {
    if (name == baseName) return base;
    const MotionPart* part = layer(name);
    return part ? Node(part->group) : Node{};
}

// An entry can outlast its display group; such a layer is reported as missing so that callers
// don't touch a dead group.
MotionPart* MotionGroup::layer(std::string_view name) const {
    const auto found = layers.find(std::string(name));
    return found != layers.end() && found->second->group.alive() ? found->second.get() : nullptr;
}

MotionPart* MotionGroup::effectNamed(std::string_view name) const {
    if (!EffectList) return nullptr;
    const auto found = EffectList->find(std::string(name));
    return found != EffectList->end() && found->second->group.alive() ? found->second.get() : nullptr;
}

std::shared_ptr<MotionGroup> motionGroupOf(Group group) {
    const auto* held = group.attached<std::shared_ptr<MotionGroup>>();
    return held ? *held : nullptr;
}

std::shared_ptr<MotionGroup> newMotionGroup(Group parent) {
    const Group group = newGroup(parent).named("motion");
    auto motion = std::make_shared<MotionGroup>();
    motion->group = group;
    // setChara records rest values for layout layers, and the base is not one of them, so its
    // entry is made here.
    motion->DefData["base"] = PartValues{};
    // Attaching the state to its display group lets motionGroupOf recover the shared pointer from
    // a plain reference, as the delayed callbacks need.
    group.attach<std::shared_ptr<MotionGroup>>(motion);
    return motion;
}

void forgetFoundImages() {
    imageNilCheck().clear();
}

Sprite setImageNil(Group parent, const std::string& path) {
    if (contains(path, documents)) {
        // Whatever precedes the document prefix is cut off, so the remembered name is the same
        // however the path began.
        const std::string name = path.substr(path.find(documents));
        // A remembered name skips the existence check, not the load. If the texture can't be
        // loaded, the result is still a dead sprite.
        const bool known = imageNilCheck().contains(name);
        if (!known && !files::exists(name, Folder::Documents)) return {};
        const Texture texture = loadTexture(name, Folder::Documents);
        if (!texture) return {};
        imageNilCheck().insert(name);
        return newSprite(parent, texture);
    }
    if (!files::exists(path, Folder::Resources)) return {};
    return newSprite(parent, loadTexture(path, Folder::Resources));
}

// Builds the tree in two passes: every layer is first made directly under the base, then moved
// under its parent, since a parent may come later in the layout. Rest positions are recorded last.
MotionGroup& setChara(const MotionHost& host, MotionGroup& motion, const Record& layout) {
    motion.partslist.clear();
    motion.CharaFolder = layout["path"].text();
    motion.base = newGroup(motion.group).named(motion.baseName);
    motion.group.insertAt(0, motion.base);
    // The effect groups are created here together with the list, so this must run before
    // loadEffectImg, which creates a missing list but not the groups. A second call keeps the
    // existing ones.
    if (!motion.EffectList) {
        motion.EffectList.emplace();
        motion.backEffectGroup = newGroup(motion.group).named("backEffectGroup");
        motion.frontEffectGroup = newGroup(motion.group).named("frontEffectGroup");
    }
    if (motion.subWeaponLR.empty()) motion.subWeaponLR = "R";
    motion.imgList.clear();

    std::vector<MotionPart*> ordered;
    for (const Record& entry : layout["layer"].values()) {
        const std::string name = entry["name"].text();
        motion.partslist.push_back(name);
        auto layer = std::make_shared<MotionPart>();
        layer->name = name;
        layer->pGroup = entry["groupParams"]["p"].integer();
        layer->group = newGroup(motion.base)
                           .named(name)
                           .at(entry["groupParams"]["x"].number(), entry["groupParams"]["y"].number());
        loadLayerImages(host, motion, *layer, entry["imgParams"]);
        // These raw pointers rely on `layers` owning the objects, so layer names must be unique in
        // a layout; a repeated name would replace the earlier entry.
        ordered.push_back(layer.get());
        motion.layers[name] = std::move(layer);
    }
    for (std::size_t index = 0; index < ordered.size(); ++index) {
        MotionPart& layer = *ordered[index];
        // pGroup is the parent's place in the layout counted from 1. Zero or a number beyond the
        // list leaves the layer on the base.
        if (layer.pGroup <= 0 || layer.pGroup > static_cast<int>(ordered.size())) continue;
        const Group parent = ordered[layer.pGroup - 1]->group;
        if (parent == layer.group) continue;
        // Layout positions are relative to the base, so the parent's base position is taken off to
        // keep the layer in place. With the parent at (10, -40), a layer at (14, -70) becomes (4,
        // -30). Because the parent's position is summed up its chain, it doesn't matter whether
        // the parent has been moved yet.
        const Point offset = basePosition(motion, parent);
        const Point at = layer.group.position();
        // A layer listed before its parent goes to index 0, ahead of the parent's own images; one
        // listed after it is added at the end.
        if (static_cast<int>(index) + 1 < layer.pGroup)
            parent.insertAt(0, layer.group);
        else
            parent.insert(layer.group);
        layer.group.setPosition({at.x - offset.x, at.y - offset.y});
    }
    // Read after the moves, because keyframe offsets apply to positions within the final parent.
    for (const MotionPart* layer : ordered)
        motion.DefData[layer->name] = PartValues{.x = layer->group.x(), .y = layer->group.y()};
    return motion;
}

// Starts the lead-in when the frame counter reaches 1 - morphing. With morphing 4 the caller sets
// the frame to -4, and this call makes it -3 and proceeds; at any other count it just removes
// effects and advances the counter. `host` is captured by reference, so it must outlive the tween.
void playAnimFunc(const MotionHost& host, MotionGroup& motion, const std::string& name,
                  const std::function<void(Group)>& endFunc) {
    effectsAllDelete(motion);
    motion.Anim.frame += 1;
    if (motion.Anim.frame != 1 - host.morphing) return;
    const Record first = motion.MotionData[name]["keyframe"][1];
    // The first lead-in to "idle" fixes the normal alpha of each weapon layer, with 1 where none
    // is written. Later motions reuse these values below.
    if (name == "idle" && !motion.weaopnDefAlpha) {
        motion.weaopnDefAlpha.emplace();
        for (const auto& [layer, values] : first["parts"].entries())
            if (contains(layer, "_Weapon")) (*motion.weaopnDefAlpha)[layer] = values["alpha"].number(1);
    }
    // Clears images left by the previous motion, except on layers whose flip-book is still
    // running.
    for (const auto& [layerName, layer] : motion.layers)
        if (!layer->mainimg.empty() && !layer->flipBookRuns()) {
            layer->showOnly(0);
            layer->m_index = 0;
        }
    if (!first.isMap()) return playAnim(host, motion, name, endFunc);
    // Flip-books are not started yet; playAnim starts them when it applies this keyframe as frame
    // 1.
    takeImages(motion, first["img"], false, false);
    bool tweened = false;
    for (const auto& [layerName, values] : first["parts"].entries()) {
        const Node node = motion.partNode(layerName);
        if (!node.alive()) continue;
        // With speed 10 and morphing 4 the lead-in lasts 40.
        Motion lead{.time = motion.Anim.speed * host.morphing};
        for (const std::string_view channel : channels) {
            const auto value = values[channel].asNumber();
            if (!value) continue;
            const double written = placed(motion, layerName, channel, *value);
            // Only rotation is eased in; the other channels take their first-frame values at once.
            if (channel == "rotation")
                lead.rotation = written;
            else
                setChannel(node, channel, written);
        }
        // One tween alone carries the completion, otherwise playAnim would run once per part and
        // advance the frame each time. A replacement ownTransSet therefore has to honour
        // onComplete.
        if (!tweened) {
            lead.onComplete = [&host, weak = std::weak_ptr<MotionGroup>(motionGroupOf(motion.group)), name, endFunc] {
                if (const auto held = weak.lock()) playAnim(host, *held, name, endFunc);
            };
        }
        if (host.ownTransSet)
            host.ownTransSet(node, lead);
        else
            tween::to(node, lead);
        tweened = true;
    }
    // Comes after the loop so that the stored weapon alphas win over those the keyframe has just
    // written.
    if (motion.weaopnDefAlpha)
        for (const auto& [layerName, alpha] : *motion.weaopnDefAlpha)
            if (const Node node = motion.partNode(layerName); node.alive()) node.setAlpha(alpha);
    motion.base.setRotation(0);
    // With no live part to tween, nothing would call playAnim later, so the motion starts here.
    if (!tweened) playAnim(host, motion, name, endFunc);
}

// Each call advances one frame. The pose comes first, because the shadow reads the base's new
// position, and the end check comes last, because it can reset the frame or start another motion.
void playAnim(const MotionHost& host, MotionGroup& motion, const std::string& name,
              const std::function<void(Group)>& endFunc) {
    // The lead-in leaves the counter negative, for example at -3; resetting it makes the first
    // posed frame 1.
    if (motion.Anim.frame < 0) motion.Anim.frame = 0;
    motion.Anim.frame += 1;
    const Record record = motion.MotionData[name];
    if (!record.isMap()) return;
    const Record keyframe = record["keyframe"][motion.Anim.frame];
    if (keyframe.isMap())
        applyKeyframe(host, motion, keyframe, motion.Anim.frame == 1);
    else
        poseBetween(host, motion, record);
    followShadow(motion);
    hearActions(host, motion, name, record);
    reachEnd(motion, name, record, endFunc);
}

// Builds an effect and stores it under its name, replacing an entry already there. Effect images
// count from 1, unlike layer images, so m_index starts at 1 too. For imgno 12 the files are
// effect12_1.png, effect12_2.png and so on until one is missing.
void loadEffectImg(const MotionHost&, MotionGroup& motion, const std::string& name, const Record& entry) {
    if (!motion.EffectList) motion.EffectList.emplace();
    auto effect = std::make_shared<MotionPart>();
    effect->effect = true;
    effect->name = name;
    effect->imgno = entry["imgno"].integer();
    effect->depth = entry["depth"].integer();
    effect->m_index = 1;
    effect->tranMin = 1;
    effect->tranMax = 1;
    // Depth 0 goes to the back group and every other value to the front one.
    const Group layer = effect->depth == 0 ? motion.backEffectGroup : motion.frontEffectGroup;
    effect->group = newGroup(layer).named(name);
    for (int n = 1;; ++n) {
        const Sprite image =
            setImageNil(effect->group, fmt::format("image/document/effect/effect{}_{}.png", effect->imgno, n));
        if (!image.alive()) break;
        image.setName(fmt::format("effects{}_{}", effect->imgno, n));
        image.setAlpha(n == 1 ? 1 : 0);
        image.setEffect(effect::exposure(1.2));
        effect->mainimg[n] = image;
    }
    (*motion.EffectList)[name] = std::move(effect);
}

// Fades effects out and drops their entries when each fade ends, so an entry stays in the list
// until then.
void effectsAllDelete(MotionGroup& motion) {
    if (!motion.EffectList) return;
    for (const auto& [name, effect] : *motion.EffectList) {
        if (!effect->group.alive()) continue;
        tween::fadeOutAndRemove(effect->group, 100,
                                [weak = std::weak_ptr<MotionGroup>(motionGroupOf(motion.group)), name, effect] {
                                    const auto held = weak.lock();
                                    if (!held || !held->EffectList) return;
                                    const auto found = held->EffectList->find(name);
                                    // Another effect may have been loaded under this name during
                                    // the fade; comparing the objects keeps the newcomer in the
                                    // list.
                                    if (found != held->EffectList->end() && found->second == effect)
                                        held->EffectList->erase(found);
                                });
    }
}

namespace {

/// The flip-book's next step, `tranSpd` from now, while the motion group lives.
Timer nextFlipStep(const MotionGroup& motion, const MotionPart& part, const std::string& name, std::string_view type) {
    // Stores the name and a copy of the type rather than the part, since the part can be replaced
    // and the viewed text can be gone by the time the timer fires.
    return after(part.group, part.tranSpd,
                 [weak = std::weak_ptr<MotionGroup>(motionGroupOf(motion.group)), name, type = std::string(type)] {
                     if (const auto held = weak.lock()) playPartsAnim(*held, name, type);
                 });
}

} // namespace

// Starts a flip-book from m_index to max. Without max nothing happens, and a speed of 0 just shows
// the current image. The range and speed are copied into the tran fields, so later changes to spd
// or max don't affect a running book.
void partsAnim(MotionGroup& motion, const std::string& name, std::string_view type) {
    MotionPart* part = targetOf(motion, name, type);
    if (!part || !part->max) return;
    if (part->spd == 0) return part->showOnly(part->m_index);
    if (part->m_index == *part->max) return;
    // tranName marks a started book and is cleared by partsAnimCancel, so repeated calls don't set
    // up a second timer.
    if (part->tranName) return;
    part->tranMin = part->m_index;
    part->tranMax = *part->max;
    part->tranSpd = part->spd;
    part->tranNow = part->m_index;
    if (part->mainimg.contains(part->m_index)) part->hideAll();
    if (const auto first = part->mainimg.find(part->tranMin); first != part->mainimg.end()) first->second.setAlpha(1);
    part->tranName = true;
    part->tranObj = nextFlipStep(motion, *part, name, type);
}

void playPartsAnim(MotionGroup& motion, const std::string& name, std::string_view type) {
    MotionPart* part = targetOf(motion, name, type);
    if (!part) return;
    // A start above the end plays backwards: 5 to 2 counts down.
    const int direction = part->tranMin <= part->tranMax ? 1 : -1;
    if (part->mainimg.contains(part->tranNow)) part->hideAll();
    part->tranNow += direction;
    // A layer repeats: 1 to 3 shows 1, 2, 3, 1. A forward effect counts on past its end instead,
    // and goes blank at the first number that has no image.
    if (direction > 0 && part->tranNow > part->tranMax && !part->effect) part->tranNow = part->tranMin;
    if (direction < 0 && part->tranNow < part->tranMax) part->tranNow = part->tranMin;
    const auto shown = part->mainimg.find(part->tranNow);
    if (shown != part->mainimg.end()) shown->second.setAlpha(1);
    if (part->tranSpd <= 0) {
        if (shown != part->mainimg.end()) shown->second.setAlpha(0);
        part->tranObj = {};
        return;
    }
    part->tranObj = nextFlipStep(motion, *part, name, type);
}

// Stops a running book and leaves its current image showing. Clearing tranName is what allows
// partsAnim to start it again; a part with no active timer is left unchanged.
void partsAnimCancel(MotionGroup& motion, const std::string& name, std::string_view type) {
    MotionPart* part = targetOf(motion, name, type);
    if (!part || !part->tranObj.active()) return;
    part->tranObj.cancel();
    part->tranObj = {};
    part->tranName = false;
    part->spd = 0;
}

Record sortedIndices(const Record& frames) {
    std::vector<int> numbers;
    for (const Record& frame : frames.values())
        numbers.push_back(frame["index"].integer());
    std::ranges::sort(numbers);
    Record list = Record::list();
    for (const int number : numbers)
        list.push(number);
    return list;
}

// An existing sortedList is reused as it is, so keyframes added after the first sort don't show up
// in keylist.
Record SortKeyFrame(Record motion) {
    if (motion["sortedList"].isList()) {
        motion.set("keylist", motion["sortedList"]);
        return motion;
    }
    const Record list = sortedIndices(motion["keyframe"]);
    motion.set("keylist", list);
    motion.set("sortedList", list);
    return motion;
}

// Needs nowAnim to be set and setChara to have filled the rest values. Each listed part's entry in
// the first keyframe is replaced whole, and a motion without that keyframe is left alone.
void motionDefParams(MotionGroup& motion) {
    Record first = motion.MotionData[motion.Anim.nowAnim]["keyframe"][1];
    if (!first.isMap()) return;
    Record parts = first.child("parts");
    parts.set("base", Record::map({{"x", 0}, {"y", 0}, {"rotation", 0}, {"xScale", 1}, {"yScale", 1}, {"alpha", 1}}));
    for (const std::string& name : motion.partslist) {
        const PartValues& rest = motion.DefData[name];
        parts.set(name, Record::map({{"x", rest.x},
                                     {"y", rest.y},
                                     {"rotation", rest.rotation},
                                     {"xScale", rest.xScale},
                                     {"yScale", rest.yScale},
                                     {"alpha", rest.alpha}}));
    }
}

} // namespace torva::old
