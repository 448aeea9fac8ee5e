/*
 * Announces a find with a rising picture, a typed caption and, for items and gems, a count.
 * Pictures, bands and digits are placed in the `front` group, so emptying it clears them together.
 * The typed line lies in another layer and is tied to its band instead.
 */
#include "scenes/search/stage/find_banner.hpp"

#include "core/layers.hpp"
#include "core/sound_player.hpp"
#include "core/units.hpp"
#include "scenes/search/explorer.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/typewriter.hpp"

#include <fmt/format.h>

namespace torva::search {

void showCaption(Group front, std::string_view text, double lead) {
    const Shape band = newRect(front, 100, 30).at(screen::center - Point{80, 260}).filled(black).withAlpha(0.5);
    tween::to(band, {.time = 1000, .xScale = 30});
    const Node line = textEffect(layers().now_front, text, {.size = 14, .textType = Placeholders::Letters})
                          .at(screen::center - Point{lead, 100});
    // Emptying `front` does not reach the line, which would otherwise stay on the screen after its
    // band.
    band.onRemove([line] { line.remove(); });
}

bool isLongCaption(std::string_view text) {
    constexpr std::size_t longestShortCaption = 24;
    // The size is in bytes, and a kana or kanji takes three in UTF-8, so the limit is eight of
    // them. The frame of a gain caption uses five, so a name of three kana is still short and one
    // of four is long.
    return text.size() > longestShortCaption;
}

void showGainCaption(Group front, std::string_view name) {
    const std::string text = fmt::format("【{}】を入手", name);
    showCaption(front, text, isLongCaption(text) ? 100 : 70);
}

void fadeUp(Image picture, Action onRisen) {
    picture.setAlpha(0);
    tween::to(picture, {.time = 500, .y = picture.y() - 20, .alpha = 1, .onComplete = std::move(onRisen)});
}

void showFindBanner(Group front, int no, int count) {
    const Record row = itemOrGem(no);
    const Record imageNo = row["image_no"];
    // A row without a picture number of its own uses the find's number, and its icon stands 5
    // further to the left.
    fadeUp(setImage(front, itemIconPath(imageNo.orElse(no))).at(screen::centerX - (imageNo.present() ? 95 : 100), -10));
    showGainCaption(front, row["name"].text());
    sound().play("sound/document/se/textse.mp3");

    const Group digits = newGroup(front).at(screen::centerX - 85, -15);
    drawNumOld(digits, count, {.align = Align::Center, .prefix = "lv_", .step = 8.5, .scale = 0.5});
    repeatMotionB(digits, 800, {.y = digits.y() - 7});
}

} // namespace torva::search
