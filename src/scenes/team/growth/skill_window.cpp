/*
 * Opens a window over the screen in which a skill is acquired or raised by several levels at once.
 * The chosen number of steps drives it: each step button goes through setSteps, which redraws the
 * target card and the price and stores what the player lacks. decide() reads that stored shortage,
 * and either shows it or sends the request. After an accepted reply an animation plays, the window
 * removes itself and the caller's onRaised receives the reply.
 */
#include "scenes/team/growth/skill_window.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/settings.hpp"
#include "scenes/common/units/skill_views.hpp"
#include "scenes/team/growth/growth_parts.hpp"
#include "scenes/team/growth/growth_requests.hpp"
#include "scenes/team/growth/rules/skill_price.hpp"
#include "toolkit/label.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

#include <algorithm>

namespace torva::team {
namespace {

constexpr double cardsY = -88;
// From this stock on, the figure stays at 9999 with a plus sign beside it.
constexpr double largestShownStock = 9999;

class SkillWindow {
public:
    // level_ is read from the member, because the parameter has been moved from by then. skill_
    // must therefore be declared above level_.
    SkillWindow(Group root, Record chara, Record skill, bool paysInPoints, OnReply onRaised)
        : root_(root), chara_(std::move(chara)), skill_(std::move(skill)), paysInPoints_(paysInPoints),
          onRaised_(std::move(onRaised)), level_(skillLevelOf(skill_)) {}

    void open() {
        touchOff(newRect(root_, screen::width, screen::height).filled(black.withAlpha(0.8)));
        addBackButton();
        const Group current = addCardFrame(-148);
        // At level 0 there is no present state to show, so the left frame stays empty and the
        // button speaks of acquiring instead of raising.
        if (level_ > 0) drawCard(current, level_);
        flashing(setImage(root_, "image/ui/Team_skill_Arrow.png").at(-26, cardsY), 1000);
        target_ = addCardFrame(96);

        const Group bar = makeGeneralWindow(root_, {.width = 400, .height = 35}).at(-26, 8);
        price_ = newGroup(bar);
        // The step buttons hand over functions instead of numbers, so steps_ is read at the press
        // and not while the window is built.
        addStepButton("MINUS", -106, [this] { return steps_ - 1; });
        addStepButton("PLUS", -36, [this] { return steps_ + 1; });
        addStepButton("MAX", 44, [this] { return mostSkillSteps(skill_); });
        action_ = makeGeneralButton(root_, "image/ui/Setting_BTN.png", level_ > 0 ? "強化" : "獲得", {.size = 15});
        action_.at(-26, 120).named("decide").onPress([this] { decide(); });
        // Must come after everything above, as it draws into target_ and price_ and changes the
        // look of action_.
        setSteps(1);
    }

private:
    void addBackButton() const {
        const Image back = setImage(root_, "image/ui/SideUI_Back.png").named("back");
        // The root stands at the screen's centre, so screen positions are converted by subtracting
        // it. This puts the button against the right edge, 122 below the top.
        Push(back.at(screen::centerX - back.getWidth() / 2, 122 - screen::centerY), [this] { root_.remove(); });
    }

    /// Gives the group that takes the card.
    Group addCardFrame(double x) const {
        const Group frame = newGroup(root_).at(x, cardsY);
        setImage(frame, "image/ui/Team_skill_base.png").scaledBy(0.8, 0.4);
        for (const double y : {-56, 56})
            setImage(frame, "image/ui/Team_skill_LINE.png").scaledBy(0.9, 1).at(0, y);
        // An inner group is returned so that drawCard can clear the card without removing the
        // frame's own images.
        return newGroup(frame);
    }

    void drawCard(Group host, int level) const {
        host.removeChildren();
        // A skill that carries no master record serves as its own.
        skillStatus(host, skill_, level, {.master = skill_["master"].orElse(skill_)});
    }

    void addStepButton(const std::string& name, double x, std::function<int()> steps) {
        Push(setImage(root_, "image/ui/Team_skill_" + name + ".png").at(x, 64),
             [this, steps = std::move(steps)] { setSteps(steps()); });
    }

    void setSteps(int steps) {
        // A skill at 3 of 10 allows 1 to 7 steps, so MINUS at 1 and PLUS at 7 change nothing.
        // mostSkillSteps gives at least 1, which keeps the bounds in the order that clamp
        // requires.
        steps_ = std::clamp(steps, 1, mostSkillSteps(skill_));
        drawCard(target_, level_ + steps_);
        price_.removeChildren();
        const SkillPrice price = SkillPrice::of(skill_, steps_);
        // An empty text means that the price can be paid, and decide() relies on this. The views
        // point at literals, so they can be kept.
        shortage_ = paysInPoints_ ? drawPointPrice(price) : drawMaterialPrice(price);
        if (shortage_.empty())
            action_.resetEffect();
        else
            action_.changeEffect();
    }

    /// Each gives what the player lacks, as its toast says it.
    std::string_view drawPointPrice(const SkillPrice& price) const {
        const double held = skill_["skill_point"].number();
        const bool lacking = held < price.points;
        newLabel(price_, "必要スキルpt", 13, {-190, 0});
        const Text needed = newFigure(price_, "/" + formatNumber(price.points), 15, {190, 0});
        // Set against the left edge of the price, whose width varies, so the price has to be drawn
        // first.
        newFigure(price_, formatNumber(held), 15, {needed.boundsInParent().left, 0})
            .filled(lacking ? shortColor : white);
        return lacking ? "スキルptが足りません" : "";
    }

    std::string_view drawMaterialPrice(const SkillPrice& price) const {
        const double stock = itemCount(price.materialNo);
        const bool lacksMaterials = stock < price.materials;
        // The shortening applies only when the stock covers the price. A stock of 12000 shows as
        // 9999 against a price of 50, but in full against 15000, so that the shortage can be read.
        const bool overflows = !lacksMaterials && stock >= largestShownStock;
        newLabel(price_, "必要素材", 11, {-194, 0});
        setImage(price_, itemIconPath(price.materialNo)).sized(30, 30).at(-128, 0);
        newLabel(price_, _getMaster("item_master", price.materialNo)["name"].text() + " :", 11, {-109, 0}).fitWidth(78);
        newFigure(price_, formatNumber(overflows ? largestShownStock : stock), 12, {12, 0})
            .filled(lacksMaterials ? shortColor : white);
        if (overflows) setImage(price_, "image/ui/plus_over.png").sized(8, 8).at(14, -8);
        newLabel(price_, "/" + formatNumber(price.materials), 12, {14, 0});

        // A player with no coin entry at all counts as lacking coins, even at a price of 0.
        const bool lacksCoins = USER_DATA()["items"][ITEM_NO_COIN].absent() || itemCount(ITEM_NO_COIN) < price.coins;
        setImage(price_, "image/ui/coin.png").at(76, 0);
        newLabel(price_, "グロー :", 11, {90, 0});
        newFigure(price_, formatNumber(price.coins), 12, {192, 0}).filled(lacksCoins ? shortColor : white).fitWidth(56);
        // When both are lacking, the materials are named.
        return lacksMaterials ? "素材が足りません" : lacksCoins ? "グローが足りません" : "";
    }

    void decide() const {
        if (!shortage_.empty()) {
            makeNotice(shortage_);
            return;
        }
        requestSkillLevels(root_, chara_, skill_, steps_, ifAccepted([this](const Reply& reply) {
                               // The reply is copied into the handler, because the reference may
                               // not last until the animation ends.
                               playLevelUpAnimation(root_, "image/effect/SkillUP/", [this, reply] {
                                   root_.remove();
                                   if (onRaised_) onRaised_(reply);
                               });
                           }));
    }

    Group root_;
    Record chara_;
    Record skill_;
    bool paysInPoints_;
    OnReply onRaised_;
    int level_;
    int steps_ = 1;
    std::string_view shortage_;
    Group target_;
    Group price_;
    Button action_;
};

} // namespace

void skillLevelUp(const Record& chara, const Record& skill, bool paysInPoints, OnReply onRaised) {
    // Centred on the screen, so the window's positions are offsets from its middle.
    const Group root = newGroup(layers().now_front).at(screen::center);
    root.attach<SkillWindow>(root, chara, skill, paysInPoints, std::move(onRaised)).open();
}

} // namespace torva::team
