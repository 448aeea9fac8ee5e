/*
 * Shows a list of notices with the chosen one beside it. newsWindow() fetches them, sorts them by
 * descending "sort" and hands them to a NewsWindow attached to the new window. open() builds the
 * rows and the marker, then chooses the first notice; from there on each press on a row goes
 * through select(), which recolours the titles, moves the marker and refills pane_.
 */
#include "scenes/menu/news_window.hpp"

#include "core/scene_manager.hpp"
#include "core/sorting.hpp"
#include "platform/web_view.hpp"
#include "scenes/menu/requests.hpp"
#include "scenes/menu/window_parts.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"

namespace torva::menu {
namespace {

constexpr Point paneCenter{80, -9};
constexpr Size paneSize{370, 255};
constexpr Color markerColor = rgb(0, 255, 255);
constexpr Color chosenColor = rgb(255, 255, 0);
constexpr double rowScale = 1.4;

class NewsWindow {
public:
    NewsWindow(Group window, std::vector<Record> notices) : window_(window), notices_(std::move(notices)) {}

    void open() {
        newRect(window_, 540, 265).at(10, -10).filled(black.withAlpha(0.5));
        // Without notices only the backdrop stands, since select(0) would index past the end.
        if (notices_.empty()) return;
        pane_ = newGroup(window_).at(paneCenter);
        // The list spans -312.5 to -107.5 across, just left of the pane, which begins at 80 - 370
        // / 2 = -105.
        const Bounds area = Bounds::around({-210, paneCenter.y}, {205, paneSize.height});
        newRowList(window_, {.area = area, .pitch = 36, .x = -180, .bar = {}}, static_cast<int>(notices_.size()),
                   [this](Group row, int index) { drawRow(row, index); });
        addMarker();
        // Row 0 must have been drawn by now, as drawRow() fills the vectors that select() indexes.
        select(0);
    }

private:
    void drawRow(Group row, int index) {
        newRect(row, 150, 34).filled(black).withAlpha(0.01);
        const Group scaled = newGroup(row).withScale(rowScale);
        // Titles and rows are stored in drawing order, so they must be drawn from index 0 upward
        // to match notices_.
        titles_.push_back(
            newText(scaled, notices_[index]["mail_title"].text(), {.size = 7, .color = white, .width = 100})
                .at(-40, 0)
                .anchored(anchor::left)
                .scaledBy(0.92, 1)
                .fitHeight(21));
        rows_.push_back(row);
        Push(row, [this, index] { select(index); });
    }

    void addMarker() {
        marker_ = newGroup(window_);
        newRect(marker_, 13, 13).at(-68, 0).scaledBy(0.7).filled(markerColor);
        newRect(marker_, 140, 1.8).at(-2, 16).filled(markerColor);
    }

    void select(int index) {
        for (const Text title : titles_)
            title.setFill(title == titles_[index] ? chosenColor : white);
        // One marker serves the whole list; as a child of the chosen row it scrolls along with it.
        rows_[index].insert(marker_);

        pane_.removeChildren();
        const Record& notice = notices_[index];
        // A notice with a link shows its page, and its body text is not used.
        if (const std::string link = notice["mail_link"].text(); !link.empty()) return showPage(link);
        newText(pane_, notice["mail_body"].text(),
                {.size = 13, .color = white, .width = paneSize.width - 30, .height = paneSize.height - 30})
            .at(0, 20);
    }

    void showPage(const std::string& link) {
        const auto onNavigate = [pane = pane_](const std::string& url) {
            // Such an address is a signal from the page rather than a place to go: it empties the
            // pane, and the handler returns false.
            const bool closes = url.starts_with("kelvra:close");
            if (closes) pane.removeChildren();
            return !closes;
        };
        newWebView(pane_, {.size = paneSize, .url = link, .background = false, .onNavigate = onNavigate});
    }

    Group window_;
    std::vector<Record> notices_;
    std::vector<Group> rows_;
    std::vector<Text> titles_;
    Group marker_;
    Group pane_;
};

} // namespace

void newsWindow() {
    requestNews(gm().visit(), [](const Reply& reply) {
        const FullScreenWindow window = openFullScreenWindow();
        window.attach<NewsWindow>(window, tableSort(reply["mails"], "sort", SortOrder::Descending)).open();
        window.backButton().toFront();
    });
}

} // namespace torva::menu
