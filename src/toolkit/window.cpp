/*
 * Builds framed windows, small label frames and title plates out of art pieces and shapes. A maker
 * creates a group, attaches a struct with the handles of its parts and returns the group under a
 * typed handle. The methods look that struct up again, and do nothing or give an empty value when
 * the group carries none. The current screen's name is kept once per run and serves as the title
 * when a caller gives none.
 */
#include "toolkit/window.hpp"

#include "core/settings.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/toast.hpp"

#include <array>
#include <fmt/format.h>

namespace torva {
namespace {

constexpr double frameThickness = 26;

/// Clockwise from the top left corner and from the top edge, in halves of the inner size.
constexpr std::array<Point, 4> cornerSides{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
constexpr std::array<Point, 4> edgeSides{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

struct Frame {
    WindowOptions options;
    Image base;
    std::array<Image, 4> corners;
    std::array<Image, 4> edges;

    // A side component of 0 cancels its axis, so an edge sits at the middle of its side. With an
    // inner size of 200 by 100 and an inset of 7.5, the top left corner lands 92.5 left of the
    // center and 42.5 above it.
    void layAround(Size inner, double cornerInset, double edgeShortfall) const {
        const auto place = [&](Point side, double inset) {
            return options.center + Point{side.x * (inner.width / 2 - inset), side.y * (inner.height / 2 - inset)};
        };
        for (std::size_t i = 0; i < 4; ++i) {
            const double turn = 90.0 * static_cast<double>(i);
            // Top and bottom (i of 0 and 2) run along the width, right and left along the height.
            // A width of 324 with a shortfall of 30 gives 294; a side below the shortfall turns
            // negative and is clamped to 0 further down.
            const double length = (i % 2 == 0 ? inner.width : inner.height) - edgeShortfall;
            corners[i].at(place(cornerSides[i], cornerInset)).rotated(turn);
            // The edge art is one pixel long, so its scale is its length.
            edges[i].at(place(edgeSides[i], 0)).rotated(turn).withScale(std::max(length, 0.0), artScale);
        }
    }
};

struct InfoFrame {
    Shape plate;
    double height = 0;
};

struct TitleParts {
    Image plate;
    Image veil;
};

struct ScreenName {
    std::string name;
};

std::string titleArt(std::string_view name, std::string_view suffix = {}) {
    return fmt::format("image/ui/title/{}{}{}.png", name, suffix.empty() ? "" : "_", suffix);
}

Text newTitleText(Group parent, std::string_view text, double size) {
    return newText(parent, text, {.size = size, .color = white, .outline = fontColor});
}

} // namespace

// The size is the inner area itself, whereas the options of makeGeneralWindow include the frame's
// thickness. Corners move in by 7.5 at both ends of an edge, so the shortfall of 30 used there
// becomes 45.
void GeneralWindow::setSize(double width, double height) const {
    const auto* frame = attached<Frame>();
    if (!frame) return;
    frame->layAround({width, height}, 7.5, 45);
    if (frame->options.resizesBase)
        frame->base.sized(width, height);
    else
        frame->base.setFill(transparent);
}

void GeneralWindow::setFrameAlpha(double alpha) const {
    const auto* frame = attached<Frame>();
    if (!frame) return;
    frame->base.setAlpha(alpha);
    for (const auto& pieces : {frame->corners, frame->edges})
        for (const Image piece : pieces)
            piece.setAlpha(alpha);
}

GeneralWindow makeGeneralWindow(Group parent, const WindowOptions& options) {
    deleteNoticeWindow();
    const GeneralWindow window(newGroup(parent).id());
    const auto newPiece = [&](std::string_view piece) {
        return setImage(window, fmt::format("image/ui/window/{}_{}.png", piece, options.style));
    };
    const Size inner{options.width - frameThickness, options.height - frameThickness};
    // Stored first and filled through the reference, so that later calls find these same pieces.
    auto& frame = window.attach<Frame>(Frame{.options = options});
    frame.base = newPiece("base").sized(inner.width, inner.height).at(options.center);
    for (Image& corner : frame.corners)
        corner = newPiece("corner");
    // The bottom of the art rests on the inner border, and the quarter turns keep that side facing
    // the center.
    for (Image& edge : frame.edges)
        edge = newPiece("line").anchored(anchor::bottom);
    frame.layAround(inner, 0, 30);
    return window;
}

double InfoWaku::getHeight() const {
    const auto* frame = attached<InfoFrame>();
    return frame ? frame->height : 0;
}

void InfoWaku::setStrokeColor(Color color) const {
    if (const auto* frame = attached<InfoFrame>()) frame->plate.stroked(1, color);
}

InfoWaku makeInfoWaku(Group parent, double width, const InfoWakuOptions& options) {
    const InfoWaku waku(newGroup(parent).id());
    // The stems stand a fifth of the width to either side, at -20 and 20 for a width of 100,
    // whatever the height.
    if (options.stems)
        for (const double x : {-0.2 * width, 0.2 * width})
            newLine(waku, {{x, 3}, {x, 13}}, 2);
    const Shape plate = newRoundedRect(waku, width, options.height, 4).stroked(1, white).filled(options.fill);
    waku.attach<InfoFrame>(InfoFrame{plate, options.height});
    return waku;
}

std::string& BUTTONCASE() {
    return perRun<ScreenName>().name;
}

Group setTitle(Group parent, std::string_view name, std::string_view baseSuffix, double slideTime) {
    if (name.empty()) name = BUTTONCASE();
    const Group title = newGroup(parent);
    const bool hasArt = setImageCheck(titleArt(name)).has_value();
    const Image plate = setImage(title, hasArt ? titleArt(name) : titleArt("origin", baseSuffix));
    // Half the width puts the plate's left edge at the group's x of 0: a plate 120 wide is
    // centered at 60.
    plate.at(plate.getWidth() / 2, 48);
    if (!hasArt) newTitleText(title, name, 14).at(plate.x() - 5, plate.y());
    // The delay is half the slide time, so the default of 300 starts after 150 and ends at 450.
    tween::from(title, {.time = slideTime, .delay = slideTime / 2, .x = -90, .easing = Easing::OutCubic});
    return title;
}

Image WindowTitle::img() const {
    const auto* parts = attached<TitleParts>();
    return parts ? parts->plate : Image();
}

void WindowTitle::changeEffect() const {
    auto* parts = attached<TitleParts>();
    if (!parts) return;
    // Removing the former veil keeps repeated calls from stacking. The new one is added after the
    // text and left at the group's origin, where setWindowTitle also leaves the plate.
    parts->veil.remove();
    parts->veil = setImage(*this, parts->plate.path()).withEffect(effect::grayscale()).withAlpha(0.5);
}

WindowTitle setWindowTitle(Group parent, std::string_view text, std::string_view styleSuffix) {
    const WindowTitle title(newGroup(parent).id());
    const Image plate = setImage(title, titleArt("window_title", styleSuffix));
    newTitleText(title, text, 16.5).fitWidth(plate.getWidth() - 40);
    title.attach<TitleParts>().plate = plate;
    return title;
}

} // namespace torva
