#pragma once

#include "core/reply.hpp"
#include "platform/owner.hpp"

/// Opening item boxes. The server draws what is inside; the client shows it.
namespace torva {

enum class BoxAmount { One, All };

/// Asks the server to open boxes of that kind and files what it grants. `onReply` hears refusals too.
void requestBoxOpening(Owner owner, int boxNo, BoxAmount amount, OnReply onReply, Action onDropped = {});

/// Opens a box with its sequence, and another at each "もう一度". `backToPicker` runs once when the player is done; a
/// refusal of the first opening only shows its text, as the picker is still there.
void openBox(Owner owner, int boxNo, Action backToPicker);
/// The same for all the boxes of that kind that the player holds.
void openAllBoxes(Owner owner, int boxNo, Action backToPicker);

/// What one sequence shows.
struct BoxOpening {
    Record drops; ///< A placeholder is shown when absent.
    int left = 0;
    int boxNo = 80000;
    std::string message;
};

enum class BoxExit { Finish, Again };
using OnBoxExit = std::function<void(BoxExit)>;

/// The sequences alone. `onExit` runs once, when the sequence has gone.
void boxopen(const BoxOpening& opening = {}, OnBoxExit onExit = {});
void boxopenAll(const BoxOpening& opening = {}, OnBoxExit onExit = {});

} // namespace torva
