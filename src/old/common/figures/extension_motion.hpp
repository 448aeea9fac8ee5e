#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"
#include "platform/tween.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The cut-out character animator: a tree of image layers assembled from a layout record and posed frame by frame
/// from a motion set, with flip-books on layers and effects, two effect layers, a ground shadow and action values.
namespace torva::old {

struct MotionGroup;

/// What the animator's functions read on the object that shows the character.
struct MotionHost {
    double motionSizeMaster = 1;
    double motionSizeImgMaster = 1;
    int fps = 60;
    int masterAnimSpeed = 17; ///< Milliseconds per frame.
    int morphing = 4;         ///< Frames of lead-in before a motion.
    /// Replaces the plain tween of the lead-in when set.
    std::function<Tween(Node, Motion)> ownTransSet;
    /// Hears each action value of a motion's frame, with the character and the motion's name.
    std::function<void(Group chara, const std::string& motion, const Record& value)> motionJudgFunc;
    /// The character's animation speed factor for "animSpeed"; 1 when unset.
    std::function<double(Group chara, std::string_view)> getCharaParams;
};

/// One value of each channel that keyframes pose.
struct PartValues {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double xScale = 1;
    double yScale = 1;
    double alpha = 1;
};

/// A layer or an effect: its images and its flip-book.
struct MotionPart {
    Group group;
    std::string name;
    bool effect = false;
    int pGroup = 0;
    std::map<int, Sprite> mainimg;
    int m_index = 0;
    int spd = 0;
    std::optional<int> max;
    int imgno = 0;
    int depth = 0;
    Timer tranObj;
    bool tranName = false;
    int tranMin = 0;
    int tranMax = 0;
    int tranNow = 0;
    int tranSpd = 0;

    [[nodiscard]] bool flipBookRuns() const { return tranObj.active(); }
    void showOnly(int index) const;
    void hideAll() const;
};

/// The ground shadow of a character that stands on a field.
struct GroundShadow {
    Node bottomShadow;
    double direction = 1;
    double d = 1;
    bool aliveFlag = true;
    double Dalpha = 1;
    double DxScale = 1;
    double DyScale = 1;
};

/// The motion clock.
struct MotionClock {
    int frame = 0;
    std::string nowAnim;
    std::string nextAnim;
    double speed = 10;
    std::function<void(Group)> endFunc;
};

/// A character's motion group: the body base, the layers, the effect layers and the motion's state.
struct MotionGroup {
    Group group;
    std::string baseName = "base";
    Group base;
    std::map<std::string, PartValues> DefData;
    std::string weaponType;
    int weapon = 0;
    int armor = 0;
    int helmet = 0;
    std::string gender;
    bool subWeapon = false;
    std::string subWeaponLR;
    bool oldEditorMotion = false;
    MotionClock Anim;
    Record MotionData;
    Record LoadData;
    Group master;
    std::optional<GroundShadow> shadow;

    std::vector<std::string> partslist;
    std::map<std::string, std::shared_ptr<MotionPart>> layers;
    std::string CharaFolder;
    std::vector<Sprite> imgList;
    Group backEffectGroup;
    Group frontEffectGroup;
    std::optional<std::map<std::string, std::shared_ptr<MotionPart>>> EffectList;
    std::optional<std::map<std::string, double>> weaopnDefAlpha;

    /// The layer of that name, or "base" as a layer of its own; null when there is none.
    [[nodiscard]] Node partNode(std::string_view name) const;
    [[nodiscard]] MotionPart* layer(std::string_view name) const;
    [[nodiscard]] MotionPart* effectNamed(std::string_view name) const;
};

/// The motion group attached to its display group, or null.
[[nodiscard]] std::shared_ptr<MotionGroup> motionGroupOf(Group group);
/// Makes the motion group's state; the caller fills its outfit and records before `setChara`.
std::shared_ptr<MotionGroup> newMotionGroup(Group parent);

/// Assembles the layers and images from the layout record.
MotionGroup& setChara(const MotionHost& host, MotionGroup& motion, const Record& layout);
/// The image, or a dead sprite when the file is missing.
Sprite setImageNil(Group parent, const std::string& path);
void playAnimFunc(const MotionHost& host, MotionGroup& motion, const std::string& name,
                  const std::function<void(Group)>& endFunc = {});
void playAnim(const MotionHost& host, MotionGroup& motion, const std::string& name,
              const std::function<void(Group)>& endFunc = {});
void loadEffectImg(const MotionHost& host, MotionGroup& motion, const std::string& name, const Record& entry);
void effectsAllDelete(MotionGroup& motion);
/// Type "effects" acts on the effect of that name, any other on the layer.
void partsAnim(MotionGroup& motion, const std::string& name, std::string_view type);
void partsAnimCancel(MotionGroup& motion, const std::string& name, std::string_view type);
void playPartsAnim(MotionGroup& motion, const std::string& name, std::string_view type);
/// The `index` of every record in the map, ascending, as a list.
[[nodiscard]] Record sortedIndices(const Record& frames);
/// Fills `keylist` (and `sortedList`) with the sorted frame numbers, once per record.
Record SortKeyFrame(Record motion);
/// Writes the rest pose into the first keyframe of the current motion.
void motionDefParams(MotionGroup& motion);

/// Forgets which documents were once found, for tests that change them.
void forgetFoundImages();

} // namespace torva::old
