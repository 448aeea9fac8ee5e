/*
 * Requests one featured unit of a gacha and lays it out in a layer of its own, with a title, five
 * statuses and one or two skills. gachaCharaInfo binds the caller's onClose to the owner before
 * the reply handler copies the options; showUnit then builds the popup from the reply's charaInfo.
 * The backdrop and the back button share one handler, which closes the popup, fades the hidden
 * nodes back in and calls onClose.
 */
#include "scenes/shop/gacha/featured_unit_popup.hpp"

#include "base/strings.hpp"
#include "core/game_state.hpp"
#include "core/units.hpp"
#include "core/vocabulary.hpp"
#include "platform/tween.hpp"
#include "scenes/common/rewards/presentation.hpp"
#include "scenes/common/units/skill_text.hpp"
#include "scenes/shop/gacha/requests.hpp"
#include "toolkit/image.hpp"
#include "toolkit/label.hpp"
#include "toolkit/modal.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"

#include <fmt/format.h>

namespace torva::shop::gacha {
namespace {

constexpr Color ink = rgb(53, 15, 15);
constexpr int shownSkillLevel = 10;
constexpr double fadeTime = 500;

void addTitle(Group popup, const Record& unit, bool isChara) {
    setImage(popup, classIconPath(unit["class"])).scaledBy(0.45).at(-80, -107);
    newLabel(popup, isChara ? _getMaster("chara_master", unit["class"])["name"].text() : "妖精", 15, {-65, -107}, ink)
        .fitWidth(125);
    if (isChara)
        setImage(popup, fmt::format("image/document/icon/frame/attack_type{}.png", unit["atk_type"].text()))
            .scaledBy(0.7)
            .at(75, -107);
}

// The rows run down a slant, because place moves by (9, 15) before a row is drawn: with a top of
// -83, hp lands at (-11, -68) and speed, the fifth, at (25, -8).
void addStatuses(Group popup, const Record& status, double top) {
    for (Point place{-20, top}; const char* type : {"hp", "atk", "def", "magic_def", "speed"}) {
        place = place + Point{9, 15};
        newLabel(popup, getStatusType(type)->name, 10, place + Point{-45, 0}, ink).fitWidth(40);
        newLabel(popup, status[type].text(), 12, place, ink);
    }
}

// Heights within the popup. The name is drawn 10 below nameY and the text starts 15 below it, seen
// through a window that reaches from viewTop down by viewHeight.
struct SkillSlot {
    double nameY, viewTop, viewHeight;
};

void addSkill(Group popup, const Record& skill, const SkillSlot& slot) {
    if (skill.absent()) return;
    newLabel(popup, skill["name"].text(), 10, {-5, slot.nameY + 10}, ink).fitWidth(90);
    newRect(popup, 165, slot.viewHeight).anchored(anchor::top).at(0, slot.viewTop).filled(ink);
    const Group host = newGroup(popup);
    const Group text = newGroup(host);
    newParagraph(text, join(skillEffectLines(skill, shownSkillLevel), "\n"), 6, {-79, slot.nameY + 15}, 160);
    sc::set({.group = text,
             .maskGroup = host,
             .controlRect = {0, slot.viewTop, 165, slot.viewHeight},
             .scroll = scrollbar::thin()});
}

void fadeAll(const std::vector<Node>& objects, double alpha) {
    for (const Node object : objects)
        tween::to(object, {.time = fadeTime, .alpha = alpha});
}

void showUnit(const Record& unit, bool isChara, const FeaturedUnitOptions& options) {
    const Group popup = newPresentationLayer().at(options.position);
    const auto close = [popup, hidden = options.hidden, onClose = options.onClose] {
        // When closeModal gives false, that press neither fades the nodes nor calls onClose.
        if (!closeModal(popup, fadeTime)) return;
        fadeAll(hidden, 1);
        onClose();
    };
    // Twice the screen's size, so that it still covers the screen when the position is off centre.
    Push(newRect(popup, 2 * screen::width, 2 * screen::height).filled(black.withAlpha(0.1)), close);
    setImage(popup, isChara ? "image/ui/gacha_chara_detail.png" : "image/ui/gacha_chara_detail2.png");
    Push(setImage(popup, "image/ui/profile_back.png").scaledBy(1.2).at(-332, 115), close);
    addTitle(popup, unit, isChara);
    addStatuses(popup, unit["status"], isChara ? -83 : -76);
    if (isChara) addSkill(popup, unit["active_skill_data"][1], {5, 25, 27});
    // A fairy shows no active skill, so its passive one takes the upper slot, with a view 67 high
    // instead of 27.
    addSkill(popup, unit["passive_skill_data"][1], isChara ? SkillSlot{55, 73, 27} : SkillSlot{5, 25, 67});

    tween::from(popup, {.time = fadeTime, .alpha = 0});
    fadeAll(options.hidden, 0);
}

} // namespace

void gachaCharaInfo(Owner owner, int gachaNo, FeaturedUnit kind, FeaturedUnitOptions options) {
    options.onClose = owner.bind(std::move(options.onClose));
    // The enum's number goes into the request as charaType, so renumbering FeaturedUnit changes
    // what is asked for.
    requestFeaturedUnit(owner, gachaNo, static_cast<int>(kind), [kind, options](const Reply& reply) {
        showUnit(reply["charaInfo"], kind == FeaturedUnit::Chara, options);
    });
}

} // namespace torva::shop::gacha
