/*
 * Builds two groups on the stage, guide lines around the content area and a bar of memory figures,
 * and keeps their handles in per-run state so that one call can show or hide both. The lines are
 * drawn once and then left alone. The bar is a component that hooks the frames of its own group,
 * lays itself out again when the screen's shape changes and reads its figures at a limited rate.
 * Both groups have to be added before their visibility is switched.
 */
#include "scenes/system/developer_overlays.hpp"

#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "platform/audio.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/runtime.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

#include <optional>

namespace torva::system_views {
namespace {

struct Overlays {
    Group guides;
    Group memory;
};

class MemoryOverlay {
public:
    explicit MemoryOverlay(Group root) : root_(root) {
        root_.setAlpha(shownAlpha);
        layOut();
        // The callback captures `this`, so the component must stay at its address for as long as
        // the root delivers frames.
        onFrame(root_, [this] { refresh(); });
    }

private:
    static constexpr double barHeight = 11;
    static constexpr double shownAlpha = 0.7;
    static constexpr double dimmedAlpha = 0.05;
    /// The heap's figure walks every free block of every arena, so the figures are read a few times a second.
    static constexpr double refreshMs = 250;

    /// Along the bottom edge of the screen's shape of the moment.
    void layOut() {
        // Remembered so that `refresh` can tell when the shape has changed. Removing the children
        // drops the old texts, which is why all three figures are assigned anew below; the dimming
        // survives, since its alpha sits on the root.
        shape_ = screen::size();
        root_.removeChildren();
        // Positions inside the root count from the bar's middle. On a screen 480 wide, half is
        // 240: the memory figure starts at -235, the channel figure ends at 224 and the square is
        // placed at 234.5.
        const double half = shape_.width / 2;
        root_.setPosition({half, shape_.height - 5});
        newRect(root_, shape_.width, barHeight).filled(black.withAlpha(0.6));
        memory_ = addFigure(-half + 5, anchor::topLeft);
        textures_ = addFigure(-25, anchor::topLeft);
        // Clear of the dimming square at the bar's right end.
        channels_ = addFigure(half - barHeight - 5, anchor::topRight);
        addDimButton();
    }

    TextNode addFigure(double x, Point corner) const {
        return newTextNode(root_, "", {.size = 9}).anchored(corner).at(x, -5).filled(white.withAlpha(0.9));
    }

    void addDimButton() {
        const Group button = newGroup(root_).at(shape_.width / 2 - barHeight / 2, 0);
        newRect(button, barHeight, barHeight);
        newTextNode(button, "×", {.size = 9}).filled(black);
        // Dimming stops at a faint alpha instead of hiding the root, so the square stays there for
        // the tap that brings the bar back.
        onTapped(button, [this] {
            dimmed_ = !dimmed_;
            root_.setAlpha(dimmed_ ? dimmedAlpha : shownAlpha);
        });
    }

    void refresh() {
        // Forgetting the last reading while hidden makes the first visible frame read at once,
        // with no stale figures for the rest of an interval.
        if (!root_.visible()) {
            refreshedAt_.reset();
            return;
        }
        // A new layout starts with empty texts, so the reset lets them be filled within this same
        // frame.
        if (screen::size() != shape_) {
            layOut();
            refreshedAt_.reset();
        }
        // Done on each visible frame, ahead of the rate limit, because groups added to the stage
        // later would otherwise cover the bar.
        root_.toFront();
        const double now = elapsedMs();
        // After a reading at 1000 ms, frames up to 1249 ms stop here and the first one from 1250
        // ms on reads again.
        if (refreshedAt_ && now - *refreshedAt_ < refreshMs) return;
        refreshedAt_ = now;
        // The two figures use different units: 2048 bytes of heap show as 2.0000 KB, while
        // 2,500,000 bytes of textures show as 2.5000 MB.
        memory_.setText(fmt::format("MemUsage:{:.4f} KB", device::memoryBytes() / 1024.0));
        textures_.setText(fmt::format("TexMem:{:.4f} MB", textureMemoryBytes() * 0.001 * 0.001));
        channels_.setText(fmt::format("AudioCH:{}/{}", audio::usedChannels(), audio::totalChannels));
    }

    Group root_;
    Size shape_;
    TextNode memory_;
    TextNode textures_;
    TextNode channels_;
    bool dimmed_ = false;
    std::optional<double> refreshedAt_;
};

} // namespace

void addGuideLines() {
    const Group guides = perRun<Overlays>().guides = newGroup(stage()).shown(F12_DEBUG());
    // One unit outside the content on each side, so that lines of width 1 frame the area without
    // covering its outermost units.
    constexpr Bounds edge{-1, -1, screen::width + 1, screen::height + 1};
    newLine(guides, {{edge.left, edge.top}, {edge.left, edge.bottom}}, 1, {1, 0, 0});
    newLine(guides, {{edge.right, edge.top}, {edge.right, edge.bottom}}, 1, {0, 1, 0});
    newLine(guides, {{edge.left, edge.top}, {edge.right, edge.top}}, 1, {0, 0, 1});
    newLine(guides, {{edge.left, edge.bottom}, {edge.right, edge.bottom}}, 1, {1, 0, 1});
    constexpr Color faint = black.withAlpha(0.1);
    // The centre lines run 200 units past the content, so they also mark the middle on screens
    // that show more than the content area.
    newLine(guides, {{screen::centerX, -200}, {screen::centerX, screen::height + 200}}, 1, faint);
    newLine(guides, {{-200, screen::centerY}, {screen::width + 200, screen::centerY}}, 1, faint);
}

void addMemoryOverlay() {
    const Group root = perRun<Overlays>().memory = newGroup(stage());
    root.attach<MemoryOverlay>(root);
}

void showDeveloperOverlays(bool shown) {
    perRun<Overlays>().guides.setVisible(shown);
    perRun<Overlays>().memory.setVisible(shown);
}

} // namespace torva::system_views
