/*
 * Builds the window in which a new player enters a name, and carries that name through two
 * requests. A tap on the plate opens the text field, whose text goes to the label, and the button
 * sends whatever the label holds. Once the name is accepted, the tutorial step is completed as
 * well. After that the name enters the user record, the window goes and the caller is told.
 */
#include "scenes/title/name_entry.hpp"

#include "core/game_state.hpp"
#include "core/text_table.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/title/requests.hpp"
#include "toolkit/button.hpp"
#include "toolkit/label.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text_entry.hpp"
#include "toolkit/toast.hpp"

namespace torva::title {
namespace {

constexpr int longestName = 8;
constexpr double fadeTime = 800;
/// Where the name begins on its plate.
constexpr double nameLeft = -80;

class NameEntry {
public:
    NameEntry(Group root, Action onNamed) : root_(root), onNamed_(std::move(onNamed)) {}

    void open() {
        setImage(root_, "image/ui/bg/12.png").withEffect(effect::gaussianBlur()).filled(grey(0.3));
        tween::to(addFrame().withAlpha(0), {.time = fadeTime, .alpha = 1, .easing = Easing::InOutQuad});
        // The form waits until the frame has faded in and then takes as long itself: 800 + 800, so
        // it stands in full at 1600.
        tween::to(addForm().withAlpha(0),
                  {.time = fadeTime, .delay = fadeTime, .alpha = 1, .easing = Easing::InOutQuad});
    }

private:
    Group addFrame() const {
        const Group frame = newGroup(root_);
        repeatMotion(setImage(frame, "image/ui/search_ring.png").withAlpha(0.3), 180'000, {.rotation = -360});
        setImage(frame, "image/ui/login_bg.png");
        return frame;
    }

    Group addForm() {
        const Group form = newGroup(root_);
        newText(form, "[トルヴァ利用者の名前を登録してください]", {.size = 12, .color = white}).at(0, -120);
        const Image plate = setImage(form, "image/ui/login_1.png").at(0, -20);
        onTapped(plate, [this] { edit(); });
        // Placed even while hidden, because its left edge limits the width of the name in edit.
        mark_ = setImage(form, "image/ui/login_3.png").at(plate.boundsInParent().right - 18, -20).hidden();
        name_ = newLabel(form, "", 15, {nameLeft, -20});
        newText(form, inPlayersLanguage("枠をタップして入力（8文字以内）", "點擊框內輸入（8個字以內）"),
                {.size = 10, .color = white})
            .at(0, 24);
        makeGeneralButton(form, "image/ui/login_entry.png").at(0, 90).onPress([this] { submit(); });
        return form;
    }

    void edit() const {
        textField(root_, {.cap = longestName}, [this](const std::string& typed) {
            // A name as wide as eight full-width letters fits; one of wider characters is squeezed short of the mark.
            name_.setText(typed);
            // The horizontal scale returns to 1 before the fitting, so that the squeeze of an
            // earlier, wider name does not stay on a shorter one. The room runs from nameLeft to 4
            // short of the mark.
            name_.withScale(1, name_.yScale()).fitWidth(mark_.boundsInParent().left - nameLeft - 4);
            mark_.setVisible(!typed.empty());
        });
    }

    void submit() {
        registerName(root_, name_.text(), [this](const Reply& reply) {
            // A refusal leaves the window and the typed name in place, so the player can change it
            // and press again.
            if (reply.refused()) return makeNoticeWindow(reply.errorText());
            // The next request shows no indicator, which would have kept a second press away.
            newBlocker(root_);
            completeTutorialStep(TutorialStep::EnterName, root_, [this, name = reply["name"]] { close(name); });
        });
    }

    void close(const Record& name) const {
        // The name from the server's reply goes first; the label's text is the fallback for a
        // reply without one.
        USER_DATA().set("name", name.text(name_.text()));
        root_.remove();
        onNamed_();
    }

    Group root_;
    Action onNamed_;
    Text name_;
    Image mark_;
};

} // namespace

void openNameEntry(Group parent, Action onNamed) {
    const Group root = newGroup(parent).at(screen::center);
    root.attach<NameEntry>(root, std::move(onNamed)).open();
}

} // namespace torva::title
