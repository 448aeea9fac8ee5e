/*
 * Shows the news as a popup with a list of cards, a detail for one entry and a switch that hides
 * the news for the day. makeInfomationWindow decides from the saved check whether to open, then
 * openWindow fetches the list and attaches a NewsWindow to the popup. Building the list saves the
 * highest id seen, and the switch saves the day and its state to the same record, which the next
 * decision reads. List and detail take turns: openDetail hides the list and the switch, and
 * backToList brings them back and removes the detail.
 */
#include "old/common/global_views/news_window.hpp"

#include "base/calendar.hpp"
#include "core/loading_indicator.hpp"
#include "core/request_layer.hpp"
#include "core/saved_files.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/data/server_image_path.hpp"
#include "old/common/frame/popup.hpp"
#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "scenes/common/download/downloader.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/outside.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/window.hpp"

namespace torva::old {
namespace {

constexpr std::string_view checkFile = "infoCheck";
constexpr Size windowSize{290, 400};
constexpr int bannerFiles = 9;
constexpr Color linkBlue = rgb(60, 120, 255);
/// The entry's content, below its date line and above the way back on the shorter screen (90 above the centre and
/// 245 high on the taller one).
constexpr double contentTop = -75;
constexpr double contentHeight = 230;

/// A picture that the server names: shown when it is on the device, fetched when it is not. A path that leaves the
/// game's folders is a missing picture.
bool pictureOnDevice(std::string_view path) {
    return isSafeImagePath(path) && setImageCheck(path).has_value();
}

Image serverPicture(Group parent, std::string_view path) {
    return setImage(parent, isSafeImagePath(path) ? path : std::string_view("image/ui/white.png"));
}

// Lives on the popup it draws in. Its callbacks keep a bare this, so they must not outlive that
// popup; the request in openGiven is bound to the popup, not to the scene.
class NewsWindow {
public:
    NewsWindow(Owner scene, Popup popup, NewsWindowOptions options, NewsCheck check)
        : scene_(scene), popup_(popup), options_(std::move(options)), check_(std::move(check)) {}

    void build(const Record& list) {
        setImage(popup_, "image/ui/title/window_title.png").at(0, -windowSize.height / 2);
        newText(popup_, "おしらせ", {.size = 17, .color = white}).at(0, -windowSize.height / 2);
        addList(list);
        addFooter();
        // Comes last, since openGiven hides the list that addList makes and openDetail then hides
        // the switch that addFooter makes.
        if (options_.openEntry) openGiven(*options_.openEntry);
    }

private:
    [[nodiscard]] double topEdge() const { return -windowSize.height / 2; }

    void addList(const Record& list) {
        listHost_ = newGroup(popup_);
        const Group cards = newGroup(listHost_).at(0, topEdge() + 15);
        // Starts from the saved id, so the stored number never falls when the list holds only
        // older entries.
        int highest = check_.id;
        double y = 0;
        for (const Record& entry : list.valuesByKey()) {
            if (!entry.isMap()) continue;
            // Compared with the id as it was before this list; check_.id is raised only after the
            // loop. With 11 saved, entries 13 and 12 are both new, in whichever order they come.
            const bool fresh = check_.id < entry["id"].integer();
            highest = std::max(highest, entry["id"].integer());
            const Group card = addCard(cards, entry, fresh);
            const double height = card.height();
            card.setY(y + height / 2);
            y += height + 10;
            Push(card, [this, card, entry] {
                // view_ is set only after this loop, but it is read here at the tap. Taking its
                // position off lets the start of the card's slide follow how far the list is
                // scrolled.
                if (!detail_.alive()) openDetail(entry, card.y() + listHost_.y() - view_.getYpos());
            });
        }
        check_.id = highest;
        // Building the list is enough to store its entries as seen; none has to be opened.
        saveNewsCheck(check_);
        view_ = sc::set({.group = cards,
                         .maskGroup = listHost_,
                         .controlRect = {0, topEdge() + 15, windowSize.width - 20, windowSize.height - 40}});
    }

    Group addCard(Group parent, const Record& entry, bool fresh) {
        const Group card = newGroup(parent);
        const Image base = setImage(card, "image/ui/news/base.png");
        const double left = -base.getWidth() / 2;
        const double top = -base.getHeight() / 2;
        const std::string banner = entry["img"].text();
        if (!banner.empty()) {
            // No callback is given, so this card keeps the white picture; the banner shows when a
            // card is next built with the file on the device.
            if (!pictureOnDevice(banner) && isSafeImagePath(banner)) networkFileDL(card, std::vector<int>{bannerFiles});
            const Image picture = serverPicture(card, banner).at(0, 7.5);
            // Only one of the two fits is applied, height first. On a base 100 high a picture 160
            // high at scale 1 gets 80 / 160 = 0.5.
            if (picture.getHeight() > base.getHeight())
                picture.setScale(picture.xScale() * (base.getHeight() - 20) / picture.getHeight());
            else if (picture.getWidth() > base.getWidth())
                picture.setScale(picture.xScale() * (base.getWidth() - 10) / picture.getWidth());
        }
        const std::string badge = newsBadge(entry["type"].integer(-1));
        Image mark;
        if (!badge.empty()) mark = setImage(card, badge).anchored(anchor::topLeft).at(left + 5, top + 3);
        const double badgeY = mark.alive() ? top + 3 + mark.getHeight() / 2 : top + 10;
        newText(card, entry["time"].text(), {.size = 11, .color = rgb(132, 101, 62)})
            .anchored(anchor::right)
            .at(-left - 12, badgeY);
        if (banner.empty())
            newText(card, entry["title"].text(), {.size = 11, .color = white, .width = base.getWidth() - 38.5})
                .anchored(anchor::topLeft)
                .at(left + 15, badgeY + 10);
        // Beside the badge rather than over it, which also stands in the corner.
        const double newX = mark.alive() ? left + 5 + mark.getWidth() + 4 : left;
        if (fresh)
            newText(card, "New", {.size = 11, .color = rgb(255, 255, 0)}).anchored(anchor::left).at(newX, badgeY);
        return card;
    }

    void addFooter() {
        const Group footer = newGroup(popup_).at(0, windowSize.height / 2 - 10);
        footer_ = footer;
        const Image base = setImage(footer, "image/ui/news/base_under.png");
        base.setFill(rgb(245, 205, 0, 240));
        newText(footer, "今日は表示しない", {.size = 12, .color = white}).at(10, 0);
        setImage(footer, "image/ui/news/check_off.png").at(-70, 0);
        const Image on = setImage(footer, "image/ui/news/check_on.png").at(-70, 0);
        on.setVisible(check_.flag);
        onTapped(footer, [this, on] {
            // The day is noted at each tap, on or off, because newsWindowOpens honours the flag
            // only on the day stored with it.
            check_.today = dayOfYear();
            check_.flag = !check_.flag;
            on.setVisible(check_.flag);
            saveNewsCheck(check_);
        });
    }

    void openGiven(int no) {
        listHost_.setVisible(false);
        ScriptBody body("info");
        body.item("id", no);
        getDBdata(body.str(), Owner(popup_).bind([this](const Reply& reply) {
            // Shown again whatever the reply holds, so an unknown entry leaves the player at the
            // list; openDetail hides it once more when there is an id.
            listHost_.setVisible(true);
            // The reply serves as the loaded entry too, which spares openDetail a second request.
            if (reply.data()["id"].present()) openDetail(reply.data(), std::nullopt, reply.data());
        }),
                  {.address = scriptAddress("news_proc.php")});
    }

    void backToList() {
        listHost_.setVisible(true);
        footer_.setVisible(true);
        detail_.remove();
        // Takes back the action that openDetail set, which would otherwise still lead here with no
        // detail open.
        popup_.setCloseAction({});
    }

    void openDetail(const Record& entry, std::optional<double> fromY, const Record& loaded = {}) {
        listHost_.setVisible(false);
        // The way back stands where the switch does; the detail has no use for the switch.
        footer_.setVisible(false);
        detail_.remove();
        detail_ = newGroup(popup_);
        touchOff(newRect(detail_, windowSize.width, windowSize.height).withAlpha(0.01));
        const Group card = addCard(detail_, entry, false);
        const double home = topEdge() + 18 + card.height() / 2;
        card.setY(fromY.value_or(home));
        popup_.setCloseAction([this] { backToList(); });
        // The body is asked for or built only when the card has arrived. Without a starting place
        // the card is at home already, and the short tween just leads on to onComplete.
        tween::to(
            card,
            {.time = fromY ? 250.0 : 10.0, .y = home, .easing = Easing::OutCubic, .onComplete = [this, entry, loaded] {
                 if (loaded.present()) return showEntry(loaded);
                 ScriptBody body("info");
                 body.item("id", entry["id"]);
                 retryGetDBdata(detail_, "news_proc.php", body, [this](const Record& reply) { showEntry(reply); });
             }});
    }

    void showEntry(const Record& entry) {
        const Group detail = detail_;
        makeGeneralButton(detail, "image/ui/button/button_y_l.png", "一覧に戻る")
            .at(0, windowSize.height / 2 - 23)
            .onPress([this] { backToList(); });
        if (!entry["time"].text().empty())
            newText(detail, "受け取り日時 " + entry["time"].text(),
                    {.size = 11, .color = white, .width = windowSize.width - 30})
                .anchored(anchor::topLeft)
                .at(-windowSize.width / 2 + 15, topEdge() + 105);
        const Group host = newGroup(detail);
        const Group content = newGroup(host).at(0, contentTop);
        // One running height passes by reference through the three calls, so pictures and lines
        // stack: after 80 of header pictures the text starts at 80.
        double y = 0;
        addPictures(content, entry["headerImg"], y, entry);
        addLines(content, entry["text"].text(), y);
        addPictures(content, entry["footerImg"], y, entry);
        sc::set({.group = content,
                 .maskGroup = host,
                 .controlRect = {0, contentTop, windowSize.width - 20, contentHeight}});
    }

    /// A picture that is not on the device yet is fetched, and the rest of its list is left out until the detail is
    /// built again once it has come.
    void addPictures(Group content, const Record& paths, double& y, const Record& entry) {
        for (const Record& path : paths.values()) {
            const std::string file = path.text();
            if (file.empty()) continue;
            if (!pictureOnDevice(file)) {
                if (!isSafeImagePath(file)) continue;
                networkFileDL(detail_, std::vector<int>{bannerFiles}, [this, entry, file] {
                    // Checked again, as a download that did not bring this file would otherwise
                    // rebuild the entry, miss it and download without end.
                    if (pictureOnDevice(file)) {
                        detail_.removeChildren();
                        showEntry(entry);
                    }
                });
                // Leaves this list of pictures only; showEntry goes on with the parts that follow.
                return;
            }
            const Image picture = setImage(content, file);
            picture.at(0, y + picture.getHeight() / 2);
            y += picture.getHeight();
        }
    }

    void addLines(Group content, const std::string& text, double& y) {
        std::size_t from = 0;
        // The equal sign lets an empty text, or one that ends in a line break, still give its last
        // empty line: "a" and a break give "a" and a blank line.
        while (from <= text.size()) {
            const std::size_t end = text.find('\n', from);
            const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
            addLine(content, line, y);
            if (end == std::string::npos) break;
            from = end + 1;
        }
    }

    void addLine(Group content, const std::string& line, double& y) {
        switch (newsLineKind(line)) {
        case NewsLineKind::Image: {
            const Record image = Record::parse(line.substr(line.find('{')));
            const std::string path = "image/" + image["image"].text();
            // The path is tested as the server wrote it, before "image/" goes in front. A picture
            // left out takes no room, since y has not moved yet.
            if (!isSafeImagePath(image["image"].text()) || !setImageCheck(path)) return;
            const Image picture = setImage(content, path);
            if (image["scaleX"].present()) picture.setXScale(image["scaleX"].number());
            if (image["scaleY"].present()) picture.setYScale(image["scaleY"].number());
            picture.at(0, y + picture.getHeight() / 2);
            y += picture.getHeight() + 14;
            if (const std::string link = image["link"].text(); !link.empty()) Push(picture, [link] { openURL(link); });
            return;
        }
        case NewsLineKind::Link: {
            const Text words = newText(content, line, {.size = 11, .color = linkBlue})
                                   .fitWidth(windowSize.width - 38)
                                   .anchored(anchor::left)
                                   .at(-windowSize.width / 2 + 19, y + 8);
            newLine(content, {{words.x(), words.y() + 6.5}, {words.x() + words.getWidth(), words.y() + 6.5}}, 1,
                    linkBlue);
            const Shape area = newRect(content, words.getWidth(), words.getHeight())
                                   .anchored(anchor::left)
                                   .at(words.position())
                                   .withAlpha(0.01);
            onTapped(area, [line] { openURL(line); });
            y += words.getHeight() + 4;
            return;
        }
        case NewsLineKind::Plain: {
            // An empty line is set as one blank, so that there is text to measure and the gap
            // keeps its height.
            const Text words =
                newText(content, line.empty() ? " " : line,
                        {.size = 11, .color = white, .width = windowSize.width - 30, .align = Align::Center});
            words.anchored(anchor::top).at(0, y);
            y += words.getHeight();
        }
        }
    }

    Owner scene_;
    Popup popup_;
    NewsWindowOptions options_;
    NewsCheck check_;
    Group listHost_;
    Group footer_;
    ScrollView view_;
    Group detail_;
};

void openWindow(Owner scene, NewsWindowOptions options, NewsCheck check) {
    retryGetDBdata(scene, "news_proc.php", ScriptBody("check"), [scene, options, check](const Record& reply) {
        const auto onClose = options.onClose;
        const Popup popup = makePopupWindow({.width = windowSize.width,
                                             .height = windowSize.height,
                                             .closeMode = CloseMode::CornerButton,
                                             .onClose = [onClose] {
                                                 if (onClose) onClose();
                                             }});
        // It stays on the layer of windows, which a switch empties: the news goes with the scene that opened it.
        Record list = reply.clone();
        // The result field sits beside the entries in the reply and is no entry itself; a copy is
        // changed, as reply is const.
        list.erase("result");
        popup.attach<NewsWindow>(scene, popup, options, check).build(list);
    });
}

} // namespace

NewsCheck readNewsCheck() {
    const Record saved = loadSavedRecord(checkFile);
    if (!saved.isMap()) return {};
    return {.id = saved["id"].integer(),
            .flag = saved["flag"].isBool() && saved["flag"].isSet(),
            .today = saved["today"].text()};
}

void saveNewsCheck(const NewsCheck& check) {
    Record record = Record::map({{"id", check.id}, {"flag", check.flag}});
    if (!check.today.empty()) record.set("today", check.today);
    saveRecord(checkFile, record);
}

std::string dayOfYear() {
    // The day of the year as three digits, 032 for 1 February; it is only compared for equality.
    return formatTime(wallClock(), "%j");
}

// Lifts a flag that no longer holds: one from another day, or one from today when newer news has
// come. With force false and the flag set today at id 12, newest 12 keeps the window shut, while
// newest 13 clears the flag and opens it. The change is to the caller's check only; it reaches the
// file when the list or the switch saves.
bool newsWindowOpens(NewsCheck& check, std::optional<bool> force, std::optional<int> newestNews,
                     std::string_view today) {
    bool opens = true;
    if (check.flag) {
        if (check.today != today) {
            check.flag = false;
        } else if (newestNews && *newestNews > check.id) {
            check.id = *newestNews;
            check.flag = false;
        } else {
            opens = false;
        }
    }
    // A force of true, or none at all, opens the window whatever the flag says; only false leaves
    // it to the flag.
    return !force || *force || opens;
}

NewsLineKind newsLineKind(std::string_view line) {
    if (line.find("{\"image\"") != std::string_view::npos) return NewsLineKind::Image;
    if (line.find("http://") != std::string_view::npos || line.find("https://") != std::string_view::npos)
        return NewsLineKind::Link;
    return NewsLineKind::Plain;
}

std::string newsBadge(int type) {
    static const char* const names[] = {"cate_news",  "cate_event",  "cate_emb",
                                        "cate_mente", "cate_update", "cate_other"};
    if (type < 0 || type > 5) return {};
    return fmt::format("image/ui/news/{}.png", names[type]);
}

bool makeInfomationWindow(Owner scene, NewsWindowOptions options) {
    NewsCheck check = readNewsCheck();
    // Decided before the delay, on this copy of the check, which the window then carries on with.
    const bool opens = newsWindowOpens(check, options.force, options.newestNews, dayOfYear());
    loading::playFunc();
    after(scene, 100, [scene, opens, options = std::move(options), check] {
        loading::stopFunc();
        if (opens) return openWindow(scene, options, check);
        // Called even when no window opens, so a caller that waits for the news to close goes on.
        if (options.onClose) options.onClose();
    });
    return true;
}

} // namespace torva::old
