#pragma once

#include "platform/display.hpp"

#include <optional>

/// Modal questions over a blurred screen. Callbacks are bound to the owner given, and do not run when a scene switch
/// takes the dialog away. A question's way back (`markBackWay`) is its answer that declines or closes ("いいえ",
/// "キャンセル", "閉じる" ...), or its only one.
namespace torva {

/// Gets the number of the chosen button, counted from 1; the first label stands rightmost.
using OnSelect = std::function<void(int selected)>;

struct AlertLine {
    std::string text;
    Color color = white;
};

struct AlertOptions {
    std::vector<std::optional<Color>> colorList; ///< Button fills.
};

/// The standard dialog, with one to three buttons. A newer one hides an older for good.
void showAlert(Owner owner, std::string_view message, const std::vector<std::string>& labels, OnSelect onSelect = {},
               const AlertOptions& options = {});
void showAlert(Owner owner, const std::vector<AlertLine>& lines, const std::vector<std::string>& labels,
               OnSelect onSelect = {}, const AlertOptions& options = {});
/// `showAlert` with "はい" and "いいえ".
void confirm(Owner owner, std::string_view message, Action onYes, Action onNo = {});

/// The plain dialog on a black band, above every layer; it outlasts scene switches.
Group showAlertB(Owner owner, std::string_view message, const std::vector<std::string>& labels, OnSelect onSelect,
                 double bandHeight = 150);

/// A blurred backdrop with two ornament lines, centred on the screen, which the caller fills.
class CheckWindow : public Chainable<CheckWindow, Group> {
public:
    using Chainable::Chainable;

    /// Calls the options' `endFunc` at once, and fades out.
    void endFunc() const;
};

struct CheckWindowOptions {
    double upperY = -50;
    double lowerY = 50;
    double width = 580;
    std::optional<double> wipe;
    bool bgCancel = false; ///< A tap on the backdrop, or the back key, does not close it.
    Color color = grey(0.3);
    Action endFunc;
};

CheckWindow makeGeneralCheckWindow(CheckWindowOptions options = {});

} // namespace torva
