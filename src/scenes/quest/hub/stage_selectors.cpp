/*
 * Shows stages as plates on a curve or round a dial and keeps one of them selected. `show` builds
 * the plates and calls `start`; after that a tap calls `moveTo` and a drag comes in through the
 * catcher, and both end in `select`, which rebuilds the detail panel. Positions count from 1,
 * while `rows_` and `entries_` are indexed from 0. A selector is attached to the root group that
 * holds its nodes, and making a new one clears the host first.
 */
#include "scenes/quest/hub/stage_selectors.hpp"

#include "core/game_state.hpp"
#include "platform/clock.hpp"
#include "platform/input.hpp"
#include "platform/tween.hpp"
#include "scenes/quest/hub/stage_detail.hpp"
#include "scenes/quest/rules/selection.hpp"
#include "toolkit/bezier.hpp"
#include "toolkit/button.hpp"
#include "toolkit/motion.hpp"

#include <algorithm>
#include <cmath>

namespace torva::quest {
namespace {

/// The plates are narrowed so that they end on the screen: the path runs close to its right edge.
constexpr double plateWidth = 124;
// A label at its widest leaves 7 free on either side of the plate.
constexpr double labelWidth = 110;

/// The entries, the touch catcher behind them, and the choice; how the entries move is the subclass's.
class Selector {
public:
    Selector(QuestVisit& visit, Group root, const Record& rows, StageKind kind)
        : visit_(visit), root_(root), rows_(consecutiveRows(rows)), kind_(kind) {}
    virtual ~Selector() = default;

    void show(int labelDifficulty) {
        // Without rows nothing is selected, and the detail panel is left as it is. The clamp below
        // needs this too, since a count of 0 would put its upper bound under its lower one.
        if (rows_.empty()) return;
        catcher_ = newRect(root_, 500, 2 * screen::height).filled(black).withAlpha(0.05);
        catcher_.onTouch([this](const TouchEvent& touch) { return drag(touch); });
        // Made after the catcher so that the plates lie in front of it and get their taps. Having
        // their own group, plates sent to the back still stay before the catcher.
        entryGroup_ = newGroup(root_);
        for (const Record& row : rows_)
            addEntry(row, labelDifficulty);
        start(std::clamp(firstPosition(), 1, count()));
    }

protected:
    virtual void start(int position) = 0;
    virtual void moveTo(int position) = 0;
    virtual bool drag(const TouchEvent& touch) = 0;

    [[nodiscard]] int count() const { return static_cast<int>(rows_.size()); }

    void select(int position) const {
        visit_.nowStage = position;
        if (kind_ == StageKind::Chara)
            makeCharaStageDetail(visit_, rows_[position - 1]);
        else
            makeStageDetail(visit_, {kind_, rows_[position - 1], visit_.nowDifficult});
    }

    QuestVisit& visit_;
    Group root_;
    std::vector<Record> rows_;
    StageKind kind_;
    Shape catcher_;
    Group entryGroup_;
    std::vector<Node> entries_;

private:
    void addEntry(const Record& row, int labelDifficulty) {
        const Group entry = newGroup(entryGroup_);
        // The plate keeps the left edge of the art at full width, where the focus mark points.
        const Image face = setImage(entry, "image/ui/tab_battle.png");
        // Measured before `sized` changes the width. Art 200 wide gives left = -100, so the plate
        // of 124 is centred at -38 and ends at 24.
        const double left = -face.getWidth() / 2;
        face.sized(plateWidth, face.getHeight() * 0.65).setX(left + plateWidth / 2);
        // A main row holds its stages by difficulty, so the name comes from stage 1 at
        // `labelDifficulty`; rows of other kinds carry their own.
        const Record named = kind_ == StageKind::Main ? row[labelDifficulty][1] : row;
        const Text label = newText(entry, named["name"].text(), {.size = 12, .color = white})
                               .fitWidth(labelWidth)
                               .at(left + plateWidth / 2, 0);
        if (kind_ == StageKind::Chara && isFalse(row["stage_open"])) {
            face.changeEffect();
            label.setFill(grey(0.6));
        } else if (kind_ == StageKind::Chara && row["stage_open"].isSet() && !row["stage_clear"].isSet()) {
            flashing(face, 1500, 1);
        }
        entries_.push_back(entry);
        // The size is taken after the push, so it equals this plate's position counted from 1.
        entry.onTap([this, position = static_cast<int>(entries_.size())](const TapEvent&) {
            moveTo(position);
            return true;
        });
    }

    // Daily stages have their own rule. Elsewhere a posted stage wins over the newest one, which
    // counts only in the player's newest chapter. The result may be out of range: `show` clamps
    // it, so 9 in a list of 5 selects 5.
    [[nodiscard]] int firstPosition() const {
        const std::optional<int> posted = visit_.post.stageNo;
        if (kind_ == StageKind::Daily) return dailyPosition(rows_, posted);
        const bool newest = kind_ == StageKind::Main && visit_.userStage["new_chapter"].is(visit_.nowChapter);
        return posted.value_or(newest ? visit_.userStage["new_stage"].integer(1) : 1);
    }
};

// Describes the whole row by one number: entry i stands at parameter `start_ + i * curve::gap` of
// the path.
class CurveList : public Selector {
public:
    using Selector::Selector;

private:
    static std::vector<Point> path() { return {{50, -100}, {-150, -100}, {-150, 150}, {50, 150}}; }

    void start(int position) override {
        setImage(root_, "image/ui/stageselect.png").at(-240, 28);
        placeEntries();
        moveTo(position);
    }

    void moveTo(int position) override {
        // `start_` takes its final value at once, and the old one is kept as the place from which
        // the plates glide.
        const double from = std::exchange(start_, curve::startFocusing(position));
        tween::cancel(entryGroup_);
        bezierCurveTransition(entries_, path(), {.time = 100, .start = from, .end = start_, .gap = curve::gap});
        for (int i = 0; i < count(); ++i) {
            const Look look = lookAt(start_ + i * curve::gap);
            tween::to(entries_[i], {.time = 100, .scale = look.scale, .alpha = look.alpha});
        }
        // Entries overlap towards the ends of the path, where the one nearer the focus has to stay readable.
        for (int beyond = position; beyond < count(); ++beyond)
            entries_[beyond].toBack();
        // Leaves the focused plate on top: for position 3 of 5, indices 3 and 4 go to the back in
        // turn, then 0, 1 and 2 come to the front.
        for (int before = 0; before < position; ++before)
            entries_[before].toFront();
        select(position);
    }

    bool drag(const TouchEvent& touch) override {
        if (tutorialCheck()) return false;
        if (touch.phase == TouchPhase::Began) {
            catcher_.takeFocus();
            lastY_ = touch.position.y;
        } else if (lastY_ && touch.released()) {
            releaseFocus();
            lastY_.reset();
            moveTo(curve::nearestPosition(start_, count()));
        } else if (lastY_) {
            // A drag of 100 shifts the plates by 1.0 in parameter. Nothing limits it here; the
            // release settles on a position in the list.
            start_ += (touch.position.y - *lastY_) * 0.01;
            lastY_ = touch.position.y;
            placeEntries();
        }
        return true;
    }

    struct Look {
        double scale;
        double alpha;
    };

    /// Towards the path's ends the entries crowd together: there they shrink and fade, so that none covers another.
    static Look lookAt(double parameter) {
        // Plates up to one step from the focus keep full size and opacity. Three steps away,
        // `beyond` is 2 and scale and alpha are both 0.7; from five steps on they stay at 0.5 and
        // 0.2.
        const double steps = std::abs(parameter - curve::focus) / curve::gap;
        const double beyond = std::max(0.0, steps - 1);
        return {.scale = std::max(0.5, 1 - 0.15 * beyond), .alpha = std::clamp(1.2 - 0.25 * beyond, 0.2, 1.0)};
    }

    void placeEntries() const {
        for (int i = 0; i < count(); ++i) {
            const double parameter = start_ + i * curve::gap;
            const Look look = lookAt(parameter);
            entries_[i].setPosition(bezierCurvePos(path(), parameter));
            entries_[i].setScale(look.scale);
            entries_[i].setAlpha(look.alpha);
        }
    }

    double start_ = 0; ///< The first entry's parameter.
    std::optional<double> lastY_;
};

class Dial : public Selector {
public:
    using Selector::Selector;

private:
    void start(int position) override {
        setRotation(0);
        // A daily dial opens on position 1, whatever stage was posted.
        moveTo(kind_ == StageKind::Daily ? 1 : position);
    }

    void moveTo(int position) override { turn(position, dial::rotationFacing(position)); }

    void turn(int position, double rotation) {
        // An unfinished turn would go on writing `rotation_` against the new one. The choice does
        // not wait for the turn: the panel changes at once.
        turning_.cancel();
        turning_ = tween::value(root_, rotation_, rotation, {.time = 200}, [this](double now) { setRotation(now); });
        select(position);
    }

    bool drag(const TouchEvent& touch) override {
        const Point start = root_.contentToLocal(touch.start);
        // `start` is relative to the dial's origin; a touch exactly there has no direction to turn
        // from, so it grabs nothing.
        if (touch.phase == TouchPhase::Began && start != Point{}) {
            catcher_.takeFocus();
            turning_.cancel();
            grabbedAt_ = rotation_;
        } else if (grabbedAt_ && touch.released()) {
            releaseFocus();
            grabbedAt_.reset();
            const int position = dial::nearestPosition(rotation_, count());
            turn(position, dial::restingRotation(position, rotation_));
        } else if (grabbedAt_) {
            // Measured from the rotation and the point of the grab, not from the last move, so no
            // error builds up; without a value the dial stays where it is.
            setRotation(dial::dragged(*grabbedAt_, start, root_.contentToLocal(touch.position)).value_or(rotation_));
        }
        return true;
    }

    void setRotation(double rotation) {
        rotation_ = rotation;
        for (int position = 1; position <= count(); ++position) {
            const Node entry = entries_[position - 1];
            entry.setPosition(dial::placeOf(position, rotation));
            // Redone at each change of rotation, since plates cross y = 0 as the dial turns.
            entry.y() >= 0 ? entry.toBack() : entry.toFront();
        }
    }

    double rotation_ = 0;
    std::optional<double> grabbedAt_;
    Tween turning_;
};

template <class Kind>
void makeSelector(QuestVisit& visit, Group host, const Record& rows, StageKind kind, int labelDifficulty) {
    host.removeChildren();
    const Group root = newGroup(host);
    root.attach<Kind>(visit, root, rows, kind).show(labelDifficulty);
}

} // namespace

void makeStageCurveList(QuestVisit& visit, Group host, const Record& rows, StageKind kind, int labelDifficulty) {
    makeSelector<CurveList>(visit, host, rows, kind, labelDifficulty);
}

void makeStageDial(QuestVisit& visit, Group host, const Record& rows, StageKind kind, int labelDifficulty) {
    makeSelector<Dial>(visit, host, rows, kind, labelDifficulty);
}

} // namespace torva::quest
