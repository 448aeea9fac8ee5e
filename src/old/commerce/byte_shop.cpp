/*
 * Runs a shop in which a held currency is exchanged for units, as a loop of request, drawing,
 * question and exchange. Opening covers the group, asks the server for the offer and draws one
 * tile per entry from the reply. Pressing a price leads through a confirmation to the exchange
 * request, whose reply is also filed into the user data. Afterwards the shop opens afresh,
 * directly or behind the reveal of the unit gained, so limits and counts are read again rather
 * than patched in place.
 */
#include "old/commerce/byte_shop.hpp"

#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "old/commerce/requests.hpp"
#include "old/commerce/rules/byte_shop_rules.hpp"
#include "old/common/data/item_picture.hpp"
#include "old/common/figures/unit_figure.hpp"
#include "old/common/frame/head_bar.hpp"
#include "platform/display.hpp"
#include "scenes/common/rewards/door_effect.hpp"
#include "scenes/common/rewards/special_reveal.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>
#include <memory>

namespace torva::old::commerce {
namespace {

constexpr double columnGap = 98;
constexpr double rowGap = 150;

// Lives only through the callbacks and presses that hold a shared pointer to it. It must be made
// with `make_shared`, and `open` cannot run from the constructor, since `shared_from_this` needs
// an existing owner.
class ByteShopView : public std::enable_shared_from_this<ByteShopView> {
public:
    ByteShopView(Owner owner, Group group, Action onLeave)
        : owner_(owner), group_(group), onLeave_(std::move(onLeave)) {}

    // Also the way back after an exchange. The cover goes up before the request, so the old price
    // buttons are gone before `offer_` is replaced and the indices they hold never meet a newer
    // list. `build` reads `offer_` unchecked and therefore runs only when an offer was read.
    void open() {
        addCover();
        send(owner_, byteShop(), [self = shared_from_this()](const Reply& reply) {
            if (!reply.ok()) {
                makeNoticeWindow(reply.errorText());
                return;
            }
            self->offer_ = readByteOffer(reply.data());
            if (self->offer_) self->build();
        });
    }

private:
    void addCover() {
        const Size screenSize = screen::size();
        group_.removeChildren();
        Push(newRect(group_, screenSize.width, screenSize.height)
                 .at(screenSize.width / 2, screenSize.height / 2)
                 .filled(white),
             [] {});
    }

    void build() {
        group_.removeChildren();
        const Size screenSize = screen::size();
        Push(newRect(group_, screenSize.width, screenSize.height)
                 .at(screenSize.width / 2, screenSize.height / 2)
                 .filled(rgb(30, 40, 60)),
             [] {});
        setImage(group_, "image/ui/bg/BG_common.png").at(screenSize.width / 2, screenSize.height / 2).withAlpha(0.4);
        addCounter();
        // The tiles stand below the back button and the count of B, and above the note.
        const double top = 94;
        for (std::size_t index = 0; index < offer_->entries.size(); ++index)
            addEntry(index, top);
        // The note and the button share this line as their middle, 12 above and 12 below: on a
        // screen 568 high it is 456, with the note at 444 and the button at 468.
        const double bottom = screenSize.height - 72 - 40;
        newText(group_, "※Bはデータを変換することで獲得することができます", {.size = 9, .color = white})
            .at(screenSize.width / 2, bottom - 12);
        makeGeneralButton(group_, "image/ui/button/button_b_l.png", "データを変換する", {.size = 10})
            .at(screenSize.width / 2, bottom + 12)
            .onPress([leave = onLeave_] {
                // May be empty, hence the check; it runs before the view changes to the bag.
                if (leave) leave();
                gm().setView("mode_bag", Record::map({{"tab", "DATA"}, {"oldView", "mode_gacha"}}));
            });
    }

    void addCounter() {
        const Size screenSize = screen::size();
        const Group counter = newGroup(group_).at(screenSize.width - 60, 54);
        newRect(counter, 100, 22).filled(rgb(0, 0, 0, 170));
        setImage(counter, itemPicture(offer_->byteNo)).sized(18, 18).at(-36, 0);
        counter_ = newText(counter, Record(byteHeld(offer_->byteNo, USER_DATA())).text(), {.size = 12, .color = white})
                       .at(14, 0);
    }

    // Fills three columns row by row: index 4 gives column 1 and row 1, so the tile stands at the
    // screen's middle and at 94 + 150 = 244.
    void addEntry(std::size_t index, double top) {
        const Size screenSize = screen::size();
        const ByteEntry entry = offer_->entries[index];
        const Point at{screenSize.width / 2 - columnGap + columnGap * static_cast<double>(index % 3),
                       top + rowGap * static_cast<double>(index / 3)};
        const Group cell = newGroup(group_).at(at);
        // Each unit on a tile of its own, the figure standing over its name and its price.
        setImage(cell, "image/ui/base/shopBG.png").sized(92, 118).at(0, 42);
        const Record resources = _getMaster("role_resources", entry.role);
        const std::string name = resources["name"].text(fmt::format("No.{}", entry.role));
        const std::string model = resources["model"].text();
        const Group figure = newGroup(cell).at(0, 48);
        if (!model.empty()) newUnitFigure(figure, model, {.scale = 0.1}).withScale(-1, 1);
        // An almost invisible square over the figure takes the tap for the unit's details, so a
        // tile whose unit has no model can still be tapped.
        Push(newRect(cell, 80, 80).at(0, 14).withAlpha(0.01),
             [role = entry.role] { (void)itemInfo({}, Record(role)); });
        newText(cell, fmt::format("{} 残り{}", name, entry.limit), {.size = 9, .color = white, .outline = outlineFull})
            .at(0, 64)
            .fitWidth(94);
        const Group price = newGroup(cell).at(0, 84);
        setImage(price, "image/ui/button/generic_m4.png").sized(80, 24);
        setImage(price, itemPicture(offer_->byteNo)).sized(16, 16).at(-24, 0);
        newText(price, Record(entry.price).text(), {.size = 11, .color = white}).at(10, 0);
        // Stays pressable when nothing is left; `askExchange` answers that case with a notice.
        Push(price, [self = shared_from_this(), index, name] { self->askExchange(index, name); });
    }

    // Passes on the entry's position, which is what the request names, not its index in the drawn
    // list.
    void askExchange(std::size_t index, const std::string& name) {
        const ByteEntry entry = offer_->entries[index];
        if (entry.limit <= 0) {
            makeNotice("これ以上変換できません");
            return;
        }
        showAlert(owner_, exchangeQuestion(entry, name), {"はい", "いいえ"},
                  [self = shared_from_this(), position = entry.position](int selected) {
                      if (selected == 1) self->exchange(position);
                  });
    }

    /// What an exchange took and gave, filed even when the shop has gone by the time the reply comes.
    static void fileExchange(const Reply& reply) {
        if (!reply.ok()) return;
        for (const Record& item : reply["new_items"].values())
            SetUserData(item);
        // An earlier unit is kept among the partners under the number that the server gave it.
        for (const Record& partner : reply["partners"].values())
            USER_DATA().child("partners").set(partner["pid"].integer64(), partner);
    }

    // Updates the visible count at once from the reply. The text is checked for life first,
    // because the group may have been cleared while the request was under way. A reply without
    // partners reopens the shop; otherwise the first partner alone is presented.
    void exchange(int position) {
        send(owner_, byteExchange(position).files(fileExchange), [self = shared_from_this()](const Reply& reply) {
            if (!reply.ok()) {
                makeNotice(reply.errorText());
                return;
            }
            for (const Record& item : reply["new_items"].values())
                if (item["no"].is(self->offer_->byteNo) && self->counter_.alive())
                    self->counter_.setText(item["num"].text());
            if (const std::string text = reply["buy_text"].text(); !text.empty()) makeNotice(text);
            const std::vector<Record> partners = reply["partners"].values();
            if (partners.empty()) {
                self->open();
                return;
            }
            self->present(partners.front()["no"].integer());
        });
    }

    // The two effects are chained by their callbacks: the second starts from the first one's, and
    // the music, the head bar and the shop come back only from the second one's.
    void present(int no) {
        newGachaEffect(owner_, {}, [self = shared_from_this(), no] {
            newGachaEffectSP(self->owner_, no, [self] {
                bgm().loadPlay("sound/document/bgm/home.wav");
                makeHeadBar();
                self->open();
            });
        });
    }

    Owner owner_;
    Group group_;
    Action onLeave_;
    // Empty until the first offer has been read; replaced as a whole by each later one.
    std::optional<ByteOffer> offer_;
    Text counter_;
};

} // namespace

void openByteShopView(Owner owner, Group group, Action onLeave) {
    std::make_shared<ByteShopView>(owner, group, std::move(onLeave))->open();
}

} // namespace torva::old::commerce
