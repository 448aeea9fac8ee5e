/*
 * Plays a skill effect from keyframed records: each playback step moves a fractional frame counter
 * on, draws the whole frame it has reached and removes the effect at its end. Control runs from
 * SkillPlayAnim to SkillView, which fills in a blended frame between keyframes, and from there to
 * per-object code that shows a still image or a flip-book. The shared state is the
 * SkillEffectView: its data record is written to while playing, and its objects map ties each id
 * to live nodes. newSkillEffectView supplies the Anim and keylist entries that playback reads.
 */
#include "old/common/figures/extension_motion_skill.hpp"

#include "base/strings.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace torva::old {
namespace {

constexpr std::array placeFields{"x", "y", "xScale", "yScale", "rotation"};
constexpr std::array blendedFields{"x", "y", "xScale", "yScale", "rotation", "HitWidth", "HitHeight", "AnimSpd"};

double speedFactor(const MotionHost& host, const SkillEffectView& view) {
    return host.getCharaParams ? host.getCharaParams(view.master, "animSpeed") : 1;
}

int lastFrame(const Record& data) {
    const Record list = data["keylist"];
    return list.empty() ? 1 : list[list.size()].integer();
}

std::string documentsPath(const std::string& path) {
    // "image/skill/a" becomes "image/document/skill/a"; the 6 is the length of "image/". A path
    // without "image/", or already under the documents folder, passes unchanged.
    const auto at = path.find("image/");
    if (at == std::string::npos || contains(path, "image/document/")) return path;
    return path.substr(0, at) + "image/document/" + path.substr(at + 6);
}

std::string imageFile(const SkillEffectView& view, const Record& object, int number) {
    std::string folder = documentsPath(view.path);
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    // Number 0 stands for an unnumbered file: "fire" with 0 gives "fire.png", with 3 "fire3.png".
    return folder + object["baseImg"].text() + (number == 0 ? "" : std::to_string(number)) + ".png";
}

void place(Node group, const Record& object) {
    if (const auto x = object["x"].asNumber()) group.setX(*x);
    if (const auto y = object["y"].asNumber()) group.setY(*y);
    if (const auto scale = object["xScale"].asNumber()) group.setXScale(*scale);
    if (const auto scale = object["yScale"].asNumber()) group.setYScale(*scale);
    if (const auto rotation = object["rotation"].asNumber()) group.setRotation(*rotation);
}

void freshImageGroup(SkillObject& object) {
    if (object.mc.alive()) object.mc.remove();
    object.mc = {};
    object.tranObj = {};
    if (object.imggroup.alive()) object.imggroup.remove();
    object.imggroup = newGroup(object.group).named("imggroup");
}

void removeObject(SkillEffectView& view, int id) {
    const auto found = view.objects.find(id);
    if (found == view.objects.end()) return;
    found->second.group.remove();
    view.objects.erase(found);
}

bool present(const SkillEffectView& view, int id) {
    const auto found = view.objects.find(id);
    return found != view.objects.end() && found->second.group.alive();
}

void showImages(const MotionHost& host, SkillEffectView& view, const Record& object, int id) {
    if (object["baseImg"].absent()) return;
    SkillObject& shown = view.objects[id];
    const int min = object["AnimMin"].integer();
    const int max = object["AnimMax"].integer();
    // A dead tranObj means no flip-book is running yet, so one is started if the range spans
    // several images; otherwise the running one is moved on by one step.
    if (!shown.tranObj.alive()) {
        if (min != max) AutoAnimStart(host, object, view);
    } else {
        autoPlayAnim(host, shown, id, view);
    }
    if (min != max) {
        // Another image range needs a new clip, while a changed speed is applied to the running
        // one without restarting it.
        if (shown.AnimMin != min || shown.AnimMax != max) AutoAnimStart(host, object, view);
        if (shown.AnimSpd != object["AnimSpd"].number()) shown.speed = object["AnimSpd"].number();
    } else {
        AutoAnimStop(host, object, view);
    }
}

double lerp(double from, double to, double t, double span) {
    return from + (to - from) * t / span;
}

} // namespace

std::shared_ptr<SkillEffectView> newSkillEffectView(Group parent, Record data, std::string path, Group master) {
    auto view = std::make_shared<SkillEffectView>();
    view->view = newGroup(parent).named("skillEffect");
    view->obj = newGroup(view->view).named("obj");
    view->data = std::move(data);
    view->path = std::move(path);
    view->master = master;
    view->view.attach<std::shared_ptr<SkillEffectView>>(view);
    if (!view->data["Anim"].isMap()) view->data.set("Anim", Record::map({{"isPlay", 1}}));
    if (view->data["keylist"].absent()) view->data = SortKeyFrameSkill({}, view->data);
    return view;
}

void SkillPlayAnim(const MotionHost& host, SkillEffectView& view) {
    if (view.removed()) return;
    const int last = lastFrame(view.data);
    if (view.selectframe < last) {
        double counter = view.selectframeOr.value_or(view.selectframe);
        // The fraction is kept between steps: at speed 1.5 from frame 1 the counter goes 2.5, 4,
        // 5.5, and frames 2, 4 and 5 are shown. A step can thus jump past the last frame, which is
        // then not drawn, but the end check below still runs.
        counter += speedFactor(host, view);
        view.selectframeOr = counter;
        view.selectframe = static_cast<int>(std::floor(counter));
    }
    if (view.selectframe <= last) SkillView(host, view);
    if (view.selectframe < last) return;
    // Objects named in moveList, as "k3" or "3", hold the effect open while their group is alive;
    // the next step comes back here and checks again.
    for (const auto& [name, entry] : view.data["Anim"]["moveList"].entries()) {
        const std::string number = name.starts_with('k') ? name.substr(1) : name;
        if (const auto id = Record(number).asInteger(); id && present(view, *id)) return;
    }
    // isPlay is cleared before the removal, because removing the group can drop the last owner of
    // the view.
    view.data["Anim"].set("isPlay", 0);
    view.view.remove();
}

Group SkillView(const MotionHost& host, SkillEffectView& view) {
    Record frames = view.data.child("Frame");
    Record frame = frames[view.selectframe];
    if (!frame.isMap()) {
        frame = Record::map({{"index", view.selectframe}, {"keyframe", 0}});
        frames.set(view.selectframe, frame);
    }
    // A frame that is not a keyframe is blended afresh each time it is shown, starting from an
    // emptied keyObj, so no object of an earlier blend stays behind.
    if (!frame["keyframe"].is(1)) {
        frame.set("keyObj", Record::map());
        SkillDataBlend(host, view);
    }
    const bool playing = view.data["Anim"]["isPlay"].is(1);
    const bool blended = !frame["keyframe"].is(1);
    std::vector<int> shown;
    for (const auto& [key, object] : frame["keyObj"].entries()) {
        const int id = Record(key).integer();
        // A moving object between keyframes is left where it is: while playing it is listed as
        // shown so that the sweep below spares it, and when not playing it is swept away.
        if (blended && object["movFlag"].is(1)) {
            if (playing) shown.push_back(id);
            continue;
        }
        if (object["delFlag"].is(1)) {
            removeObject(view, id);
            continue;
        }
        shown.push_back(id);
        if (!present(view, id)) {
            SkillViewOne(host, view, view.selectframe, id);
            continue;
        }
        place(view.objects[id].group, object);
        showImages(host, view, object, id);
    }
    // IDmax bounds the sweep that removes what this frame no longer shows. SkillViewOne raises it
    // for higher ids: with IDmax 5, drawing id 7 makes it 8.
    const int bound = view.data["IDmax"].integer();
    for (int id = 1; id <= bound; ++id)
        if (std::ranges::find(shown, id) == shown.end()) removeObject(view, id);
    return view.obj;
}

void SkillViewOne(const MotionHost& host, SkillEffectView& view, int frameNumber, int id) {
    const Record object = view.data["Frame"][frameNumber]["keyObj"][id];
    if (!object.isMap()) return;
    removeObject(view, id);
    SkillObject& made = view.objects[id];
    made.group = newGroup(view.obj).named("k" + std::to_string(id));
    made.imggroup = newGroup(made.group).named("imggroup");
    if (id > view.data["IDmax"].integer()) view.data.set("IDmax", id + 1);
    place(made.group, object);
    if (object["baseImg"].absent()) return;
    if (object["AnimMin"].integer() != object["AnimMax"].integer())
        AutoAnimStart(host, object, view);
    else
        AutoAnimStop(host, object, view);
}

void SkillDataBlend(const MotionHost& host, SkillEffectView& view) {
    view.data = SortKeyFrameSkill(host, view.data);
    const int at = view.selectframe;
    int previous = 1;
    std::optional<int> following;
    // Finds the nearest keyframes on either side of the current frame. With none before it, 1
    // stands in; with none after it, next equals previous and the objects are copied unchanged.
    for (const Record& frame : view.data["Frame"].values()) {
        if (!frame["keyframe"].is(1)) continue;
        const int index = frame["index"].integer();
        if (index < at) previous = std::max(previous, index);
        if (index > at && (!following || index < *following)) following = index;
    }
    const int next = following.value_or(previous);
    const Record before = view.data["Frame"][previous]["keyObj"];
    const Record after = view.data["Frame"][next]["keyObj"];
    Record target = view.data["Frame"][at].child("keyObj");
    const double span = next - previous;
    const double t = at - previous;
    // The earlier keyframe drives the loop, so an object that first occurs in the later one stays
    // hidden until that frame is reached.
    for (const auto& [id, object] : before.entries()) {
        const Record later = after[id];
        if (next == previous || !later.isMap()) {
            target.set(id, object.clone());
            continue;
        }
        Record blended = Record::map();
        for (const auto& [field, value] : object.entries()) {
            const bool blends = std::ranges::find(blendedFields, field) != blendedFields.end();
            // An x of 10 at frame 1 and 40 at frame 4 gives 10 + 30 * 1 / 3 = 20 at frame 2.
            if (blends && later[field].asNumber() && value.asNumber())
                blended.set(field, lerp(*value.asNumber(), *later[field].asNumber(), t, span));
            else
                blended.set(field, value);
        }
        // A placing field missing at the start is taken as 0, or as 1 for a scale: xScale absent
        // at frame 1 and 2 at frame 5 gives 1.5 at frame 3.
        for (const std::string_view field : placeFields) {
            if (object[field].present() || !later[field].asNumber()) continue;
            const double start = field == "xScale" || field == "yScale" ? 1 : 0;
            blended.set(field, lerp(start, *later[field].asNumber(), t, span));
        }
        target.set(id, blended);
    }
}

Record SortKeyFrameSkill(const MotionHost&, Record data) {
    data.set("keylist", sortedIndices(data["Frame"]));
    return data;
}

void AutoAnimStart(const MotionHost& host, const Record& object, SkillEffectView& view) {
    // The entry is found by the record's sID, not by its key in keyObj, so the two must agree; an
    // id without a live group draws nothing.
    const int id = object["sID"].integer();
    SkillObject& shown = view.objects[id];
    if (!shown.group.alive()) return;
    freshImageGroup(shown);
    const int min = object["AnimMin"].integer();
    const int max = object["AnimMax"].integer();
    std::vector<std::string> files;
    // Counts down when min exceeds max, so 5 to 3 lists 5, 4, 3 and plays in that order.
    for (int number = min;; number += min <= max ? 1 : -1) {
        files.push_back(imageFile(view, object, number));
        if (number == max) break;
    }
    const Anim clip = movieclip::newAnim(shown.imggroup, files);
    clip.setScale(1 / host.motionSizeImgMaster);
    clip.setPosition({0, -(clip.height() * 0.5 / host.motionSizeImgMaster)});
    shown.mc = clip;
    shown.tranObj = clip;
    shown.speed = object["AnimSpd"].number();
    shown.speedCount = 0;
    shown.frame = 0;
    shown.maxframe = clip.totalFrames();
    shown.AnimSpd = shown.speed;
    shown.AnimMin = min;
    shown.AnimMax = max;
    autoPlayAnim(host, shown, id, view);
}

void autoPlayAnim(const MotionHost& host, SkillObject& clip, int, SkillEffectView& view) {
    if (!clip.tranObj.alive()) return;
    // At 17 a step and a speed of 50 the count goes 17, 34, 51; the image then advances and 1
    // carries over. A call advances by one image at most, and the first advance after a start
    // shows image 1, as frame begins at 0.
    clip.speedCount += host.masterAnimSpeed * speedFactor(host, view);
    if (clip.speedCount <= clip.speed) return;
    clip.speedCount -= clip.speed;
    clip.frame = clip.frame + 1 > clip.maxframe ? 1 : clip.frame + 1;
    clip.tranObj.stopAtFrame(clip.frame);
}

void AutoAnimStop(const MotionHost&, const Record& object, SkillEffectView& view) {
    const int id = object["sID"].integer();
    SkillObject& shown = view.objects[id];
    if (!shown.group.alive()) return;
    freshImageGroup(shown);
    const Anim still = movieclip::newAnim(
        shown.imggroup, std::vector<std::string>{imageFile(view, object, object["AnimMin"].integer())});
    still.setPosition({0, -(still.height() * 0.5)});
    shown.mc = still;
    shown.frame = 0;
}

} // namespace torva::old
