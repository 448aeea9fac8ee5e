/*
 * Shows web pages as scrollable text with links that can be tapped. `load` and link taps lead to
 * `navigate`, which asks the application and sends the request; the response goes through
 * `readPage` to `show`, which lays out paragraphs, lines and runs from top to bottom. `x_` and
 * `y_` are the pen that these layout steps share, so they must run in reading order.
 */
#include "platform/web_view.hpp"

#include "base/utf8.hpp"
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/http.hpp"
#include "platform/native/page.hpp"
#include "platform/native/ruler.hpp"
#include "platform/native/surface.hpp"
#include "platform/scroll_widget.hpp"

#include <algorithm>

namespace torva {
namespace {

using native::Line;
using native::Link;
using native::Paragraph;

constexpr double margin = 10;
constexpr double paragraphGap = 6;
constexpr double bodySize = 12;
constexpr double headingSize = 16;
constexpr Color lightLink = rgb(120, 200, 255);

class Browser {
public:
    Browser(Group place, WebViewOptions options) : place_(place), options_(std::move(options)) {
        const Group surface = native::newSurface(place, options_.size);
        // Behind the page: the scroller itself would hear a tap before the links in it do.
        newRect(surface, options_.size.width, options_.size.height).filled(transparent).onTap([this](const TapEvent&) {
            if (options_.onTap) options_.onTap();
            return true;
        });
        scroller_ = newScrollWidget(
            surface, {.size = options_.size, .background = options_.background ? native::paper : transparent});
        if (!options_.url.empty()) load(options_.url);
    }

    void load(std::string address) {
        // The closure owns the address, since the caller's string may be gone when it runs.
        after(place_, 0, [this, address = std::move(address)] { navigate(address); });
    }

    void stop() { loading_.renew(); }

    // Changes when a response arrives, not when a request starts, so links on the page still
    // showing resolve against its own address.
    std::string url;

private:
    void navigate(const std::string& address) {
        // Asked before the scheme is checked, so the application also hears of addresses that
        // aren't fetched here, such as those with a scheme of its own.
        if (options_.onNavigate && !options_.onNavigate(address)) return;
        if (!place_.alive() || !(address.starts_with("http://") || address.starts_with("https://"))) return;
        // Ends the previous request's lifetime before the new request takes the renewed one.
        stop();
        http::get(loading_, address, Owner(place_).bind([this, address](const http::Response& response) {
            const bool loaded = response.status == 200;
            url = address;
            // Any status but 200 shows an empty page. `url` has changed by then all the same, and
            // `onLoad` gets false.
            show(native::readPage(loaded ? response.body : ""));
            if (options_.onLoad) options_.onLoad(loaded);
        }));
    }

    void show(const std::vector<Paragraph>& page) {
        scroller_.content().removeChildren();
        y_ = margin;
        for (const Paragraph& paragraph : page) {
            for (const Line line : rulerOf(paragraph).wrap(paragraph.text, options_.size.width - 2 * margin))
                addLine(paragraph, line);
            y_ += paragraphGap;
        }
        // The gap after the last paragraph gives way to the bottom margin: one body line of 16.8
        // makes 10 + 16.8 + 10 = 36.8.
        scroller_.setLength(y_ - paragraphGap + margin);
        scroller_.scrollTo(0);
    }

    native::Ruler& rulerOf(const Paragraph& paragraph) { return paragraph.heading ? headingRuler_ : bodyRuler_; }

    void addLine(const Paragraph& paragraph, Line line) {
        x_ = margin;
        std::size_t done = line.begin;
        for (const Link& link : paragraph.links) {
            // Cuts the link to this line, so a link that wraps becomes a run with the same target
            // on each line. For line {10, 30} and links {5, 14} and {20, 25}, the runs are 10-14
            // linked, 14-20 plain, 20-25 linked and 25-30 plain. This relies on `readPage` giving
            // links in order without overlap.
            const Line linked{std::max(link.begin, line.begin), std::min(link.end, line.end)};
            if (linked.begin >= linked.end) continue;
            addRun(paragraph, {done, linked.begin});
            makeLink(addRun(paragraph, linked), link.target);
            done = linked.end;
        }
        addRun(paragraph, {done, line.end});
        y_ += rulerOf(paragraph).lineHeight();
    }

    // An empty run makes no node and leaves `x_` alone.
    TextNode addRun(const Paragraph& paragraph, Line run) {
        if (run.begin == run.end) return {};
        const auto text = std::u32string_view(paragraph.text).substr(run.begin, run.end - run.begin);
        const native::Ruler& ruler = rulerOf(paragraph);
        return newTextNode(scroller_.content(), utf8::encode(text),
                           {.size = paragraph.heading ? headingSize : bodySize})
            .anchored(anchor::left)
            .at(std::exchange(x_, x_ + ruler.width(text)), y_ + ruler.lineHeight() / 2)
            .filled(options_.background ? native::ink : white);
    }

    void makeLink(TextNode text, const std::string& target) {
        text.setFill(options_.background ? native::accent : lightLink);
        newRect(scroller_.content(), text.width(), 0.6)
            .anchored(anchor::left)
            .at(text.x(), text.y() + text.format().size * 0.6)
            .filled(text.fill());
        text.onTap([this, target](const TapEvent&) {
            // A link within the page does nothing, but its tap is still taken and doesn't reach
            // the `onTap` of the options.
            if (!target.starts_with('#')) navigate(native::resolveLink(url, target));
            return true;
        });
    }

    Group place_;
    WebViewOptions options_;
    ScrollWidget scroller_;
    Lifetime loading_;
    native::Ruler bodyRuler_{bodySize};
    native::Ruler headingRuler_{headingSize};
    /// Where the next run of text goes.
    double x_ = 0;
    double y_ = 0;
};

} // namespace

void WebView::load(std::string_view url) const {
    if (auto* browser = attached<Browser>()) browser->load(std::string(url));
}

void WebView::stop() const {
    if (auto* browser = attached<Browser>()) browser->stop();
}

std::string WebView::url() const {
    const auto* browser = attached<Browser>();
    return browser ? browser->url : std::string();
}

// The browser is attached to the place, and the returned handle finds it again by the place's id.
WebView newWebView(Group parent, WebViewOptions options) {
    const Group place = newGroup(parent);
    place.attach<Browser>(place, std::move(options));
    return WebView(place.id());
}

} // namespace torva
