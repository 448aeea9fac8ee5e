/*
 * Clears the area that the home's tabs share, and shows an edit of the guild before the server has
 * answered it.
 */
#include "scenes/guild/home/home_tabs.hpp"

#include "core/scene_manager.hpp"
#include "scenes/guild/requests.hpp"
#include "toolkit/toast.hpp"

namespace torva::guild {

Group TabArea::begin(bool plates) const {
    for (const char* plate : {"nameBase", "styleBase", "levelBase", "costBase", "rankingBase"})
        layout[plate].setVisible(plates);
    content.removeChildren();
    return newGroup(content);
}

void guildEdit(const GuildState& state, const GuildSettings& changes, Action redraw) {
    if (!checkTypedTexts(changes)) return;
    // writeTo puts the changes into the record and gives back the action that restores the former
    // values, so it has to precede the first redraw.
    const Action undo = [restore = changes.writeTo(state.guild_data), redraw] {
        restore();
        redraw();
    };
    redraw();
    const auto undoIfRefused = [undo](const Reply& reply) {
        if (reply.ok()) return;
        undo();
        makeNotice(reply.errorText());
    };
    requestEdit(gm().visit(), state.gid(), changes, undoIfRefused, undo);
}

} // namespace torva::guild
