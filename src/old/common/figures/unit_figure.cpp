/*
 * Builds a standing unit inside one group, trying the skeleton first and falling back to frames
 * when the model has none or its load gives no live skeleton. Both ways fill the same group, so
 * the caller has a single node to place or remove.
 */
#include "old/common/figures/unit_figure.hpp"

#include "core/animation_mode.hpp"
#include "old/common/figures/skeleton.hpp"
#include "toolkit/image.hpp"
#include "toolkit/movieclip.hpp"

namespace torva::old {
namespace {

/// Frames and stills are drawn ten times the skeleton's scale at half size.
constexpr double framesPerSkeletonScale = 10 * artScale;

bool addSkeleton(Group figure, std::string_view model, const UnitFigureOptions& options) {
    EarlierSkeleton skeleton = loadSkeleton(figure, model, {}, options.scale, options.animation);
    if (!skeleton.skeleton.alive()) return false;
    skeleton.skeleton.shown(true);
    if (options.animated) skeleton.update();
    skeleton.updateDelta(0);
    return true;
}

/// The frames stand on their foot, as the skeleton does.
void addFrames(Group figure, std::string_view model, const UnitFigureOptions& options) {
    const bool animated = options.animated && animationMode() == AnimationMode::Animated;
    const Anim frames = newAnim(figure, idleFramesOf(model));
    // An animation without frames is taken away again, which leaves the group empty.
    if (frames.totalFrames() == 0) return frames.remove();
    frames.withScale(options.scale * framesPerSkeletonScale);
    // Moving up by half the height puts the lower edge on the group's origin: a height of 60 gives
    // y -30.
    frames.at(0, -frames.getHeight() / 2);
    if (animated)
        frames.play();
    else
        frames.stopAtFrame(1);
}

} // namespace

Group newUnitFigure(Group parent, std::string_view model, const UnitFigureOptions& options) {
    const Group figure = newGroup(parent).named("unitFigure");
    if (!hasSkeletonModel(model) || !addSkeleton(figure, model, options)) addFrames(figure, model, options);
    return figure;
}

} // namespace torva::old
