#pragma once

#include "platform/node.hpp"

namespace torva {

struct WebViewOptions {
    Size size;
    std::string url;
    bool background = true; ///< Without one, the text is light, for the game's dark panels.
    /// Hears every address before it is loaded, commands such as "kelvra:close" too, and gives false to stop it. It
    /// may remove the view, and never runs inside `newWebView` or `load`.
    std::function<bool(const std::string& url)> onNavigate;
    std::function<void(bool loaded)> onLoad;
    /// A tap that hit no link.
    Action onTap;
};

/// Shows the text and the links of a web page, and scrolls. The handle is a place in the display tree, centred on its
/// position: the view moves, fades and goes with it, but like every native view it is drawn above all else.
class WebView : public Chainable<WebView, Group> {
public:
    using Chainable::Chainable;

    /// Only http and https addresses are fetched. A page that fails leaves the view empty.
    void load(std::string_view url) const;
    void stop() const;
    /// Of the page shown.
    [[nodiscard]] std::string url() const;
};

WebView newWebView(Group parent, WebViewOptions options);

} // namespace torva
