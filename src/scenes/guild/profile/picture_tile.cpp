/*
 * Shows the player's current picture on a tile and lets the player replace it from the units
 * owned. A press opens a picker with a tab each for characters and avatars, and choosing a cell
 * sends the request. On success the tile redraws itself from the user data, the picker closes and
 * the caller's callback runs, in that order.
 */
#include "scenes/guild/profile/picture_tile.hpp"

#include "core/game_state.hpp"
#include "scenes/common/global_menu/player_display.hpp"
#include "scenes/common/units/icon_grid.hpp"
#include "scenes/common/windows/page_tabs.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/motion.hpp"

namespace torva::guild {
namespace {

/// In the form that `newCommanderIcon` reads.
Record picture(PictureKind kind, const Record& no) {
    return Record::map({{"icon", no}, {"icon_type", static_cast<int>(kind)}});
}

// The user record can be passed on as it is for the player icon. For the home character an avatar
// wins over a character: `favorite_fairy` 12 gives avatar 12, while 0 falls back to
// `favorite_chara`.
Record chosenPicture(PictureUse use) {
    const Record& user = USER_DATA();
    if (use == PictureUse::PlayerIcon) return user;
    return user["favorite_fairy"].number() > 0 ? picture(PictureKind::Avatar, user["favorite_fairy"])
                                               : picture(PictureKind::Chara, user["favorite_chara"]);
}

// The set drops duplicates and sorts, so units numbered 7, 3 and 7 give one cell each for 3 and 7.
std::vector<int> ownedNumbers(PictureKind kind) {
    std::set<int> numbers;
    for (const Record& unit : USER_DATA()[kind == PictureKind::Chara ? "charas" : "avatars"].values())
        numbers.insert(unit["no"].integer());
    return {numbers.begin(), numbers.end()};
}

// An avatar is named after its character: its `chara_no` is looked up first, and the name then
// comes from "chara_master" for both kinds.
std::string nameOf(PictureKind kind, int no) {
    const Record charaNo = kind == PictureKind::Chara ? Record(no) : _getMaster("avatar_master", no)["chara_no"];
    return _getMaster("chara_master", charaNo)["name"].text();
}

class PictureTile {
public:
    PictureTile(Group tile, PictureUse use, Action onChanged)
        : tile_(tile), use_(use), onChanged_(std::move(onChanged)) {}

    // Starts by emptying the tile, so it serves for the first drawing and for every later one.
    void draw() const {
        tile_.removeChildren();
        setImage(tile_, "image/ui/home_icon.png");
        roundCommanderIcon(newCommanderIcon(tile_, chosenPicture(use_), 100));
        repeatMotion(setImage(tile_, "image/ui/home_icon2.png"), 60'000, {.rotation = -360});
        // Below the ring, clear of the face.
        newOutlined(tile_, use_ == PictureUse::HomeCharacter ? "ホームキャラ" : "アイコン", 16).at(0, 66);
        newOutlined(tile_, "設定", 16).at(0, 84);
    }

    void openPicker() {
        picker_ = makeGeneralCheckWindow({.upperY = -130, .lowerY = 130, .width = 400, .wipe = 0.8});
        list_ = newGroup(picker_);
        const auto tab = [&](const char* label, double x) {
            return makeGeneralButton(picker_, "image/ui/menu_btnex.png", label, {.size = 10}).at(x, -112);
        };
        makePageTabs({tab("キャラ", -30), tab("アバター", 30)},
                     [this](int index) { list(index == 0 ? PictureKind::Chara : PictureKind::Avatar); });
        list(PictureKind::Chara);
        // The picker is not made as a child of the tile, yet its cells call into this object,
        // which is attached to the tile. It must therefore go when the tile goes.
        tile_.onRemove([picker = picker_] { picker.remove(); });
    }

private:
    void list(PictureKind kind) {
        list_.removeChildren();
        const std::vector<int> numbers = ownedNumbers(kind);
        // `numbers` is captured by value, so a cell can still be drawn after `list` has returned.
        newIconGrid(list_, {.area = {0, -96, 265, 220}, .pitch = {50, 65}}, static_cast<int>(numbers.size()),
                    [this, kind, numbers](Group cell, int index) { drawCell(cell, kind, numbers[index]); });
    }

    void drawCell(Group cell, PictureKind kind, int no) {
        Push(newCommanderIcon(cell, picture(kind, no), 45).at(0, -5), [this, kind, no] { choose(kind, no); });
        newCaption(cell, nameOf(kind, no), 8, {0, 24}).fitWidth(45);
    }

    void choose(PictureKind kind, int no) {
        requestPicture(tile_, use_, kind, no, ifOk([this](const Reply&) {
                           // `draw` takes the picture from `USER_DATA()` and not from `kind` and
                           // `no`, so the user data must hold the new choice before this handler
                           // runs.
                           draw();
                           picker_.endFunc();
                           if (onChanged_) onChanged_();
                       }));
    }

    Group tile_;
    PictureUse use_;
    Action onChanged_;
    CheckWindow picker_;
    Group list_;
};

} // namespace

Group newPictureTile(Group parent, PictureUse use, Action onChanged) {
    const Group tile = newGroup(parent).withScale(0.6);
    // The reference stays usable in the press handler because the object is attached to the same
    // tile that takes the press.
    auto& state = tile.attach<PictureTile>(tile, use, std::move(onChanged));
    state.draw();
    Push(tile, [&state] { state.openPicker(); });
    return tile;
}

} // namespace torva::guild
