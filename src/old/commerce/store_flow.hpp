#pragma once

#include "base/record.hpp"
#include "core/reply.hpp"
#include "old/commerce/rules/store_rules.hpp"
#include "platform/owner.hpp"
#include "platform/store.hpp"

#include <map>
#include <set>

namespace torva::old::commerce {

/// The store side of the earlier shop: the crystal products and the packs bought through the phone's store.
///
///     chosen --store: purchased--> paid --4081 or 4076: accepted--> settled (consumed, or finished)
///
/// Only the server's acceptance settles a purchase. Until then the store keeps it, across restarts too, and hands
/// it over again whenever its service starts; the server honours each receipt once however often it comes. A
/// transaction is uploaded as the goods that its own product identifier names, whichever line was tapped last.
class StoreFlow {
public:
    StoreFlow();

    /// Starts the store's service with this visit's listener and clears the pending purchase. `reloadList` loads
    /// the shop's list again after a pack, for as long as the visit lasts.
    void beginVisit(Owner visit, Action reloadList);

    /// A line of the charge tab, a `recharges` record; a line of the pack tab, a `shop_gifts` record. A test build
    /// has the server grant them at once.
    void chargeTapped(const Record& recharge);
    void packTapped(const Record& gift);

    /// Starts the purchase of that place of the product list; answers true.
    bool buyThis_closure(int position);

    /// The line tapped last.
    [[nodiscard]] const StoreGoods& pending() const { return pending_; }

private:
    void askStore(const std::string& product);
    void onTransaction(const store::Transaction& transaction);
    void upload(const store::Transaction& transaction, Action onSettled = {});
    void settle(const store::Transaction& transaction, const StoreGoods& goods, const Reply& reply);
    void deliverPack(const Reply& reply);

    StoreGoods pending_;
    /// The visit that the store's question belongs to: it goes with the screen that asked.
    Owner visit_;
    Action reloadList_ = [] {};
    /// The paid transactions that the server has not accepted yet, by identifier.
    std::map<std::string, store::Transaction> paid_;
    /// Those whose upload waits for its answer.
    std::set<std::string> uploading_;
};

[[nodiscard]] StoreFlow& storeFlow();

/// Whether this build grants purchases without the store.
[[nodiscard]] bool isTestBuild();

} // namespace torva::old::commerce
