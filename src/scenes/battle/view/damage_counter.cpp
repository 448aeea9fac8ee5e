/*
 * Shows the total damage dealt, asking the battle for it on each frame, and shakes the number when
 * it changes. The counter is attached to its root group, and its frame callback is bound to that
 * group too.
 */
#include "scenes/battle/view/damage_counter.hpp"

#include "base/numbers.hpp"
#include "platform/tween.hpp"
#include "toolkit/text.hpp"

namespace torva::battle {
namespace {

class DamageCounter {
public:
    DamageCounter(Group root, const Battle& battle)
        : battle_(battle), figures_(newGroup(root)),
          number_(newText(figures_, "0", {.size = 20, .color = white, .outline = outlineFull})) {
        newText(figures_, "damage", {.size = 10, .color = white, .outline = outlineFull}).at(0, 17);
        onFrame(root, [this] { follow(); });
    }

private:
    void follow() {
        const double sum = battle_.damageDealt();
        // `exchange` stores the new sum and returns the one shown before, so an unchanged frame
        // ends here. Both start at 0, matching the initial text.
        if (sum == std::exchange(shown_, sum)) return;
        number_.setText(formatNumber(sum));
        // Needs the width of the new text, so it follows `setText`.
        figures_.setX(number_.width() / 2);
        // Swings to 8 and then to -8. A sum that changes during a swing updates the text without
        // starting a second shake.
        if (!shake_.active()) swing(8, [this] { swing(-8, {}); });
    }

    void swing(double x, Action next) {
        shake_ =
            tween::to(number_, {.time = 50, .x = x, .easing = Easing::ContinuousLoop, .onComplete = std::move(next)});
    }

    const Battle& battle_;
    Group figures_;
    Text number_;
    Tween shake_;
    double shown_ = 0;
};

} // namespace

Group newDamageCounter(Group parent, const Battle& battle) {
    const Group root = newGroup(parent);
    root.attach<DamageCounter>(root, battle);
    return root;
}

} // namespace torva::battle
