/*
 * Asks the server for a help topic and shows the reply in a popup with a scrolling body. The
 * reply's text is either one string or a list of paragraphs; in a list, layParagraph takes the
 * picture markers out of the words and estimates where each picture belongs, and pictureLine moves
 * it down to the line it should fall on. The popup is held for the run, so that opening another
 * topic can remove the one before.
 */
#include "old/common/global_views/help_view.hpp"

#include "core/loading_indicator.hpp"
#include "core/request_layer.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/data/server_image_path.hpp"
#include "old/common/frame/popup.hpp"
#include "platform/runtime.hpp"
#include "toolkit/image.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/window.hpp"

namespace torva::old {
namespace {

constexpr double popupHeight = 325;
constexpr int mostPictures = 11;
constexpr std::string_view markerStart = "<img:";
constexpr std::string_view ideographicSpace = "\u3000";

struct HelpHolder {
    Popup popup;
};

Popup& heldPopup() {
    return perRun<HelpHolder>().popup;
}

/// The body: one text wrapped at 240, or paragraphs from a cursor with their pictures.
class HelpBody {
public:
    HelpBody(Popup popup, const Record& reply) : popup_(popup), reply_(reply) {}

    void build() {
        const double fontSize = reply_["fontSize"].number(13.5);
        const Group host = newGroup(popup_);
        body_ = newGroup(host).at(0, -142.5);
        const Record text = reply_["text"].orElse("説明文");
        if (text.isList())
            addParagraphs(text, fontSize);
        else
            newText(body_, text.text(), {.size = fontSize, .color = white, .width = 240})
                .anchored(anchor::top)
                .at(0, 0);
        sc::set({.group = body_,
                 .maskGroup = host,
                 .controlRect = {0, -142.5, popup_.getWidth(), popupHeight - 25},
                 .scroll = {.inset = 14, .width = 6, .track = true}});
    }

private:
    void addParagraphs(const Record& paragraphs, double fontSize) {
        const double width = popup_.getWidth();
        const double wrap = width - 30;
        wrap_ = wrap;
        const double padding = reply_["linePadding"].number(3);
        double cursor = 0;
        for (const Record& paragraph : paragraphs.values()) {
            if (!paragraph.present()) break;
            const LaidParagraph laid = layParagraph(paragraph.text(), fontSize, width);
            for (const InlinePicture& picture : laid.pictures)
                addPicture(picture, fontSize, cursor);
            const Text words = newText(body_, laid.text, {.size = fontSize, .color = white, .width = wrap})
                                   .anchored(anchor::topLeft)
                                   .at(-width / 2 + 5, cursor);
            // Paragraphs stack by their measured height, rounded down: 32.4 high with the default
            // padding of 3 moves the cursor by 35.
            cursor += std::floor(words.height()) + padding;
        }
    }

    void addPicture(const InlinePicture& picture, double fontSize, double cursor) {
        if (picture.path.empty()) return;
        const Image image = setImage(body_, "image/" + picture.path);
        if (image.nonImg()) return image.remove();
        // Pictures come out 1.3 font sizes high: at 13.5 that is 17.55, so one 35.1 high is
        // halved. The test keeps a zero height from being divided by.
        if (image.height() > 0) image.setScale(fontSize * 1.3 / image.height());
        const PictureLine line = pictureLine(picture.x - image.getWidth() / 2, fontSize, wrap_);
        image.at(line.x, cursor + image.getHeight() / 2 + 1 + fontSize * 1.4 * line.lines);
    }

    Popup popup_;
    Record reply_;
    Group body_;
    double wrap_ = 0;
};

void showHelp(const Record& reply) {
    const Popup popup = makePopupWindow(
        {.height = popupHeight, .closeMode = CloseMode::CornerButton, .onClose = [] { heldPopup().remove(); }});
    heldPopup() = popup;
    setWindowTitle(popup, reply["title"].text("遊び方"), "long").at(-2, -popupHeight / 2);
    popup.attach<HelpBody>(popup, reply).build();
}

} // namespace

LaidParagraph layParagraph(std::string_view paragraph, double fontSize, double popupWidth) {
    LaidParagraph laid{std::string(paragraph), {}};
    for (int n = 0; n < mostPictures; ++n) {
        const std::size_t start = laid.text.find(markerStart);
        if (start == std::string::npos) break;
        const std::size_t end = laid.text.find('>', start);
        if (end == std::string::npos) break;
        const std::string path = laid.text.substr(start + markerStart.size(), end - start - markerStart.size());
        // The offset is in bytes, and a Japanese character mostly takes three in UTF-8. After two
        // of them start is 6 and k is 3, so at size 13.5 in a popup 300 wide x is -150 + 13.5 *
        // 3.5 = -102.75.
        const double k = static_cast<double>(start) / 3 + 1;
        laid.pictures.push_back({isSafeImagePath(path) ? path : std::string(), -popupWidth / 2 + fontSize * (k + 0.5)});
        // The blank is also three bytes long, so the next marker's offset counts this picture as
        // one character.
        laid.text.replace(start, end - start + 1, ideographicSpace);
    }
    return laid;
}

PictureLine pictureLine(double x, double fontSize, double wrap) {
    constexpr int mostLines = 11;
    PictureLine line{x, 0};
    for (int n = 0; n < mostLines && line.x > wrap / 2; ++n) {
        line.x -= wrap - fontSize;
        ++line.lines;
    }
    return line;
}

void makeHelpView(std::string_view topic) {
    heldPopup().remove();
    loading::playFunc();
    const ScriptBody body = ScriptBody::raw("t@" + std::string(withoutSeparators(topic)) + "&mid@" +
                                            (earlier().AID ? std::to_string(*earlier().AID) : std::string()));
    getDBdata(body.str(), Owner::application().bind([](const Reply& reply) {
        loading::stopFunc();
        const Record& data = reply.data();
        // A map is refused by its result field, other replies by the word error in the raw body.
        // An unrefused reply that is no map still opens the popup, with the default title and
        // text.
        if (data.isMap() ? data["result"].is("error") : reply.body().find("error") != std::string::npos) return;
        showHelp(data.isMap() ? data : Record::map());
    }),
              {.address = scriptAddress("rulehelp.php"), .loading = false});
}

} // namespace torva::old
