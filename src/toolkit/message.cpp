/*
 * Shows a paged message over the whole screen, and builds question boxes from the same window.
 * makeMessage lets one message through at a time and attaches a MessageWindow to a new group on
 * the stage. Its open fades the window in and then draws the first page; touches turn the pages,
 * and the last touch or a button's press ends in close. ask makes a single page with a button for
 * each label and hands it to makeMessage.
 */
#include "toolkit/message.hpp"

#include "base/text_tools.hpp"
#include "core/layers.hpp"
#include "core/saved_files.hpp"
#include "core/sound_player.hpp"
#include "core/text_table.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/modal.hpp"
#include "toolkit/press.hpp"
#include "toolkit/window.hpp"

namespace torva {
namespace {

// The handle stays here after the message has gone; whether it is alive tells makeMessage if one
// is open.
struct OpenMessage {
    Group root;
};

std::string flagFile(const std::string& key) {
    return "msg_" + key;
}

class MessageWindow {
public:
    MessageWindow(Group root, std::vector<MessagePage> pages, MessageOptions options)
        : root_(root), pages_(std::move(pages)), options_(std::move(options)) {}

    void open() {
        // Over the screen that shows, in either shape.
        const Size shown = screen::size();
        backdrop_ = newRect(root_, 1.5 * shown.width, 1.5 * shown.height).at(screen::middle());
        touchOff(backdrop_.filled(black.withAlpha(0.7)));
        // Judged by the first page alone: five line breaks, which make six lines, give the height
        // of 160.
        const bool tall = stringCount(pages_.front().text, "\n") > 4;
        size_ = options_.size.value_or(Size{290, tall ? 160.0 : 100.0});
        window_ = makeGeneralWindow(root_, {.width = size_.width, .height = size_.height})
                      .at(pages_.front().position.value_or(screen::middle()));
        // The sheet exists only once the backdrop has faded in, so an earlier touch cannot skip
        // the first page.
        window_.onTouch([this](const TouchEvent& event) {
            if (event.phase == TouchPhase::Began && sheet_.alive()) turnPage();
            return true;
        });
        tween::from(window_, {.time = 150, .scale = 0.1, .alpha = 0});
        tween::from(backdrop_, {.time = 200, .alpha = 0.01, .onComplete = [this] { drawPage(); }});
    }

private:
    // A last page with a tapFunc on some button waits for that button; buttons without one do not
    // hold it. On earlier pages a touch on the window turns the page whatever buttons there are.
    void turnPage() {
        if (page_ + 1 < pages_.size()) {
            ++page_;
            drawPage();
            sound().play("sound/click.wav");
        } else if (std::ranges::none_of(pages_[page_].buttons, [](const auto& button) { return !!button.tapFunc; })) {
            close();
        }
    }

    void drawPage() {
        const MessagePage& page = pages_[page_];
        sheet_.remove();
        sheet_ = newGroup(root_);
        const Text text = newText(sheet_, page.text, {.size = 11, .color = white});
        text.at(page.position.value_or(window_.position()));
        if (!page.navi.empty())
            setImage(sheet_, "image/navi/" + page.navi + ".png").at(text.position() + Point{115, 50});
        for (const MessageButton& button : page.buttons)
            addButton(button, text);
    }

    void addButton(const MessageButton& entry, Text text) {
        // Counted from the text's centre: without ry, a window 100 high puts the button 47 below
        // it. That is the window's lower edge as long as the text stands at the window's centre.
        const double below = entry.ry ? text.height() / 2 + *entry.ry : size_.height / 2 - 3;
        const Group button = newGroup(sheet_).at(entry.x, text.y() + below);
        setImage(button, entry.name);
        if (!entry.text.empty()) newText(button, entry.text, {.size = 13, .color = white, .outline = rgb(73, 24, 0)});
        if (entry.func) entry.func(button);
        if (!entry.tapFunc) return;
        Push(button, [this, tapFunc = entry.tapFunc] {
            // Closing comes first, because makeMessage refuses a new message while this root is
            // alive, and tapFunc may want to open one.
            close();
            tapFunc();
        });
    }

    /// The fading parts move to a group of their own, since a caller may have put the message on the layer that is
    /// emptied here.
    void close() {
        const Group remains = newGroup(stage());
        tween::protect(remains);
        // Only the backdrop and the window are moved out to fade; the sheet with its text and
        // buttons goes at once with the root.
        remains.insert(backdrop_);
        remains.insert(window_);
        window_.clearInputListeners();
        root_.remove();
        tween::to(window_, {.time = 150, .scale = 0.1, .alpha = 0});
        // The longer of the two fades finishes the message, so the flag is saved and onClose runs
        // later than a button's tapFunc.
        tween::to(backdrop_, {.time = 300, .alpha = 0, .onComplete = [remains, options = options_] {
                                  remains.remove();
                                  if (!options.key.empty()) dataSaveSys(flagFile(options.key), "true");
                                  options.onClose();
                              }});
        layers().front_message.removeChildren();
    }

    Group root_;
    std::vector<MessagePage> pages_;
    MessageOptions options_;
    std::size_t page_ = 0;
    Size size_;
    Shape backdrop_;
    GeneralWindow window_;
    Group sheet_;
};

struct Answers {
    std::string yes;
    std::string no;
};

// A known yes or no label gives way to the wording in `answers`; another label is shown as it is,
// on art of its own.
MessageButton answerButton(const std::string& label, const Answers& answers) {
    if (label == "はい" || label == "yes" || label == "ok" || label == "OK")
        return {.name = "image/ui/Search_BTN3.png", .text = answers.yes};
    if (label == "いいえ" || label == "no" || label == "ng")
        return {.name = "image/ui/Search_BTN1.png", .text = answers.no};
    return {.name = "image/ui/Search_BTN2.png", .text = label};
}

Group ask(Owner owner, std::string_view message, const std::vector<std::string>& labels, OnSelect onSelect,
          const Answers& answers) {
    MessagePage page{.text = std::string(message)};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        MessageButton& button = page.buttons.emplace_back(answerButton(labels[i], answers));
        // x starts at the middle of the screen. Two buttons stand 70 to the right and left of it,
        // three at 90, 0 and -90, with the first label rightmost.
        button.x += buttonX(i, labels.size(), labels.size() == 3 ? 90 : 140);
        // Set even without an onSelect, so that the page waits for a button. The answers count
        // from 1.
        button.tapFunc = [onSelect, i] {
            if (onSelect) onSelect(static_cast<int>(i) + 1);
        };
    }
    const Group root = makeMessage(owner, {page});
    setTouchOffRect();
    return root;
}

} // namespace

Group makeMessage(Owner owner, std::vector<MessagePage> pages, MessageOptions options) {
    Group& root = perRun<OpenMessage>().root;
    const bool seen = !options.key.empty() && dataLoadSys(flagFile(options.key)) == "true";
    // A message that is refused runs none of its callbacks, onClose included.
    if (seen || root.alive() || pages.empty()) return {};

    options.onClose = owner.bind(std::move(options.onClose));
    for (MessagePage& page : pages)
        for (MessageButton& button : page.buttons) {
            button.func = owner.bind(std::move(button.func));
            // An empty tapFunc has to stay empty, since turnPage and addButton take one that is
            // set to mean a button that can be pressed.
            if (button.tapFunc) button.tapFunc = owner.bind(std::move(button.tapFunc));
        }
    root = newGroup(stage());
    tween::protect(root);
    root.attach<MessageWindow>(root, std::move(pages), std::move(options)).open();
    return root;
}

Group _showAlert(Owner owner, std::string_view message, const std::vector<std::string>& labels, OnSelect onSelect) {
    return ask(owner, message, labels, std::move(onSelect), {getTextData(10004), getTextData(10005)});
}

Group showAlertC(Owner owner, std::string_view message, const std::vector<std::string>& labels, OnSelect onSelect) {
    return ask(owner, message, labels, std::move(onSelect), {"はい", "いいえ"});
}

} // namespace torva
