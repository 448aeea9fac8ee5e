/*
 * Builds the result window in steps: one function opens a modal with its two bands, and the caller
 * then adds fanfare, title, entries and button to it. The parts know nothing of each other except
 * for the looping sound, whose channel is attached to the window so that both the button and the
 * window's removal can stop it. Entries come in one after the other, by delays worked out from
 * their index.
 */
#include "scenes/common/rewards/result_frame.hpp"

#include "core/sound_player.hpp"
#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "toolkit/button.hpp"
#include "toolkit/modal.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/scroll_view.hpp"

#include <utility>

namespace torva {
namespace {

constexpr Color plateColor = grey(0.2);
constexpr double entryStep = 80;
constexpr double entryStagger = 100;
constexpr double flashTime = 300;
constexpr double tagY = -22;
constexpr double footY = 110;

struct FanfareLoop {
    // Becomes 0 at the first stop, so the removal that follows a press does not stop the old
    // number again.
    int channel = 0;

    /// Acts once only, for the channel may soon carry another sound.
    void stop() { sound().stop(std::exchange(channel, 0)); }
};

void addEntry(Group parent, const ResultEntry& entry, Point position, int index) {
    const Group cell = newGroup(parent).at(position);
    const Image image = setImage(cell, entry.image).sized(resultEntrySize, resultEntrySize);
    if (!entry.quantity.empty())
        newText(cell, entry.quantity, {.size = 15, .outline = outlineFull}).at(20, 20).fitWidth(58);
    newRect(cell, 60, 15).at(0, 40).filled(plateColor);
    newText(cell, entry.name, {.size = 10, .color = white}).at(0, 40).fitWidth(58);
    // Without a tag this is an empty handle, and the moves below are still called on it.
    const Text tag = entry.tag.empty() ? Text() : newText(cell, entry.tag, {.size = 10, .outline = outlineFull});
    tag.setY(tagY);
    if (entry.adorn) entry.adorn(cell);

    // The entry with index 2 starts to rise and flash at 200 and calls `onFlashed` at 500, while
    // its rise lasts until 1000.
    const double delay = entryStagger * index;
    after(image, delay, [image] { image.flash(flashTime); });
    if (entry.onFlashed) after(image, delay + flashTime, entry.onFlashed);
    // Moves the picture and tag inside the cell, while the entrance moves the cell itself. It
    // starts when the entrance is complete, and the name and quantity stay still.
    const auto bob = [image, tag] {
        repeatMotionB(image, 1500, {.y = 3});
        repeatMotionB(tag, 1500, {.y = tagY + 3});
    };
    tween::from(
        cell,
        {.time = 800, .delay = delay, .y = position.y + 5, .alpha = 0, .easing = Easing::OutCubic, .onComplete = bob});
}

void addGrid(Group window, const std::vector<ResultEntry>& entries, int columns) {
    constexpr double top = -70;
    const int count = static_cast<int>(entries.size());
    const Group host = newGroup(window);
    const Group grid = newGroup(host).at(0, top);
    for (int k = 0; k < count; ++k) {
        // With 3 columns, entry 7 falls in row 2 and column 1, at x -120 and y 185. The index runs
        // on across the rows, and the delays with it.
        const int row = k / columns;
        addEntry(grid, entries[k], {-200 + entryStep * (k % columns), 25 + entryStep * row}, k);
    }
    const int fullRows = count / columns;
    sc::set({.group = grid, .maskGroup = host, .controlRect = {0, top, 500, 160}})
        .scrollTransition(500 * fullRows, 500);
}

} // namespace

ResultFrame openResultFrame() {
    const ResultFrame window(openModal().root.id());
    // The same picture serves both edges: it hangs from its top, so half a turn at the lower edge
    // makes it reach upwards.
    for (const double turn : {0, 180})
        setImage(window, "image/ui/guild_vote_bg_1.png")
            .anchored(anchor::top)
            .at(0, turn == 0 ? -screen::centerY : screen::centerY)
            .rotated(turn);
    return window;
}

void ResultFrame::addFanfare() const {
    newParticle(*this, "image/effect/test/test_particle.json", "image/effect/test/test_particle.png").withScale(0.5);
    newParticle(*this, "image/effect/test/test_particle2.json", "image/ui/Craft_Grade_10.png").withScale(0.5);
    sound().play("sound/document/se/result_jingle.mp3");
    const int channel = sound().play("sound/document/se/result_loop.mp3", {.loop = -1});
    // The handler refers to the attached object and not to a copy, so it sees when the button has
    // already stopped the loop.
    onRemove([&loop = attach<FanfareLoop>(FanfareLoop{channel})] { loop.stop(); });
}

void ResultFrame::addTitle(std::string_view title, double size, double y) const {
    const Group group = newGroup(*this).at(0, -110);
    setImage(group, "image/ui/victory_base.png").blended(Blend::Add);
    newText(group, title, {.size = size, .outline = rgb(100, 100, 100)}).at(0, y);
    tween::from(group, {.time = 1200, .y = group.y() + 10, .alpha = 0, .easing = Easing::OutCubic});
}

void ResultFrame::addEntries(const std::vector<ResultEntry>& entries, const ResultEntryLayout& layout) const {
    const int count = static_cast<int>(entries.size());
    if (count > layout.columns) return addGrid(*this, entries, layout.columns);
    // Centres the row before the shift: three entries stand at -80, 0 and 80, two at -40 and 40.
    // The grid above takes no shift.
    for (int k = 0; k < count; ++k)
        addEntry(*this, entries[k], {(k - (count - 1) / 2.0) * entryStep + layout.rowShift, 0}, k);
}

void ResultFrame::addConfirmButton(Action onConfirm) const {
    // Each line runs from a screen edge to 35 short of the centre, which leaves free the 70 that
    // the button is wide. The anchor at the edge makes it grow inwards.
    for (const double side : {-1, 1}) {
        const Shape line = newRect(*this, screen::centerX - 35, 4)
                               .anchored(side < 0 ? anchor::left : anchor::right)
                               .at(side * screen::centerX, footY)
                               .filled(plateColor);
        tween::from(line, {.time = 1000, .xScale = 0.01, .easing = Easing::OutExpo});
    }
    const Button button = makeRectButton(*this, "確認", {.width = 70, .height = 30, .fill = plateColor}).at(0, footY);
    button.onPress([window = *this, onConfirm = std::move(onConfirm)] {
        // The window is still there while it fades, so the loop is stopped here and not left to
        // the removal. Nothing is attached if no fanfare was added.
        if (auto* loop = window.attached<FanfareLoop>()) loop->stop();
        if (closeModal(window, 100) && onConfirm) onConfirm();
    });
    tween::from(button, {.time = 600, .alpha = 0, .easing = Easing::OutCubic});
}

} // namespace torva
