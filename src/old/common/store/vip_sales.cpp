/*
 * Shows a notice on the front message layer and, when its second button is pressed, turns it into
 * a paged view of VIP benefits. One object attached to a fresh root group runs both, and its
 * handlers share the groups held in its members. The player's status is asked for once, on the way
 * from the notice to the first page, and fills `uvip_`; the benefits are asked for at each page
 * change and fill `list_`. Paging rebuilds `ubase_` and `list_` but leaves the status and the
 * backdrop standing. Closing empties the whole layer.
 */
#include "old/common/store/vip_sales.hpp"

#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/frame/close_mark.hpp"
#include "old/common/frame/popup_transition.hpp"
#include "old/common/image_gauge.hpp"
#include "old/common/store/store_purchase.hpp"
#include "old/common/text_or.hpp"
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

#include <algorithm>

namespace torva::old {
namespace {

// Height of the visible part of the benefits text: `showMerits` sizes the scroll area with it and
// subtracts it to find how far the text overflows.
constexpr double pageHeight = 280;

// Button and reply handlers capture `this`, so the object must outlive them; attaching it to the
// root group ties it to the nodes that they belong to.
class VipSales {
public:
    explicit VipSales(Group root) : root_(root), size_(screen::size()) {}

    // The groups must exist before the last two calls, which draw into `base_` and `ubase_`.
    void open(std::string_view message, int level) {
        base_ = newGroup(root_);
        ubase_ = newGroup(root_);
        uvip_ = newGroup(root_);
        list_ = newGroup(root_);
        mask_ = newGroup(root_);
        // Gives the first `list_` the same parent that `showPage` gives each later one, so
        // emptying `mask_` is enough to drop it.
        mask_.insert(list_);
        addBackdrop();
        addNotice(message, level);
    }

private:
    void addBackdrop() {
        backdrop_ = newRect(base_, size_.width + 100, size_.height + 100)
                        .at(size_.width / 2, size_.height / 2)
                        // The veil's darkness is in its colour: the opening fades the rectangle itself to alpha 1.
                        .filled(black.withAlpha(200.0 / 255));
        touchOff(backdrop_);
    }

    void addNotice(std::string_view message, int level) {
        const Point centre{size_.width / 2, size_.height / 2 - 20};
        notice_ = makeGeneralWindow(ubase_, {.center = centre, .width = 260, .height = 150});
        touchOff(notice_);
        drawText(ubase_, Record(std::string(message)), {.wrap = 235, .size = 13.5})
            .at(size_.width / 2 + 5, size_.height / 2 - 40);
        // The close handler captures copies of these handles instead of `this`. The layer is
        // emptied only in the callback of the closing transition, since that removes the notice
        // being animated.
        const Group notice = ubase_;
        const Node backdrop = backdrop_;
        markBackWay(makeGeneralButton(ubase_, "image/ui/button/button_y_l.png", textOr(10031, "閉じる"),
                                      {.size = 13.5, .xScale = 0.65 * artScale, .yScale = 0.65 * artScale})
                        .at(size_.width / 2 + 72, size_.height / 2 + 25)
                        .onPress([notice, backdrop, centre] {
                            popupWindow(notice, backdrop, centre, 250, PopupMode::Del,
                                        [] { layers().front_message.removeChildren(); });
                        }));
        makeGeneralButton(ubase_, "image/ui/button/button_y_l.png", textOr(600020, "VIP{1}の特典", {level}),
                          {.size = 13.5, .xScale = 1.1 * artScale, .yScale = 0.65 * artScale})
            .at(size_.width / 2 - 45, size_.height / 2 + 25)
            .onPress([this, level] { openVip(level); });
        popupWindow(ubase_, backdrop_, centre, 250, PopupMode::Set);
    }

    // The page comes first, so its window stands while the status is still on its way. The status
    // request is owned by `root_`, which paging leaves in place, unlike `list_`.
    void openVip(int level) {
        showPage(level);
        loading::playFunc();
        retryGetDBdata(root_, "gemshop.php", ScriptBody("check"), [this](const Record& reply) {
            loading::stopFunc();
            showStatus(reply);
        });
    }

    void showStatus(const Record& reply) {
        uvip_.removeChildren();
        if (!succeeded(reply)) return makeNotice("通信エラーが発生しました"), void();
        const double level = reply["vipLevel"].number();
        const double point = reply["vipPoint"].number();
        // `vipNext` is what is still missing, not the total: 30 points with 70 to go fill the
        // gauge to 30 and read "30/100". When both are zero the gauge is drawn full, which also
        // avoids dividing by zero.
        const double next = reply["vipNext"].number();
        drawText(uvip_, "VIP" + Record(level).text(), {.size = 15}).anchored(anchor::left).at(32, 85);
        const Group gaugeGroup = newGroup(uvip_).at(182, 85);
        const ImgGauge gauge = makeImgGauge(gaugeGroup, 182, 15, "gem_shop");
        // Updated once at the group's origin, so that the bar stands in the trough, not on its bottom line.
        updateImgGauge(point + next > 0 ? point / (point + next) * 100 : 100, 100, gauge, Point{0, 0});
        drawText(uvip_, Record(point).text() + "/" + Record(point + next).text(),
                 {.size = 13, .outline = Outline::Standard})
            .at(182, 85);
        // Level 3 names level 4 as the next one; the cap keeps the number from passing
        // `topVipLevel`.
        const int nextLevel = std::min(topVipLevel, static_cast<int>(level) + 1);
        const std::string line = next > 0 ? textOr(600021, "VIP{1}まであと{2}ポイント", {nextLevel, next})
                                          : textOr(600022, "最高のVIPレベルです");
        drawText(uvip_, line, {.size = 12.5}).at(182, 102);
    }

    // Replaces whatever `ubase_` holds, the notice or another page, with the window for this
    // level. Emptying `mask_` removes the old `list_` too, so a new one has to be made before
    // anything is drawn into it.
    void showPage(int level) {
        list_.removeChildren();
        mask_.removeChildren();
        ubase_.removeChildren();
        list_ = newGroup(mask_);
        touchOff(makeGeneralWindow(ubase_,
                                   {.center = {size_.width / 2, size_.height / 2 + 10}, .width = 300, .height = 415}));
        makeCloseMark(ubase_, [] { layers().front_message.removeChildren(); }).at(300, 40);
        setImage(ubase_, "image/ui/gem_shop/title.png").at(80, 40);
        setImage(ubase_, "image/ui/general/icon_gem.png").at(33, 40).sized(25, 25);
        drawText(ubase_, textOr(600023, "VIP特典"), {.size = 15, .outline = Outline::Standard})
            .anchored(anchor::left)
            .at(46, 42);
        makeGeneralButton(ubase_, "image/ui/button/button_y_l.png", textOr(600024, "ジェイル購入"),
                          {.size = 11, .xScale = artScale, .yScale = 0.55 * artScale})
            .at(220, 58)
            .onPress([] { makeGemChargeView(); });
        // The first level gets only the button to the next page and the top level only the one to
        // the previous page, so paging stays within 1 to `topVipLevel`.
        if (level > 1) pageButton(level - 1, size_.width / 2 - 80);
        if (level < topVipLevel) pageButton(level + 1, size_.width / 2 + 80);
        // Raises the status and then the benefits over the rebuilt window. `list_` is a child of
        // `mask_`, so it is the mask's place that puts the benefits above `uvip_`.
        uvip_.toFront();
        list_.toFront();
        mask_.toFront();
        loading::playFunc();
        // The request belongs to the `list_` made for this page, which the next page change
        // removes. For level 3 the body is built from "viplv@3" and the player's identifier.
        retryGetDBdata(list_, "merit.php", ScriptBody::raw("viplv@" + std::to_string(level)).item("mid", aid()),
                       [this](const Record& reply) {
                           loading::stopFunc();
                           showMerits(reply);
                       });
    }

    void pageButton(int level, double x) {
        // A page change removes this very button, so the rebuild is handed to the clock with no
        // delay instead of running inside the press.
        makeGeneralButton(ubase_, "image/ui/button/button_y_l.png", textOr(600026, "VIP{1}", {level}),
                          {.size = 12, .xScale = 0.95 * artScale, .yScale = 0.9 * artScale})
            .at(x, 425)
            .onPress([this, level] { after(root_, 0, [this, level] { showPage(level); }); });
    }

    void showMerits(const Record& reply) {
        // The failure line is drawn into `list_`, so the next page change clears it; no scroll
        // view is set up for it.
        if (!succeeded(reply)) {
            drawText(list_, "特典を読み込めませんでした", {.size = 12}).at(size_.width / 2, 200);
            return;
        }
        const Text header = drawText(list_, "-- " + textOr(600025, "VIP{1}", {reply["lv"]}) + " --",
                                     {.size = 17, .color = rgb(255, 255, 0)})
                                .at(size_.width / 2, 130);
        const Text text =
            drawText(list_, reply["text"], {.wrap = 280, .size = 12}).anchored(anchor::topLeft).at(20, 142);
        const double centreY = size_.height / 2 + 20;
        const ScrollView view = sc::set({.group = list_,
                                         .maskGroup = mask_,
                                         .controlRect = {size_.width / 2, centreY - pageHeight / 2, 305, pageHeight},
                                         .scroll = {.inset = 10, .width = 2}});
        // Scrolls only by the overflow: a heading of 20 and a text of 400 give 140, while content
        // shorter than the page gives 0 instead of a negative height.
        view.setViewHeight(std::max(0.0, header.height() + text.height() - pageHeight));
    }

    // Yields an empty record while no identifier is set, so the optional is never dereferenced
    // empty.
    static Record aid() { return earlier().AID ? Record(*earlier().AID) : Record(); }

    Group root_;
    Size size_;
    Group base_, ubase_, uvip_, list_, mask_;
    Node notice_;
    Shape backdrop_;
};

} // namespace

// Emptying the layer first means that a new notice replaces an open one, or its page, instead of
// stacking on it.
void makeVipSales(std::string_view message, int vipLevel) {
    const Group layer = layers().front_message;
    layer.removeChildren();
    const Group root = newGroup(layer);
    root.attach<VipSales>(root).open(message, vipLevel);
}

} // namespace torva::old
