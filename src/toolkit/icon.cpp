/*
 * Builds an icon as a group with attached state, which keeps the record, the options and a handle
 * to each layer. Creation attaches the state and then builds it; the public methods look it up
 * again, and without it they do nothing or give an empty result. Layers appear as needed, and
 * their stacking comes from the enum, not from the order of creation. Reloading redraws in place,
 * while changing to another icon makes a second one and removes the first.
 */
#include "toolkit/icon.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/units.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/icon_drawing.hpp"
#include "toolkit/icon_info.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/unit_popups.hpp"

#include <algorithm>
#include <array>

namespace torva {
namespace {

constexpr double largestOwnedShown = 9999;
constexpr double widestCount = 30;
constexpr double digitHalfHeight = 7; ///< Of the "lv_" digits at half scale.

/// A gem's number makes a gem of whatever is not plainly a unit, a piece or a dish; other unknown kinds are items.
IconKind settledKind(const Record& no, IconKind kind) {
    // Kinds 1 to 4 stay as given, whatever the number. An item numbered 30500 becomes a gem, but
    // 30000 and 31000 do not, as both bounds are exclusive.
    if (kind >= IconKind::Chara && kind <= IconKind::Dinner) return kind;
    return no.number() > 30000 && no.number() < 31000 ? IconKind::Gem : kind;
}

/// Lists make icons by the hundred, so a layer is made only when it has something to show.
class IconState {
public:
    /// Bottom to top.
    enum Layer { Drawing, Selection, Lock, Holder, Cost, Count, Caption, LayerCount };

    // The kind is worked out from `no_`, since `no` has already been moved from. `no_` must
    // therefore stay declared before `kind_`.
    IconState(Group root, Record no, IconKind kind, IconOptions options)
        : root_(root), no_(std::move(no)), kind_(settledKind(no_, kind)), options_(std::move(options)) {}

    void build() {
        redraw();
        addHolder();
        // The handler keeps the address of this state, so the state must not move while the group
        // can be pressed.
        if (options_.showInfo && kind_ != IconKind::Dinner) Push(root_, [this] { openInfo(); });
        // This tests the settled kind: a gem's number passed as an item gets no cost line.
        if (options_.costNum && kind_ == IconKind::Item) addCostLine(*options_.costNum);
        showCount(options_.count);
    }

    void setRecord(Record record) { options_.record = std::move(record); }

    // Redoes the drawing and the lock only. The number, the kind and the other layers stay as they
    // are.
    void redraw() {
        images = drawIconLayer(emptied(Drawing), no_, kind_, options_);
        // Index 0 is the picture itself. Break marks, rank marks and the level line are not in
        // `images`, so this leaves them visible.
        if (options_.baseHide)
            for (std::size_t i = 1; i < images.size(); ++i)
                images[i].setVisible(false);
        // Removed before the test, so that a record that is no longer locked loses its mark.
        layers_[Lock].remove();
        if (!options_.lockHide && isLocked(options_.record))
            place(Lock, setImage(root_, "image/ui/frame_lock.png").at(20, -20).scaledBy(0.6));
    }

    void showCount(double count) {
        // Written as a negation so that NaN clears the count as zero and negative numbers do.
        if (!(count > 0)) return asGroup(layers_[Count]).removeChildren();
        const Group digits = emptied(Count);
        drawNumOld(digits, count,
                   {.align = Align::Center, .prefix = "lv_", .step = 8.5, .scale = 0.5, .color = options_.numColor});
        // A long count shrinks whole, ending at the same corner, so that it never spans the picture from rim to rim.
        const double width = digits.width();
        // A width of 60 gives scale 0.5 and the position (6, 17.5), a width of 20 gives scale 1
        // and (11, 14). The right and bottom edges stay at 21 in both cases.
        const double scale = width > widestCount ? widestCount / width : 1;
        digits.withScale(scale).at(21 - width * scale / 2, 21 - digitHalfHeight * scale);
    }

    void showCaption(std::string_view text, const IconCaption& caption) {
        layers_[Caption].remove();
        place(Caption, newText(root_, text, {.size = caption.size, .color = caption.color, .outline = caption.outline})
                           .at(caption.position)
                           .fitWidth(iconSize));
    }

    // Made hidden on first request; later calls give the same node, so a frame that a list has
    // shown stays shown.
    Node selection() {
        if (!layers_[Selection].alive())
            place(Selection, setImage(root_, "image/ui/frame_select.png").withScale(iconSize / 256).hidden());
        return layers_[Selection];
    }

    [[nodiscard]] Node layer(Layer which) const { return layers_[which]; }

    std::vector<Image> images;
    std::optional<bool> enoughOwned;

private:
    // Dead layers take up no child position, so the index is the number of live layers below. With
    // only Drawing and Count alive, Lock gets index 1 and lands between them. Anything else put
    // into the root must stay above the layers, or the index is off.
    void place(Layer which, Node node) {
        const auto below = std::count_if(layers_.begin(), layers_.begin() + which, [](Node n) { return n.alive(); });
        root_.insertAt(static_cast<int>(below), node);
        layers_[which] = node;
    }

    // Reuses a live group, which keeps its place in the stack, and places a new one otherwise.
    Group emptied(Layer which) {
        if (!layers_[which].alive()) place(which, newGroup(root_));
        const Group group = asGroup(layers_[which]);
        group.removeChildren();
        return group;
    }

    void addHolder() {
        const auto holder = wearerOf(options_.record);
        if (holder && !options_.charaHide && !isAvatar(options_.record))
            place(Holder, setImage(root_, charaIconPath(*holder)).sized(15, 15).at(-13, 13));
    }

    void addCostLine(double needed) {
        const double owned = itemCount(no_.integer());
        const bool capped = owned >= largestOwnedShown;
        // Compares the true count, not the capped one: 12000 owned against 10000 needed shows the
        // capped number with a plus, yet in white.
        enoughOwned = owned >= needed;
        const Group line = emptied(Cost);
        const TextStyle style{.size = 8, .color = white};
        newText(line, formatNumber(std::min(owned, largestOwnedShown)), style)
            .anchored(anchor::right)
            .at(capped ? -5 : -2, 30)
            .filled(*enoughOwned ? white : rgb(255, 0, 0));
        newText(line, "/", style).at(0, 30);
        newText(line, formatNumber(needed), style).anchored(anchor::left).at(2, 30);
        if (capped) setImage(line, "image/ui/plus_over.png").scaledBy(0.5).at(-3, 27);
    }

    void openInfo() const {
        const Record& record = options_.record;
        switch (kind_) {
        case IconKind::Chara:
            if (!record.empty()) upcalls<UnitPopups>().charaInfoStatus(record);
            break;
        case IconKind::Equip:
            if (!record.empty()) iconInfoEquip(record);
            break;
        case IconKind::Fairy: return iconInfoFairy(record.empty() ? Record::map({{"no", no_}}) : record);
        default: iconInfo(no_);
        }
    }

    Group root_;
    Record no_;
    IconKind kind_;
    IconOptions options_;
    std::array<Node, LayerCount> layers_;
};

Node layerOf(Icon icon, IconState::Layer layer) {
    const auto* state = icon.attached<IconState>();
    return state ? state->layer(layer) : Node();
}

std::vector<Image> imagesOf(Icon icon) {
    const auto* state = icon.attached<IconState>();
    return state ? state->images : std::vector<Image>();
}

struct Puff {
    double scale;
    Point way;
    double time;
    double rotation;
};

constexpr Puff puffs[] = {{0.12, {-13, -13}, 2000, 180},
                          {0.12, {13, 13}, 1500, 250},
                          {0.09, {10, -10}, 100, 180},
                          {0.09, {-10, 10}, 1500, 120}};
constexpr double smokeDelay = 600;

// The smoke is a child of the icon, so it moves with the icon and is removed with it.
Group addSmoke(Group icon) {
    const Group smoke = newGroup(icon).withAlpha(0);
    for (const Puff& puff : puffs) {
        const Image image = setImage(smoke, "image/ui/Craft_smoke.png").scaledBy(puff.scale);
        tween::to(
            image,
            {.time = puff.time, .delay = smokeDelay, .x = puff.way.x, .y = puff.way.y, .easing = Easing::OutBack});
        tween::to(image, {.time = 1500, .delay = smokeDelay, .rotation = puff.rotation, .easing = Easing::OutBack});
    }
    tween::to(smoke, {.time = 500, .delay = smokeDelay, .alpha = 1, .easing = Easing::OutBack});
    return smoke;
}

} // namespace

Image Icon::image() const {
    const auto images = imagesOf(*this);
    return images.empty() ? Image() : images.front();
}

// Asking for the frame creates it if needed, so this is not a plain read.
Image Icon::selectFrame() const {
    auto* state = attached<IconState>();
    return state ? Image(state->selection().id()) : Image();
}

Image Icon::lock() const {
    return Image(layerOf(*this, IconState::Lock).id());
}

Group Icon::numText() const {
    return asGroup(layerOf(*this, IconState::Count));
}

// Without a cost line the optional is unset and equals neither true nor false, so this and
// `costLack` are both false.
bool Icon::costFlag() const {
    const auto* state = attached<IconState>();
    return state && state->enoughOwned == true;
}

bool Icon::costLack() const {
    const auto* state = attached<IconState>();
    return state && state->enoughOwned == false;
}

void Icon::changeEffect(Filter filter) const {
    for (const Image image : imagesOf(*this))
        image.changeEffect(filter);
}

void Icon::resetEffect() const {
    for (const Image image : imagesOf(*this))
        image.resetEffect();
}

void Icon::flashing(double strength) const {
    for (const Image image : imagesOf(*this))
        torva::flashing(image, 600, strength);
}

void Icon::showNum(double count) const {
    if (auto* state = attached<IconState>()) state->showCount(count);
}

void Icon::showText(std::string_view text, const IconCaption& caption) const {
    if (auto* state = attached<IconState>()) state->showCaption(text, caption);
}

void Icon::reload() const {
    if (auto* state = attached<IconState>()) state->redraw();
}

// The record must be replaced before the redraw, which reads it from the options.
void Icon::reload(const Record& record) const {
    if (auto* state = attached<IconState>()) state->setRecord(record);
    reload();
}

// The successor is there at once but transparent. Smoke starts at 600 ms; at 1200 ms it begins to
// fade while the successor appears, and at 1800 ms the old icon is removed together with its
// smoke. Handles to the old icon do not follow to the successor.
void Icon::iconChange(const Record& no, IconKind kind, const IconOptions& options) const {
    const Icon successor = newIcon(parent(), no, kind, options).withAlpha(0);
    const Group smoke = addSmoke(*this);
    after(*this, 2 * smokeDelay, [old = *this, successor, smoke] {
        tween::to(smoke, {.time = 1000, .alpha = 0, .easing = Easing::OutBack});
        tween::to(successor,
                  {.time = 600, .alpha = 1, .easing = Easing::OutBack, .onComplete = [old] { old.remove(); }});
    });
}

Icon newIcon(Group parent, const Record& no, IconKind kind, const IconOptions& options) {
    const Icon icon(newGroup(parent).id());
    // State is attached only to a live group; a dead icon stays without it, which the public
    // methods allow for.
    if (icon.alive()) icon.attach<IconState>(Group(icon.id()), no, kind, options).build();
    return icon;
}

} // namespace torva
