#pragma once

#include "toolkit/dialog.hpp"

/// The paged message window. It stands above every layer, and a second one is dropped while one is open.
namespace torva {

struct MessageButton {
    std::string name; ///< The art.
    std::string text;
    double x = screen::middle().x;
    std::optional<double> ry;        ///< This far below the text; on the window's lower edge when not given.
    std::function<void(Group)> func; ///< Gets the button once it is placed.
    Action tapFunc;                  ///< A press closes the message and then runs this.
};

struct MessagePage {
    std::string text;
    std::optional<Point> position; ///< Of the text; the first page's is the window's too.
    std::string navi;              ///< The name of a navigator picture.
    std::vector<MessageButton> buttons;
};

struct MessageOptions {
    std::string key; ///< With a key, the message is shown once for each installation.
    std::optional<Size> size;
    Action onClose;
};

/// A touch on the window turns the page; after a last page without buttons it closes the message. The group is dead
/// when nothing is shown.
Group makeMessage(Owner owner, std::vector<MessagePage> pages, MessageOptions options = {});

/// One page with up to three image buttons. `_showAlert` takes "はい" and "いいえ" from the text table.
Group _showAlert(Owner owner, std::string_view message, const std::vector<std::string>& labels, OnSelect onSelect = {});
Group showAlertC(Owner owner, std::string_view message, const std::vector<std::string>& labels, OnSelect onSelect = {});

} // namespace torva
