/*
 * Fills `detailGroup` with the panel of the selected stage and leads from its start button to a
 * battle, a quick clear or a purchase. `StagePanel` keeps its own `StageOffer`: a press asks the
 * offer for a verdict, and a restore or quick clear changes the offer and then redraws the fuel
 * line and the button from it. Character stages take a shorter way, with a sheet and a start
 * button but no difficulty tabs or fuel line.
 */
#include "scenes/quest/hub/stage_detail.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/request.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "scenes/common/results/result_window.hpp"
#include "scenes/common/rewards/reward_window.hpp"
#include "scenes/quest/hub/detail_sheet.hpp"
#include "scenes/quest/hub/sortie.hpp"
#include "scenes/quest/requests.hpp"
#include "scenes/quest/stagecraft.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/label.hpp"
#include "toolkit/tabs.hpp"
#include "toolkit/toast.hpp"

namespace torva::quest {
namespace {

constexpr std::string_view closedText = "開放されていません";
constexpr double costLineY = 104;

// The reward window is opened from the callback given to the result window, not beside it, and
// only when `get_items` holds something; bonus drops alone open none.
void showQuickClearResult(Owner owner, const Record& result) {
    makeResultWindow(owner, result, [owner, result] {
        fileGranted(result["level_up_chara"]);
        if (!result["get_items"].empty())
            makeRewardWindow(owner, result["get_items"], {}, {.bonusList = result["get_special_drop"]});
    });
}

class StagePanel {
public:
    StagePanel(QuestVisit& visit, Group root, StageOffer offer)
        : visit_(visit), root_(root), offer_(std::move(offer)) {}

    void show() {
        const Record stage = offer_.stage();
        const Counts counts = offer_.kind() == StageKind::Daily ? Counts::Shown : Counts::Hidden;
        addDifficultyTabs();
        const Group sheet = newDetailSheet(root_, offer_.title(), stage["info"].text(), stagePrizes(stage, counts));
        fuelLine_ = newGroup(sheet);
        newLabel(sheet, std::string(inPlayersLanguage("仮想兵器EXP:", "虛擬兵器EXP:")) + stage["chara_exp"].text(), 8,
                 {-14, costLineY})
            .fitWidth(78);
        newLabel(sheet, "司令官EXP:" + stage["player_exp"].text(), 8, {70, costLineY}).fitWidth(70);
        start_ = StartButton(sheet, 135, [this] { pressStart(); });
        refresh();
    }

private:
    // A tab does not change this panel but builds a new one for its difficulty. Tabs stand 60
    // apart: difficulty 1 at x = -60, 2 at 0 and 3 at 60.
    void addDifficultyTabs() {
        for (const int difficulty : offer_.difficulties()) {
            const std::string name = visit_.overview["diff_name"][difficulty].text();
            const Button tab = makeGeneralButton(root_, "image/ui/menu_btnex.png", name, {.size = 10});
            tab.at(-60 + (difficulty - 1.0) * 60, -140).onPress([this, difficulty] {
                makeStageDetail(visit_, {offer_.kind(), offer_.listRow(), difficulty});
            });
            setHighlight(tab, difficulty == offer_.difficulty());
        }
    }

    // Has to follow a change of `offer_`, or the panel shows old attempts. Missing fuel does not
    // grey the button: it reddens the number, and `pressStart` then offers ways to get more.
    void refresh() const {
        drawFuel();
        start_.setGreyed(!offer_.open() || offer_.exhausted());
        if (const auto left = offer_.attemptsLeft()) start_.showAttempts(*left);
    }

    // Clears the line first, since it is drawn again after a restore or a quick clear. Each part
    // is placed by the one to its left, so their order counts. With 5 held and a cost of 8 the
    // held number is red; with 8 held it is white.
    void drawFuel() const {
        fuelLine_.removeChildren();
        const double fuel = itemCount(ITEM_STAMINA);
        const Text caption = newLabel(fuelLine_, getTextData(text::cost) + ":", 10, {-130, costLineY});
        const Image icon = setImage(fuelLine_, itemIconPath(ITEM_STAMINA)).sized(25, 25);
        icon.anchored(anchor::left).at(rightOf(caption, 2));
        const Color color = fuel < offer_.fuelCost() ? rgb(255, 80, 80) : white;
        const Text held = newLabel(fuelLine_, formatNumber(fuel), 10, rightOf(icon, 3), color);
        newLabel(fuelLine_, "/" + formatNumber(offer_.fuelCost()), 10, rightOf(held));
    }

    void pressStart() {
        // The fuel is read anew at the press, so the verdict may differ from what the line showed.
        switch (offer_.verdict(itemCount(ITEM_STAMINA))) {
        case StartVerdict::Restore: offerRestore(); break;
        case StartVerdict::Closed: makeNotice(closedText); break;
        case StartVerdict::NoAttempts: makeNotice("残り回数がありません"); break;
        case StartVerdict::NoFuel: offerFuel(); break;
        case StartVerdict::Go: pickTeam(); break;
        }
    }

    // Only for an offer with a `dailyType`, which the request dereferences.
    void offerRestore() {
        offerAttemptRestore(
            root_, offer_.listRow()["continue_cost"].integer(),
            [this](OnReply onReply) { requestDailyRestore(root_, *offer_.dailyType(), std::move(onReply)); },
            [this](int times) {
                offer_.restoreAttempts(times);
                refresh();
            });
    }

    void offerFuel() const {
        // Keeps the page name rather than `this`, so the choice does not depend on the panel.
        // Button 1 leads to the town and 2 to the shop, both with the way back in the post.
        const auto onSelect = [page = pageNameOf(offer_.kind())](int selected) {
            Record post =
                Record::map({{"backScene", "mode_quest"}, {"backPost", Record::map({{"currentView", page}})}});
            if (selected == 2) post.set("shopType", "glow");
            gm().setView(selected == 1 ? "mode_town" : "mode_shop", post);
        };
        showAlert(root_, "燃料が足りません", {"拠点へ", "ショップへ"}, onSelect,
                  {.colorList = {std::nullopt, secondChoiceColor}});
    }

    void pickTeam() {
        prepareSortie(visit_, {battleTypeOf(offer_.kind()), offer_.stage()["no"], offer_.dailyType()},
                      {.isSkip = true,
                       .skipFlag = offer_.skipAllowed(),
                       .skipFunc = Owner(root_).bind([this](int teamNo, int count) { skipStage(teamNo, count); }),
                       .useStamina = offer_.fuelCost(),
                       .limitTimes = offer_.attemptsLeft()});
    }

    void skipStage(int teamNo, int count) {
        requestQuickClear(root_, offer_, {teamNo, count, visit_.nowChapter, visit_.nowStage},
                          onSuccess([this, count](const Reply& reply) {
                              // The offer is charged before the result window is made, so the
                              // panel already shows the attempts that remain. The window is given
                              // `visit_.owner`, not this panel's `root_`.
                              offer_.spendOnQuickClear(count);
                              refresh();
                              showQuickClearResult(visit_.owner, reply.data());
                          }));
    }

    QuestVisit& visit_;
    Group root_;
    StageOffer offer_;
    // Empty until `show` creates the line, as `start_` is until it creates the button; `refresh`
    // uses both and so comes last there.
    Group fuelLine_;
    StartButton start_;
};

void pressCharaStart(QuestVisit& visit, const Record& stage) {
    // Closed is tested first: a stage both closed and cleared gives the closed notice.
    if (isFalse(stage["stage_open"]))
        makeNotice(closedText);
    else if (stage["stage_clear"].isSet())
        makeNotice("クリア済みです");
    else
        prepareSortie(visit, {battleTypeOf(StageKind::Chara), stage["no"]});
}

} // namespace

void makeStageDetail(QuestVisit& visit, StageOffer offer) {
    // The selector reads this for the next stage picked, which keeps the chosen difficulty.
    visit.nowDifficult = offer.difficulty();
    visit.detailGroup.removeChildren();
    const Group root = newGroup(visit.detailGroup);
    root.attach<StagePanel>(visit, root, std::move(offer)).show();
}

void makeCharaStageDetail(QuestVisit& visit, const Record& stage) {
    visit.detailGroup.removeChildren();
    const Group sheet = newDetailSheet(visit.detailGroup, stage["name"].text(), stage["info"].text(),
                                       distinctItems(stage["reward"], Counts::Hidden));
    const StartButton start(sheet, 123, [&visit, stage] { pressCharaStart(visit, stage); });
    start.setGreyed(isFalse(stage["stage_open"]) || stage["stage_clear"].isSet());
}

} // namespace torva::quest
