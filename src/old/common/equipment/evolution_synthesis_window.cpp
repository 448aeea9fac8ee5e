/*
 * Offers to make the evolution material that is short out of the material numbered one below it.
 * openMaterialSynthesis() opens a popup and attaches a SynthesisPopup, whose build() draws the
 * plan worked out by growth::synthesisOf() from the check reply and the source's master. send()
 * asks the server for the missing pieces. answered() either shows the refusal and leaves the popup
 * open, or books the new stock, removes the popup and has the equipment detail drawn anew.
 */
#include "base/text_tools.hpp"
#include "core/earlier_masters.hpp"
#include "core/earlier_words.hpp"
#include "core/sound_player.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/equipment/equip_detail.hpp"
#include "old/common/equipment/equipment_requests.hpp"
#include "old/common/frame/popup.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

const Color shortRed = rgb(255, 40, 40);

/// A thumbnail on turning rings.
void ringed(Group parent, const Record& no, Point at, bool target) {
    // The target differs from the source in two ways: its first ring turns backwards, and a
    // second, flashing ring turns over it.
    const Image ring = setImage(parent, "image/loading/1.png").at(at);
    repeatMotion(ring, 3000, {.rotation = target ? -360.0 : 360.0});
    if (target) {
        const Image second = setImage(parent, "image/loading/2.png").at(at);
        repeatMotion(second, 2200, {.rotation = 360});
        flashing(second);
    }
    const ItemThumb thumb = makeItemThum(parent, no);
    // Brings each thumbnail to a width of 47, whatever its own size: one of 94 is scaled by 0.5.
    // The lower bound of 1 prevents a division by zero.
    thumb.group.setScale(47 / std::max(1.0, thumb.getWidth()));
    thumb.group.at(at);
}

// Holds the detail by shared pointer, so it still exists when the server's answer arrives.
class SynthesisPopup {
public:
    SynthesisPopup(std::shared_ptr<EquipDetail> detail, Popup popup, Record check)
        : detail_(std::move(detail)), popup_(popup), check_(std::move(check)) {}

    void build() {
        // The check names the material that is short, and its source is always the number just
        // below: for item 12 the source is item 11.
        const int targetNo = check_["itemno"].integer();
        target_ = getITEMMASTER(Record(targetNo));
        source_ = getITEMMASTER(Record(targetNo - 1));
        const Record stack = loadItemData(targetNo - 1);
        // A material without a local record counts as none owned.
        owned_ = stack.isMap() ? stack["qty"].number() : 0;
        plan_ = growth::synthesisOf(check_, source_);
        const double width = popup_.getWidth();
        setWindowTitle(popup_, target_["name"].text() + "合成").scaledBy(0.8).at(0, -128);
        ringed(popup_, Record(targetNo - 1), {-70, -70}, false);
        ringed(popup_, Record(targetNo), {70, -70}, true);
        drawText(popup_, "合成必要", {.size = 12}).at(-70, -32);
        drawText(popup_, source_["name"].text() + "×" + number_format(plan_.cost), {.size = 12})
            .at(-70, -16)
            .fitWidth(120);
        drawText(popup_, "所持数：" + number_format(owned_), {.size = 10}).at(-70, -1);
        drawText(popup_, "生成", {.size = 12}).at(70, -32);
        drawText(popup_, target_["name"].text() + "×" + number_format(plan_.shortfall), {.size = 12})
            .at(70, -16)
            .fitWidth(120);
        drawText(popup_, "所持数：" + check_["nowQty"].text("0"), {.size = 10}).at(70, -1);
        newText(popup_, "▶", {.size = 40, .color = white, .outline = rgb(0, 200, 0)}).at(0, -70);
        for (const double y : {14.0, 58.0})
            setImage(popup_, "image/ui/line/line.png").scaledBy(0.5).at(0, y);
        line(getWord("evo") + "必要", check_["useQty"].number(), 26, white);
        line("不足", plan_.shortfall, 44, shortRed);
        drawText(popup_, "不足分の " + target_["name"].text() + " を " + source_["name"].text() + " から合成",
                 {.size = 13})
            .at(0, 78)
            .fitWidth(width * 0.9);
        const Button button = detailButton(popup_, "image/ui/button/button_y.png", "合成する", 13, {90, 28})
                                  .at(0, 110)
                                  .named("synthesize");
        // The stock decides only the button's look. A press is sent in both cases, and a refusal
        // by the server comes back through answered().
        if (owned_ < plan_.cost)
            button.changeEffect();
        else
            flashing(button);
        button.onPress([this] { send(); });
    }

private:
    // One row of the table: the label starts at -120, and the name at -30 is squeezed into 85, so
    // it ends by 55. That leaves 65 for the count, which is aligned to the right edge at 120.
    void line(const std::string& label, double count, double y, Color color) {
        drawText(popup_, label, {.size = 11}).anchored(anchor::left).at(-120, y);
        drawText(popup_, target_["name"], {.size = 11}).anchored(anchor::left).at(-30, y).fitWidth(85);
        drawText(popup_, number_format(count) + "個", {.size = 11, .color = color}).anchored(anchor::right).at(120, y);
    }

    // The request carries the number of pieces to be made, not the amount of source material they
    // use up.
    void send() {
        retryGetDBdata(popup_, equipment_requests::equipmentScript,
                       equipment_requests::materialSynthesis(target_["no"].integer(), plan_.shortfall),
                       [this](const Record& reply) { answered(reply); });
    }

    void answered(const Record& reply) {
        // The popup stays open after a refusal, and neither the stock nor the detail is touched.
        if (reply["result"].is("error")) return (void)makeNotice(growth::synthesisRefusal(reply, source_["name"]));
        // The reply's items are keyed by item number, and each is booked as a difference. A bqty
        // of 50 and an aqty of 20 add -30, so the same loop serves stacks that shrink and stacks
        // that grow.
        for (const auto& [no, entry] : reply["item"].entries())
            controllLocalDB(
                "items",
                Record::map({{"add", Record::map({{"no", Record(no).number()},
                                                  {"qty", entry["aqty"].number() - entry["bqty"].number()}})}}));
        sound().play("sound/ui/equip_mix.wav");
        makeNotice(target_["name"].text() + "を" + number_format(plan_.shortfall) + "個合成しました");
        // Removing the popup may end this object and its detail_ with it. The local pointer keeps
        // the detail alive for the three calls that follow.
        const auto detail = detail_;
        popup_.remove();
        detail->clearSubWindows();
        detail->showAreas();
        // Comes after the stock has been booked, so whatever is read from the local database while
        // redrawing already has the new quantities.
        detail->rebuildDetail();
    }

    std::shared_ptr<EquipDetail> detail_;
    Popup popup_;
    Record check_;
    Record target_;
    Record source_;
    double owned_ = 0;
    growth::Synthesis plan_;
};

} // namespace

void openMaterialSynthesis(EquipDetail& detail, const Record& check) {
    const Popup popup = makePopupWindow({.height = 300, .closeMode = CloseMode::CornerButton});
    popup.setName("materialSynthesis");
    // shared_from_this() requires that a shared_ptr already owns the detail; otherwise it throws
    // std::bad_weak_ptr.
    popup.attach<SynthesisPopup>(detail.shared_from_this(), popup, check).build();
}

} // namespace torva::old
