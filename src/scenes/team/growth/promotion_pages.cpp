/*
 * Draws two pages, one that takes a unit through its updates and one that raises its rank. Each
 * page describes its case as a Step, and shared helpers turn that into a row of marks, a price and
 * a button. A press checks the cost, asks for confirmation and only then runs the step's action,
 * which sends the request. An accepted reply is shown as an effect, written into the detail record
 * and followed by page.changed().
 */
#include "core/settings.hpp"
#include "scenes/common/effects/growth_effects.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/team/growth/enhance_page.hpp"
#include "scenes/team/growth/growth_requests.hpp"
#include "scenes/team/requests.hpp"
#include "scenes/team/rules/promotion.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/tabs.hpp"
#include "toolkit/toast.hpp"

#include <algorithm>

namespace torva::team {
namespace {

constexpr int updateLevels = 5;

/// The next update or the next rank.
struct Step {
    Record row; ///< Empty at the top.
    // Both views must point at text that outlives the button, because its press handler keeps a
    // copy of the step. The callers pass literals.
    std::string_view costField;
    std::string_view atTopText;
    std::string question;
    Action take;
};

/// The marks before the one to reach are filled, and that one is tinted.
void addMarks(Group content, int count, std::optional<int> toReach) {
    constexpr int mostMarks = 10;
    constexpr double toReachHue = 60;
    count = std::min(count, mostMarks);
    for (int mark = 1; mark <= count; ++mark) {
        // Centres the row on x = 0. Five marks stand at -40, -20, 0, 20 and 40, and four at -30,
        // -10, 10 and 30, so the division must keep its half.
        const Point place{20 * (mark - (count + 1) / 2.0), 14};
        setImage(content, "image/ui/strengthen_mark_base.png").at(place);
        // With 3 to reach, marks 1 and 2 are filled, 3 is filled and tinted, and the later ones
        // keep the bare base. With nothing to reach, the whole row is filled.
        if (toReach && mark > *toReach) continue;
        const Image filled = setImage(content, "image/ui/Strengthen_mark.png").at(place);
        filled.setEffect(effect::hue(mark == toReach ? toReachHue : highlightHue));
    }
}

void addCostAndButton(Group content, const Step& step) {
    const Point slot{0, 58};
    const auto material = MaterialCost::firstOf(step.row[step.costField]);
    setImage(content, "image/ui/icon_2.png").sized(48, 48).at(slot);
    if (material) newIcon(content, material->no, IconKind::Item, {.costNum = material->count}).at(slot);

    const Record coins = step.row["coin"];
    addItemLine(content, "必要", ITEM_NO_COIN, coins.text("--"), {-75, 102})
        .filled(coinsSuffice(coins) ? white : shortColor)
        .named("cost");

    const Button decide = addDecideButton(content, [content, step, material, coins] {
        // Shortage is tested before the top, so the top text appears only when the empty row
        // passes both cost checks. A step without a material is judged by its coins alone.
        if (!coinsSuffice(coins) || (material && !material->affordable()))
            makeNotice("アイテムが足りません");
        else if (step.row.empty())
            makeNotice(step.atTopText);
        else
            confirm(content, step.question, step.take);
    });
    if (step.row.empty()) markAtTop(decide);
}

void update(const EnhancePage& page) {
    const int before = page.chara["break_level"].integer();
    requestAwakening(page.content, page.chara, std::nullopt, ifAccepted([page, before](const Reply& reply) {
                         Record detail = page.detail;
                         // Must run before the set below: the level reached is still in the old
                         // break_up_master row, which the reply's row then replaces.
                         enhanceEffect(page.content, "アップデート", before, detail["break_up_master"]["break_level"]);
                         detail.set("break_up_master", reply["break_up_master"]);
                         makeGlobalMenuUpdate();
                         page.changed();
                     }));
}

void rankUp(const EnhancePage& page) {
    requestRankUp(page.content, page.chara, ifAccepted([page](const Reply& reply) {
                      Record detail = page.detail;
                      enhanceEffect(page.content, "極秘改造", detail["now_rank"]["rank"], detail["next_rank"]["rank"]);
                      // The effect above has read both ranks by now. Overwriting the rows any
                      // earlier would make it show the ranks of the following step.
                      for (const char* row : {"now_rank", "next_rank"})
                          detail.set(row, reply[row]);
                      makeGlobalMenuUpdate(MenuRedraw::None);
                      page.changed();
                  }));
}

} // namespace

void drawUpdatePage(const EnhancePage& page) {
    const Record next = page.detail["break_up_master"];
    StatusBlock(page).preview(next);
    // An empty row has no break_level, so at the top there is no mark to reach and all of them are
    // filled.
    addMarks(page.content, updateLevels, next["break_level"].asInteger());
    addCostAndButton(page.content, {next, "cost1", "最大までアップデート済みです", page.detail["break_up_text"].text(),
                                    [page] { update(page); }});
}

void drawRankPage(const EnhancePage& page) {
    const Record next = page.detail["next_rank"];
    const StatusBlock block(page);
    // At the top there is no next maximum to set beside the present one, so the line is left out.
    if (!next.empty())
        block.addLevelLine("最大Lv" + page.detail["now_rank"]["max_level"].text(), "最大Lv" + next["max_level"].text());
    addMarks(page.content, page.detail["rank_max"].integer(), next["rank"].asInteger());
    addCostAndButton(page.content,
                     {next, "cost", "最大ランクです", page.detail["rank_up_text"].text(), [page] { rankUp(page); }});
}

} // namespace torva::team
