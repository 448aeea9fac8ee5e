/*
 * Builds a stage's panel by stacking titled strips downwards from the content group's top edge;
 * one running height places each strip and at the end sizes the scroll view. Missions come first,
 * then the boss experience, then the drop lists, and a section whose record is absent takes no
 * room. The missions alone are handed back as the bare content group; otherwise the finished
 * content is moved into a scroll view. A star that has just been earned starts hidden, and its
 * award plays once its row has slid in.
 */
#include "scenes/common/results/stage_detail.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "platform/scroll_widget.hpp"
#include "platform/tween.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <algorithm>

namespace torva {
namespace {

constexpr int earnedBefore = 1;
constexpr int earnedNow = 2;

struct DropSection {
    std::string_view field;
    std::string_view title;
};

// Shown in this order. A field that is present but holds no drops still gets its title, with a
// line saying that there are none.
constexpr DropSection dropSections[] = {
    {"drop_first", "初回クリアボーナス"}, {"drop", "1分ごとのドロップアイテム"}, {"drop_boss", "ボスドロップアイテム"}};

// `number` counts from 1, as the stage's field names do: 2 reads startype_2 and starvalue_2. Type
// 2 with the value 90 gives "90秒以内にクリア"; an unlisted type is shown on screen with its number.
std::string conditionText(const Record& stage, int number) {
    const Record type = stage["startype_" + std::to_string(number)];
    const std::string value = stage["starvalue_" + std::to_string(number)].text();
    switch (type.integer()) {
    case 1: return "ステージクリア";
    case 2: return value + "秒以内にクリア";
    case 3: return value + "人以上倒れずにクリア";
    default: return "未設定値が割り当てられています type=" + type.text();
    }
}

// The star comes in from a scale of 2.8. Once it has landed it flashes and the badge spins in,
// from -370 to -10 degrees, which is one whole turn.
void awardStar(Group row, Image star) {
    const auto landed = [row, star] {
        flashing(star);
        const Image badge = setImage(row, "image/ui/stageselect/round_bg_0.png").at(-104, -7).rotated(-10);
        tween::from(badge, {.time = 1000, .delay = 50, .rotation = -10 - 360, .alpha = 0, .easing = Easing::OutBack});
    };
    tween::from(star.shown(true),
                {.time = 800, .scale = 2.8, .alpha = 0, .easing = Easing::InCirc, .onComplete = landed});
}

void addCondition(Group row, std::string_view text, const Record& earned, int index) {
    setImage(row, "image/ui/common/chapter_0.png");
    setImage(row, "image/ui/stageselect/reward_starnull.png").at(-78, 0);
    // Visible from the start for 1 alone. For 2 it stays hidden until the row's `onComplete`
    // awards it; with other values the empty star remains.
    const Image star = setImage(row, "image/ui/stageselect/reward_star.png").at(-78, 0).shown(earned.is(earnedBefore));
    newLabel(row, text, 11, {-64, 0}).fitWidth(145);
    // `from` ends where the row already stands, so the caller places the row first. Rows 0, 1 and
    // 2 set out at 100, 180 and 260.
    tween::from(row, {.time = 400,
                      .delay = 100.0 + 80 * index,
                      .x = row.x() + 50,
                      .alpha = 0,
                      .easing = Easing::OutBack,
                      .onComplete = earned.is(earnedNow) ? Action([row, star] { awardStar(row, star); }) : Action()});
}

void addDropIcon(Group parent, const Record& drop, Point place, const StageDetailOptions& options) {
    const Record item = _getMaster("item_master", drop[1]);
    // An item without an icon of its own falls back to its number, and `pictureOf` then maps
    // whichever of the two came out.
    const Record picture = item["icon"].orElse(drop[1]);
    const Icon icon = newIcon(parent, options.pictureOf ? options.pictureOf(picture) : picture, IconKind::Item,
                              {.count = drop[2].number()})
                          .at(place)
                          .scaledBy(0.75);
    onTapped(icon, [notice = item["name"].text() + " x" + drop[2].text()] { makeNotice(notice); });
    tween::from(icon, {.time = 200,
                       .delay = 150,
                       .x = place.x - 5,
                       .scale = 0.8 * icon.xScale(),
                       .alpha = 0,
                       .easing = Easing::OutCirc});
}

/// Stacks sections downwards from its group's origin.
class Sections {
public:
    Sections(Group content, const StageDetailOptions& options) : content_(content), options_(options) {}

    [[nodiscard]] double height() const { return height_; }

    /// Gives the title.
    Node addMissions(const Record& stage, const Record& stars) {
        const Node title = addTitle("ボスミッション");
        const double middle = take(76);
        const Image backdrop = setImage(content_, "image/ui/common/fight_drop_bg.png").at(0, middle).sized(300, 70);
        tween::from(backdrop, {.time = 600,
                               .xScale = 1.1 * backdrop.xScale(),
                               .yScale = 1.1 * backdrop.yScale(),
                               .alpha = 0,
                               .easing = Easing::InCirc});
        // The rows form a staircase around the backdrop's middle, offset by (-35, -20), (0, 0) and
        // (35, 20). Conditions and `stars` count from 1, hence i + 1.
        for (int i = 0; i < 3; ++i)
            addCondition(newGroup(content_).at(35 * (i - 1), middle + 20 * (i - 1)), conditionText(stage, i + 1),
                         stars[i + 1], i);
        return title;
    }

    void addBossExperience(const Record& exp) {
        addTitle("ユニットEXP(ボス撃破時)");
        drawNumOld(newGroup(content_).at(0, take(30)), "+" + exp.text(),
                   {.align = Align::Center, .prefix = "+", .step = 12, .scale = 0.55});
    }

    void addDrops(std::string_view title, const std::vector<Record>& drops) {
        constexpr std::size_t perRow = 6;
        constexpr double step = 43;
        addTitle(title);
        if (drops.empty())
            newText(content_, std::string(title) + "はありません", {.size = 11, .color = white}).at(0, take(24));
        // Centres the first row on 0: three drops start at -43, six or more at -107.5. The size is
        // cast before 1 is taken off, as an unsigned zero would wrap.
        const double left = -step * (static_cast<double>(std::min(drops.size(), perRow)) - 1) / 2;
        double y = 0;
        for (std::size_t i = 0; i < drops.size(); ++i) {
            // Takes a strip at each sixth drop. Of 8 drops, 0 to 5 share one strip; 6 and 7 start
            // the next at the same left edge.
            if (i % perRow == 0) y = take(step);
            addDropIcon(content_, drops[i], {left + step * static_cast<double>(i % perRow), y}, options_);
        }
        take(12);
    }

private:
    /// Sets a strip of that height aside, and gives its middle.
    double take(double height) {
        // After a title of 26, a strip of 76 reaches from 26 to 102, and its middle is 64. The
        // height only grows, so sections appear in the order of the calls.
        height_ += height;
        return height_ - height / 2;
    }

    Node addTitle(std::string_view text) {
        const Group title = newGroup(content_).at(-150, take(26));
        setImage(title, "image/ui/common/card_archivetitlebg.png").anchored(anchor::left).scaledBy(1.4, 1);
        newText(title, text, {.size = 11, .outline = fontColor}).anchored(anchor::left).at(12, 0);
        return title;
    }

    Group content_;
    // Held by reference, so the options must outlive this object; both last through
    // `newStageDetailData`.
    const StageDetailOptions& options_;
    double height_ = 0;
};

Group putInScrollView(Group parent, Group content, double contentHeight, const StageDetailOptions& options) {
    // Content 500 high gets a view of 330 under the default options and scrolls; content 200 high
    // gets a view of 200, which is locked.
    const double height = std::min(contentHeight, options.tallest);
    const Group view = newGroup(parent);
    const ScrollWidget scroller = newScrollWidget(view, {.size = {screen::width, height},
                                                         .length = contentHeight + 2 * options.inset,
                                                         .locked = contentHeight < options.tallest});
    // Sections are laid out around x = 0, so the content moves to the middle of the full-width
    // view. Lowering the scroller by half its height puts the view's origin on its top edge.
    scroller.at(0, height / 2).content().insert(content.at(screen::centerX, options.inset));
    return view;
}

} // namespace

StageDetail newStageDetailData(Group parent, const Record& stage, const Record& stars, StageDetailPart part,
                               const StageDetailOptions& options) {
    const Group content = newGroup(parent);
    Sections sections(content, options);
    const Node missionTitle =
        stars.present() && part != StageDetailPart::Drop ? sections.addMissions(stage, stars) : Node();
    // Returns before the scroll view is made. Without `stars` the group is empty and the title
    // dead.
    if (part == StageDetailPart::Mission) return {content, missionTitle};

    if (part == StageDetailPart::All && stage["exp_boss"].present()) sections.addBossExperience(stage["exp_boss"]);
    for (const auto& [field, title] : dropSections)
        if (stage[field].present()) sections.addDrops(title, stage[field].values());
    return {putInScrollView(parent, content, sections.height(), options), missionTitle};
}

} // namespace torva
