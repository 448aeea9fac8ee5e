/*
 * Draws the evolution area of the equipment detail and the window it opens. The area asks the
 * server for an evolution check when it is built and shows the stars with either a message or a
 * gauge of the material; its button hands that same reply to the window, so both work from one set
 * of numbers. The window lists the stages that drop the material, and its button leads either to
 * the material's synthesis or to the question that evolves the piece, after which the detail is
 * rebuilt. The callbacks hold the detail weakly, so it must be owned by a shared pointer, and a
 * late reply or press after it is gone does nothing.
 */
#include "core/earlier_masters.hpp"
#include "core/earlier_words.hpp"
#include "core/scene_manager.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/equipment/equip_detail.hpp"
#include "old/common/equipment/equipment_requests.hpp"
#include "old/common/equipment/equipment_windows.hpp"
#include "platform/effect.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/level_gauge.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/waiting_marks.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

const Color brown = rgb(68, 35, 0);
const Color khaki = rgb(157, 138, 79);

// The grade is the number of stars and the stage how many of them are lit: grade 5 at stage 2
// gives two red and three grey, 13 apart from the given point. A grade of 0 draws none.
void drawStars(Group parent, int grade, int stage, Point from) {
    for (int star = 0; star < grade; ++star) {
        const Image image = setImage(parent, "image/ui/general/thum_star.png");
        // Scales the star to a height of 13; the lower bound of 1 keeps a picture without height
        // from dividing by zero.
        image.setScale(13 / std::max(1.0, image.height()));
        image.at(from.x + 13 * star, from.y)
            .withEffect(effect::monotone(star < stage ? rgb(255, 0, 0) : rgb(100, 100, 100)));
    }
}

/// The stage where a drop entry lies: its campaign row, absent when there is none.
Record dropStage(const Record& entry) {
    const Record row =
        loadCampaingMaster(std::vector<LocalCondition>{{"chapter", entry["chapter"]}, {"no", entry["stage"]}});
    return row.isMap() ? row : Record();
}

// The server is asked on each press whether the stage may be entered. A refusal shows its message,
// or a stock one when that is empty; otherwise the map opens, with the chapter and stage taken
// from the drop entry and the map number from the campaign row.
void openStage(Owner owner, const Record& entry, const Record& row) {
    retryGetDBdata(owner, equipment_requests::campaignScript,
                   equipment_requests::stageOpenCheck(entry["stage"].integer()), [entry, row](const Record& reply) {
                       if (!succeeded(reply)) {
                           const std::string messe = reply["messe"].text();
                           return (void)makeNotice(messe.empty() ? "まだいけません" : messe);
                       }
                       gm().setView("mode_map", Record::map({{"startChapterNo", entry["chapter"]},
                                                             {"startMapNo", row["mapno"]},
                                                             {"startStageNo", entry["stage"]}}));
                   });
}

void buildDropPanel(Group group, const Record& material, Owner owner) {
    const Group panel = newGroup(group).at(-62, 22);
    newRoundedRect(panel, 160, 120, 4).filled(khaki).at(0, 0);
    drawText(panel, "入手場所", {.size = 14}).at(0, -50);
    // The drop list is stored as text inside the material's row and has to be parsed first.
    // Entries without a campaign row are left out, so the "no quest" line appears both for an
    // empty list and for one whose stages are all unknown.
    const Record drops = Record::parse(material["drop"].text());
    std::vector<std::pair<Record, Record>> lines;
    for (const Record& entry : drops.values())
        if (const Record row = dropStage(entry); row.isMap()) lines.emplace_back(entry, row);
    if (lines.empty()) {
        drawText(panel, "入手出来るクエストはありません", {.size = 10}).at(0, 0);
        return;
    }
    const Group host = newGroup(panel).at(-75, -38);
    const Group rows = newGroup(host);
    double y = 0;
    for (const auto& [entry, row] : lines) {
        const Image base = setImage(rows, "image/ui/equip/mix/base_quest.png");
        base.setScale(150 / std::max(1.0, base.width()));
        // Read after the scaling to a width of 150, because y adds up these heights: rows 30 high
        // have their centres at 15, 45 and 75.
        const double height = base.getHeight();
        base.at(75, y + height / 2).named(fmt::format("dropStage{}", entry["stage"].integer()));
        const bool hard = row["type"].is(1);
        if (hard) base.setEffect(effect::monotone(rgb(255, 100, 100)));
        drawText(rows, fmt::format("{}章 {}{}", entry["chapter"].integer(), row["name"].text(), hard ? "(ハード)" : ""),
                 {.size = 10})
            .at(75, y + height / 2)
            .fitWidth(130);
        // The init captures copy the entry and the row out of the structured binding, since the
        // press comes after lines is gone.
        Push(base, [owner, entry = entry, row = row] { openStage(owner, entry, row); });
        y += height;
    }
    // The host sits 75 left of the panel's centre, so rows at x 75 are centred in it. What exceeds
    // the 88 high view is reached by scrolling.
    sc::set({.group = rows, .maskGroup = host, .controlRect = {75, 0, 150, 88}, .scroll = scrollbar::thin(2)});
}

/// The title over the piece's stars, and the gauge of the material held against what the step uses.
void addEvolutionGauge(EquipDetail& detail, Group group, const Record& check) {
    const int grade = detail.master["grade"].integer();
    // The star count in the reply goes before the record's, which serves only when the reply has
    // none.
    const int stage = check["star"].integer(detail.record["star"].integer());
    setImage(group, "image/ui/line/line.png").scaledBy(0.6).at(0, -45).withEffect(effect::monotone(rgb(135, 81, 24)));
    drawText(group, getWord("evoname"), {.size = 13, .color = brown}).at(0, -80);
    if (grade > 0) drawStars(group, grade, stage, {22, -80});
    makeGage(group, check["nowQty"].number(), check["useQty"].number(),
             {.width = detail.width() * 0.85, .height = 15, .style = "2", .maxText = ""})
        .at(0, -58);
}

/// The material's picture, name and count held, in the column at `x`.
ItemThumb addMaterial(Group group, const Record& material, int materialNo, const Record& check, double x) {
    const ItemThumb thumb = makeItemThum(group, Record(materialNo));
    // Brings the thumbnail to a width of 45: one 90 wide gets the scale 0.5.
    thumb.group.setScale(45 / std::max(1.0, thumb.getWidth()));
    thumb.group.at(x, 0);
    drawText(group, "必要素材", {.size = 10, .color = brown}).at(x, -34);
    drawText(group, material["name"], {.size = 10, .color = brown}).at(x, 32).fitWidth(100);
    drawText(group, "所持数:" + check["nowQty"].text("0"), {.size = 10, .color = brown}).at(x, 46);
    return thumb;
}

/// What the button and the material's picture do: open the material's synthesis, or the evolution's question, after
/// which a remade piece rebuilds the detail.
Action evolutionPress(EquipDetail& detail, const Record& check, bool mix) {
    // The action is made once per window and keeps its own copy of the reply; the detail is locked
    // anew at each press.
    return [weak = detail.weak_from_this(), check, mix] {
        const auto held = weak.lock();
        if (!held) return;
        if (mix) return openMaterialSynthesis(*held, check);
        // The opener is looked up at the press and may not be set, in which case a notice says
        // that the question cannot be opened.
        const auto& open = equipmentWindowOpeners().evolution;
        if (!open) return (void)makeNotice("昇華の確認を開けません");
        open(held->scene(), held->record["id"].integer64(), [weak](const Record& result) {
            const auto detail = weak.lock();
            // Without remake in the result nothing changes and the window stays open. Otherwise
            // the window is closed and the areas are shown again before the rebuild makes the main
            // view anew.
            if (!detail || !result["remake"].isSet()) return;
            detail->perantRemakeFlag = true;
            detail->clearSubWindows();
            detail->showAreas();
            detail->rebuildDetail();
        });
    };
}

void openEvolutionWindow(EquipDetail& detail, const Record& check, bool animate) {
    // Clearing must come before makeSubWindow, which puts its back button into the very layer that
    // clearSubWindows empties. Hiding the areas is undone by the back button, or by evolutionPress
    // after a remake.
    detail.clearSubWindows();
    detail.hideAreas();
    const Group group = detail.makeSubWindow(getWord("evoname"), animate, [weak = detail.weak_from_this()] {
        const auto held = weak.lock();
        if (!held) return;
        held->clearSubWindows();
        held->showAreas();
    });
    group.setName("evolutionWindow");
    detail.parts.subWindow = group;
    // The centre of the right-hand column: a detail 320 wide gives 304 / 2 - 66 = 86. The drop
    // panel, 160 wide about -62, ends at 18, and a name held to 100 begins at 36.
    const double column = detail.width() * 0.95 / 2 - 66;
    addEvolutionGauge(detail, group, check);
    const int materialNo = check["itemno"].integer();
    const Record material = getITEMMASTER(Record(materialNo));
    buildDropPanel(group, material, group);
    const ItemThumb thumb = addMaterial(group, material, materialNo, check, column);
    // The synthesis is judged with the item numbered one below the material; the presence of its
    // type tells whether such an item exists.
    const Record lower = getITEMMASTER(Record(materialNo - 1));
    const bool mix = growth::offersSynthesis(check, material, lower["type"].present());
    const Button button = mix ? detailButton(group, "image/ui/button/button_y.png", "素材合成", 11, {70, 24})
                              : detailButton(group, "image/ui/button/button_b.png", getWord("evoname"), 15, {70, 24});
    button.at(column, 70).named(mix ? "materialMix" : "evolve");
    // Too little material, such as 3 held of 5 needed, greys the evolution button; the synthesis
    // button is not put to this test.
    if (!mix && check["nowQty"].number() < check["useQty"].number()) button.changeEffect();
    const Action press = evolutionPress(detail, check, mix);
    // The button and the material's picture share one action, so they cannot lead to different
    // places.
    button.onPress(press);
    onTapped(thumb.group, press);
}

} // namespace

void buildEvolutionArea(EquipDetail& detail, Group area) {
    // Stands in for the area's content until the reply arrives.
    const Group loading = newLoadingImg(area);
    loading.at(0, 6);
    retryGetDBdata(
        area, equipment_requests::equipmentScript, equipment_requests::evolutionCheck(detail.record["id"].integer64()),
        [weak = detail.weak_from_this(), area, loading](const Record& reply) {
            // The mark goes first, before the checks that may end the callback. The area is
            // checked on its own as well, because a rebuild during the request can replace it
            // while the detail lives on.
            if (loading.alive()) loading.remove();
            const auto held = weak.lock();
            if (!held || !held->alive() || !area.alive()) return;
            // This is the detail that held keeps alive for the length of the callback, not the
            // function's parameter, which is not captured.
            EquipDetail& detail = *held;
            const int grade = detail.master["grade"].integer();
            const int stage = reply["star"].integer(detail.record["star"].integer());
            if (detail.master["type"].integer() < 300 && grade > 0)
                drawStars(area, grade, stage, {-areaWidth / 2 + 70, -15});
            // A message takes the place of the gauge, so just one of the two is drawn.
            const auto message = growth::evolutionMessage(reply);
            if (message)
                drawText(area, *message, {.size = 12.5}).anchored(anchor::left).at(-areaWidth / 2 + 12, 10);
            else
                makeGage(area, reply["nowQty"].number(), reply["useQty"].number(),
                         {.width = 190, .height = 14, .style = "2", .maxText = ""})
                    .at(-areaWidth / 2 + 107, 10);
            // A reply other than OK leaves the area without a button. An OK reply with a message
            // still gets one, but greyed and without a press handler.
            if (!reply["result"].is("OK")) return;
            const Button button = detailButton(area, "image/ui/button/button_b.png", getWord("evoname"), 15, {75, 26})
                                      .at(areaWidth / 2 - 46, 4)
                                      .named("evolutionOpen");
            if (message) return button.changeEffect();
            button.onPress([weak, reply] {
                if (const auto detail = weak.lock()) openEvolutionWindow(*detail, reply, true);
            });
        });
}

} // namespace torva::old
