/*
 * Runs a small endless game in which a tap makes a tank hop and crossing items are counted when it
 * meets them. The game object is attached to its root group, sets up ground, tank and counter
 * once, and then lets each spawned item schedule the next. Tweens carry the items sideways while
 * physics moves them and the tank vertically, and a contact reported on an item leads to the
 * catch.
 */
#include "scenes/common/download/catch_game.hpp"

#include "core/sound_player.hpp"
#include "platform/physics.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"

namespace torva {
namespace {

constexpr std::string_view itemImage = "image/ui/10003.png";
/// The tank and the items pass through each other; only their sensors meet.
constexpr int passingGroup = -2;
constexpr double jumpImpulse = 75;
/// The tank starts this far in from the left edge, and the counter stands this far in from the right one, on the
/// landscape screen and the portrait one alike.
constexpr double tankFromLeft = screen::centerX - 150;
constexpr double counterFromRight = screen::centerX - 210;

/// Half the width of the screen that shows, about whose middle the game is laid out.
double halfWidth() {
    return screen::size().width / 2;
}

class CatchGame {
public:
    explicit CatchGame(Group root) : root_(root) {}

    void start() {
        addGround();
        addTank();
        addCounter();
        const Size shown = screen::size();
        onTapped(newRect(root_, 2 * shown.width, 2 * shown.height).filled(black).withAlpha(0.05), [this] { jump(); });
        spawnItem();
    }

private:
    void addGround() {
        const Size size{2 * screen::size().width, 64};
        // The ground's top edge lies at 130 - 32 = 98 and the tank's hull reaches 60 below its
        // group, so the tank falls from y 0 and rests near 38.
        physics::addBody(newRect(root_, size.width, size.height).at(0, 130).withAlpha(0.05),
                         {.type = physics::BodyType::Static, .boxes = {{.size = size, .friction = 0.3, .bounce = 0}}});
    }

    void addTank() {
        tank_ = newGroup(root_).at(tankFromLeft - halfWidth(), 0).named("player");
        tween::to(setImage(tank_, "image/ui/minitank.png").withScale(0.25).at(0, 20),
                  {.time = 800, .rotation = -10, .easing = Easing::ContinuousLoop, .iterations = forever});
        const physics::Box hull{
            .size = {60, 100}, .center = {10, 10}, .density = 1.5, .bounce = 0, .group = passingGroup};
        const physics::Box tracks{.size = {60, 20}, .center = {10, 50}, .sensor = true};
        physics::addBody(tank_, {.fixedRotation = true, .boxes = {hull, tracks}});
    }

    void addCounter() {
        const Group counter = newGroup(root_).at(halfWidth() - counterFromRight, -140);
        setImage(counter, "image/ui/tab_battle.png").withScale(0.25);
        setImage(counter, itemImage).withScale(0.2).at(-50, 0);
        const Text unit = newText(counter, "個", {.size = 10, .color = white}).anchored(anchor::right).at(60, 0);
        count_ =
            newText(counter, "0", {.size = 12, .color = white}).anchored(anchor::right).at(58 - unit.getWidth(), 0);
    }

    // Dropping the vertical speed first gives each tap the same rise, whether the tank was falling
    // or climbing. Nothing checks for the ground, so a tap in mid-air jumps again.
    void jump() const {
        physics::setVelocity(tank_, {physics::velocity(tank_).x, 0});
        physics::applyImpulse(tank_, {0, -jumpImpulse});
    }

    void spawnItem() {
        const double offScreenX = halfWidth() + 100;
        const Image item = setImage(root_, itemImage).withScale(-0.2, 0.2).at(offScreenX, 50);
        item.toBack();
        const double crossingMs = 5000 + chance().between(1000, 4000);
        tween::to(item, {.time = crossingMs, .x = -offScreenX, .onComplete = [item] { item.remove(); }});

        // The bounce runs from 1 to 2, so an item loses no height on landing and keeps hopping as
        // it crosses.
        const physics::Box solid{
            .size = {40, 40}, .density = 2, .bounce = chance().between(10, 20) * 0.1, .group = passingGroup};
        const physics::Box reach{.size = {60, 60}, .sensor = true};
        physics::addBody(item, {.fixedRotation = true, .boxes = {solid, reach}, .onContact = [this, item](Node other) {
                                    // An item has two boxes and may report several contacts; the
                                    // first catch removes it, and `alive` keeps later ones from
                                    // counting it again.
                                    if (other.id() == tank_.id() && item.alive()) catchItem(item);
                                }});
        // The next item follows after 400 to 1000 ms while a crossing takes 6000 to 9000 ms, so
        // several are on their way at once. The timer hangs on the root, and the chain ends with
        // it.
        after(root_, 200 + chance().between(200, 800), [this] { spawnItem(); });
    }

    void catchItem(Node item) {
        sound().play("sound/document/se/se_farm2.mp3");
        item.remove();
        count_.setText(std::to_string(++caught_));
        count_.fitWidth(80);
    }

    Group root_;
    Group tank_;
    Text count_;
    int caught_ = 0;
};

} // namespace

Group makeCatchGame(Group parent) {
    const Group root = newGroup(parent);
    root.attach<CatchGame>(root).start();
    return root;
}

} // namespace torva
