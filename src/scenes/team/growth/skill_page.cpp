/*
 * Shows the first skill of the active or passive list beside its next level, with the price and a
 * button to raise it. Choosing a tab runs showList, which clears the host and attaches a new
 * SkillOffer. The offer works out its price once, on construction. Its button checks the stock,
 * asks for confirmation and sends the request, and page_.changed() then hands the redrawing to the
 * page's owner.
 */
#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "scenes/common/effects/growth_effects.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/units/skill_text.hpp"
#include "scenes/common/units/skill_views.hpp"
#include "scenes/team/growth/enhance_page.hpp"
#include "scenes/team/growth/growth_requests.hpp"
#include "scenes/team/rules/promotion.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/tabs.hpp"
#include "toolkit/toast.hpp"

namespace torva::team {
namespace {

/// The first skill of one list, beside its next level and what that costs.
class SkillOffer {
public:
    // Each member is worked out from the one before: level_, nextLevel_, price_, material_. Their
    // declarations must keep that order. A skill without a level counts as 1, so its price is the
    // row of level 2.
    SkillOffer(Group root, const EnhancePage& page, Record skill)
        : root_(root), page_(page), skill_(std::move(skill)), level_(skill_["level"].integer(1)),
          nextLevel_(floorToInt(level_ + 1.0)),
          price_(byLevel(_getMaster("skill_lv_item_master"))[nextLevel_]), material_{price_["cost"][1].integer(),
                                                                                     price_["cost"][2].number()} {}

    void draw() const {
        addHeading();
        addCard(level_, -70);
        setImage(root_, "image/ui/fusion_arrow.png").sized(12, 12).at(0, 1).rotated(180);
        // A missing price row is how the top level shows itself. There is then no second card, and
        // the button is marked and takes no touches.
        if (price_.present()) addCard(nextLevel_, 9);
        for (const double y : {-73.0, -6.0, 76.0})
            newRect(root_, 208, 1).at(0, y).filled({0.6, 0.4, 0});
        addPrice();

        const Button decide = addDecideButton(root_, [this] { ask(); });
        if (price_.absent()) markAtTop(decide);
        setTouchFlag(decide, price_.present());
    }

private:
    void addHeading() const {
        newFigure(root_, "Lv" + std::to_string(level_), 15, {-16, -104});
        newText(root_, "▶", {.size = 15, .color = white}).at(0, -104);
        newLabel(root_, "Lv" + std::to_string(nextLevel_), 15, {16, -104}, raisedColor);
        setImage(root_, skillIconPath(skill_["icon"])).sized(15, 15).at(-94, -84);
        newLabel(root_, "【" + skill_["name"].text() + "】", 11, {-84, -84}, headingColor).fitWidth(184);
    }

    void addCard(int level, double top) const {
        // Only the card of the level to come has the raised colour.
        newLabel(root_, "Lv" + std::to_string(level), 10, {-98, top + 8}, level > level_ ? raisedColor : white);
        newScrollingText(root_, skillEffectLines(skill_, level), {{130, 65}, 120, 8}).at(-50, top + 1);
    }

    void addPrice() const {
        // At the top the material line is left out, while the coin line stays and shows "--".
        if (price_.present()) {
            const Text needed = addItemLine(root_, "必要", material_.no, formatNumber(material_.count), {-95, 88});
            needed.filled(material_.affordable() ? white : shortColor);
            // Placed by the right edge of the amount needed, which must therefore be drawn first.
            newLabel(root_, "/" + formatNumber(itemCount(material_.no)), 11, rightOf(needed)).fitWidth(48);
        }
        addItemLine(root_, "必要", ITEM_NO_COIN, price_["coin"].text("--"), {-95, 105})
            .filled(coinsSuffice(price_["coin"]) ? white : shortColor)
            .named("cost");
    }

    void ask() const {
        // Both costs must be covered before the question is put. A shortage of either gives the
        // same notice.
        if (coinsSuffice(price_["coin"]) && material_.affordable())
            confirm(root_, "スキル強化を行いますか？", [this] { raise(); });
        else
            makeNotice("アイテムが足りません");
    }

    void raise() const {
        // The request names the list and not the skill, which fits because the offer shows the
        // first skill of that list.
        requestFirstSkillLevel(root_, page_.chara, page_.skillList, ifAccepted([this](const Reply&) {
                                   enhanceEffect(root_, "スキルLvアップ", level_, nextLevel_);
                                   makeGlobalMenuUpdate();
                                   // Comes last, as the owner may then redraw the page and take
                                   // root_ away.
                                   page_.changed();
                               }));
    }

    Group root_;
    EnhancePage page_;
    Record skill_;
    int level_;
    int nextLevel_;
    Record price_;
    MaterialCost material_;
};

void showList(const EnhancePage& page, Group host, SkillType type) {
    // Set before the offer copies the page, since raise() sends this value. drawSkillPage also
    // chooses its tab by it.
    page.skillList = type;
    host.removeChildren();
    const Record skill = page.chara[type == SkillType::Active ? "active_skill_data" : "passive_skill_data"][1];
    // The host has already been cleared, so a list without a skill leaves the page blank below the
    // tabs.
    if (skill.empty()) return;
    // Each offer has a group of its own, so clearing the host on a change of tab takes its
    // controls away.
    const Group root = newGroup(host);
    root.attach<SkillOffer>(root, page, skill).draw();
}

} // namespace

void drawSkillPage(const EnhancePage& page) {
    const Group host = newGroup(page.content);
    const auto showing = [page, host](SkillType type) { return [page, host, type] { showList(page, host, type); }; };
    TabGroup()
        .add(setImage(page.content, "image/ui/btn_tab20.png").at(-52, -130), showing(SkillType::Active))
        .add(setImage(page.content, "image/ui/btn_tab18.png").at(52, -130), showing(SkillType::Passive))
        .select(page.skillList == SkillType::Active ? 0 : 1);
}

} // namespace torva::team
