#pragma once

#include "old/common/figures/extension_motion.hpp"
#include "toolkit/movieclip.hpp"

#include <map>
#include <memory>
#include <optional>

/// The skill-effect animator: key objects, some of them flip-books, keyframed over frames, blended linearly between
/// keyframes, stepped at the speed of the character that uses the skill and removed when the effect has ended.
namespace torva::old {

/// A key object on the screen, and its flip-book clip.
struct SkillObject {
    Group group;
    Group imggroup;
    Anim mc;
    Anim tranObj; ///< Dead for a still image.
    int AnimMin = 0;
    int AnimMax = 0;
    double AnimSpd = 0;
    double speed = 0;
    double speedCount = 0;
    int frame = 0;
    int maxframe = 0;
};

/// A skill effect being played.
struct SkillEffectView {
    Group view;
    Record data;
    int selectframe = 1;
    std::optional<double> selectframeOr;
    Group obj;
    Group master;
    std::string path; ///< `ImgSettingData.path`: "image/..." for images under "image/document/...".
    std::map<int, SkillObject> objects;

    [[nodiscard]] bool removed() const { return !view.alive(); }
};

/// Makes the view in `parent` around a skill-effect record whose images lie under `path`.
std::shared_ptr<SkillEffectView> newSkillEffectView(Group parent, Record data, std::string path, Group master);

/// One playback step; removes the view once its last frame has shown and no moving object remains.
void SkillPlayAnim(const MotionHost& host, SkillEffectView& view);
/// Shows frame `selectframe`.
Group SkillView(const MotionHost& host, SkillEffectView& view);
void SkillViewOne(const MotionHost& host, SkillEffectView& view, int frame, int id);
void SkillDataBlend(const MotionHost& host, SkillEffectView& view);
Record SortKeyFrameSkill(const MotionHost& host, Record data);
void AutoAnimStart(const MotionHost& host, const Record& object, SkillEffectView& view);
void autoPlayAnim(const MotionHost& host, SkillObject& clip, int id, SkillEffectView& view);
void AutoAnimStop(const MotionHost& host, const Record& object, SkillEffectView& view);

} // namespace torva::old
