/*
 * Opens a single box: the icon rises out of it as the lid flies off, and once the box has faded,
 * the panel with the name and the buttons appears. A converted drop is then overlaid with what the
 * player got in its place, behind a puff of smoke. Everything is built transparent in `play`, and
 * the timings lean on those of the shared stage.
 */
#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "scenes/common/rewards/box_stage.hpp"
#include "toolkit/text.hpp"

namespace torva {
namespace {

// 1100 + 400 = 1500, the moment at which the box has wholly faded.
constexpr double readyTime = BoxStage::fadeTime + BoxStage::fadeDuration;
// Counted from the start, so 1000 after `finish`: the smoke started there is full at 2600, while
// the converted icon fades in from 2500 to 2900.
constexpr double convertedTime = 2500;

/// The opening of one box.
class BoxSequence {
public:
    BoxSequence(Group root, const BoxOpening& opening, OnBoxExit onExit)
        : root_(root), stage_(root, opening, std::move(onExit)) {}

    void play(const Record& drops) {
        drops_ = newGroup(root_);
        panel_ = newGroup(root_).at(0, 20).withAlpha(0);
        duplicates_ = newGroup(root_).at(0, 20).withAlpha(0);
        if (drops.absent()) addPlaceholder();
        for (const Record& row : drops.values())
            addDrop(BoxDrop(row));
        newText(panel_, name_, {.size = 12, .outline = outlineFull}).at(0, 15).fitWidth(150);
        stage_.addButtons(panel_);

        // Present but empty means that there is no icon to reveal, so the box is cleared and the
        // buttons act at once.
        if (drops.present() && drops.empty()) {
            stage_.dismissBox();
            return finish();
        }
        revealIcon();
        after(root_, readyTime, [this] { finish(); });
        tween::to(duplicates_, {.time = 400, .delay = convertedTime, .alpha = 1, .easing = Easing::InOutQuad});
    }

private:
    void addPlaceholder() {
        place(newIcon(drops_, ITEM_NO_COIN, IconKind::Item));
        name_ = _getMaster("item_master", ITEM_NO_DIA_FREE)["name"].text();
    }

    void addDrop(const BoxDrop& drop) {
        // Avatars and fairies are shown without a count.
        place(drop.addIcon(drops_, drop.kind() != RewardKind::Avatar && drop.kind() != RewardKind::Fairy));
        name_ = drop.name();
        if (!drop.converted()) return;
        // Lands on the revealed icon: 20 - 43 = -23 here, and -13 - 10 = -23 there. The slightly
        // larger scale helps to cover it.
        drop.addConvertedIcon(duplicates_).at(0, -43).withScale(1.07);
        addConversionNote(duplicates_, {0, 28}, 150);
    }

    void place(Icon icon) { icon_ = icon.at(0, -13).withScale(0.5).withAlpha(0); }

    void revealIcon() {
        tween::to(icon_, {.time = 500,
                          .delay = BoxStage::lidTime,
                          .y = icon_.y() - 10,
                          .scale = 1,
                          .alpha = 1,
                          .easing = Easing::InOutQuad});
    }

    void finish() {
        tween::to(panel_, {.time = 400, .alpha = 1, .easing = Easing::InOutQuad});
        stage_.makeReady();
        // The group has children only if a drop was converted.
        if (duplicates_.childCount() > 0) playConversionSmoke(root_, {0, -20});
    }

    Group root_;
    BoxStage stage_;
    Group drops_;
    Group panel_;
    Group duplicates_;
    Icon icon_; ///< Of the last drop, which alone is revealed.
    std::string name_;
};

} // namespace

void boxopen(const BoxOpening& opening, OnBoxExit onExit) {
    const Group root = BoxStage::newLayer();
    root.attach<BoxSequence>(root, opening, std::move(onExit)).play(opening.drops);
}

} // namespace torva
