/*
 * Draws the window that fuses a material into a base piece of equipment. `openSynthesisWindow`
 * makes a root group, attaches the window object to it and calls `open()`, which builds the fixed
 * frame once. `draw()` then rebuilds both halves from `base_` and `material_`, and runs again
 * after a candidate is pressed. The fuse button leads through `askToFuse()`, `fuse()` and the
 * animation to `showResult()`, which removes the root and hands on the fused piece.
 */
#include "scenes/town/craft/synthesis_window.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/request.hpp"
#include "core/units.hpp"
#include "core/vocabulary.hpp"
#include "scenes/common/rewards/result_windows.hpp"
#include "scenes/common/units/status_rows.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "scenes/town/craft/choice_window.hpp"
#include "scenes/town/requests.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"
#include "toolkit/layout.hpp"
#include "toolkit/press.hpp"

namespace torva::town {
namespace {

constexpr Color yellow = rgb(255, 255, 0);
constexpr Point baseSide{-130, -20};
constexpr Point materialSide{130, -20};
constexpr Point picturePlace{-62, -62};
constexpr double blockLeft = -94;

Record masterOf(const Record& piece) {
    return _getMaster("equip_master", piece["no"]);
}

// Name and picture come from the master record, while the status rows read the player's own piece.
void addStatus(Group side, const Record& piece) {
    const Record master = masterOf(piece);
    setImage(side, itemIconPath(master["image_no"])).scaledBy(0.8).at(picturePlace);
    newLabel(side, master["name"].text(), 13, {-28, -74}).fitWidth(122);
    newLabel(side, "【ステータス】", 10, {blockLeft - 4, -24}, yellow);
    newStatusRows(side, piece, statusesInDisplayOrder(),
                  {.columnWidth = 86, .columnGap = 14, .rowHeight = 12, .size = 10})
        .at(blockLeft, -16);
}

// `now` runs from x -94 for at most 82, the arrow stands at -3, and `next` runs from 8 to at most
// 94. A line without `next` is left as a single name.
void addAbilities(Group side, const std::vector<AbilityLine>& lines) {
    newLabel(side, "【アビリティ】", 10, {blockLeft - 4, 56}, yellow);
    if (lines.empty()) newLabel(side, "無し", 10, {blockLeft, 70});
    for (double y = 70; const AbilityLine& line : lines) {
        newLabel(side, line.now["name"].text(), 10, {blockLeft, y}).fitWidth(82);
        if (line.next.present()) {
            newText(side, "▶", {.size = 8, .color = white}).at(-3, y);
            newLabel(side, line.next["name"].text(), 10, {8, y}, yellow).fitWidth(86);
        }
        y += 12;
    }
}

void drawCandidate(Group cell, const Record& piece) {
    newRoundedRect(cell, 112, 98, 4).filled(black.withAlpha(0.5)).named("candidate");
    newText(cell, masterOf(piece)["name"].text(), {.size = 9, .color = white}).at(0, -41).fitWidth(104);
    newIcon(cell, piece["no"], IconKind::Equip, {.count = piece["num"].number()}).at(0, -11);
    if (const auto wearer = wearerOf(piece)) setImage(cell, charaIconPath(*wearer)).sized(15, 15).at(-31, -26);
    // Rows stand at y 20, 30 and 40, inside the cell's half height of 49.
    for (double y = 20; const AbilityLine& line : synthesisRules().preview(piece)) {
        newText(cell, line.now["name"].text(), {.size = 8, .color = white}).at(0, y).fitWidth(104);
        y += 10;
    }
}

class SynthesisWindow {
public:
    SynthesisWindow(Group root, Record base, std::function<void(const Record&)> onFused)
        : root_(root), base_(std::move(base)), onFused_(std::move(onFused)) {}

    void open() {
        const Group background = newGroup(root_);
        const Group content = loadUIData(newGroup(root_), background, "scene_union").group("unionGroup");
        // The sheet is all but invisible and is there to stop touches. It comes before `sides_`,
        // so the buttons of the two halves lie above it.
        touchOff(newRect(content, screen::width, screen::height).filled(black.withAlpha(0.01)));
        sides_ = newGroup(content);
        newCornerBackButton(root_, [this] { root_.remove(); });
        draw();
    }

private:
    // Starts from nothing each time, so it may be called after any change of `material_`. The
    // base's abilities are previewed together with the material, the material's own without a
    // partner.
    void draw() {
        sides_.removeChildren();
        const Group left = newGroup(sides_).at(baseSide);
        addStatus(left, base_);
        addAbilities(left, synthesisRules().preview(base_, material_));

        const Group right = newGroup(sides_).at(materialSide);
        // Until a material is chosen, the right half is one icon that opens the choice. The early
        // return also keeps the fuse button away, so `fuse()` can't be reached with an absent
        // material.
        if (material_.absent()) return Push(setImage(right, "image/ui/icon_1.png"), [this] { offerCandidates(); });
        addStatus(right, material_);
        addAbilities(right, synthesisRules().preview(material_));
        makeGeneralButton(right, "image/ui/Search_BTN1.png", "変更").withScale(0.7).at(62, -46).onPress([this] {
            offerCandidates();
        });
        makeGeneralButton(sides_, "image/ui/btn_1.png", "合成").at(0, 128).onPress([this] { askToFuse(); });
    }

    // Reads the player's equipment anew at each opening. With no candidate the choice window still
    // opens, is told that it is empty, and gets no grid.
    void offerCandidates() {
        const std::vector<Record> pieces = synthesisRules().candidates(USER_DATA()["equips"], base_);
        const CheckWindow window = openChoiceWindow(pieces.empty());
        if (pieces.empty()) return;
        // Cells of 112 by 98 at a pitch of 118 by 102 leave gaps of 6 and 4. The lambda keeps its
        // own copy of `pieces`, since the local vector ends with this method.
        newIconGrid(window, {.area = choiceArea, .pitch = {118, 102}, .columns = 4}, static_cast<int>(pieces.size()),
                    [this, window, pieces](Group cell, int index) {
                        drawCandidate(cell, pieces[index]);
                        // The handler uses `this`, so it is bound to `root_`, the group that holds
                        // this object, and not just to the choice window.
                        Push(cell, Owner(root_).bind([this, window, piece = pieces[index]] {
                            window.endFunc();
                            material_ = piece;
                            draw();
                        }));
                    });
    }

    void askToFuse() {
        if (!wearerOf(material_)) return fuse();
        confirm(root_, "他のキャラが装備していますがよろしいですか", [this] { fuse(); });
    }

    void fuse() {
        requestSynthesis(root_, base_, material_, onSuccess([this](const Reply& reply) {
                             craftAnime([&] { showResult(reply["equipdata"]); });
                         }));
    }

    // `base_` is still the record from before the fusion, so it serves as the state to compare
    // with.
    void showResult(const Record& fused) const {
        makeEquipWindow(root_, Record::list({fused}), {.before = base_});
        root_.remove();
        onFused_(fused);
    }

    Group root_;
    Group sides_;
    Record base_;
    // Absent until a candidate is pressed; `draw()` decides by this which right half to show.
    Record material_;
    std::function<void(const Record&)> onFused_;
};

} // namespace

SynthesisRules synthesisRules() {
    return {_getMaster("equip_master"), _getMaster("equip_skill_master")};
}

// The window hangs on its own group in the front layer, not on the caller's. `onFused` is
// therefore bound to `owner` separately.
void openSynthesisWindow(Owner owner, const Record& base, std::function<void(const Record&)> onFused) {
    const Group root = newGroup(layers().now_front);
    root.attach<SynthesisWindow>(root, base, owner.bind(std::move(onFused))).open();
}

} // namespace torva::town
