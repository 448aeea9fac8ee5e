/*
 * Builds two windows for choosing settings: a grid of icons that reports a tap at once, and two
 * rows of words that report when the window closes. Each row writes its choice straight into a
 * StyleChoice kept on the window, and closing hands over a copy of it.
 */
#include "scenes/guild/setting_pickers.hpp"

#include "platform/files.hpp"
#include "scenes/common/units/icon_grid.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/modal.hpp"

namespace torva::guild {
namespace {

constexpr double choicePitch = 60;
constexpr double firstChoiceX = -90;

/// A titled row of words, of which the chosen one is white and marked.
class ChoiceRow {
public:
    // Keeps a reference to `chosen`, so that integer must live as long as the row.
    ChoiceRow(Group row, std::string_view title, int& chosen) : row_(row), chosen_(chosen) {
        newLabel(row, title, 15, {firstChoiceX - choicePitch / 2, -30}, lightBlue);
        marker_ = setImage(row, "image/ui/gacha_rate_titlesub4.png").sized(choicePitch + 10, 24).hidden();
    }

    void add(std::string_view word, int value, int place) {
        const Text text = newCaption(row_, word, 15, {firstChoiceX + choicePitch * place, 0}).filled(grey(0.55));
        Push(text.fitWidth(choicePitch - 6), [this, text, value] { choose(text, value); });
        // Marks the initial choice while the words are being added. If no word has that value, the
        // marker stays hidden and `chosen_` keeps what it had.
        if (value == chosen_) choose(text, value);
    }

private:
    void choose(Text text, int value) {
        // Greys the former word before whitening the new one; the other way round, pressing the
        // chosen word again would leave it grey.
        marked_.setFill(grey(0.55));
        marked_ = text.filled(white);
        marker_.at(text.position()).shown(true);
        chosen_ = value;
    }

    Group row_;
    int& chosen_;
    Image marker_;
    Text marked_;
};

ChoiceRow& newChoiceRow(Group window, double y, std::string_view title, int& chosen) {
    const Group row = newGroup(window).at(0, y);
    // Attached to its own group, because the press handlers use the row long after this function
    // has returned.
    return row.attach<ChoiceRow>(row, title, chosen);
}

} // namespace

void openIconPicker(Owner owner, std::function<void(int icon)> onChosen) {
    // The number of files stands for the highest icon number, so the files must be numbered from 1
    // without gaps: 12 files offer uni_icon1 to uni_icon12.
    const auto count = static_cast<int>(files::list("image/document/icon/union", Folder::Documents).size());
    const CheckWindow window = makeGeneralCheckWindow({.upperY = -100, .lowerY = 100, .width = 500});
    const auto choose = [window, onChosen = owner.bind(std::move(onChosen))](int icon) mutable {
        window.endFunc();
        onChosen(icon);
    };
    newIconGrid(window, {.area = {0, -92, 400, 184}, .pitch = {100, 100}, .columns = 4}, count,
                [choose](Group cell, int index) {
                    Push(setImage(cell, guildIconPath(index + 1)).withScale(0.7), std::bind_front(choose, index + 1));
                });
}

void styleApplyWindow(Owner owner, const Record& styles, StyleChoice first, std::function<void(StyleChoice)> onClose) {
    const Modal modal = openModal({.fadeTime = 200, .startAlpha = 0.01});
    // Lives on the window's root rather than on the stack, since both rows and the closing handler
    // refer to it after the return.
    StyleChoice& choice = modal.root.attach<StyleChoice>(first);

    ChoiceRow& styleRow = newChoiceRow(modal.root, -30, "プレイスタイル", choice.selectStyle);
    // Styles are placed by their number, not by their order in the record: style 1 stands at x =
    // -90, style 3 at 30. Numbers should therefore start at 1 and not repeat.
    for (const auto& [name, number] : styles.entries())
        styleRow.add(name, number.integer(), number.integer() - 1);
    ChoiceRow& applyRow = newChoiceRow(modal.root, 60, "可否申請", choice.selectApply);
    applyRow.add("あり", 1, 0);
    applyRow.add("なし", 0, 1);

    onBackdropTappedOrBack(modal.backdrop, [root = modal.root, &choice, onClose = owner.bind(std::move(onClose))] {
        // bind_front copies the choice here, so the callback does not depend on the window's own
        // copy.
        closeModal(root, 200, std::bind_front(onClose, choice));
    });
}

} // namespace torva::guild
