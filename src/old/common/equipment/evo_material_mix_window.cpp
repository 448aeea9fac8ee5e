/*
 * Shows a window that turns several pieces of one item into the item numbered next after it. The
 * plus and minus buttons change a count, holdMixCount keeps it within what the player owns, and
 * redraw shows it. The make button sends the request; on success the local item quantities are
 * adjusted first and the window is then rebuilt from them. The caller learns at closing whether
 * anything was made.
 */
#include "old/common/equipment/evo_material_mix_window.hpp"

#include "base/text_tools.hpp"
#include "core/earlier_masters.hpp"
#include "core/earlier_words.hpp"
#include "core/sound_player.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/thumbnails.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

constexpr std::string_view script = "equipment.php";
constexpr double windowHeight = 250;

// One slot shared by all these windows: the latest build fills it, and it stays empty until the
// first one.
std::function<void()>& publishedRefresh() {
    static std::function<void()> refresh;
    return refresh;
}

double ownedCount(int no) {
    return loadItemData(no)["qty"].number();
}

// The server's own message comes first, then the two known `info` codes, and anything else reads
// as a communication error.
std::string mixRefusal(const Record& reply, const std::string& sourceName) {
    if (!reply["messe"].text().empty()) return reply["messe"].text();
    const std::string info = reply["info"].text();
    if (info == "noitem") return sourceName + "を持っていません";
    if (info == "itemqty") return sourceName + "の所持数が足りません";
    return "通信エラー";
}

class MixWindow {
public:
    // The product is the item number after the source, so source 101 makes 102.
    MixWindow(Group root, int sourceNo, std::function<void(const Record&)> onClose)
        : root_(root), source_(sourceNo), product_(sourceNo + 1), onClose_(std::move(onClose)) {}

    // Runs at opening and again after each synthesis. The old popup goes first, and masters and
    // quantities are read anew, so the count has to start from 0 again.
    void build() {
        popup_.remove();
        sourceMaster_ = getITEMMASTER(source_);
        productMaster_ = getITEMMASTER(product_);
        // A master without a count per piece is offered one for one; the server refuses such a synthesis.
        each_ = std::max(1, sourceMaster_["value"].integer());
        owned_ = ownedCount(source_);
        count_ = 0;
        popup_ = makePopupWindow({.height = windowHeight, .closeMode = CloseMode::CornerButton, .onClose = [this] {
                                      // The window is attached to `root_`, so removing that can
                                      // end this object. The callback and the flag are copied out
                                      // beforehand, and nothing after the removal touches a
                                      // member.
                                      const auto done = onClose_;
                                      const bool refreshed = refreshed_;
                                      root_.remove();
                                      if (done) done(Record::map({{"refreshFlag", refreshed}}));
                                  }});
        insertPopup(root_, popup_);
        placeContent();
        // The root is captured rather than `this`, and the window is looked up at each call, so a
        // refresh finds nothing to redraw once the window is no longer attached.
        publishedRefresh() = [root = root_] {
            if (auto* window = root.attached<MixWindow>()) window->redraw();
        };
        redraw();
    }

private:
    [[nodiscard]] double top() const { return -windowHeight / 2; }

    void placeContent() {
        const std::string evo = getWord("evo");
        setWindowTitle(popup_, evo + "素材合成").at(0, top());
        drawText(popup_,
                 fmt::format("{} {}個で {} 1個を合成します", sourceMaster_["name"].text(), each_,
                             productMaster_["name"].text()),
                 {.wrap = 260, .size = 11, .outline = Outline::Full})
            .at(0, top() + 38);
        const auto thumb = [&](int no, const Record& master, double x) {
            const ItemThumb item = makeItemThum(popup_, no, {.qty = ownedCount(no)});
            item.group.at(x, top() + 90);
            drawText(popup_, master["name"], {.size = 10, .outline = Outline::Full}).at(x, top() + 125).fitWidth(100);
        };
        thumb(source_, sourceMaster_, -70);
        thumb(product_, productMaster_, 70);
        setImage(popup_, "image/ui/general/arrow.png").at(0, top() + 90);
        minus_ = makeGeneralButton(popup_, "image/ui/button/button_r.png", "-", {.size = 20});
        const auto shrinkFace = [](const Button& button, double factor) {
            // The factor multiplies the scale the face already has, so its proportions stay as
            // they are.
            const Node face = button.img();
            face.setScale(face.xScale() * factor, face.yScale() * factor);
        };
        shrinkFace(minus_, 0.55);
        minus_.at(42, top() + 172).named("mixMinus");
        minus_.onPress([this] {
            if (count_ <= 0) return;
            --count_;
            redraw();
        });
        plus_ = makeGeneralButton(popup_, "image/ui/button/button_b.png", "+", {.size = 20});
        shrinkFace(plus_, 0.4);
        plus_.at(100, top() + 172).named("mixPlus");
        plus_.onPress([this] {
            // The rule is asked again at the press, so the limit does not depend on how redraw
            // last marked the button.
            if (!holdMixCount(count_, each_, owned_).canAdd) return;
            ++count_;
            redraw();
        });
        make_ = makeGeneralButton(popup_, "image/ui/button/button_y.png", "合成する", {.size = 13});
        make_.at(0, windowHeight / 2 - 25);
        make_.onPress([this] {
            // While a request is under way further presses are ignored, so one count is not sent
            // twice.
            if (!holdMixCount(count_, each_, owned_).canMake || sending_) return;
            send();
        });
        // Holds only what changes with the count, so redraw can clear it and leave the buttons
        // standing. It has to exist before the first redraw.
        counts_ = newGroup(popup_);
    }

    void redraw() {
        const MixCount held = holdMixCount(count_, each_, owned_);
        // The held count is written back, so the later presses and the request start from the
        // corrected number. Quantities are not read again here; only build does that.
        count_ = held.count;
        counts_.removeChildren();
        drawText(counts_, fmt::format("-{}", count_ * each_),
                 {.size = 13, .color = rgb(255, 30, 30), .outline = Outline::Full})
            .at(-70, top() + 145);
        drawText(counts_, fmt::format("+{}", count_), {.size = 13, .color = rgb(30, 255, 30), .outline = Outline::Full})
            .at(70, top() + 145);
        const auto state = [](const Button& button, bool on) {
            if (on)
                button.resetEffect();
            else
                button.changeEffect();
        };
        state(plus_, held.canAdd);
        // Minus and make share one condition, since both need a count of at least 1.
        state(minus_, held.canMake);
        state(make_, held.canMake);
        if (held.canMake)
            drawText(counts_, fmt::format("{}を {}個 合成します", productMaster_["name"].text(), count_),
                     {.size = 11, .outline = Outline::Full})
                .at(0, windowHeight / 2 - 52);
    }

    void send() {
        sending_ = true;
        // Kept apart because the plus and minus buttons still work while the reply is awaited, and
        // build sets `count_` to 0 before the notice names the number.
        const int made = count_;
        ScriptBody body("strengItemMix");
        body.item("makeno", product_).item("qty", made);
        retryGetDBdata(root_, script, body, [this, made](const Record& reply) {
            // Cleared before the reply is judged, so the player can try again after a refusal,
            // with the count still as it was.
            sending_ = false;
            if (reply["result"].is("error") || reply.absent() || !reply.isMap()) {
                makeNotice(mixRefusal(reply, sourceMaster_["name"].text()));
                return;
            }
            // Stays true through later rebuilds and refusals until the window closes.
            refreshed_ = true;
            // The local table takes a change, not a total: `bqty` 10 and `aqty` 7 add -3. This has
            // to come before build, which reads the quantities from there.
            for (const auto& [no, change] : reply["item"].entries())
                controllLocalDB(
                    "items",
                    Record::map({{"add", Record::map({{"no", Record(no).integer64()},
                                                      {"qty", change["aqty"].number() - change["bqty"].number()}})}}));
            sound().play("sound/ui/equip_mix.wav");
            build();
            makeNotice(fmt::format("{}を{}個合成しました", productMaster_["name"].text(), number_format(made)));
        });
    }

    Group root_;
    int source_;
    int product_;
    std::function<void(const Record&)> onClose_;
    Record sourceMaster_;
    Record productMaster_;
    // Source pieces used for one product, at least 1.
    int each_ = 1;
    double owned_ = 0;
    // Counts products, not source pieces; the pieces used are `count_` * `each_`.
    int count_ = 0;
    bool refreshed_ = false;
    bool sending_ = false;
    Popup popup_;
    Button minus_;
    Button plus_;
    Button make_;
    Group counts_;
};

} // namespace

// With 3 pieces each and 7 owned, a count of 3 needs 9 and drops to 2; a third cannot be added,
// but 2 can be made. One call lowers the count by one at most, which suffices because presses move
// it by one and build resets it whenever the owned quantity is read.
MixCount holdMixCount(int count, int each, double owned) {
    MixCount held{count};
    if (static_cast<double>(held.count) * each > owned) --held.count;
    held.count = std::max(0, held.count);
    // The product is taken in double, so a large count cannot overflow an int.
    held.canAdd = static_cast<double>(held.count + 1) * each <= owned;
    held.canMake = held.count > 0;
    return held;
}

Group makeEvoMaterialMixWindow(Group parent, int sourceNo, std::function<void(const Record& result)> onClose) {
    const Group root = newGroup(parent).named("evoMaterialMix");
    // The window is attached before build runs, because the refresh published there finds it
    // through the root.
    root.attach<MixWindow>(root, sourceNo, std::move(onClose)).build();
    return root;
}

void refreshText() {
    // Does nothing before a first window has been built.
    if (const auto refresh = publishedRefresh()) refresh();
}

} // namespace torva::old
