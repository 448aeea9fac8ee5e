#pragma once

#include "base/calendar.hpp"
#include "platform/owner.hpp"

#include <string>
#include <string_view>

/// The phone's store. Its desktop form asks in an alert and charges nothing.
///
/// A purchase is kept, across restarts too, until it is consumed (on Android) or finished (on iOS), and is delivered
/// again at each `start`. On Android a product that is still owned cannot be bought.
namespace torva::store {

enum class State { Pending, Purchased, Restored, Consumed, Refunded, Cancelled, Failed };

struct Transaction {
    State state = State::Failed;
    std::string productIdentifier;
    std::string identifier;
    Timestamp date = 0;
    /// Proof of payment, for the game server alone: never log it. See base/receipt.hpp.
    std::string receipt;
    std::string signature; ///< Empty on iOS.
    std::string originalReceipt;
    std::string error;
};

/// Replaces the listener. Transactions arrive at the start of a frame.
void start(Owner owner, std::function<void(const Transaction&)> listener);
/// Started, and not in the simulator.
[[nodiscard]] bool isActive();
[[nodiscard]] bool isAppStoreAvailable();
[[nodiscard]] bool canMakePurchases();
/// Stands for the phone's parental controls.
void setPurchasesAllowed(bool allowed);

/// Asks the player to pay. The store's question is the asker's: should the asker go first, the question goes with it
/// and the purchase arrives cancelled.
void purchase(std::string_view productIdentifier, Owner asker = Owner::application());
/// Does nothing on iOS, or for a product that is not owned.
void consume(std::string_view productIdentifier);
/// Does nothing on Android.
void finishTransaction(const Transaction& transaction);

} // namespace torva::store
