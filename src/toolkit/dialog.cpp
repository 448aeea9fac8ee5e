/*
 * Builds the question dialogs and the frame for windows that callers fill. `showAlert` and
 * `makeGeneralCheckWindow` both stand on `openModal`, share the animated ornament bands and leave
 * through `closeModal`, whose result decides whether the callback runs. `showAlertB` is a plain
 * group on the stage and is removed at once. The alerts bind their callback to the owner, pass on
 * the button's index plus 1, and mark as the way back the button that `backAnswer` picks.
 */
#include "toolkit/dialog.hpp"

#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/modal.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

constexpr double fadeTime = 100;
constexpr Color ornamentColor = black.withAlpha(0.5);

// One per run: the dialog that `showAlert` opened last.
struct DialogSlot {
    Group dialog;
};

// Kept on the window itself, so that any `CheckWindow` made from the same id can find the
// callback.
struct CheckWindowEnd {
    Action endFunc;
};

// `upperY` and `lowerY` are where the bands come to rest, and `lineLength` is what the line grows
// to from a width of 1.
struct Bands {
    double diamondSide;
    double width;
    double lineLength;
    double upperY;
    double lowerY;
};

/// `side` is -1 for the upper band, whose diamond stands on the left, and 1 for the lower.
void addBand(Group parent, const Bands& bands, double side) {
    const Group band = newGroup(parent).at(0, 10 * side);
    // With a width of 580 the diamonds stand at -260 and 260. Each line starts 20 further in and
    // grows away from its diamond: the upper one, 500 long, runs from -240 to 260.
    const double diamondX = side * (bands.width / 2 - 30);
    const Shape diamond = newRect(band, bands.diamondSide, bands.diamondSide).at(diamondX, 0).rotated(45);
    const Shape line =
        newRect(band, 1, 4).anchored(side < 0 ? anchor::left : anchor::right).at(diamondX - 20 * side, 0);
    // From 45 to 405 degrees is one full turn, so the repetition shows no jump.
    tween::to(diamond.filled(ornamentColor),
              {.time = 2000, .rotation = 405, .easing = Easing::OutCubic, .iterations = forever});
    tween::to(line.filled(ornamentColor), {.time = 1000, .width = bands.lineLength, .easing = Easing::OutExpo});
    tween::to(band, {.time = 300, .y = side < 0 ? bands.upperY : bands.lowerY, .easing = Easing::OutExpo});
}

void addBands(Group parent, const Bands& bands) {
    addBand(parent, bands, -1);
    addBand(parent, bands, 1);
}

// The two rectangles are anchored by opposite edges and wiped in opposite directions, which
// mirrors the effect about the middle.
void addWipes(Group parent, double progress) {
    for (const double side : {1.0, -1.0})
        newRect(parent, screen::width, 2 * screen::height)
            .anchored(side > 0 ? anchor::left : anchor::right)
            .filled(black)
            .withEffect(effect::linearWipe(progress, {-side, 0}, 0.25));
}

Color alertFill(const std::string& label, std::size_t index, const AlertOptions& options) {
    // A list that is too short, or an empty entry, leaves the button its default fill, so
    // {nullopt, red} colors the second button alone. A given color is made opaque.
    if (index < options.colorList.size() && options.colorList[index]) return options.colorList[index]->withAlpha(1);
    return label == "いいえ" ? Color{0.35, 0.43, 0.52} : Color{0.52, 0.35, 0.35};
}

/// The answer that the back key gives: the one that declines or closes, or the only one there is.
std::optional<std::size_t> backAnswer(const std::vector<std::string>& labels) {
    // The first matching label wins: {"はい", "いいえ"} gives 1.
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (const std::string_view declining : {"いいえ", "キャンセル", "閉じる", "とじる", "戻る", "やめる", "返回"})
            if (labels[i] == declining) return i;
    // A single button is the way back whatever its label says. Several without a declining label
    // give nothing, and no button is marked.
    if (labels.size() == 1) return 0;
    return std::nullopt;
}

Group newAlertButton(Group parent, const std::string& label, Color fill) {
    const Group button = newGroup(parent);
    newButtonFace(button, 50, 30, fill);
    newText(button, label, {.size = 12, .color = white}).fitWidth(45);
    return button;
}

} // namespace

void showAlert(Owner owner, std::string_view message, const std::vector<std::string>& labels, OnSelect onSelect,
               const AlertOptions& options) {
    showAlert(owner, std::vector<AlertLine>{{std::string(message)}}, labels, std::move(onSelect), options);
}

void showAlert(Owner owner, const std::vector<AlertLine>& lines, const std::vector<std::string>& labels,
               OnSelect onSelect, const AlertOptions& options) {
    // A reference, so that the assignment below stores the new dialog for the next call to remove.
    Group& slot = perRun<DialogSlot>().dialog;
    // The older dialog goes without an answer: its `onSelect` is not called.
    slot.remove();
    const Group dialog = slot = openModal().root;
    // Across the screen that shows, which the earlier generation's is narrower than the live one's; a message longer
    // than it breaks into lines.
    const double width = screen::size().width;
    addBands(dialog, {.diamondSide = 20, .width = width, .lineLength = width - 65, .upperY = -50, .lowerY = 50});

    const Group content = newGroup(dialog);
    for (const AlertLine& line : lines)
        newText(content, line.text, {.size = 12, .color = line.color, .width = width - 30, .align = Align::Center})
            .at(0, -20);
    const OnSelect select = owner.bind(std::move(onSelect));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Group button = newAlertButton(content, labels[i], alertFill(labels[i], i, options));
        // The answer is given only if `closeModal` reports true. `select` is captured by value,
        // since the handler outlives this function.
        Push(button.at(buttonX(i, labels.size(), 80), 25), [dialog, select, i] {
            if (closeModal(dialog, fadeTime)) select(static_cast<int>(i) + 1);
        });
        // An empty `backAnswer` equals no index, so this also covers the case without a way back.
        if (backAnswer(labels) == i) markBackWay(button);
    }
    // Fades in the text and buttons alone; the bands have their own entrance.
    tween::from(content, {.time = 200, .alpha = 0});
}

void confirm(Owner owner, std::string_view message, Action onYes, Action onNo) {
    showAlert(owner, message, {"はい", "いいえ"}, [onYes = std::move(onYes), onNo = std::move(onNo)](int selected) {
        // 1 is "はい", the first label. An empty action is skipped, which lets callers omit `onNo`.
        if (const Action& answer = selected == 1 ? onYes : onNo) answer();
    });
}

Group showAlertB(Owner owner, std::string_view message, const std::vector<std::string>& labels, OnSelect onSelect,
                 double bandHeight) {
    const Group dialog = newGroup(stage()).at(screen::middle());
    // The veil takes the touches meant for what lies below, and is half as large again as the
    // screen.
    touchOff(newRect(dialog, 1.5 * screen::width, 1.5 * screen::height).filled(black.withAlpha(0.5)));
    newRect(dialog, 1.5 * screen::width, bandHeight).filled(black.withAlpha(0.8));
    newText(dialog, message,
            {.size = 11,
             .color = white,
             .width = screen::size().width - 40,
             .height = bandHeight - 40,
             .align = Align::Center});

    const OnSelect select = owner.bind(std::move(onSelect));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Goes by position, not by label as in `alertFill`: the first button gets the blue-grey.
        const Color fill = i == 0 ? rgb(89, 109, 132) : rgb(132, 89, 89);
        // The buttons sit 30 above the band's lower edge: at 45 for the default height of 150.
        const Button button = makeRectButton(dialog, labels[i], {.width = 100, .height = 30, .fill = fill, .size = 11})
                                  .at(buttonX(i, labels.size(), labels.size() == 3 ? 100 : 140), bandHeight / 2 - 30)
                                  .onPress([dialog, select, i] {
                                      // Removed before the callback, which therefore starts with
                                      // this dialog gone.
                                      dialog.remove();
                                      select(static_cast<int>(i) + 1);
                                  });
        if (backAnswer(labels) == i) markBackWay(button);
    }
    return dialog;
}

void CheckWindow::endFunc() const {
    const auto* end = attached<CheckWindowEnd>();
    // The order matters: the window is closed even when no callback was given, and the callback
    // runs only after `closeModal` has reported true.
    if (end && closeModal(*this, fadeTime) && end->endFunc) end->endFunc();
}

CheckWindow makeGeneralCheckWindow(CheckWindowOptions options) {
    const Modal modal = openModal({.tint = options.color.withAlpha(1)});
    const CheckWindow window(modal.root.id());
    // Stored as given, with no owner bound to it; a caller that needs such a tie must bind the
    // action first.
    window.attach<CheckWindowEnd>().endFunc = std::move(options.endFunc);
    // With `bgCancel` set, neither the tap nor the back way is installed, and the caller must
    // provide a way to call `endFunc`.
    if (!options.bgCancel) {
        onTapped(modal.backdrop, [window] { window.endFunc(); });
        // The screen's corner, which a window's content leaves to the backdrop.
        markBackWay(modal.backdrop, {2, 2}, [window] { window.endFunc(); });
    }
    if (options.wipe) addWipes(window, *options.wipe);
    addBands(window, {.diamondSide = 15,
                      .width = options.width,
                      .lineLength = options.width - 80,
                      .upperY = options.upperY,
                      .lowerY = options.lowerY});
    return window;
}

} // namespace torva
