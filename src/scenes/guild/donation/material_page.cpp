/*
 * Runs the donation page: a tab for each material, a gauge for its level, and a list from which
 * things are picked into one offering. A tab press rebuilds the list with an empty offering; taps
 * on icons change the offering, and the start button asks for confirmation before it is sent.
 * Coins skip the list and go through a window of their own. Both ways end in `onDonated`, which
 * stores the new level, moves the gauge and rebuilds the list.
 */
#include "scenes/guild/donation/material_page.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "platform/tween.hpp"
#include "scenes/common/units/icon_grid.hpp"
#include "scenes/common/units/sort_bar.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "scenes/guild/donation/donation_popups.hpp"
#include "scenes/guild/donation/material_gauge.hpp"
#include "scenes/guild/requests.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/status_panel.hpp"
#include "toolkit/toast.hpp"

namespace torva::guild {
namespace {

void sayFull() {
    makeNotice("これ以上投入出来ません");
}

/// A server that keeps no table of its own for donations grades things as the login's tables do.
Record gradeOf(Material material, const Record& thing) {
    const bool dish = material == Material::Dinner;
    const Record row = _getMaster(dish ? "dinners" : "equips", thing["no"]);
    return row.orElse(_getMaster(dish ? "dinner_master" : "equip_master", thing["no"]))["grade"];
}

/// The window grows out of a black veil, and gets a button that closes it.
void dressSortWindow(CheckWindow window) {
    const Shape veil = newStrip(window.parent(), screen::width, screen::height, 0.8).at(screen::center);
    onTapped(veil, [window] { window.endFunc(); });
    // The veil is the window's sibling, not its child, so it has to be removed along with it.
    window.onRemove([veil] { veil.remove(); });
    // The veil was added after the window and would otherwise lie over it.
    window.toFront();
    Push(setImage(window, "image/ui/profile_back.png").at(screen::centerX - 22, 22 - screen::centerY),
         [window] { window.endFunc(); });
    tween::from(window, {.time = 100, .scale = 0.1});
}

// Tab names are built from `materialKinds`, the same table that `tabOf` and the gauges use, so a
// kind's `name` must match the layout's node names.
LayoutOptions labels() {
    LayoutOptions options{.textObj = {{"startButton", {"投入"}}}};
    for (const MaterialKind& kind : materialKinds())
        options.textObj[kind.name + "Tab"] = {kind.label, 11};
    return options;
}

// The page's state, attached to the page's group. Its callbacks hold `this`, so it must not go
// before the nodes that call them.
class MaterialPage {
public:
    MaterialPage(GuildScene& scene, Group page, Record levels)
        : state_(scene.state()), page_(page), levels_(std::move(levels)),
          layout_(loadUIData(page, scene.bgGroup(), "scene_material", labels())) {}

    void open() {
        addCounter();
        for (const MaterialKind& kind : materialKinds()) {
            gauges_.try_emplace(kind.material, layout_, kind, levelOf(kind.material));
            Push(tabOf(kind.material), [this, material = kind.material] { pressTab(material); });
        }
        arrow_ = newGroup(page_);
        const Image arrow = setImage(arrow_, "image/ui/gacha_arrow.png").scaledBy(0.6).at(-38, 0);
        repeatMotionB(arrow, 3000, {.x = arrow.x() + 3});
        sort_ = newGroup(page_).at(274, 14);
        list_ = newGroup(layout_.group("listGroup"));
        detail_ = newGroup(page_).at(layout_["statusBg"].position());
        // Comes last because it fills the groups and moves the arrow made above.
        pressTab(Material::Weapon);
    }

private:
    [[nodiscard]] Node tabOf(Material material) const { return layout_[kindOf(material).name + "Tab"]; }
    [[nodiscard]] Record levelOf(Material material) const { return levels_[kindOf(material).expField()]; }
    // Dishes have a list of their own; the other listed materials share `equipment_`, which
    // `buildList` refills. `material_` is never Coin, as `pressTab` turns that away first.
    [[nodiscard]] SortedUnits& things() { return material_ == Material::Dinner ? dishes_ : equipment_; }

    void addCounter() {
        const Button start = layout_.button("startButton").onPress([this] { askToDonate(); });
        counterLabel_ = newFigure(page_, "", 10, start.position() + Point{-12, 0}, lightBlue);
        counter_ = newLabel(page_, "0", 14, start.position() + Point{-9, 0});
        // The counter takes the button's place in the layout, so the button moves aside only after
        // its position has been read.
        start.moveBy(65, 0);
    }

    // Leaves `material_` alone, so the coin tab can look chosen while the list still belongs to
    // another material.
    void markTab(Material chosen) const {
        for (const MaterialKind& kind : materialKinds()) {
            tabOf(kind.material).setAlpha(kind.material == chosen ? 1 : 0.8);
            setTouchFlag(tabOf(kind.material), kind.material != chosen);
        }
        arrow_.setPosition(tabOf(chosen).position());
    }

    void pressTab(Material material) {
        if (material == Material::Coin) return offerCoins();
        material_ = material;
        buildList();
    }

    void buildList() {
        markTab(material_);
        // What was picked belongs to the former list or has just been given, so it must not carry
        // over.
        offering_ = {};
        counterLabel_.setText(kindOf(material_).label + "投入数:");
        things().setRecords(donatable(material_, USER_DATA()));
        sort_.removeChildren();
        newSortButton(
            sort_, things(), [this] { drawIcons(); }, true, dressSortWindow);
        drawIcons();
        showCount();
    }

    // Also runs after a change of sorting, when the offering stays. The marks are therefore read
    // from `offering_`, not from the old cells.
    void drawIcons() {
        list_.removeChildren();
        const std::vector<Record>& shown = things().shown();
        // Each cell looks its thing up again by index instead of keeping a reference to `shown`,
        // which ends with this call.
        newIconGrid(list_, {.area = {0, -105, 280, 210}, .pitch = {50, 50}}, static_cast<int>(shown.size()),
                    [this](Group cell, int index) { drawCell(cell, things().shown()[index]); });
        showDetail(shown.empty() ? Record() : shown.front());
    }

    void drawCell(Group cell, const Record& thing) {
        const Icon icon =
            newIcon(cell, thing["no"], iconKindOf(material_), {.record = thing, .count = thing["num"].number()});
        setCellMarked(cell, offering_.countOf(thing) > 0);
        Push(icon, [this, cell, thing] { toggle(cell, thing); });
    }

    // A thing can be taken back even when the cap is reached, but not when the level is at its
    // maximum. The cap is tested with the gain before this thing is added, so the last one picked
    // may go past it.
    void toggle(Group cell, const Record& thing) {
        const Record level = levelOf(material_);
        // Read before `offering_.toggle` changes the count; the mark on the cell depends on it.
        const bool adding = offering_.countOf(thing) == 0;
        if (atMaximum(level) || (adding && reachesCap(state_.gvg_material_exps, level, offering_.gain())))
            return sayFull();
        // The grade picks the row and the material picks the column: a thing of grade 3 takes its
        // worth from row "3", in the field that `expField` names.
        const Record worth = state_.gvg_materials[gradeOf(material_, thing).text()];
        offering_.toggle(thing, worth[kindOf(material_).expField()].number());
        setCellMarked(cell, adding);
        showCount();
        showDetail(thing);
    }

    void showCount() const {
        counter_.setText(std::to_string(offering_.count()));
        const Button start = layout_.button("startButton");
        // With nothing picked the button takes no touches, so an empty offering is never put to
        // the player.
        setTouchFlag(start, offering_.count() > 0);
        if (offering_.count() > 0)
            start.resetEffect();
        else
            start.changeEffect();
    }

    void showDetail(const Record& thing) {
        detail_.removeChildren();
        if (thing.absent()) return;
        showStatus(detail_, iconKindOf(material_), thing, {.statusHide = true}).at(-22, 68);
        // Only a dish that has been picked gets the controls for its number.
        if (material_ != Material::Dinner || offering_.countOf(thing) == 0) return;

        newCaption(detail_, "投入個数", 10, {40, 2}).filled(lightBlue);
        newCaption(detail_, std::to_string(offering_.countOf(thing)), 15, {40, 28});
        // The step also places the button: -1 puts the minus at x 2, and 1 puts the plus at x 78.
        for (const int step : {-1, 1}) {
            const Image button = setImage(detail_, step < 0 ? "image/ui/gage_minus.png" : "image/ui/gage_plus.png");
            Push(button.at(40 + 38 * step, 28), [this, thing, step] {
                offering_.changeCount(thing, step);
                showCount();
                showDetail(thing);
            });
        }
    }

    void askToDonate() {
        popup_ = confirmOffering(material_, offering_, Owner(page_).bind([this] {
            donateThings(page_, state_.gid(), material_, offering_, onDonated(material_));
        }));
    }

    // At the maximum level it returns before any tab is marked. Otherwise the coin tab is marked
    // while the window is open, and closing it marks the listed material again.
    void offerCoins() {
        const Record level = levelOf(Material::Coin);
        if (atMaximum(level)) return sayFull();
        markTab(Material::Coin);
        const double coins = itemCount(ITEM_NO_COIN);
        const auto donate = [this](int points) { donateCoins(page_, state_.gid(), points, onDonated(Material::Coin)); };
        popup_ = openCoinWindow(CoinRate::at(state_.gvg_material_exps, level, coins), coins, Owner(page_).bind(donate),
                                Owner(page_).bind([this] { markTab(material_); }));
    }

    // The popup goes whatever the reply says, and a reply that is not confirmed reloads the whole
    // scene instead of patching the page.
    [[nodiscard]] OnReply onDonated(Material material) {
        return [this, material](const Reply& reply) {
            popup_.remove();
            if (!confirmed(reply)) return reloadGuildScene();
            const std::string field = kindOf(material).expField();
            // The new level is taken from the material's own field, then from `level_data`; with
            // neither, the old one stays. The gauge below asks `level_data` first.
            levels_.set(field, reply[field].orElse(reply["level_data"]).orElse(levels_[field]));
            gauges_.at(material).raiseTo(reply["level_data"].orElse(levels_[field]));
            // After coins, too, this returns to the material in `material_`, with its offering
            // emptied.
            buildList();
            makeNotice("投入しました");
        };
    }

    GuildState& state_;
    Group page_;
    // The levels as last reported. `onDonated` replaces them, and the limits on further donations
    // are judged by them.
    Record levels_;
    Layout layout_;
    std::map<Material, MaterialGauge> gauges_;

    /// The listed material. Coins have a window in place of a list.
    Material material_ = Material::Weapon;
    SortedUnits equipment_{ListKind::Equip, {}, {.key = {"品質", "performances"}}};
    SortedUnits dishes_{ListKind::Dinner, {}, {.key = {"ID順", "no"}}};
    Offering offering_;

    Group arrow_;
    Group sort_;
    Group list_;
    Group detail_;
    Text counterLabel_;
    Text counter_;
    // The popup last opened, kept so that `onDonated` can remove it.
    Popup popup_;
};

} // namespace

void materialView(GuildScene& scene, const Record& levels) {
    const Group page = scene.beginPage(View::Material);
    page.attach<MaterialPage>(scene, page, levels).open();
    // Added after the page's content, so that it lies on top.
    newCornerBackButton(page, [&scene] { scene.guildBack(); });
}

} // namespace torva::guild
