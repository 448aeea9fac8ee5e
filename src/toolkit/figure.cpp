/*
 * Puts character art on the screen, either as skeleton animations or as standby art made of frames
 * or a still. The `loadSkeleton` overload that takes a model name derives the file names and
 * passes them to the other, which builds the figure, sets skin and animation, and hands it back
 * hidden. `live2dDisplay` chooses between moving and still art and keeps the chosen node on its
 * group, where `StandbyArt::img` looks it up.
 */
#include "toolkit/figure.hpp"

#include "core/animation_mode.hpp"
#include "platform/log.hpp"
#include "toolkit/image.hpp"
#include "toolkit/movieclip.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

constexpr std::string_view skeletonFolder = "image/document/spine/";
constexpr double mixSeconds = 0.2;

struct StillOffset {
    std::string_view artNo;
    Point offset;
};

/// The stills that were drawn off centre.
constexpr StillOffset stillOffsets[] = {{"001", {40, 40}}, {"005", {20, 40}},   {"016", {50, 40}},   {"031", {20, -40}},
                                        {"056", {20, 60}}, {"057", {-100, 40}}, {"059", {-140, 50}}, {"066", {50, 20}}};

// Attached to the group, because a `StandbyArt` carries only an id and could not hold the node
// itself.
struct Art {
    Node img;
};

std::string inSkeletonFolder(std::string_view name) {
    return fmt::format("{}{}", skeletonFolder, name);
}

void trace(const SkeletonEvent& event) {
    // Indexed by the event's kind, so the order must match that enumeration.
    constexpr const char* kinds[] = {"start", "interrupt", "end", "dispose", "complete", "event"};
    print(fmt::format("{} {}: {} {}", event.track, kinds[static_cast<int>(event.kind)], event.animation, event.name));
}

Image newStill(Group parent, const std::string& folder, std::string_view artNo) {
    // Number "000" uses another frame as its still: "006.png" where the rest use "000.png".
    const Image still = setImage(parent, folder + (artNo == "000" ? "006.png" : "000.png"));
    for (const StillOffset& entry : stillOffsets)
        if (entry.artNo == artNo) still.at(entry.offset);
    return still;
}

} // namespace

Skeleton loadSkeleton(Group parent, const SkeletonFiles& files, const SkeletonPose& pose) {
    const Skeleton figure = newSkeleton(parent, {.atlas = inSkeletonFolder(files.atlas),
                                                 .skeleton = inSkeletonFolder(files.skeleton),
                                                 .scale = pose.scale,
                                                 .mixSeconds = mixSeconds,
                                                 .onEvent = trace});
    // An empty skin name means that none is set.
    if (!pose.skin.empty()) figure.setSkin(pose.skin);
    figure.setAnimation(pose.animation, true);
    // The caller must show the figure. Its name is the skeleton's path without the common folder.
    return figure.hidden().named(files.skeleton);
}

Skeleton loadSkeleton(Group parent, std::string_view model, const SkeletonPose& pose) {
    // A model "abc" gives "abc/abc.atlas" and "abc/abc.json". Naming `SkeletonFiles` selects the
    // other overload.
    return loadSkeleton(parent, SkeletonFiles{fmt::format("{0}/{0}.atlas", model), fmt::format("{0}/{0}.json", model)},
                        pose);
}

bool hasSkeleton(std::string_view model) {
    // The empty name is refused first, since its path would be the common skeleton folder, not a
    // model's.
    return !model.empty() && files::isFolder(inSkeletonFolder(model), Folder::Documents);
}

std::string idleFramesOf(std::string_view model) {
    return fmt::format("image/document/dragonbone/{}/idle/", model);
}

Node StandbyArt::img() const {
    const auto* art = attached<Art>();
    // Gives an empty node when the group carries no art.
    return art ? art->img : Node();
}

StandbyArt live2dDisplay(Group parent, std::string_view artNo, bool animated) {
    const Group group = newGroup(parent).at(screen::middle());
    const std::string folder = fmt::format("image/document/live2d/{}/standby/", artNo);
    Art& art = group.attach<Art>();
    // Frames play only if the caller asks for them and the animation mode allows it. In either
    // other case the still is shown, moved by its entry in `stillOffsets` if it has one.
    if (animated && animationMode() == AnimationMode::Animated)
        art.img = newAnim(group, folder).scaledBy(0.5).PlayFPS();
    else
        art.img = newStill(group, folder, artNo);
    return StandbyArt(group.id());
}

} // namespace torva
