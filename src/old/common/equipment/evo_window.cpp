/*
 * Takes one piece of equipment through an evolution, from the server's check to the comparison at
 * the end. open() sends the check, and checked() either ends with a notice or builds the window.
 * press() sends the evolution itself, committed() books the reply in the local database, and
 * present() plays the animation and opens the comparison. The ways out of the built window meet in
 * closed(), which reports to the caller and removes the root group. The steps hand on their data
 * through check_, record_ and master_, so none of them can run before checked() has filled these.
 */
#include "old/common/equipment/evo_window.hpp"

#include "core/earlier_masters.hpp"
#include "core/earlier_words.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/sound_player.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/equipment/strengthening_result_window.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/thumbnails.hpp"
#include "platform/clock.hpp"
#include "platform/particles.hpp"
#include "platform/tween.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/pex.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

namespace torva::old {
namespace {

constexpr std::string_view script = "equipment.php";
constexpr double windowHeight = 260;
// Counted from the start of present() and equal to its tweens in a row: 150 for the growth, 900
// for the star, then settle()'s delay of 800 and turn of 600 make 2450. Change one of them and
// this must follow, or the comparison opens early or late.
constexpr double presentationMs = 2450;

// Attached to the root group by makeEvoWindow(). The callbacks capture `this`, so the one that can
// run after the root has gone tests a copy of the group before it touches a member.
class EvoWindow {
public:
    EvoWindow(Group root, std::int64_t id, std::function<void(const Record&)> onClose)
        : root_(root), id_(id), onClose_(std::move(onClose)) {}

    void open() {
        ScriptBody body("strengeqCheck");
        body.item("equipid", id_);
        retryGetDBdata(root_, script, body, [this](const Record& reply) { checked(reply); });
    }

private:
    // Positions in the popup count from its centre: the upper edge is at -130, and the button
    // stands at 130 - 32 = 98.
    [[nodiscard]] double top() const { return -windowHeight / 2; }
    // Goes by the counts in the server's check reply, not by the local stock.
    [[nodiscard]] bool enough() const { return check_["nowQty"].number() >= check_["useQty"].number(); }

    void checked(const Record& reply) {
        const std::string evo = getWord("evo");
        // A reply can succeed and still refuse, so "max" is tested before the general failure.
        // Both refusals remove the root while no popup exists yet, so closed() does not run and
        // onClose_ is not called.
        if (succeeded(reply) && reply["info"].is("max")) {
            makeNotice("最大" + evo + "済みです");
            return root_.remove();
        }
        if (!succeeded(reply)) {
            makeNotice("これ以上" + evo + "できません");
            return root_.remove();
        }
        check_ = reply;
        // Read before the evolution: this is the "before" side of the comparison, and it fills in
        // for a star or a piece that the later reply leaves out.
        record_ = loadEquipsData(id_);
        master_ = getITEMMASTER(record_["no"]);
        build();
    }

    void build() {
        const std::string evo = getWord("evo");
        popup_ = makePopupWindow(
            {.height = windowHeight, .closeMode = CloseMode::CornerButton, .onClose = [this] { closed(); }});
        insertPopup(root_, popup_);
        setWindowTitle(popup_, "装備の" + evo).at(0, top());
        drawText(popup_, evo + "素材", {.size = 12, .outline = Outline::Full})
            .anchored(anchor::left)
            .at(-popup_.getWidth() / 2 + 20, top() + 32);
        const Image smoke = setImage(popup_, "image/ui/general/effect/smokeB.png").withScale(0.6 * artScale);
        smoke.at(0, top() + 85);
        flashing(smoke);
        const ItemThumb thumb = makeItemThum(popup_, check_["itemno"], {.qty = check_["useQty"].number()});
        thumb.group.scaledBy(1.1).at(0, top() + 85);
        drawText(popup_, "所持数：" + check_["nowQty"].text("0"), {.size = 12, .outline = Outline::Full})
            .at(0, top() + 130);
        if (!enough()) {
            thumb.changeEffect();
            drawText(popup_, "不足", {.size = 16, .color = rgb(255, 60, 60), .outline = Outline::Full})
                .at(0, top() + 85);
        }
        const std::string message =
            enough() ? evo + "素材として使用します\nよろしいですか？" : "素材が足りないため" + evo + "できません";
        drawText(popup_, message, {.wrap = 240, .size = 12, .outline = Outline::Full}).at(0, top() + 168);
        const Button button = makeGeneralButton(popup_, "image/ui/button/button_b.png", evo, {.size = 14});
        button.at(0, windowHeight / 2 - 32).named("evoButton");
        // Only the look changes here. The press handler is set in either case, and press() tells
        // the player what is lacking.
        if (!enough()) button.changeEffect();
        button.onPress([this] { press(); });
    }

    void press() {
        const std::string evo = getWord("evo");
        if (!enough()) {
            makeNotice("素材が足りないため" + evo + "できません");
            return;
        }
        // Nothing sets sending_ back to false, so a window sends one evolution at most, however
        // often the button is pressed.
        if (sending_) return;
        sending_ = true;
        // Set before the answer comes, so that closing the window during the request, or after a
        // refusal, still reports {remake: true}.
        remake_ = true;
        ScriptBody body("strengeq");
        body.item("equipid", id_);
        // The evolution's body ends with a separator, as the server has always been sent it.
        retryGetDBdata(root_, script, ScriptBody::raw(body.str() + "&"),
                       [this](const Record& reply) { committed(reply); });
    }

    void committed(const Record& reply) {
        if (!succeeded(reply)) {
            closeWithFade();
            makeNotice("すでに" + getWord("evo") + "済みです");
            return;
        }
        // Without a `star` in the reply the count held before the evolution is used.
        const int stars = reply["star"].integer(record_["star"].integer());
        sound().play("sound/ui/equip_sublimation.wav");
        // The local stock is changed by a difference, not set to the new count: itembqty 10 and
        // itemaqty 7 add -3.
        controllLocalDB(
            "items",
            Record::map({{"add", Record::map({{"no", reply["itemno"]},
                                              {"qty", reply["itemaqty"].number() - reply["itembqty"].number()}})}}));
        if (reply["equip"].isMap()) controllLocalDB("equips", Record::map({{"save", reply["equip"]}}));
        // Hidden, not removed: closeWithFade() shows it again after the comparison, and its
        // closing transition is what leads to closed().
        popup_.setVisible(false);
        // If the reply brings no piece, the record from before the evolution stands on both sides
        // of the comparison.
        present(stars, reply["equip"].isMap() ? reply["equip"] : record_);
    }

    void present(int stars, const Record& evolved) {
        const Size size = screen::size();
        const Group show = newGroup(layers().front_ui).named("evoPresentation");
        presentation_ = show;
        // It stands over the screens, but is the window's: a window that goes takes it along.
        root_.onRemove([show] { show.remove(); });
        touchOff(
            newRect(show, size.width, size.height).at(size.width / 2, size.height / 2).filled(black).withAlpha(0.8));
        const Point centre{size.width / 2, size.height / 2 - 40};
        const Group holder = newGroup(show).at(centre);
        if (const Record parameters = pex::load("data/particle/evo/particle.pex", "data/particle/evo/texture.png");
            parameters.isMap())
            newEmitter(holder, parameters);
        // The piece first appears with its former stars, and the new one flies in. With stars = 3
        // it shows two, and the third lands on thumb.stars[2].
        const ItemThumb thumb = makeItemThum(holder, master_["no"], {.evo = stars - 1});
        thumb.group.setScale(1.1);
        tween::to(thumb.group, {.time = 150, .scale = 1.8, .easing = Easing::OutQuart, .onComplete = [thumb, stars] {
                                    const std::size_t place = static_cast<std::size_t>(std::max(0, stars - 1));
                                    // A thumbnail without a slot for that star skips the flight
                                    // and settles at once. The max above keeps a count of 0 from
                                    // becoming a huge unsigned index.
                                    if (place >= thumb.stars.size()) return settle(thumb);
                                    const Image slot = thumb.stars[place];
                                    const Image star = setImage(thumb.group, "image/ui/general/thum_redstar.png");
                                    // The star starts over its slot at seven times the slot's
                                    // scale and fully transparent, then shrinks into place.
                                    star.at(slot.position()).withScale(slot.xScale() * 7).withAlpha(0);
                                    tween::to(star, {.time = 900,
                                                     .scale = slot.xScale(),
                                                     .alpha = 1,
                                                     .easing = Easing::InExpo,
                                                     .onComplete = [thumb] { settle(thumb); }});
                                }});
        after(root_, presentationMs, [this, show, evolved] {
            tween::fadeOutAndRemove(show, 255);
            const Record before = record_.clone();
            // Placed in the front layer and not under root_, so removing the root does not take
            // the comparison with it.
            makeStrengtheningResultWindow(
                layers().front_ui, getWord("evo") + "結果",
                {.before = before, .after = evolved.clone(), .bgType = "evo", .zeroView = false, .equalView = false},
                // The result outlives a window that has gone meanwhile; its closing then closes nothing more.
                [this, root = root_] {
                    if (!root.alive()) return;
                    // The indicator started here is stopped in closed(), which closeWithFade()
                    // reaches at its end.
                    loading::playFunc();
                    setTopValue(true);
                    closeWithFade();
                });
        });
    }

    /// The landed star's flash, and the piece's turn to its corner.
    static void settle(const ItemThumb& thumb) {
        thumb.flash();
        const Node node = thumb.group;
        // The corner is given in screen coordinates, while the tween moves the node within its
        // parent, which stands at the presentation's centre. Without the conversion the piece
        // would land off by the parent's position.
        const Point target = node.parent().contentToLocal(Point{220, 200});
        tween::to(node, {.time = 600, .delay = 800, .x = target.x, .y = target.y, .scale = 1.1, .rotation = 540});
    }

    void closeWithFade() {
        // With no popup left there is nothing to fade, but the caller must still hear of the
        // closing.
        if (!popup_.alive()) return closed();
        popup_.setVisible(true);
        closePopupWindowTransition(popup_.window(), PopupTransition::Zoom, [this] { closed(); });
    }

    void closed() {
        // Both the popup's own onClose and the end of the transition call this, so the flag keeps
        // the caller from being told twice.
        if (closed_) return;
        closed_ = true;
        loading::stopFunc();
        // The caller's callback may remove the root and this object with it. What is needed from
        // here on is therefore copied to locals, and no member is touched after done().
        const auto done = onClose_;
        const bool remake = remake_;
        const Group root = root_;
        if (done) done(Record::map({{"remake", remake}}));
        root.remove();
    }

    Group root_;
    std::int64_t id_;
    std::function<void(const Record&)> onClose_;
    Record check_;
    Record record_;
    Record master_;
    Popup popup_;
    Group presentation_;
    bool remake_ = false;
    bool sending_ = false;
    bool closed_ = false;
};

} // namespace

std::optional<Group> makeEvoWindow(Group parent, std::optional<std::int64_t> equipmentId,
                                   std::function<void(const Record& result)> onClose) {
    // Without an id no group is made, no request is sent and `onClose` is not called.
    if (!equipmentId) return std::nullopt;
    const Group root = newGroup(parent).named("evoWindow");
    root.attach<EvoWindow>(root, *equipmentId, std::move(onClose)).open();
    return root;
}

} // namespace torva::old
