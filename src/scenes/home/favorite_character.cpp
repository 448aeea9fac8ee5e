/*
 * Draws the player's chosen picture at a saved place and turns taps near it into a spoken line or
 * into a mode in which it can be dragged. The bubble has to exist before a tap can speak, as the
 * voice writes into it. beginMove lays a second tap area at the same place, and that node being
 * alive is what marks the mode. endMove removes it, puts the screen back and saves the new place.
 */
#include "scenes/home/favorite_character.hpp"

#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "platform/tween.hpp"
#include "toolkit/drag.hpp"
#include "toolkit/image.hpp"

#include <fmt/format.h>

namespace torva::home {
namespace {

constexpr std::string_view placeFile = "homeCharaPos";
constexpr double tapAreaAlpha = 0.1;
constexpr double buttonsInSightY = 300;

Point savedPlace() {
    const Record saved = loadSavedRecord(placeFile);
    // The two numbers place the picture for a player who has not saved a place yet.
    return {saved["charaX"].number(-80), saved["charaY"].number(80)};
}

/// Empty when the player has chosen neither: character 0 is none.
std::string favoritePicture() {
    // An avatar goes before a character: with favorite_fairy 3 and favorite_chara 12 the picture
    // is avatar_3.png.
    const int avatar = USER_DATA()["favorite_fairy"].integer();
    if (avatar > 0) return fmt::format("image/document/avatar/avatar_{}.png", avatar);
    const int chara = USER_DATA()["favorite_chara"].integer();
    return chara > 0 ? fmt::format("image/document/chara/chr_{}.png", chara) : std::string();
}

} // namespace

void decodeFavoriteSoon() {
    if (const std::string picture = favoritePicture(); !picture.empty()) decodeSoon(findTexture(picture));
}

FavoriteCharacter::FavoriteCharacter(const Layout& layout, HomeVoice& voice, OnMoveMode onMoveMode)
    : layout_(layout), voice_(voice), onMoveMode_(std::move(onMoveMode)), place_(savedPlace()) {
    layout_.button("doneButton").onPress([this] { endMove(); });
}

// May be called again after the choice has changed: the old picture is cleared first, and the new
// one takes over place_, which holds the result of the last finished move.
void FavoriteCharacter::draw() {
    const Group holder = layout_.group("charaGroup");
    holder.removeChildren();
    const std::string picture = favoritePicture();
    picture_ = picture.empty() ? Image{} : setImage(holder, picture).at(place_).named("favorite");
}

void FavoriteCharacter::addTapArea() {
    tapArea_ = newTapArea([this](int taps) {
        if (taps < 2)
            voice_.speak(bubble_);
        else
            beginMove();
    });
}

void FavoriteCharacter::addBubble() {
    bubble_ = newGroup(layout_.rootGroup()).at(screen::centerX + 100, screen::height - 120);
}

Node FavoriteCharacter::newTapArea(std::function<void(int taps)> onTap) const {
    const Shape area = newRect(layout_.rootGroup(), 350, 200).at(screen::centerX - 70, screen::centerY);
    area.filled(black.withAlpha(0.1)).withAlpha(tapAreaAlpha).onTap([onTap = std::move(onTap)](const TapEvent& tap) {
        onTap(tap.count);
        return true;
    });
    return area;
}

void FavoriteCharacter::beginMove() {
    tapArea_.setAlpha(0);
    onMoveMode_(true);
    tween::to(layout_["buttonGroup"], {.time = 100, .y = buttonsInSightY});
    picture_.onTouch(onTouch(picture_));
    moveArea_ = newTapArea([this](int taps) {
        if (taps >= 2) endMove();
    });
}

void FavoriteCharacter::endMove() {
    // The done button calls this whether or not a move is on. Without the check, a press outside
    // the mode would reset the screen and save again.
    if (!moveArea_.alive()) return;
    moveArea_.remove();
    tapArea_.setAlpha(tapAreaAlpha);
    onMoveMode_(false);
    // The group may still be sliding in. Its tween has to be cancelled first, or it would pull the
    // group back to 300 after setY has put it at 400.
    tween::cancel(layout_["buttonGroup"]);
    layout_["buttonGroup"].setY(buttonsInSightY + 100);
    picture_.clearInputListeners();
    place_ = picture_.position();
    saveRecord(placeFile, Record::map({{"charaX", place_.x}, {"charaY", place_.y}, {"frontType", "chara"}}));
}

} // namespace torva::home
