/*
 * Builds the two windows of an account transfer: one shows the code and sets the password, the
 * other redeems both on a new device. Each opens through `openTransferWindow`, which keeps a
 * single window per run, and then attaches an object that holds the controls and answers their
 * events. Server replies come back into callbacks of that object, which rebuild the contents, show
 * a notice or restart the game.
 */
#include "scenes/menu/transfer_windows.hpp"

#include "base/utf8.hpp"
#include "core/scene_manager.hpp"
#include "platform/clipboard.hpp"
#include "platform/keyboard.hpp"
#include "platform/runtime.hpp"
#include "platform/text_field.hpp"
#include "platform/tween.hpp"
#include "scenes/menu/requests.hpp"
#include "scenes/menu/rules/transfer.hpp"
#include "scenes/menu/window_parts.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva::menu {
namespace {

constexpr double boxHeight = 28;
constexpr Color validFill = grey(0.9);
constexpr Color invalidFill = rgb(255, 96, 96);

struct TransferSlot {
    FullScreenWindow window;
};

/// The window, and the panel's group within it, which holds what the panel shows.
struct TransferFrame {
    Group window;
    Group body;
};

// `window` is a reference into the per-run slot, so the assignment stores the new window where the
// next call finds and removes it. `lift` is subtracted because y grows downwards.
TransferFrame openTransferWindow(const TransferLayout& layout, double panelHeight, double fadeIn) {
    FullScreenWindow& window = perRun<TransferSlot>().window;
    window.remove();
    window = openFullScreenWindow({.fadeIn = fadeIn});
    const Group body = newGroup(window).at(0, -layout.lift);
    setImage(body, "image/ui/menu_panel.png").sized(layout.panelWidth, panelHeight).named("transferPanel");
    return {window, body};
}

// The callbacks capture `this`, so the object must last as long as the controls and requests that
// hold them. What a reply can change stands in `content_`; the fixed note stands in `body_` and is
// drawn once.
class SetUpWindow {
public:
    SetUpWindow(const TransferFrame& frame, const TransferLayout& layout)
        : layout_(layout), window_(frame.window), body_(frame.body), content_(newGroup(frame.body)) {}

    void open() {
        newText(body_,
                "※引継ぎパスワードを設定する事で違う端末へデータを引き継げます。\n"
                "　引継ぎの際は引継ぎコードと引継ぎパスワードが\n"
                "　必要になります。必ずメモをとり保管をして下さい。\n",
                {.size = 10, .color = quietColor})
            .anchored(anchor::top)
            .at(0, 88)
            .fitWidth(layout_.textWidth);
        load();
    }

private:
    // Runs on opening, after a renewal and after a password was set. A refused reply, or one
    // without a code, only shows its error text and leaves the contents as they are.
    void load() {
        requestTransferCode(window_, [this](const Reply& reply) {
            if (reply.refused() || reply["inheritingCode"].absent()) return void(makeNotice(reply.errorText()));
            // Cleared only after the reply has proved usable, and before drawing, so that a
            // repeated load does not stack a second set of controls on the first.
            content_.removeChildren();
            newText(content_, "データ引継ぎ用のパスワードを設定して下さい", {.size = 14, .color = white})
                .at(0, -122)
                .fitWidth(layout_.textWidth);
            addCode(reply["inheritingCode"].text());
            addPassword();
            // This follows `addPassword`, which creates `passwordMarks_` anew and empty.
            password_ = reply["inheritingPass"].text();
            passwordMarks_.setText(masked(password_));
        });
    }

    // The left edge of the boxes, where their labels begin: 0 - 220 / 2 = -110 in landscape, -30 -
    // 156 / 2 = -108 in portrait.
    [[nodiscard]] double left() const { return layout_.boxX - layout_.boxWidth / 2; }

    Shape addBox(std::string_view label, double y) const {
        newLabel(content_, label, 11, {left(), y - 24}, accentColor);
        return newRect(content_, layout_.boxWidth, boxHeight).at(layout_.boxX, y).stroked(1, black);
    }

    void addCode(const std::string& code) {
        const Shape box = addBox("あなたの引継ぎコード", -68);
        newText(content_, code).at(box.position()).fitWidth(layout_.boxWidth - 10);
        // The code is captured by value, since the tap comes long after the reply's text has gone.
        onTapped(box.named("transferCode"), [code] {
            clipboard::setText(code);
            makeNotice("引継ぎコードをコピーしました");
        });
        makeGeneralButton(content_, "image/ui/btn_buy2.png", "更新")
            .at(layout_.renewX, box.y())
            .named("transferRenew")
            .onPress([this] { renewCode(); });
    }

    void addPassword() {
        passwordBox_ = addBox("引継ぎパスワード", -10).filled(validFill).named("transferPassword");
        onTapped(passwordBox_, [this] { openEntry(); });
        passwordMarks_ = newText(content_, "", {.size = 12}).at(passwordBox_.position());
        newLabel(content_, passwordHint(), 9, {left(), 13}, quietColor);
        setButton_ = makeGeneralButton(content_, "image/ui/btn_buy1.png", "設定する").at(0, 44).onPress([this] {
            setPassword();
        });
        warning_ =
            newText(content_, "半角英数字以外は設定できません", {.size = 10, .color = warningColor}).at(0, 72).hidden();
    }

    // Any entry still open is closed first, so at most one stands. The dark sheet covers the whole
    // screen, and a tap on it outside the field closes the entry; `password_` keeps what was
    // typed.
    void openEntry() {
        closeEntry();
        entry_ = newGroup(window_);
        const Size shown = screen::size();
        onTapped(newRect(entry_, shown.width, shown.height).filled(rgb(0, 0, 0, 200)), [this] { closeEntry(); });
        field_ = newTextField(entry_, {.size = {shown.width, 30},
                                       .text = password_,
                                       .placeholder = "引継ぎパスワード",
                                       .fontSize = 12,
                                       .secret = true,
                                       .onEdit = [this](const EditEvent& event) { edit(event); }});
        // The window's origin is the screen's centre, so the top edge lies at minus half the
        // height. Adding 15, half the field's height of 30, puts the field flush against it: at
        // 320 high its centre is at -145.
        field_.at(0, 15 - shown.height / 2).focus();
    }

    void closeEntry() {
        entry_.remove();
        keyboard::release();
    }

    // Keeps `password_`, the marks and the button in step with the field. Text is cut to
    // `longestTransferPassword`, and the field is written back only if the cut changed it: 18
    // letters become 16. An empty password counts as valid here and is turned away by
    // `setPassword`.
    void edit(const EditEvent& event) {
        password_ = utf8::prefix(event.text, longestTransferPassword);
        if (event.phase == EditPhase::Ended || event.phase == EditPhase::Submitted) closeEntry();
        if (password_ != event.text) field_.setText(password_);
        passwordMarks_.setText(masked(password_));

        const bool valid = hasOnlyPasswordCharacters(password_);
        warning_.setVisible(!valid);
        passwordBox_.setFill(valid ? validFill : invalidFill);
        // The touch flag and the effect are set together, so that the button looks the way it
        // behaves.
        setTouchFlag(setButton_, valid);
        valid ? setButton_.resetEffect() : setButton_.changeEffect();
    }

    void renewCode() {
        closeEntry();
        // The reply itself is not read: whatever it says, `load` asks for the current code and
        // redraws. A password typed but not yet set gives way to the one `load` receives.
        renewTransferCode(window_, [this](const Reply&) { load(); });
    }

    // The character check lets an empty password pass, so it is caught here before a request goes
    // out. After a refusal the typed password stays for another try; after a success `load` shows
    // what the server now holds.
    void setPassword() {
        closeEntry();
        if (password_.empty()) return void(makeNotice("パスワードを入力してください"));
        setTransferPassword(window_, password_, [this](const Reply& reply) {
            const auto refusal = refusalOfPassword(reply);
            makeNotice(refusal.value_or("データ引継ぎ用の\nパスワードを設定しました"));
            if (!refusal) load();
        });
    }

    TransferLayout layout_;
    Group window_;
    Group body_;
    Group content_;
    Shape passwordBox_;
    Text passwordMarks_;
    Button setButton_;
    Text warning_;
    Group entry_;
    TextField field_;
    std::string password_;
};

// The two fields hold the entries themselves; their text is read afresh whenever it is needed, so
// there is no copy to keep in step.
class RedeemWindow {
public:
    RedeemWindow(const TransferFrame& frame, const TransferLayout& layout)
        : layout_(layout), window_(frame.window), body_(frame.body) {}

    void open() {
        code_ = addField("引き継ぎコードを入力してください", -88, false).named("transferCode");
        password_ = addField("引き継ぎパスワードを入力して下さい", -32, true).named("transferPassword");
        newText(body_,
                "※データ引き継ぎが完了すると\n引継ぎコードとパスワードはリセットされます\n\n"
                "※データ引き継ぎを行った場合、\n24時間は同じ端末での引き継ぎはできません",
                {.size = 10, .color = quietColor})
            .at(0, 38)
            .fitWidth(layout_.textWidth);
        execute_ = makeGeneralButton(body_, "image/ui/btn_buy1.png", "データ引き継ぎ実行", {.xScale = 0.85});
        execute_.at(0, 104).onPress([this] { execute(); });
        showReadiness();
    }

private:
    TextField addField(std::string_view label, double y, bool secret) {
        newText(body_, label, {.size = 12, .color = accentColor}).at(0, y - 26).fitWidth(layout_.textWidth);
        const auto onEdit = [this](const EditEvent& event) {
            if (event.phase == EditPhase::Submitted) keyboard::release();
            showReadiness();
        };
        return newTextField(body_, {.size = {layout_.boxWidth, boxHeight}, .secret = secret, .onEdit = onEdit})
            .at(0, y);
    }

    // Changes only the look of the button, not its touch flag. A press with an empty field still
    // reaches `execute`, which then says which entry is missing.
    void showReadiness() const {
        code_.text().empty() || password_.text().empty() ? execute_.changeEffect() : execute_.resetEffect();
    }

    // Nothing is sent while `faultOfEntries` finds a fault. After a failed reply the window and
    // both entries stay, so the player can correct them and press again.
    void execute() {
        if (const auto fault = faultOfEntries(code_.text(), password_.text())) return void(makeNotice(*fault));
        keyboard::release();
        redeemTransfer(window_, code_.text(), password_.text(), [this](const Reply& reply) {
            if (const TransferOutcome outcome = readTransferReply(reply); outcome.newUid)
                closeAndRestart();
            else
                makeNotice(outcome.failure);
        });
    }

    // The running tween is cancelled first, so that an opening fade does not work against the
    // closing one. The alert belongs to the application rather than to the window, which is
    // removed after 100 ms, and the logo scene is asked for only when the alert is answered.
    void closeAndRestart() const {
        tween::cancel(window_);
        tween::to(window_,
                  {.time = 100, .scale = 0.8, .alpha = 0, .onComplete = [window = window_] { window.remove(); }});
        showAlert(Owner::application(), "データ引き継ぎが完了しました", {"OK"},
                  [](int) { gm().setViewWhenFree("mode_logo"); });
    }

    TransferLayout layout_;
    Group window_;
    Group body_;
    TextField code_;
    TextField password_;
    Button execute_;
};

} // namespace

void newInheritingWindow(const TransferLayout& layout) {
    const TransferFrame frame = openTransferWindow(layout, 290, 300);
    frame.window.attach<SetUpWindow>(frame, layout).open();
}

void newInheritingDoneWindow() {
    // A screen narrower than the design width `screen::width` takes the portrait layout; one of
    // equal or greater width takes the landscape one.
    newInheritingDoneWindow(screen::size().width < screen::width ? portraitTransfer : landscapeTransfer);
}

void newInheritingDoneWindow(const TransferLayout& layout) {
    const TransferFrame frame = openTransferWindow(layout, 270, 120);
    frame.window.attach<RedeemWindow>(frame, layout).open();
}

} // namespace torva::menu
