#pragma once

#include "core/reply.hpp"
#include "platform/store.hpp"
#include "scenes/shop/rules/store_goods.hpp"

#include <map>

namespace torva::shop {

/// The road from a wish for store goods to the goods in the user record. It belongs to the run, not to a screen.
///
///     asked for --store: purchased--> paid --server: granted--> settled (consumed, or finished)
///
/// Only the server's grant settles a purchase. Until then the store keeps it, across restarts too, and hands it over
/// again whenever its service starts; the server grants each receipt once however often it comes.
class Checkout {
public:
    using ShowList = std::function<void(StoreKind)>;

    Checkout();

    /// Starts the store's service for a visit of the shop. `showList` is asked to refresh the price list after a
    /// grant, for as long as the visit lasts.
    void beginVisit(Owner visit, ShowList showList);

    /// Buys through the store; a test build has the server grant the row at once.
    void order(StoreKind kind, const Record& row);
    /// Starts the purchase of that position of the product list.
    void buyThis_closure(int position);
    /// The older, self-contained purchase: it starts the service itself, and claims no charge bonus.
    void prodectCharge(int position);

    void printWaitingForTransaction() const;

private:
    enum class Manner { Shop, Older };

    void startService(Manner manner);
    void askStore(const std::string& product);
    void onTransaction(const store::Transaction& transaction);
    void upload(const store::Transaction& transaction, Action onSettled = {});
    void deliver(StoreKind kind, const Reply& grant, std::string_view message) const;
    void grantForTest(const StoreGoods& goods);

    Manner manner_ = Manner::Shop;
    ShowList showList_ = [](StoreKind) {};
    std::string awaited_;
    /// By transaction identifier.
    std::map<std::string, store::Transaction> paid_;
};

[[nodiscard]] Checkout& checkout();

/// Whether this build goes round the store.
[[nodiscard]] bool isTestBuild();
inline constexpr std::string_view testPurchaseText = "デバッグ購入ができました";

} // namespace torva::shop
