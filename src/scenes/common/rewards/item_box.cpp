/*
 * Sends the request to open boxes and plays the sequence for its reply, again and again while the
 * player asks for more. A `BoxRun` carries what the loop needs by value, and each callback holds
 * its own copy, so the run outlives the call that started it.
 */
#include "scenes/common/rewards/item_box.hpp"

#include "core/game_state.hpp"
#include "core/request.hpp"
#include "toolkit/toast.hpp"

namespace torva {
namespace {

enum class BoxRequest { Open = 2100 };

/// Openings of one kind of box, one after the other.
struct BoxRun {
    Owner owner;
    int boxNo;
    BoxAmount amount;
    Action backToPicker;

    void open(const Action& onFailure) const {
        const auto onReply = [run = *this, onFailure](const Reply& reply) {
            if (reply.ok()) return run.show(reply);
            if (onFailure) onFailure();
            makeNotice(reply.errorText());
        };
        // A refused reply and a dropped request both end in `onFailure`, but just the refusal
        // shows its text from here.
        requestBoxOpening(owner, boxNo, amount, onReply, onFailure);
    }

    void show(const Reply& reply) const {
        const BoxOpening opening{reply["box_drop"], reply["boxnum"].integer(), boxNo, reply["alert_text"].text()};
        (amount == BoxAmount::All ? boxopenAll : boxopen)(opening, [run = *this](BoxExit exit) {
            // By now the sequence has gone, so a repeat that fails must lead back to the picker.
            if (exit == BoxExit::Again)
                run.open(run.backToPicker);
            else
                run.backToPicker();
        });
    }
};

} // namespace

void requestBoxOpening(Owner owner, int boxNo, BoxAmount amount, OnReply onReply, Action onDropped) {
    Request request{BoxRequest::Open};
    request.number("boxNo", boxNo);
    // Counted anew at each request, as a repeat may find another number.
    if (amount == BoxAmount::All) request.number("open_num", itemCount(boxNo));
    request.grants({"new_items", "getCharas", "getFairys", "equipstatus"}).onDropped(std::move(onDropped));
    send(owner, request, std::move(onReply));
}

void openBox(Owner owner, int boxNo, Action backToPicker) {
    BoxRun{owner, boxNo, BoxAmount::One, owner.bind(std::move(backToPicker))}.open({});
}

void openAllBoxes(Owner owner, int boxNo, Action backToPicker) {
    BoxRun{owner, boxNo, BoxAmount::All, owner.bind(std::move(backToPicker))}.open({});
}

} // namespace torva
