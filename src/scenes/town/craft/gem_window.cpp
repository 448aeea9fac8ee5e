/*
 * Lets the player fit a gem into one slot of a piece, or take out the one that is there. Both ways
 * go through a confirmation and a request, and on success meet in finish, which ends the window
 * and passes on the piece from the reply. The slot's gem, read once at construction, decides
 * whether removal is offered and which question is asked.
 */
#include "scenes/town/craft/gem_window.hpp"

#include "core/game_state.hpp"
#include "core/request.hpp"
#include "core/sound_player.hpp"
#include "core/text_table.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/town/craft/choice_window.hpp"
#include "scenes/town/requests.hpp"
#include "scenes/town/rules/gems.hpp"
#include "toolkit/button.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva::town {
namespace {

constexpr int removeText = 3033;
constexpr int removalQuestionText = 3043;
constexpr int lossWarningText = 3045;

class GemWindow {
public:
    GemWindow(CheckWindow window, Record equip, int slot, std::function<void(const Record&)> onChanged)
        : window_(window), equip_(std::move(equip)), slot_(slot), fitted_(equip_["gem_no"][slot].integer()),
          onChanged_(std::move(onChanged)) {}

    void show(std::vector<HeldGem> gems) {
        // Gems that do not suit the piece are dropped first, so cell indexes refer to the filtered
        // list. The grid callback then keeps its own copy, as this vector ends with the call.
        std::erase_if(gems, [this](const HeldGem& gem) { return !suits(gem, equip_); });
        if (!gems.empty())
            newIconGrid(window_, {.area = choiceArea, .pitch = {78, 84}, .columns = 6}, static_cast<int>(gems.size()),
                        [this, gems](Group cell, int index) { drawCell(cell, gems[index]); });
        // Zero or less means an empty slot, with nothing to remove.
        if (fitted_ > 0)
            makeGeneralButton(window_, "image/ui/btn_1.png", getTextData(removeText)).at(0, 141).onPress([this] {
                askToRemove();
            });
    }

private:
    void drawCell(Group cell, const HeldGem& gem) {
        newIcon(cell, gem.no, IconKind::Gem, {.count = gem.count});
        newText(cell, gem.master["info"].text(), {.size = 9, .color = rgb(255, 230, 60)}).at(0, -30).fitWidth(72);
        newText(cell, gem.master["name"].text(), {.size = 8, .color = white}).at(0, 31).fitWidth(72);
        Push(cell, [this, gem] { askToFit(gem); });
    }

    void askToFit(const HeldGem& gem) {
        // A duplicate is turned down before the question, so no request is sent for it.
        if (wouldDuplicate(gem, equip_)) return makeNoticeWindow("このジェムは重複できません");
        // An occupied slot brings the loss warning; an empty one names the gem to be fitted.
        confirm(window_, fitted_ > 0 ? getTextData(lossWarningText) : gem.master["name"].text() + "を装着しますか？",
                [this, no = gem.no] { fit(no); });
    }

    void fit(int gemNo) {
        requestGemFitting(window_, equip_, slot_, gemNo, onSuccess([this](const Reply& reply) {
                              sound().play("sound/document/se/result_jingle.mp3");
                              finish(reply);
                          }));
    }

    void askToRemove() {
        const Record gem = _getMaster("gem_master", fitted_);
        confirm(window_, getTextData(removalQuestionText, {gem["name"], gem["remove_gem"]}), [this] { remove(); });
    }

    void remove() {
        requestGemRemoval(window_, equip_, slot_, fitted_, onSuccess([this](const Reply& reply) {
                              // Removal redraws the purse before the window ends; fitting plays a
                              // sound instead.
                              makeGlobalMenuUpdate(MenuRedraw::Purse);
                              finish(reply);
                          }));
    }

    void finish(const Reply& reply) const {
        window_.endFunc();
        onChanged_(reply["equipstatus"]);
    }

    CheckWindow window_;
    // Must stay declared above fitted_: members are initialised in this order, and fitted_ is read
    // out of equip_.
    Record equip_;
    int slot_;
    int fitted_;
    std::function<void(const Record&)> onChanged_;
};

} // namespace

void openGemWindow(Owner owner, const Record& equip, int slot, std::function<void(const Record&)> onChanged) {
    std::vector<HeldGem> gems = heldGems(USER_DATA()["gem"], _getMaster("gem_master"));
    const CheckWindow window = openChoiceWindow(gems.empty());
    // The callbacks hold a bare this, so the object is attached to the window and not left on the
    // stack. The caller's callback is bound to its owner.
    window.attach<GemWindow>(window, equip, slot, owner.bind(std::move(onChanged))).show(std::move(gems));
}

} // namespace torva::town
