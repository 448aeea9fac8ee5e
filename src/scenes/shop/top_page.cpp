/*
 * Fills the top page with a grid of shop entries and answers presses on them. The state of an
 * entry decides both its look and its answer: an open one calls `onOpen` with its page, a closed
 * one shows a notice with the reason. While the tutorial has the player recruiting, the grid is
 * locked down to the character shop's entry.
 */
#include "scenes/shop/top_page.hpp"

#include "core/text_table.hpp"
#include "scenes/shop/guidance.hpp"
#include "scenes/shop/page_parts.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <algorithm>

namespace torva::shop {
namespace {

constexpr int notHeldText = 6036;

/// The first cell lies under the tutorial's pointer, and the lines are far enough apart that its hole, which is taller
/// than a cell, does not reach the cell below.
constexpr GridShape entryGrid{.left = 42.5,
                              .cell = {116, 161},
                              .window = {275, 0, 500, 320},
                              .bar = scrollbar::normal,
                              .barShown = false,
                              .margin = 1.5};

// The frame takes the effect for both closed states, the banners only when a guild is missing. The
// renewal line appears only for shops whose period gave an end time.
void drawEntry(Group cell, const Entry& entry) {
    const Image frame = setImage(cell, "image/ui/shop_select.png");
    if (entry.state != Entry::State::Open) frame.changeEffect();
    for (const std::string& name : entry.banners) {
        const Image banner = setImage(cell, "image/document/shop/banner/" + name + ".png").at(0, -7);
        if (entry.state == Entry::State::NeedsGuild) banner.changeEffect();
    }
    if (entry.renewal) newCaption(cell, renewalLine(*entry.renewal), 9).at(0, 60).fitWidth(100);
}

void enter(const Entry& entry, const std::function<void(Page)>& onOpen) {
    switch (entry.state) {
    case Entry::State::Open: onOpen(entry.page); break;
    case Entry::State::NotHeld: makeNotice(getTextData(notHeldText)); break;
    case Entry::State::NeedsGuild: makeNotice("ユニオン設立・加入で利用できます"); break;
    }
}

} // namespace

void addEntries(Group page, const std::vector<Entry>& entries, const Record& badges,
                const std::function<void(Page)>& onOpen) {
    // The marks are not told apart here: a single one above 0 is enough for the badge on the
    // character shop's entry.
    const bool anyNew = std::ranges::any_of(badges.values(), [](const Record& mark) { return mark.number() > 0; });
    const ScrollView view = fillGrid(page, entryGrid, entries, [&](Group cell, const Entry& entry) {
        drawEntry(cell.named(entry.name), entry);
        if (entry.page == Page::Chara && anyNew) setImage(cell, "image/ui/batch2.png").at(36, -64);
        // While recruiting, the other entries get no press handler at all. The entry and the
        // callback are captured by value, since presses come after this function has returned.
        if (entry.page == Page::Chara || !recruiting()) Push(cell, [entry, onOpen] { enter(entry, onOpen); });
    });
    // Scrolling stops too while recruiting, or the first cell could slide away from under the
    // tutorial's pointer.
    view.setTouchFlag(!recruiting());
}

} // namespace torva::shop
