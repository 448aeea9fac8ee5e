/*
 * Runs the screen on which the protagonist's class is chosen and upper classes are opened. Each
 * base class has a ClassRow, and two states are kept apart: chosenRow_ is the row fanned out,
 * selection_ the class whose name and picture are shown. Pressing an open class only selects it,
 * and the change is requested on leaving. A closed one leads through the requirements window and a
 * request to celebrate(), which updates the row and plays the effect.
 */
#include "scenes/team/growth/class_tree.hpp"

#include "core/game_state.hpp"
#include "core/text_table.hpp"
#include "scenes/common/effects/growth_effects.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/team/growth/class_requirements.hpp"
#include "scenes/team/growth/class_row.hpp"
#include "scenes/team/growth/growth_requests.hpp"
#include "scenes/team/growth/rules/classes.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <algorithm>
#include <map>

namespace torva::team {
namespace {

constexpr int openedText = 4029;

/// From the top of the screen: rows stand 45 apart, and 10 more on either side of the chosen one.
double rowY(int row, int chosenRow) {
    // With row 2 chosen, rows 1, 2 and 3 stand at 35, 90 and 145.
    return 45 * row + (row > chosenRow ? 10 : row < chosenRow ? -10 : 0);
}

class ClassTree {
public:
    ClassTree(Group root, ProtagonistScreen screen, Record data)
        : root_(root), screen_(std::move(screen)), data_(std::move(data)) {}

    void open() {
        touchOff(setImage(root_, "image/ui/bg/BG_5.png"));
        // The back button goes to leave(), which is where the selected class is sent.
        makeGlobalMenu(
            "team",
            {.topHide = true, .sideHide = true, .pileUp = true, .backFunc = Owner(root_).bind([this] { leave(); })});
        picture_ = newGroup(root_).at(-150, 0);
        setImage(root_, "image/ui/growth/class_name.png").at(95, 126);
        name_ = newText(root_, "", {.size = 50, .color = black.withAlpha(0.7), .font = headingFont}).at(95, 126);
        for (int row = 1; row <= std::min(data_["normal_class_num"].integer(), classRows); ++row)
            addRow(row);

        const int current = screen_.protagonist["class"].integer();
        // The current class may be an upper one, so its row is looked up first. The class itself
        // is selected afterwards.
        chooseRow(rowOfClass(current));
        select(current);
    }

private:
    void addRow(int row) {
        std::vector<Record> upperClasses = data_["extra_class"].valuesByKey();
        // Keeps the upper classes whose "low_class" is this row; valuesByKey() gave a list of its
        // own to cut down.
        std::erase_if(upperClasses, [row](const Record& entry) { return !entry["low_class"].is(row); });
        const auto chosen = [this, row] {
            chooseRow(row);
            select(row);
        };
        const auto raiseOtherRow = [this, row] {
            // Looked up when the lines grow and not while the rows are being added, when a later
            // row doesn't exist yet. The other class may also have no row at all, if fewer rows
            // are shown.
            if (const auto other = rows_.find(rows_.at(row).otherClass()); other != rows_.end())
                other->second.group().toFront();
        };
        rows_.try_emplace(
            row, root_, row, upperClasses,
            ClassRow::Events{chosen, [this, row](const Record& entry) { pressUpperClass(row, entry); }, raiseOtherRow});
    }

    void chooseRow(int chosen) {
        for (const auto& [number, row] : rows_) {
            // Row heights are counted from the top of the screen, but the root stands at its
            // centre, hence the subtraction.
            row.group().setY(rowY(number, chosen) - screen::centerY);
            // chosenRow_ is still the previous row here and is replaced after the loop. It starts
            // at 0, which is no row's number, so the first call folds nothing in.
            if (number == chosenRow_) row.foldIn();
            if (number == chosen) row.fanOut();
        }
        chosenRow_ = chosen;
    }

    void select(int classNo) {
        selection_ = classNo;
        name_.setText(_getMaster("chara_master", classNo)["name"].text());
        // The scale is reset before fitting, or a short name would keep the shrinking of a long
        // one before it.
        name_.withScale(1).fitWidth(230);
        picture_.removeChildren();
        setImage(picture_, "image/document/chara/chr_" + std::to_string(classNo) + ".png").at(0, 32);
    }

    void pressUpperClass(int row, const Record& entry) {
        const int classNo = entry["chara_no"].integer();
        if (entry["is_open"].isSet()) return select(classNo);
        openClassRequirements(entry, Owner(root_).bind([this, row, entry, classNo](Group window) {
            requestClassOpening(root_, screen_.teamNumber, classNo,
                                ifAccepted([this, row, entry, window](const Reply&) {
                                    // The requirements window stays up during the request, and is
                                    // removed here once that is accepted.
                                    window.remove();
                                    celebrate(row, entry);
                                }));
        }));
    }

    void celebrate(int row, Record entry) {
        const int classNo = entry["chara_no"].integer();
        makeGlobalMenuUpdate();
        // pressUpperClass() reads this flag to tell selecting a class from opening it.
        entry.set("is_open", true);
        rows_.at(row).lightUp(classNo);
        select(classNo);
        // select() has already put the new picture into the group. It is hidden for the length of
        // the effect and shown again by the callback, which also takes away the line that an open
        // class no longer has.
        picture_.setVisible(false);
        classOpenEffect(root_, {row, rows_.at(row).otherClass(), classNo, data_["gender"].integer(1)},
                        [this, row, classNo] {
                            makeNotice(getTextData(openedText));
                            picture_.setVisible(true);
                            rows_.at(row).hideLine(classNo);
                        });
    }

    void leave() const {
        requestClassChange(root_, screen_.teamNumber, selection_, ifAccepted([this](const Reply& reply) {
                               // Works on a copy, so screen_ stays as it was. If the reply brings
                               // no "chara_data", the protagonist known so far is passed on.
                               ProtagonistScreen next = screen_;
                               next.protagonist = reply["chara_data"].orElse(screen_.protagonist);
                               playerCharaSetting(next);
                           }));
    }

    Group root_;
    ProtagonistScreen screen_;
    Record data_;
    Group picture_;
    Text name_;
    std::map<int, ClassRow> rows_;
    int chosenRow_ = 0;
    int selection_ = 0;
};

} // namespace

void openClassTree(const ProtagonistScreen& screen, const Record& data) {
    // Placed at the screen's centre, so the positions within the tree are offsets from there.
    const Group root = newGroup(screen.mainGroup).at(screen::center);
    root.attach<ClassTree>(root, screen, data).open();
}

} // namespace torva::team
