/*
 * Shows a character's affection page and feeds it candy to raise the level. The constructor takes
 * a snapshot of stock, level and experience, and draw() builds the gauge, the level list, the
 * slider and the decide button from it. Moving the slider only previews on the gauge. Confirming
 * sends the gift request, and its accepted reply leads to a notice or a level-up effect before the
 * page's owner is told of the change.
 */
#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "scenes/common/effects/growth_effects.hpp"
#include "scenes/team/growth/enhance_page.hpp"
#include "scenes/team/growth/growth_requests.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/slider.hpp"
#include "toolkit/toast.hpp"

namespace torva::team {
namespace {

class AffectionPage {
public:
    explicit AffectionPage(const EnhancePage& page)
        : page_(page), content_(page.content), stock_(itemCount(page.detail["candy_no"].integer())) {
        const int level = page.chara["affection_level"].integer();
        affection_ = {byLevel(page.detail["affection_lvs"]), level, page.chara["affection_exp"].number(),
                      floorToInt(level + 1.0)};
    }

    void draw() {
        // Levels are compared with the number of entries: with five entries, level 5 is the top,
        // so the gauge is full and its figure is "--".
        const bool atTop = affection_.level >= page_.detail["affection_lvs"].size();
        setImage(content_, "image/ui/profile_love2_" + std::to_string(affection_.level) + ".png").at(0, -116);
        gauge_ = addExpGauge(content_, atTop ? 1 : affection_.share(),
                             atTop ? "--" : formatNumber(affection_.expToNext()), {0, -78});
        addLevels();
        countText_ =
            addItemLine(content_, "使用数", page_.detail["candy_no"].integer(), "--", {-75, 64}).named("count");

        const int most = affection_.mostUseful(candyExp(), stock_);
        const bool chooses = !atTop && stock_ > 0;
        // The slider reports to preview(), which writes to gauge_ and countText_, so both are made
        // before it.
        slider_ = makeGaugeObject(content_, most, [this](int count) { preview(count); });
        slider_.at(0, 94).withScale(0.85).shown(chooses);
        if (chooses) slider_.reset();

        const Button decide = addDecideButton(content_, [this] {
            confirm(content_, page_.detail["affection_level_up_text"].text(), [this] { give(); });
        });
        if (atTop) markAtTop(decide);
        setTouchFlag(decide, !atTop);
    }

private:
    [[nodiscard]] double candyExp() const { return page_.detail["candy_exp"].number(); }

    void addLevels() const {
        double y = -56;
        for (const Record& entry : page_.detail["affection_lvs"].valuesByKey()) {
            // At level 3, entries up to 3 are white, entry 4 has the heading colour, and entries
            // from 5 on are dark.
            const double ahead = entry["level"].number() - affection_.level;
            const Color color = ahead > 1 ? grey(0.2) : ahead == 1 ? headingColor : white;
            // What lies further ahead is dark, so its row is light.
            if (ahead > 1) newRect(content_, 208, 9).at(0, y).filled(rgb(132, 152, 170));
            newLabel(content_, "Lv:" + entry["level"].text(), 8, {-100, y}, color);
            newLabel(content_, entry["info"].text(), 8, {-68, y}, color).fitWidth(168);
            y += 10;
        }
    }

    void preview(int count) const {
        // Always counts from the snapshot, so moving the slider back and forth adds nothing up: 20
        // experience and 3 candies worth 50 give 170.
        gauge_.setProgress(
            levelProgress(affection_.levels, affection_.level, affection_.exp + count * candyExp()).share());
        countText_.setText(std::to_string(count) + "/" + formatNumber(stock_));
    }

    void give() const {
        requestGift(content_, page_.chara, slider_.count(), ifAccepted([this](const Reply& reply) {
                        const Record level = page_.chara["affection_level"];
                        // affection_ still holds the level from before the gift. The test
                        // therefore needs the character's record to be up to date when this
                        // handler runs.
                        if (level.integer() == affection_.level)
                            makeNotice("寵愛キャンディを渡しました");
                        else
                            enhanceEffect(gm().visit(), "親愛Lvアップ", affection_.level, level,
                                          [unlock = reply["lv_up_info"]] { showAffectionUnlock(unlock); });
                        // Comes last, so nothing in this handler uses the page after its owner has
                        // been told. It does not wait for the effect, which is shown in the visit
                        // and not in content_.
                        page_.changed();
                    }));
    }

    EnhancePage page_;
    Group content_;
    double stock_;
    Feeding affection_;
    WipeGauge gauge_;
    Text countText_;
    Slider slider_;
};

} // namespace

void drawAffectionPage(const EnhancePage& page) {
    page.content.attach<AffectionPage>(page).draw();
}

} // namespace torva::team
