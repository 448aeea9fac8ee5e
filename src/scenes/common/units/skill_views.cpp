/*
 * Draws skills in three forms: a compact card, a window with the details, and an icon that opens
 * this window. Card and window take their wording from `skillEffectLines` and lay it out with
 * `newScrollingText`, which adds a scroll bar only when the text is too tall.
 */
#include "scenes/common/units/skill_views.hpp"

#include "core/units.hpp"
#include "scenes/common/units/skill_text.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"

namespace torva {
namespace {

constexpr Color cardInk = rgb(60, 36, 20);

// Takes the icon apart from the skill because the card draws its icon from the master record but
// reads the kind from the skill itself.
void addIconAndKind(Group parent, const Record& icon, const Record& skill, Point position, Color color) {
    setImage(parent, skillIconPath(icon)).sized(60, 60).at(position);
    newText(parent, skillKindWord(skill), {.size = 10, .color = color}).at(position + Point{0, 37});
}

} // namespace

Group skillStatus(Group parent, const Record& skill, int level, const SkillCardOptions& options) {
    // Name, icon and effect texts come from the master record. The level is the caller's, so the
    // card can show one that differs from the skill's own.
    const Record master = options.master.orElse(skill["master"]);
    const Group card = newGroup(parent);
    if (options.frame) {
        setImage(card, "image/ui/Team_skill_base.png").sized(216, 108);
        for (const double y : {-52, 52})
            setImage(card, "image/ui/Team_skill_LINE.png").sized(200, 3).at(0, y);
    }
    newLabel(card, master["name"].text(), 12, {-98, -39}, cardInk).fitWidth(120);
    const Text number =
        newText(card, std::to_string(level), {.size = 17, .color = cardInk}).anchored(anchor::right).at(98, -40);
    // Placed from the number's measured left edge, so a level with more digits pushes "Lv" further
    // left instead of running into it.
    newText(card, "Lv", {.size = 10, .color = cardInk})
        .anchored(anchor::right)
        .at(number.boundsInParent().left - 1, -37);
    addIconAndKind(card, master["icon"], skill, {-68, 3}, cardInk);
    // Uses the default `OriginalRate::Ignore`, so buff values follow the given level, while the
    // window below prefers the original rates.
    newScrollingText(card, skillEffectLines(master, level), {{120, 80}, 100, 8, cardInk}).at(-30, -29);
    return card;
}

CheckWindow skillStatusWindow(const Record& skill, const SkillWindowOptions& options) {
    const CheckWindow window = makeGeneralCheckWindow({.upperY = -80, .lowerY = 50, .width = 400, .color = grey(0.5)});
    const Text name = newLabel(window, skill["name"].text(), 15, {-140, -62}).fitWidth(110);
    if (skill["level"].present() && !options.levelHide)
        newLabel(window, "Lv" + skill["level"].text(), 15, rightOf(name, 6));
    if (skill["charge_time"].present())
        newText(window, "チャージターン：" + skill["charge_time"].text(), {.size = 10, .color = white})
            .anchored(anchor::right)
            .at(140, -60);
    addIconAndKind(window, skill["icon"], skill, {-110, -14}, white);
    // A skill without a level is described as at level 1, although no level is then shown beside
    // its name.
    const auto lines = skillEffectLines(skill, skill["level"].integer(1), OriginalRate::Prefer);
    newScrollingText(window, lines, {{205, 90}, 180}).at(-65, -46);
    return window;
}

Image newSkillIcon(Group parent, const Record& skill, double size, const SkillWindowOptions& options) {
    const Image icon = setImage(parent, skillIconPath(skill["icon"])).sized(size, size);
    // Copies the record and the options, because the press comes after this function has returned
    // and its references may be gone.
    Push(icon, [skill, options] { skillStatusWindow(skill, options); });
    return icon;
}

// `style.wrap` is the line width and has to stay below the area's width to leave room for the bar:
// the card wraps at 100 of 120, the window at 180 of 205.
Group newScrollingText(Group parent, const std::vector<std::string>& paragraphs, const TextBlockStyle& style) {
    const Group host = newGroup(parent);
    const Group content = newGroup(host);
    double top = 0;
    // `top` grows by the measured height of each paragraph, so wrapped ones push the next down.
    // Empty paragraphs take no room.
    for (const std::string& paragraph : paragraphs)
        if (!paragraph.empty())
            top += newParagraph(content, paragraph, style.size, {0, top}, style.wrap).filled(style.color).getHeight();
    // Text that fits stays a plain group, with no mask and no bar.
    if (top <= style.area.height) return host;

    const ScrollBar bar = scrollbar::thin();
    content.setY(-5);
    // The paragraphs start at the host's left edge, so the middle of the area lies half its width
    // to the right: at 60 for an area 120 wide.
    sc::set({.group = content,
             .maskGroup = host,
             .controlRect = {style.area.width / 2, 0, style.area.width - bar.widening, style.area.height},
             .scroll = {.inset = bar.width, .width = bar.width, .track = true, .widening = bar.widening}});
    return host;
}

} // namespace torva
