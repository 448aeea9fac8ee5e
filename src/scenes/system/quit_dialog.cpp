#include "scenes/system/quit_dialog.hpp"

#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/modal.hpp"

namespace torva::system_views {
namespace {

struct QuitDialog {
    bool open = false;
};

bool isBackKey(const KeyEvent& event) {
    return event.name == "back" || (isSimulator() && (event.name == "deleteBack" || event.name == "space"));
}

void answer(int selected) {
    perRun<QuitDialog>().open = false;
    if (selected != 1) return setTutorialPointerHidden(false);
    gm().final();
    Runtime::current().requestExit();
}

} // namespace

bool handleQuitKey(const KeyEvent& event) {
    if (event.phase != KeyPhase::Up || !isBackKey(event)) return false;
    // Over a window of the live game the key is the window's, as it is a popup's: it does what the window's way back
    // does (a declining answer, a cross, a backdrop that a tap closes), and nothing while the window offers none. The
    // earlier generation has answered the key before, and asks to quit where its windows offer no way back.
    if (!gm().inEarlierGeneration() && modalShows()) return (void)pressBackWay(), true;
    if (std::exchange(perRun<QuitDialog>().open, true)) return true;
    // A tutorial's finger points at the one way on: it leaves the screen to the question while that stands, so that no
    // finger stands over the question's answers.
    setTutorialPointerHidden(true);
    showAlertB(Owner::application(), "アプリを終了しますか？", {"はい", "いいえ"}, answer, 110);
    return true;
}

} // namespace torva::system_views
