#pragma once

#include "platform/display.hpp"
#include "scenes/common/rewards/item_box.hpp"
#include "scenes/common/rewards/reward_kind.hpp"

/// What the sequences for one box and for all of them share.
namespace torva {

/// One row of an opening's `box_drop`.
class BoxDrop {
public:
    explicit BoxDrop(Record row);

    [[nodiscard]] RewardKind kind() const { return rewardKindOf(row_["itemType"]); }
    [[nodiscard]] std::string name() const { return look_.master["name"].text(); }
    /// Whether the player had it already and got something else.
    [[nodiscard]] bool converted() const { return row_["duplicate"].present(); }

    Icon addIcon(Group parent, bool counted = true) const;
    Icon addConvertedIcon(Group parent) const;

private:
    Record row_;
    RewardLook look_;
};

void addConversionNote(Group parent, Point position, double width);
/// The puffs behind which a drop turns into something else.
void playConversionSmoke(Group parent, Point position);

/// The screen of a sequence: the background, the veil and the box, which bursts open by itself.
class BoxStage {
public:
    /// When the lid flies off, and when the box begins to fade.
    static constexpr double lidTime = 700;
    static constexpr double fadeTime = 1100;
    static constexpr double fadeDuration = 400;

    /// The group for a stage, with the screen's centre as its origin.
    [[nodiscard]] static Group newLayer();

    BoxStage(Group root, const BoxOpening& opening, OnBoxExit onExit);

    /// "終了" and, while boxes are left, "もう一度". They act from `makeReady` on.
    void addButtons(Group panel);
    void makeReady() { ready_ = true; }
    /// Takes the box away at once, for a skip.
    void dismissBox();

private:
    void addBox();
    void addRays();
    Image addPart(std::string_view part);
    void leave(BoxExit exit);

    Group root_;
    int boxNo_;
    int left_;
    OnBoxExit onExit_;
    Shape veil_;
    Group box_;
    bool ready_ = false;
};

} // namespace torva
