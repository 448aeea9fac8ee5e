/*
 * Shows the archive of stories in one window whose list is swapped as the player goes deeper.
 * sinarioGroupType requests the archive, readArchive turns the reply into shelves, and an
 * ArchiveWindow attached to the new window keeps them. From there control runs from the chapter
 * list, by way of the character list or directly, to the stories of one shelf and on to play. The
 * rows refer into the stored archive instead of copying it.
 */
#include "scenes/menu/other_menu/story_archive.hpp"

#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/units.hpp"
#include "scenes/common/guide/story.hpp"
#include "scenes/menu/requests.hpp"
#include "scenes/menu/window_parts.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::menu {
namespace {

// Press handlers hold `this` and references to shelves and stories, so the object has to stay in
// place and outlive its rows.
class ArchiveWindow {
public:
    ArchiveWindow(Group window, Archive archive) : window_(window), archive_(std::move(archive)) {}

    void open() {
        // Row 0 leads to the characters, hence one row more than there are chapters, and row 3
        // shows chapters[2].
        showList(51.6, static_cast<int>(archive_.chapters.size()) + 1, [this](Group row, int index) {
            if (index == 0)
                return Push(setImage(row, "image/document/stage/story_chara.png"), [this] { showCharacters(); });
            const ArchiveShelf& chapter = archive_.chapters[index - 1];
            Push(setImage(row, fmt::format("image/document/stage/story_{}.png", chapter.no)),
                 [this, &chapter] { showStories(chapter); });
        });
    }

private:
    /// The list is no wider than its rows, so that a tap beside them reaches the backdrop and closes the window.
    void showList(double pitch, int count, const std::function<void(Group, int)>& draw) {
        // The old list goes before its successor is made, so two lists never lie over each other.
        // At the first call list_ is still a default Group.
        list_.remove();
        list_ =
            newRowList(window_, {.area = Bounds::around({}, {260, screen::height - 80}), .pitch = pitch}, count, draw);
    }

    void showCharacters() {
        showList(52, static_cast<int>(archive_.characters.size()), [this](Group row, int index) {
            const ArchiveShelf& character = archive_.characters[index];
            setImage(row, "image/document/stage/story_chara2.png");
            setImage(row, charaIconPath(character.no)).sized(45, 45).at(-92, 0);
            newLabel(row, _getMaster("chara_master", character.no)["name"].text(), 15, {-58, 0}).fitWidth(168);
            Push(row, [this, &character] { showStories(character); });
        });
    }

    void showStories(const ArchiveShelf& shelf) {
        showList(48, static_cast<int>(shelf.stories.size()), [this, &shelf](Group row, int index) {
            const ArchivedStory& story = shelf.stories[index];
            makeGeneralButton(row, "image/ui/tab_battle.png", story.title, {.size = 14})
                .scaledBy(0.9)
                .onPress([this, &story] { play(story); });
        });
    }

    void play(const ArchivedStory& story) const {
        // Only stories from a character's shelf can be locked, since readArchive leaves `unlocked`
        // at its default of true for chapters and events.
        if (!story.unlocked) return void(makeNotice("キャラシナリオをクリアすると確認できます"));
        // The capture is evaluated before makeScenario runs, so it holds the track that played
        // before the story. An empty name means silence, and the end of the story then stops
        // whatever is playing.
        makeScenario(window_, story.script, [music = bgm().playingFilename()] {
            if (music.empty())
                bgm().stop(500);
            else
                bgm().loadPlay(music);
        });
    }

    Group window_;
    // Const because handlers keep references into its vectors, which a change could leave
    // dangling.
    const Archive archive_;
    Group list_;
};

} // namespace

void sinarioGroupType(ArchiveKind kind) {
    requestArchive(gm().visit(), [kind](const Reply& reply) {
        const CheckWindow window = makeGeneralCheckWindow({.upperY = -140, .lowerY = 140});
        // The window is already open here, so a reply without stories of this kind leaves it
        // without a list.
        if (auto archive = readArchive(reply.data(), kind))
            window.attach<ArchiveWindow>(window, std::move(*archive)).open();
    });
}

} // namespace torva::menu
