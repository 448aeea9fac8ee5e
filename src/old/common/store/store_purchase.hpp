#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

#include <functional>

/// The earlier generation's sale of diamonds through the phone's store:
///
///     asked --store: purchased--> paid --products: "INSERT"--> uploaded --players: "UPDATE"--> credited
///
/// A paid transaction is kept by the store (and, with the setting `iapDataCheckFlag`, in the file "idata") until
/// its credit is written, and is taken up again at the next start; only the credit settles it, so a purchase stopped
/// at any step is neither lost nor credited twice. The server ties each credit to the receipt that waits for it and
/// answers a receipt credited before with "DONE", so a credit whose answer was lost settles without a second one.
namespace torva::old {

/// Reloads the price list, takes up pending purchases, asks once for the purchase confirmation and shows the menu in
/// the parent group (the front layer when it is dead). `onBought` runs after each credited purchase, when its alert
/// closes.
void inappMenu(Group parent = {}, Action onBought = {});
/// The gem purchase view over the scene: the store menu.
void makeGemChargeView();

/// Takes up the transactions that "idata" keeps, one an alert, then calls back.
void iapDataCheck(Action done);
/// The one-time confirmation, remembered in "paymentCheck<n>"; `onDecline` runs when the player declines. Its
/// questions go with the asker, as a decline.
void iapFirstCheck(Owner asker, int n = 1, Action onDecline = {});

struct PurchaseHandlers {
    /// Runs with the quantity once the server has stored the purchase record; `credited` when the server wrote its
    /// credit before.
    std::function<void(double quantity, bool credited)> endFunc;
};
/// Records a paid store transaction ({identifier, productIdentifier, receipt, signature}) in the server's `products`.
void iapSuccessFunc(const PurchaseHandlers& handlers, const Record& transaction);
/// Adds the amount to the balance on the server and in `PLAYERS.diamond`; `done` runs once it is written.
void addDiamond(double amount, Action done);
/// Writes the `logs` record of a change; the reply is not awaited.
void diamondLog(int kind, double amount);
/// Asks the store for the product of that price-list row. The paid transaction reaches the menu's store listener,
/// which records and credits it. The store's question goes with the asker.
void iapFunc(int row, Owner asker = Owner::application());

/// The case of a purchase credit in `logs`.
inline constexpr int purchaseCredit = 1;

} // namespace torva::old
