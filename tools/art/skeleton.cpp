/*
 * Supplies the two texts that describe one figure made of a body and a head: its bones with their
 * animations, and the atlas that places both images on a page. The names tie them together, so an
 * attachment renamed in one text must be renamed in the other. Only the page's name varies.
 */
#include "tools/art/skeleton.hpp"

#include <fmt/format.h>

namespace torva::art {

std::string skeletonJson() {
    // The head hangs from the body, so moves of the body carry it along. Every animation but "die"
    // ends in the pose it began with and can be repeated without a jump; "die" stays at 88 degrees
    // from 0.5 to 1.5.
    return R"({
  "skeleton": {"width": 900, "height": 1000},
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}, {"name": "head", "parent": "body", "y": 510}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"},
            {"name": "head", "bone": "head", "attachment": "head"}],
  "skins": {"default": {"body": {"body": {"y": 302, "width": 900, "height": 900}},
                        "head": {"head": {"y": 216, "width": 900, "height": 900}}}},
  "animations": {
    "idle": {"bones": {
      "body": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": [0.4, 0, 0.6, 1]},
                         {"time": 0.8, "x": 1, "y": 1.03, "curve": [0.4, 0, 0.6, 1]}, {"time": 1.6, "x": 1, "y": 1}]},
      "head": {"rotate": [{"time": 0, "angle": -2}, {"time": 0.8, "angle": 2}, {"time": 1.6, "angle": -2}]}}},
    "attack": {"bones": {"body": {
      "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.15, "x": 160, "y": 0}, {"time": 0.5, "x": 0, "y": 0}],
      "rotate": [{"time": 0, "angle": 0}, {"time": 0.15, "angle": -16}, {"time": 0.5, "angle": 0}]}}},
    "skill": {"bones": {"body": {
      "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.3, "x": 0, "y": 180}, {"time": 0.6, "x": 0, "y": 0}]}}},
    "hit": {"bones": {"body": {
      "rotate": [{"time": 0, "angle": 0}, {"time": 0.1, "angle": 14}, {"time": 0.4, "angle": 0}]}}},
    "die": {"bones": {"body": {
      "rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 88}, {"time": 1.5, "angle": 88}]}}}
  }
}
)";
}

std::string skeletonAtlas(std::string_view pageName) {
    // Each image is a square of 200, so the two side by side fill the page of 400 by 200 exactly.
    const auto region = [](std::string_view name, int x) {
        return fmt::format(
            "{}\n  rotate: false\n  xy: {}, 0\n  size: 200, 200\n  orig: 200, 200\n  offset: 0, 0\n  index: -1\n", name,
            x);
    };
    return fmt::format("\n{}\nsize: 400,200\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n{}{}", pageName,
                       region("head", 0), region("body", 200));
}

} // namespace torva::art
