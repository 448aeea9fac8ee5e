/*
 * Feeds materials to a booster in a full-screen window, with its status values at the left and the
 * feeding form at the right. build() reads the booster's progress into feeding_, which the form
 * and the preview then work from. Choosing materials updates the previewed level and status
 * figures, and confirming sends the request. A reply without a new level rebuilds the content,
 * while a new level plays an effect and closes the window.
 */
#include "scenes/team/growth/booster_window.hpp"

#include "core/game_state.hpp"
#include "core/sorting.hpp"
#include "core/vocabulary.hpp"
#include "scenes/common/effects/growth_effects.hpp"
#include "scenes/team/growth/feeding_form.hpp"
#include "scenes/team/growth/growth_requests.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <map>

namespace torva::team {
namespace {

constexpr FeedingFormLook look{.slotImage = "image/ui/icon_1.png",
                               .decideImage = "image/ui/btn_1.png",
                               .countCaption = "使用数：",
                               .coinsShortText = "アイテムが足りません",
                               .question = "強化を行いますか？",
                               .unowned = Unowned::Grey};

// Searches row by row, since the booster's number is in the row's "chara_no" field. The first
// match wins, and without one the result is an empty record.
Record gainsOf(const Record& booster) {
    for (const Record& row : _getMaster("fairy_lv_attribute_master").valuesByKey())
        if (row["chara_no"].is(booster["no"].number())) return row;
    return {};
}

class BoosterWindow {
public:
    BoosterWindow(FullScreenWindow window, Record booster, Action onClose)
        : window_(window), booster_(std::move(booster)), onClose_(std::move(onClose)) {}

    void open() {
        setImage(window_, "image/ui/bg/menu_bg.png");
        content_ = newGroup(window_).at(0, -12);
        // The background was added after the window's own back button and would otherwise cover
        // it.
        window_.backButton().toFront();
        // The button goes through close() of this class, so that the caller's onClose runs too.
        Push(window_.backButton(), [this] { close(); });
        build();
    }

private:
    void build() {
        content_.removeChildren();
        const Record levels = _getMaster("fairy_lv_master");
        // Read anew on every build, so that the form starts from the experience gained by the last
        // feeding. It has to precede addControls(), which uses it.
        feeding_ = Feeding::of(booster_, levels, levels.size());
        addPanel(newGroup(content_).at(-140, 0));
        setImage(content_, "image/ui/fusion_arrow.png").rotated(-90);
        addControls(newGroup(content_).at(140, 0));
    }

    void addPanel(Group panel) {
        setImage(panel, "image/ui/win_4.png");
        setImage(panel, itemIconPath(booster_["no"])).sized(100, 100).at(0, -66);
        newRect(panel, 210, 22).at(0, 4).filled(black.withAlpha(0.6));
        newText(panel, _getMaster("fairy_master", booster_["no"])["name"].text(), {.size = 14, .color = white})
            .at(0, 4)
            .fitWidth(200);
        newLabel(panel, "【ステータス】", 11, {-108, 30}, headingColor);

        constexpr int rowsPerColumn = 5;
        int index = 0;
        for (const StatusType& kind : statusesInDisplayOrder()) {
            const int column = index / rowsPerColumn;
            // Fills one column of five before the next: index 7 gives column 1 and row 2, so the
            // point is (6, 82). The increment stands here, after the column has been worked out
            // from the same index.
            const Point left{-102.0 + 108 * column, 50.0 + 16 * (index++ % rowsPerColumn)};
            newLabel(panel, kind.name, 10, left).fitWidth(54);
            // The figures are kept by status type for preview(). A rebuild overwrites the entries,
            // so that none refers to a removed text.
            values_[kind.type] = newFigure(panel, booster_["status"][kind.type].text("0"), 10, left + Point{96, 0});
        }
    }

    void addControls(Group panel) {
        setImage(panel, "image/ui/win_4.png");
        const auto addLine = [panel](const std::string& text, double size, double y) {
            return newText(panel, text, {.size = size, .color = white}).at(0, y);
        };
        const std::string level = "Lv:" + std::to_string(feeding_.level);
        // The upper text follows the preview, and the one below the arrow keeps the current level.
        // Like values_, it is set before the form is made, whose onPreview writes to both.
        levelPreview_ = addLine(level, 22, -102).named("levelPreview");
        addLine("▲", 12, -76);
        addLine(level, 16, -52);
        newFeedingForm(panel, {.look = look,
                               .feeding = feeding_,
                               .items = FeedItem::listOf(tableSort(_getMaster("fairy_lv_item_master"), "rank")),
                               .onPreview = [this](int reached) { preview(reached); },
                               .onConfirm = [this](const Portion& portion) { feed(portion); }})
            .at(0, -22);
    }

    void preview(int level) const {
        levelPreview_.filled(level > feeding_.level ? headingColor : white).setText("Lv" + std::to_string(level));
        // The gains cover just the levels above the current one: from level 5 to a previewed 8,
        // three levels' worth. Back at level 5 it is zero levels, and the level text turns white
        // again.
        const Record gains = gainsOver(gainsOf(booster_), level - feeding_.level);
        for (const auto& [type, text] : values_)
            showRaisedStatus(text, booster_["status"][type], gains[type]);
    }

    void feed(const Portion& portion) {
        requestLevelUp(window_, booster_, portion, std::nullopt, ifAccepted([this](const Reply&) {
                           // feeding_ keeps the level from before the request, and booster_ must
                           // already hold the new one here. If 5 has become 6, the effect runs
                           // from 5 to 6 and the window closes after it; if it is still 5, the
                           // form is built again.
                           if (!booster_["level"].is(feeding_.level))
                               return enhanceEffect(window_, "Lvアップ", feeding_.level, booster_["level"],
                                                    [this] { close(); });
                           makeNotice("強化を行いました");
                           build();
                       }));
    }

    void close() {
        // The callback is taken out of onClose_ before it is called, so it runs at most once, even
        // if the back button and the end of the effect both lead here.
        if (const Action onClose = std::exchange(onClose_, {})) onClose();
        window_.close();
    }

    FullScreenWindow window_;
    Record booster_;
    Action onClose_;
    Group content_;
    Feeding feeding_;
    Text levelPreview_;
    std::map<std::string, Text> values_;
};

} // namespace

void equipSpEnhance(const Record& booster, Action onClose) {
    const FullScreenWindow window = openFullScreenWindow({.blurTint = std::nullopt, .fadeOut = 200});
    window.attach<BoosterWindow>(window, booster, std::move(onClose)).open();
}

} // namespace torva::team
