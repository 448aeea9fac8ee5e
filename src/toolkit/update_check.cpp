/*
 * Compares the server's file stamp with the saved one and, when the server's is newer, sends the
 * player back to the logo through an alert.
 */
#include "toolkit/update_check.hpp"

#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "core/system_upcalls.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/toast.hpp"

namespace torva {

void checkLoadFileTime(Owner owner) {
    constexpr const char* file = "loadfiletimeMaster";
    const Record newest = APPMASTERS()["loadfiletime"];
    // A missing number counts as -1, so without a server stamp nothing is shown.
    if (Record(loadSavedText(file)).number(-1) >= newest.number(-1)) return;
    showAlert(owner, "更新データがあります\nタイトルへ戻ります", {"OK"}, [newest](int) {
        // Saved only once the alert is answered; until then a later check finds the same
        // difference.
        dataSaveSys(file, newest.text());
        deleteNoticeWindow();
        bgm().stop(10);
        upcalls<HeadBarUpcalls>().remove();
        gm().setViewWhenFree("mode_logo");
    });
}

} // namespace torva
