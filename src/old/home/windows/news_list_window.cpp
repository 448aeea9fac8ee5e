/*
 * Shows the operator's notices as a tabbed list in a popup and opens a single notice in a second
 * popup above it. newsWindow asks for the notices and attaches a NewsList to the new popup; from
 * then on the tab buttons and rows call back into that object. The full reply is kept in mails_,
 * so changing tabs filters it again without another request. A notice is shown either as plain
 * text or, when it has a link, as a web page.
 */
#include "old/home/windows/news_list_window.hpp"

#include "old/common/frame/popup.hpp"
#include "old/home/parts/window_requests.hpp"
#include "old/home/rules/home_windows.hpp"
#include "old/home/windows/present_list.hpp"
#include "platform/web_view.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"

namespace torva::old::home {
namespace {

// Both come from the constants of the list window, so the news stays in step with them.
constexpr double windowHeight = listWindowHeight;
constexpr Point windowPlace = listWindowPlace;
constexpr double rowSpacing = 48;

class NewsList {
public:
    NewsList(Group host, Popup popup, Record mails) : host_(host), popup_(popup), mails_(std::move(mails)) {}

    void build() {
        const double top = -windowHeight / 2;
        setImage(popup_, "image/ui/window/window_title.png").at(0, top);
        newText(popup_, "お知らせ", {.size = 17, .color = white}).at(0, top);
        const double width = popup_.getWidth();
        // Shares the width, less 10 at either side, equally among the tabs: at a width of 300 with
        // four tabs the step is 70 and the centres are -105, -35, 35 and 105.
        const double step = (width - 20) / static_cast<double>(newsTabs().size());
        double x = -width / 2 + 10 + step / 2;
        for (const NewsTab& tab : newsTabs()) {
            Button button =
                makeGeneralButton(popup_, "image/ui/button/generic_s4.png", tab.label, {.size = 10, .xScale = 0.4})
                    .at(x, top + 32);
            button.onPress([this, number = tab.number] { showTab(number); });
            tabs_.push_back(button);
            x += step;
        }
        showTab(1);
    }

private:
    void showTab(int number) {
        // tabs_ was filled in the order of newsTabs(), so one index serves both; the tab is
        // matched by its number, which need not equal its index.
        for (std::size_t index = 0; index < tabs_.size(); ++index) {
            if (newsTabs()[index].number == number)
                tabs_[index].resetEffect();
            else
                tabs_[index].changeEffect();
        }
        // Rows and mask both hang under area_, so removing it clears the whole of the previous
        // tab.
        area_.remove();
        area_ = newGroup(popup_);
        const double top = -windowHeight / 2 + 52;
        const double width = popup_.getWidth();
        const Group rows = newGroup(area_).at(0, top);
        // Rows are placed by their middle, so the first starts half a step down: 24, 72, 120.
        double y = rowSpacing / 2;
        for (const Record& notice : noticesOfTab(mails_, number)) {
            const Group row = newGroup(rows).at(0, y);
            const Image plate = setImage(row, "image/ui/home/mail_bg.png");
            setImage(row, "image/ui/home/mail_sign_5.png").at(-plate.getWidth() / 2 + 22, 0);
            newText(row, notice["mail_title"].text(), {.size = 12, .color = white, .width = 210})
                .fitWidth(plate.getWidth() - 90)
                .anchored(anchor::left)
                .at(-plate.getWidth() / 2 + 44, 0);
            Push(row, [this, notice] { openNotice(notice); });
            y += rowSpacing;
        }
        // The list begins 52 below the window's upper edge and is 70 shorter than the window,
        // which leaves 18 free at the bottom.
        sc::set({.group = rows, .maskGroup = area_, .controlRect = {0, top, width, windowHeight - 70}});
    }

    void openNotice(const Record& notice) {
        const Popup popup = makePopupWindow(
            {.position = windowPlace, .width = 300, .height = windowHeight, .closeMode = CloseMode::CornerButton});
        // Goes into the host and not into the list's popup, and does not take the list-window
        // place, so the list stays open beneath it.
        insertPopup(host_, popup);
        popup.setName("notice");
        popup.closeBt().moveBy(0, -10);
        // The page takes the taps over the window's middle, so the back key finds the window by its "×".
        markBackWay(popup.closeBt());
        const double top = -popup.getHeight() / 2;
        // The plate and the page stand inside the frame's edges.
        const double inner = popup.getWidth() - 24;
        const Image plate = setImage(popup, "image/ui/button/generic_message.png").at(0, top + 20).named("noticeTitle");
        // Narrows only a plate that is too wide, and only across: with 276 to fill and a plate of
        // 345, its horizontal scale is multiplied by 0.8.
        if (plate.getWidth() > inner) plate.setXScale(plate.xScale() * inner / plate.getWidth());
        newText(popup, notice["mail_title"].text(), {.size = 11, .color = white}).fitWidth(215).at(0, top + 20);
        const std::string link = notice["mail_link"].text();
        // Without a link the body text fills the window, from 40 below the upper edge to 30 above
        // the lower one.
        if (link.empty()) {
            newText(popup, notice["mail_body"].text(),
                    {.size = 13, .color = white, .width = popup.getWidth() - 30, .height = popup.getHeight() - 70})
                .anchored(anchor::top)
                .at(0, top + 40);
            return;
        }
        const Group page = newGroup(popup).at(0, 15);
        newWebView(
            page,
            {.size = {inner, popup.getHeight() - 50}, .url = link, .onNavigate = [popup, page](const std::string& url) {
                 // An address that closesNotice() accepts serves as a close button: page and popup
                 // are removed and the navigation is answered with false. Other addresses get
                 // true.
                 if (!closesNotice(url)) return true;
                 page.remove();
                 popup.remove();
                 return false;
             }});
    }

    Group host_;
    Popup popup_;
    Record mails_;
    std::vector<Button> tabs_;
    Group area_;
};

} // namespace

void newsWindow(Group host) {
    // The place is cleared before the request and taken only once the reply has brought a popup to
    // put there.
    clearListWindowPlace(host);
    send(host, newsList(), [host](const Reply& reply) {
        const Popup popup =
            makePopupWindow({.position = windowPlace, .height = windowHeight, .closeMode = CloseMode::CornerButton});
        insertPopup(host, popup);
        takeListWindowPlace(host, popup);
        popup.attach<NewsList>(host, popup, reply["mails"]).build();
    });
}

} // namespace torva::old::home
