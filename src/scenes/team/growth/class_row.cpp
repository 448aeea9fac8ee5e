/*
 * Draws one base class icon and the upper classes that slide out to its left when the row is
 * chosen. The constructor builds all branches at once, folded and transparent, so fanOut() and
 * foldIn() only move what exists. Both go through redirect(), which lets a new choice interrupt a
 * motion under way. The remaining methods update a single branch after its class has been opened.
 */
#include "scenes/team/growth/class_row.hpp"

#include "core/units.hpp"
#include "platform/tween.hpp"
#include "scenes/team/growth/rules/classes.hpp"
#include "toolkit/press.hpp"

namespace torva::team {
namespace {

constexpr double moveTime = 100;
constexpr double restingLength = 1;
constexpr double chosenScale = 1.2 * artScale;
constexpr double unchosenScale = 0.8 * artScale;

struct LineShape {
    double rotation;
    double length;
};

/// The first row's line leads down to the last row, and any other's up to the row above.
constexpr LineShape lineShapeOf(int row) {
    // Row 1 gets a long line turned by 63 degrees, while row 2, for example, gets a shorter one
    // turned by -28.
    return row == 1 ? LineShape{63, 220} : LineShape{-28, 120};
}

constexpr double reachOf(std::size_t branches) {
    // The first branch stands 105 from the base icon and the second 205, which is also the row
    // line's length for two branches.
    return 5 + 100.0 * branches;
}

Image newClassLine(Group row) {
    // Anchored at its left end, the line grows away from a fixed point when its xScale changes.
    const Image line = setImage(row, "image/ui/job_line.png").anchored(anchor::left);
    return line.withScale(restingLength / line.width(), artScale);
}

/// A motion that takes over from the object's running one.
void redirect(Node target, Motion motion) {
    motion.time = moveTime;
    // Cancelled first, or the old motion would go on setting the same properties as the new one.
    tween::cancel(target);
    tween::to(target, std::move(motion));
}

} // namespace

ClassRow::ClassRow(Group parent, int row, const std::vector<Record>& upperClasses, Events events)
    : row_(row), otherClass_(otherClassOfRow(row, upperClasses)), events_(std::move(events)),
      group_(newGroup(parent).at(screen::centerX - 60, 0)), rowLine_(newClassLine(group_).scaledBy(-1, 1)) {
    for (const Record& upperClass : upperClasses)
        addBranch(upperClass);
    // Added after the lines and branches, so that the base icon covers them while they are folded
    // in.
    baseIcon_ = setImage(group_, classIconPath(row)).withScale(unchosenScale).named("class" + std::to_string(row));
    Push(baseIcon_, events_.onChosen);
}

void ClassRow::addBranch(const Record& upperClass) {
    const bool open = upperClass["is_open"].isSet();
    const Image line = newClassLine(group_).shown(!open).withAlpha(0);
    // An unmet level of this row's own class marks the row line, which all branches share. Any
    // other unmet level marks the branch's line towards the other class.
    for (const ClassRequirement& requirement : requirementsOf(upperClass))
        if (!requirement.met()) (requirement.classNo == row_ ? rowLine_ : line).changeEffect();

    const Record no = upperClass["chara_no"];
    const Image icon = setImage(group_, classIconPath(no)).scaledBy(0.9).withAlpha(0).named("class" + no.text());
    if (!open) icon.changeEffect();
    Push(icon, [upperClass, press = events_.onUpperClass] { press(upperClass); });
    branches_.push_back({no.integer(), icon, line});
}

void ClassRow::fanOut() const {
    // The chosen row can't be chosen again until foldIn() turns its touch back on.
    setTouchFlag(baseIcon_, false);
    redirect(baseIcon_, {.scale = chosenScale});
    if (branches_.empty()) return;

    // The scale stays negative because the row line is mirrored to run leftwards.
    redirect(rowLine_, {.xScale = -reachOf(branches_.size()) / rowLine_.width()});
    for (std::size_t place = 1; const Branch& branch : branches_) {
        const double x = -reachOf(place++);
        // Runs after the loop has ended, so it captures values and not the loop's variables. The
        // line starts to grow once its icon has arrived, and starts from that icon's place.
        const auto growLine = [line = branch.line, x, shape = lineShapeOf(row_), onLinesOut = events_.onLinesOut] {
            redirect(line.at(x, 0).rotated(shape.rotation).withAlpha(1), {.xScale = shape.length / line.width()});
            onLinesOut();
        };
        redirect(branch.icon.withAlpha(1), {.x = x, .onComplete = growLine});
    }
}

void ClassRow::foldIn() const {
    setTouchFlag(baseIcon_, true);
    redirect(baseIcon_, {.scale = unchosenScale});
    redirect(rowLine_, {.xScale = -restingLength / rowLine_.width()});
    for (const Branch& branch : branches_) {
        redirect(branch.icon, {.x = 0, .alpha = 0});
        redirect(branch.line, {.xScale = restingLength / branch.line.width(), .alpha = 0});
    }
}

void ClassRow::lightUp(int classNo) const {
    // A number that matches no branch changes nothing.
    for (const Branch& branch : branches_)
        if (branch.classNo == classNo) branch.icon.resetEffect();
}

void ClassRow::hideLine(int classNo) const {
    for (const Branch& branch : branches_)
        if (branch.classNo == classNo) branch.line.setVisible(false);
}

} // namespace torva::team
