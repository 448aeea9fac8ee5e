/*
 * Runs a message to another player through two pages, one to type it and one to confirm it, and
 * keeps the earlier account's clock in step with the server. Both pages are drawn into the same
 * page group, which is emptied before each, while the close button stays in a group of its own. OK
 * moves the text from `entered` to `accepted`, and only `accepted` is shown for confirmation and
 * sent. The time check stands apart from the view and shares only the account's `TimeMaster` with
 * it.
 */
#include "old/common/invitations/mail_send.hpp"

#include "characters/characters.hpp"
#include "core/loading_indicator.hpp"
#include "core/request_layer.hpp"
#include "core/table_requests.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/frame/close_mark.hpp"
#include "platform/device.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_field.hpp"
#include "toolkit/image.hpp"
#include "toolkit/message.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

constexpr Color ink = rgb(80, 0, 0);
constexpr Color paper = rgb(226, 228, 234);
constexpr double freeButtonWidth = 42;

/// The view's two texts, kept with its page group.
struct Draft {
    // The text last taken by OK. It has passed the length check, and the input page starts from it
    // again.
    std::string accepted;
    // What the field holds at the moment; it may be empty or too long until `accept()` looks at
    // it.
    std::string entered;
};

class MailSendView {
public:
    MailSendView(Group page, Group close, Record recipient)
        : page_(page), close_(close), recipient_(std::move(recipient)), draft_(std::make_shared<Draft>()) {}

    void open() {
        addCloseButton();
        showInput();
    }

private:
    void addBackdrop() {
        touchOff(newRect(page_, 420, 580).at(160, 240).filled(black).withAlpha(150.0 / 255));
        // A solid sheet under the window's art, for the dark red writing.
        newRect(page_, 270, 190).at(160, 240).filled(paper);
        touchOff(setImage(page_, "image/ui/window_m.png").at(160, 240));
    }

    void addCloseButton() {
        const Group page = page_;
        const Group close = close_;
        // The handler holds the two groups by value and needs nothing else of the view.
        makeCloseMark(close_, [page, close] {
            keyboard::release();
            page.removeChildren();
            close.removeChildren();
        }).at(295, 120);
    }

    void showInput() {
        page_.removeChildren();
        addBackdrop();
        // Editing starts from the accepted text, so 修正 brings back the message just confirmed. On
        // the first opening it is empty.
        draft_->entered = draft_->accepted;
        const Image ok = setImage(page_, "image/ui/ok.png").at(160, 245);
        // Greys the OK and turns its touches off while the field is empty. Only emptiness is
        // tested here; a text that is too long is refused in `accept()`.
        const auto refresh = [ok, draft = draft_] {
            const bool any = !draft->entered.empty();
            ok.setFill(any ? white : rgb(150, 150, 150));
            setTouchFlag(ok, any);
        };
        newTextField(page_, {.size = {170, 32},
                             .text = draft_->entered,
                             .fontSize = 16,
                             .onEdit =
                                 // Enter does what the OK beneath does, as a desktop player expects.
                             [this, draft = draft_, refresh](const EditEvent& event) {
                                 // Stored before the refresh, which reads the draft and not the
                                 // event.
                                 draft->entered = event.text;
                                 refresh();
                                 // Other phases only update the draft. Submitting an empty field
                                 // puts the keyboard away and stays on the page.
                                 if (event.phase != EditPhase::Submitted) return;
                                 keyboard::release();
                                 if (!draft->entered.empty()) accept();
                             }})
            .at(75 + 85, 170);
        // Sets the OK for the text the page opens with, before any edit event has come.
        refresh();
        drawText(page_, "メッセージを入力", {.size = 14, .color = ink}).at(160, 300);
        Push(ok, [this] { accept(); });
    }

    // Checks the entered text and moves on to the confirmation. A refusal leaves the input page
    // and its text as they are.
    void accept() {
        keyboard::release();
        // A simulator's text is replaced by 20 copies of a phrase of 5 characters: 100 in all,
        // exactly the longest message allowed.
        if (device::isSimulator()) {
            draft_->entered.clear();
            for (int i = 0; i < 20; ++i)
                draft_->entered += "テスト文章";
        }
        // Counted in characters and not in bytes, since a Japanese character takes several bytes
        // in UTF-8.
        const int length = characters::count(draft_->entered);
        if (length > mostMessageCharacters) {
            loading::stopFunc();
            makeMessage(page_, {{.text = fmt::format("メッセージは{}文字までです\n現在{}文字", mostMessageCharacters,
                                                     length)}});
            return;
        }
        // Taken over only after the length check, so a refused text never reaches the confirmation
        // or the server.
        draft_->accepted = draft_->entered;
        showConfirmation();
    }

    void showConfirmation() {
        page_.removeChildren();
        addBackdrop();
        drawText(page_, draft_->accepted, {.wrap = 230, .size = 12, .color = ink}).anchored(anchor::top).at(160, 140);
        Push(makeFreeButton(page_, "送信").at(100, 320), [this] { send(); });
        Push(makeFreeButton(page_, "修正").at(220, 320), [this] { showInput(); });
    }

    void send() {
        loading::playFunc();
        const EarlierAccount& account = earlier();
        // `writer` and `created` go out as empty records while the account has no id or no server
        // time.
        const Record mail = Record::map({
            {"mid", recipient_["id"]},
            {"writer", account.AID ? Record(*account.AID) : Record()},
            {"data", escape(draft_->accepted)},
            {"open", 0},
            {"created", account.TimeMaster ? Record(*account.TimeMaster) : Record()},
        });
        const Group page = page_;
        const Group close = close_;
        saveDB(
            page_, "mails", Record::map({{"id", ""}}), mail,
            [page, close](const Reply& reply) {
                // Success is the body `INSERT` exactly. Any other reply is a network error if its
                // data is no map, and a refusal with its own text if it is one.
                if (reply.body() != "INSERT") {
                    // The server's refusal of the text is told as the chat tells its own, over the page, which
                    // keeps the message to be mended.
                    if (!reply.data().isMap()) return NetworkErrorMessage();
                    loading::stopFunc();
                    return makeNoticeWindow(reply.errorText());
                }
                loading::stopFunc();
                page.removeChildren();
                close.removeChildren();
                // Owned by the application and not by the page, whose children have just been
                // removed.
                makeMessage(Owner::application(), {{.text = "メッセージを送信しました"}});
            },
            false);
    }

    Group page_;
    Group close_;
    Record recipient_;
    std::shared_ptr<Draft> draft_;
};

} // namespace

void messageSendFunc(Group page, Group close, const Record& recipient) {
    page.attach<MailSendView>(page, close, recipient).open();
}

Group makeFreeButton(Group parent, std::string_view label, Color color) {
    const Group button = newGroup(parent);
    setImage(button, "image/ui/button.png");
    const Text text = drawText(button, label, {.size = 13, .color = color, .outline = Outline::Full}).at(1, 0);
    // Only the width is squeezed: a label 60 wide is scaled by 0.7 to fit 42, and a shorter one
    // keeps its size.
    if (text.width() >= freeButtonWidth) text.setXScale(freeButtonWidth / text.width());
    return button;
}

// With a clock of 1000, a time of 941 is taken and 940 is refused. A time ahead of the clock
// passes however far ahead it is, and without a clock only 0 is refused.
bool serverTimeUsable(double serverTime, std::optional<double> clock) {
    if (serverTime == 0) return false;
    return !clock || *clock - serverTime < 60;
}

void checkRaidTime(Owner owner, double start, double end, std::function<void(bool)> onChecked) {
    getDBtime(owner, [start, end, onChecked = std::move(onChecked)](const Reply& reply) {
        const std::optional<double> time = Record(reply.body()).asNumber();
        // `onChecked` is not called on this path, so a caller hears of a failure only through the
        // network error. The time is rounded down before the test.
        if (!time || !serverTimeUsable(std::floor(*time), earlier().TimeMaster)) return NetworkErrorMessage();
        // The clock is set before the comparison, which reads it back. It can step back by up to
        // 59 seconds, as the test above allows.
        earlier().TimeMaster = std::floor(*time);
        if (onChecked) onChecked(start <= *earlier().TimeMaster && *earlier().TimeMaster <= end);
    });
}

} // namespace torva::old
