/*
 * Lists a character's statuses as rows of current value, arrow and preview, and makes the decide
 * button. The constructor fills both columns with the current value and keeps each right-hand text
 * under its status type. preview() later rewrites just those texts from the stored record.
 */
#include "scenes/team/growth/enhance_page.hpp"

#include "core/vocabulary.hpp"
#include "toolkit/label.hpp"

namespace torva::team {
namespace {

constexpr double arrowX = 34;
constexpr double previewRight = 98;

} // namespace

StatusBlock::StatusBlock(const EnhancePage& page)
    : root_(newGroup(page.content).at(0, -134)), status_(page.chara["status"]) {
    newLabel(root_, "【ステータス】", 11, {-106, 0}, headingColor);
    // Without a status record the heading stands alone and previews_ stays empty, so preview()
    // then has nothing to change.
    if (status_.absent()) return;

    double y = 32;
    for (const StatusType& kind : statusesInDisplayOrder()) {
        // The attack row gets the suffix when atk_type is above 1: 1 leaves the name bare, 2 adds
        // it.
        const bool airborne = kind.type == "atk" && page.chara["atk_type"].number() > 1;
        const std::string value = status_[kind.type].text("0");
        newLabel(root_, kind.name + (airborne ? "(空)" : ""), 9, {-96, y}).fitWidth(64);
        newLabel(root_, ":", 9, {-28, y});
        newFigure(root_, value, 9, {22, y}).fitWidth(40);
        newLabel(root_, "▶", 7, {arrowX, y}, grey(0.7));
        previews_[kind.type] = newFigure(root_, value, 9, {previewRight, y}).fitWidth(40).named(kind.type + "Preview");
        y += 11;
    }
}

Text StatusBlock::addLevelLine(std::string_view from, std::string_view to) const {
    constexpr double y = 17;
    newFigure(root_, from, 11, {22, y});
    newLabel(root_, "▶", 7, {arrowX, y}, grey(0.7));
    return newFigure(root_, to, 11, {previewRight, y}).filled(rgb(0, 191, 255)).fitWidth(54).named("levelPreview");
}

void StatusBlock::preview(const Record& gains) const {
    // Adds to the stored status and not to the figure on show, so repeated calls do not pile up.
    for (const auto& [type, text] : previews_)
        showRaisedStatus(text, status_[type], gains[type]);
}

Button addDecideButton(Group content, Action onPress) {
    return makeGeneralButton(content, decideImage, "決定", {.size = 10})
        .at(0, 128)
        .named("decide")
        .onPress(std::move(onPress));
}

} // namespace torva::team
