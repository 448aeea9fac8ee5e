/*
 * Shows the window in which a player enters the invite code of whoever invited them, typed or
 * taken from a list of candidates. The view is attached to the front message layer and first asks
 * the server whether a code may still be entered; the reply builds the input part and the list.
 * Typing and picking both write one stored code, which the send button submits. After a success
 * the window is opened anew, so it shows the state the server then reports. A one-time hint may
 * lie on top.
 */
#include "old/common/invitations/invite_code_input.hpp"

#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/local_database.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/frame/close_mark.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/rules/invite_code.hpp"
#include "old/common/text_or.hpp"
#include "old/common/thumbnails.hpp"
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_field.hpp"
#include "platform/tween.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

constexpr std::string_view script = "invite.php";
constexpr std::string_view networkError = "通信エラーが発生しました";
// Shared by the grey box, the edit field that covers it and the send button's height, so they stay
// in line.
constexpr Point boxCentre{125, 112};
constexpr double rowTop = 280;
constexpr double rowHeight = 61;
constexpr int hintRow = 1301;
constexpr double hintFadeMs = 100;

// Gives each known refusal its own fallback wording; any other id gets the general one.
std::string refusalWords(int id) {
    switch (id) {
    case 600068: return textOr(id, "すでに招待コードを入力しています");
    case 600069: return textOr(id, "レベルが条件を超えています");
    case 600070: return textOr(id, "相手の招待人数が上限に達しています");
    case 600071: return textOr(id, "招待コードが正しくありません");
    default: return textOr(id, "招待コードを入力できませんでした");
    }
}

class CodeInputView {
public:
    CodeInputView() : layer_(layers().front_message), width_(screen::size().width) {}

    void open() {
        layer_.removeChildren();
        // Three separate groups, so that the list can be rebuilt on a reload without touching the
        // frame or a code already typed. Later groups lie over earlier ones.
        frame_ = newGroup(layer_);
        input_ = newGroup(layer_);
        candidates_ = newGroup(layer_);
        addFrame();
        // Runs until onCheck stops it; the frame already stands meanwhile, with its close mark.
        loading::playFunc();
        retryGetDBdata(layer_, script, ScriptBody("inviteCheck"), [this](const Record& reply) { onCheck(reply); });
        showHintOnce();
    }

private:
    void addFrame() {
        const Size size = screen::size();
        // Reaches 50 beyond the screen on each side and takes the touches meant for what lies
        // behind the window.
        touchOff(newRect(frame_, size.width + 100, size.height + 100)
                     .at(size.width / 2, size.height / 2)
                     .filled(black)
                     .withAlpha(200.0 / 255));
        touchOff(
            makeGeneralWindow(frame_, {.center = {size.width / 2, size.height / 2 + 10}, .width = 300, .height = 415}));
        const Group layer = layer_;
        makeCloseMark(frame_, [layer] {
            // The keyboard goes first, while the field that may hold it still exists.
            keyboard::release();
            layer.removeChildren();
        }).at(300, 40);
        setImage(frame_, "image/ui/general/title_bar.png").at(width_ / 2, 40);
        drawText(frame_, textOr(600063, "招待コード入力"),
                 {.size = 16, .color = rgb(255, 255, 0), .outline = Outline::Standard})
            .at(width_ / 2, 40);
    }

    void onCheck(const Record& reply) {
        // Stopped before the reply is judged, so that a failed check also ends the indicator; then
        // only the empty frame and a notice remain.
        loading::stopFunc();
        if (!succeeded(reply)) return makeNotice(std::string(networkError)), void();
        // Above 0 a code may be entered, 0 means one was entered already, and below 0 it is not
        // possible. A reply's flag of 1 therefore opens the box and the send button.
        open_ = reply["inviteFlag"].number() > 0;
        buildInput(reply);
        showCandidates(reply["list"]);
    }

    void buildInput(const Record& reply) {
        input_.removeChildren();
        drawText(input_, "↓ " + textOr(600064, "招待してくれた人のコード") + " ↓",
                 {.size = 15, .outline = Outline::Standard})
            .at(width_ / 2, 78);
        const Shape box = newRect(input_, 160, 32).at(boxCentre).filled(rgb(120, 120, 120));
        const double flag = reply["inviteFlag"].number();
        showInBox(flag > 0    ? textOr(600065, "タップしてコードを入力")
                  : flag == 0 ? textOr(600066, "入力済みです")
                              : textOr(600067, "入力できません"));
        if (open_) onTapped(box, [this] { openField(); });
        const Button send = makeGeneralButton(input_, "image/ui/general/button_102x60.png", textOr(10046, "送信"),
                                              {.size = 13.5, .xScale = 0.85 * artScale, .yScale = 0.85 * artScale})
                                .at(250, boxCentre.y);
        if (open_)
            send.onPress([this] { sendCode(); });
        else
            send.changeEffect();

        setImage(input_, "image/ui/invite/2.png").at(width_ / 2, 175).sized(270, 75);
        setImage(input_, "image/ui/invite/diamond.png").at(width_ / 2 - 101, 175).sized(56, 56);
        if (reply["text"].present())
            drawText(input_, reply["text"], {.wrap = 195, .size = 10.5, .color = rgb(18, 100, 16)})
                .anchored(anchor::topLeft)
                .at(width_ / 2 - 70, 145);
        setImage(input_, "image/ui/general/base_4.png").at(width_ / 2, 330).sized(270, 220);
        setImage(input_, "image/ui/hero/recipe/window3.png").at(width_ / 2, 340).sized(243, 187);
        if (reply["text2"].present())
            drawText(input_, reply["text2"], {.size = 11.5, .color = rgb(170, 170, 170)}).at(width_ / 2, 236);
        Push(setImage(input_, "image/ui/general/reload.png").at(width_ / 2 + 120, 235).sized(25, 25), [this] {
            keyboard::release();
            // Asks for the list alone, so the input part and the code in it stay. On failure the
            // old list remains below the notice.
            retryGetDBdata(layer_, script, ScriptBody("inviteList"), [this](const Record& list) {
                if (!succeeded(list)) return makeNotice(std::string(networkError)), void();
                showCandidates(list["list"]);
            });
        });
    }

    void showInBox(const std::string& text) {
        // Removes the previous words first, since a new text is added each time and would
        // otherwise lie over the old one.
        if (shown_.alive()) shown_.remove();
        shown_ =
            drawText(input_, text, {.wrap = 140, .size = 12}).anchored(anchor::left).at(boxCentre.x - 70, boxCentre.y);
    }

    void openField() {
        // A second tap on the box must not add a second field over the first.
        if (field_.alive()) return;
        if (shown_.alive()) shown_.remove();
        field_ =
            newTextField(input_, {.size = {160, 32},
                                  .text = code_,
                                  .fontSize = 16,
                                  .onEdit =
                                      [this](const EditEvent& event) {
                                          // Stored at each edit and not just at the end, so
                                          // sending works while the field is still open.
                                          code_ = event.text;
                                          if (event.phase == EditPhase::Submitted || event.phase == EditPhase::Ended)
                                              closeField();
                                      }})
                .at(boxCentre);
        field_.focus();
    }

    void closeField() {
        keyboard::release();
        // Should both the submitted and the ended event arrive for one entry, the second call
        // finds the field gone and merely redraws the text.
        if (field_.alive()) field_.remove();
        showInBox(code_);
    }

    void sendCode() {
        keyboard::release();
        // An empty code is dropped without a notice or a request.
        if (code_.empty()) return;
        // The code is written into the request as it stands, so a separator would add or change an item.
        if (holdsSeparators(code_)) return makeNotice(refusalWords(badInviteCodeText)), void();
        loading::playFunc();
        retryGetDBdata(layer_, script, ScriptBody("inviteInput").text("inviteId", code_), [this](const Record& reply) {
            loading::stopFunc();
            // The refusal's text id comes from the reply, and the typed code stays for another
            // try.
            if (!succeeded(reply)) return makeNotice(refusalWords(inviteRefusalText(reply))), void();
            setTopValue(); // the crystals that the code brought
            makeNotice(textOr(600073, "招待コードを入力しました"));
            // Deferred until this callback has returned, because reopening clears the layer and
            // attaches a new view to it. The application owns the timer, so the wait does not hang
            // on the layer being cleared.
            after(Owner::application(), 0, [] { makeCodeInputView(); });
        });
    }

    void showCandidates(const Record& list) {
        // Serves both the first reply and a reload, so the old rows go first.
        candidates_.removeChildren();
        const Group rows = newGroup(candidates_);
        const std::vector<Record> candidates = candidatesByLogin(list);
        if (candidates.empty())
            drawText(rows, "候補のプレイヤーはいません", {.size = 12, .color = rgb(170, 170, 170)}).at(width_ / 2, 300);
        for (std::size_t i = 0; i < candidates.size(); ++i)
            addCandidate(rows, candidates[i], rowTop + rowHeight * static_cast<double>(i));
        // The 185-high view starts at 247.5, which keeps the rows inside the 187-high panel
        // centred at 340.
        ScrollView view = sc::set({.group = rows,
                                   .maskGroup = candidates_,
                                   .controlRect = {width_ / 2, 340 - 185.0 / 2, 280, 185},
                                   .scroll = {.inset = 24, .width = 3}});
        view.setViewHeight(candidateScrollRange(candidates.size()));
    }

    void addCandidate(Group rows, const Record& candidate, double y) {
        const double centre = width_ / 2 + 3;
        setImage(rows, "image/ui/hero/skill/skill_bar.png").at(centre, y).withScale(0.4 * artScale, 0.5 * artScale);
        setImage(rows, "image/ui/ranking/name_bar.png").at(140, y - 12).withScale(0.5 * artScale, 0.35 * artScale);
        flexibleLengthText(rows, candidate["name"].text(), 23, {.size = 11, .outline = black})
            .anchored(anchor::left)
            .at(120, y - 12);
        makeAvatar(rows, candidate["avatar"], 46, false, {.vip = candidate["vip"], .lv = candidate["lv"]})
            .at(centre - 70, y);
        drawText(rows, textOr(10013, "戦力") + ":" + candidate["power"].text(), {.size = 9.5, .color = rgb(138, 0, 0)})
            .anchored(anchor::left)
            .at(120, y + 12);
        const Button take = makeGeneralButton(rows, "image/ui/general/button_162x60.png", textOr(600074, "このコード"),
                                              {.size = 9, .xScale = 0.5 * artScale, .yScale = 0.45 * artScale})
                                .at(centre + 68, y + 13);
        // Copied out for the press handler, since `candidate` belongs to a list that ends with
        // showCandidates.
        const std::string code = candidate["inviteId"].text();
        // A candidate without a code is still listed, but its button is greyed and takes no press.
        if (code.empty()) return take.changeEffect();
        take.onPress([this, code] {
            keyboard::release();
            code_ = code;
            // The open field would go on showing the typed text, so it gives way to the plain text
            // with the chosen code.
            if (field_.alive()) field_.remove();
            showInBox(code_);
        });
    }

    void showHintOnce() {
        const Record row =
            getDBdataSQLite({.table = "tutoChecks", .conditions = {{.column = "no", .value = hintRow}}, .limit = 1});
        // No row in the local table means no hint, as does a flag that is already set.
        if (!row.isMap() || row["flag"].number() != 0) return;
        const Group hint = newGroup(layers().now_front);
        const Size size = screen::size();
        const Shape veil =
            newRect(hint, size.width, size.height).at(size.width / 2, size.height / 2).filled(black).withAlpha(0);
        touchOff(veil);
        // The words come once the veil is up.
        tween::to(veil, {.time = hintFadeMs, .alpha = 0.8, .onComplete = [hint] { addHintWords(hint); }});
        const Record id = row["id"];
        onTappedOrBack(veil, [hint, id] {
            hint.remove();
            // Written when the hint is dismissed, not when it appears, so a hint that was never
            // tapped away comes again next time.
            updateLocalRows("tutoChecks", Record::map({{"flag", 1}}), {{.column = "id", .value = id}});
        });
    }

    static void addHintWords(Group hint) {
        // Made before its background because the box takes its size from the measured text plus 20
        // on each side; it is then raised above the box.
        const Text text = drawText(hint, textOr(600075, "招待してくれた人のコードを\n入力するとプレゼントがもらえます"),
                                   {.size = 14, .outline = Outline::Standard})
                              .at(160, 250);
        newRect(hint, text.width() + 40, text.height() + 40).at(160, 250).filled(rgb(30, 40, 60));
        text.toFront();
    }

    Group layer_;
    double width_;
    Group frame_, input_, candidates_;
    Text shown_;
    TextField field_;
    // The one source for what is sent, whether it was typed or picked.
    std::string code_;
    // Stays false until the check has succeeded with a positive flag.
    bool open_ = false;
};

} // namespace

void makeCodeInputView() {
    layers().front_message.attach<CodeInputView>().open();
}

} // namespace torva::old
