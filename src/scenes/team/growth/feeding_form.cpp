/*
 * Lets the player choose an item and a count, and shows the effect before anything is confirmed.
 * choose() stores the portion and sets the slider's range; the slider's count goes to preview(),
 * which refreshes gauge, cost, count and the caller's level. decide() checks the portion and, once
 * the question is confirmed, hands it to onConfirm.
 */
#include "scenes/team/growth/feeding_form.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/slider.hpp"
#include "toolkit/toast.hpp"

namespace torva::team {
namespace {

class FormControls {
public:
    FormControls(Group root, FeedingForm form) : root_(root), form_(std::move(form)) {}

    void build() {
        const Feeding& feeding = form_.feeding;
        gauge_ = addExpGauge(root_, feeding.share(), formatNumber(feeding.expToNext()), {0, 4});
        costText_ = addItemLine(root_, "消費", ITEM_NO_COIN, "--", {-48, 34}).named("cost");
        newLabel(root_, form_.look.countCaption, 10, {-48, 54});
        countText_ = newFigure(root_, "--", 11, {102, 54}).named("count");
        // Hidden until an item is chosen, because preview() dereferences portion_, which is empty
        // before that.
        slider_ = makeGaugeObject(root_, 100, [this](int count) { preview(count); }).at(0, 88).withScale(0.85).hidden();
        addDecideButton();
        addSlot();
    }

private:
    void addDecideButton() {
        decide_ = makeGeneralButton(root_, form_.look.decideImage, "決定", {.size = 10}).at(0, 122).named("decide");
        // Grey, yet still open to presses below the cap, so that decide() can answer that no item
        // is chosen.
        decide_.onPress([this] { decide(); }).changeEffect();
        if (!form_.feeding.atCap()) return;
        markAtTop(decide_);
        setTouchFlag(decide_, false);
    }

    void addSlot() {
        const Group slot = newGroup(root_).at(-80, 44).named("itemSlot");
        setImage(slot, form_.look.slotImage).sized(48, 48);
        slotIcon_ = newGroup(slot);
        Push(slot, [this] { openChoice(); });
    }

    void openChoice() {
        if (form_.feeding.atCap()) {
            makeNotice("最大Lvです");
            return;
        }
        const CheckWindow window = makeGeneralCheckWindow();
        // The choice window is not made inside root_, so it has to be removed explicitly when the
        // form goes.
        root_.onRemove([window] { window.remove(); });
        addFeedChoices(window, form_.items, form_.look.unowned, Owner(root_).bind([this, window](const FeedItem& item) {
            window.endFunc();
            choose(item);
        }));
    }

    void choose(const FeedItem& item) {
        // Stored before the slider is reset, since a count that the slider reports is written into
        // this portion.
        portion_ = Portion{item};
        slotIcon_.removeChildren();
        newIcon(slotIcon_, item.no, IconKind::Item);
        const int most = form_.feeding.mostUseful(item.exp, itemCount(item.no));
        slider_.shown(most > 0).reset(most);
        decide_.resetEffect();
    }

    void preview(int count) {
        portion_->count = count;
        // Reckoned from the form's unchanged starting point, so moving the slider from 5 back to 2
        // shows the effect of 2 alone.
        const Feeding fed = form_.feeding.after(portion_->exp());
        gauge_.setProgress(fed.share());
        costText_.filled(coinsShort() ? shortColor : white).setText(formatNumber(portion_->cost()));
        countText_.setText(std::to_string(count));
        form_.onPreview(fed.level);
    }

    // Having exactly the price is enough: a cost of 500 is short with 499 coins and not with 500.
    // Needs a chosen portion.
    [[nodiscard]] bool coinsShort() const { return portion_->cost() > itemCount(ITEM_NO_COIN); }

    void decide() {
        // This test has to come first, because coinsShort() reads the portion.
        if (!portion_)
            makeNotice("アイテムが選択されていません");
        else if (coinsShort())
            makeNotice(form_.look.coinsShortText);
        else
            confirm(root_, form_.look.question, [this] { form_.onConfirm(*portion_); });
    }

    Group root_;
    FeedingForm form_;
    std::optional<Portion> portion_;
    WipeGauge gauge_;
    Text costText_;
    Text countText_;
    Slider slider_;
    Button decide_;
    Group slotIcon_;
};

} // namespace

Group newFeedingForm(Group parent, FeedingForm form) {
    const Group root = newGroup(parent);
    root.attach<FormControls>(root, std::move(form)).build();
    return root;
}

} // namespace torva::team
