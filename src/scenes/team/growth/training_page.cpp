/*
 * Fills a character's training page with a status block that previews levels and a form for
 * choosing the items to spend. The form's level drives the preview, and its confirmation sends the
 * request; the accepted reply brings a notice or an effect and then has the page refreshed.
 */
#include "core/game_state.hpp"
#include "scenes/common/effects/growth_effects.hpp"
#include "scenes/team/growth/enhance_page.hpp"
#include "scenes/team/growth/feeding_form.hpp"
#include "scenes/team/growth/growth_requests.hpp"
#include "toolkit/toast.hpp"

namespace torva::team {
namespace {

constexpr FeedingFormLook look{.slotImage = "image/ui/icon_2.png",
                               .decideImage = decideImage,
                               .countCaption = "使用数",
                               .coinsShortText = "コインが足りません",
                               .question = "特訓を行いますか？"};

void train(const EnhancePage& page, const Feeding& before, const Portion& portion) {
    // `before` dates from the drawing of the page, and the level is read again after the reply.
    // The two tell whether the items were enough for a new level: 12 and 12 bring the notice, 12
    // and 15 the effect.
    requestLevelUp(page.content, page.chara, portion, before.cap, ifAccepted([page, before](const Reply&) {
                       const Record level = page.chara["level"];
                       if (level.is(before.level))
                           makeNotice("特訓を行いました");
                       else
                           enhanceEffect(page.content, "Lvアップ", before.level, level);
                       page.changed();
                   }));
}

} // namespace

void drawTrainingPage(const EnhancePage& page) {
    const Feeding feeding =
        Feeding::of(page.chara, _getMaster("chara_lv_master"), page.detail["now_rank"]["max_level"].integer());
    const StatusBlock block(page);
    const std::string now = "Lv" + std::to_string(feeding.level);
    // The level line is added once, as the closure is built, and later calls only rewrite it. From
    // level 12, a preview of 15 reads "Lv15" and shows the gains of 3 levels.
    const auto preview = [block, levelText = block.addLevelLine(now, now), from = feeding.level,
                          gains = page.detail["chara_lv_attributes"]](int level) {
        levelText.setText("Lv" + std::to_string(level));
        block.preview(gainsOver(gains, level - from));
    };
    newFeedingForm(page.content,
                   {.look = look,
                    .feeding = feeding,
                    .items = FeedItem::listOf(page.detail["chara_lv_items"].valuesByKey()),
                    .onPreview = preview,
                    .onConfirm = [page, feeding](const Portion& portion) { train(page, feeding, portion); }})
        .at(0, 6);
}

} // namespace torva::team
