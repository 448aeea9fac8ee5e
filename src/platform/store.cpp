#include "platform/store.hpp"

#include "base/disk.hpp"
#include "base/receipt.hpp"
#include "base/record.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/native_alert.hpp"
#include "platform/runtime.hpp"

#include <fmt/format.h>

namespace torva::store {
namespace {

/// How long a payment that was put off takes to arrive.
constexpr double pendingMs = 5000;

enum Choice { Cancel = 1, PayLater, Buy };

/// The purchases that are neither consumed nor finished, by transaction identifier.
class Ledger {
public:
    [[nodiscard]] std::vector<Transaction> all() const {
        std::vector<Transaction> purchases;
        for (const auto& [identifier, row] : rows_.entries())
            purchases.push_back(paid(row["product"].text(), identifier, row["date"].integer64()));
        return purchases;
    }

    [[nodiscard]] std::optional<Transaction> findProduct(std::string_view product) const {
        for (const Transaction& purchase : all())
            if (purchase.productIdentifier == product) return purchase;
        return std::nullopt;
    }

    /// Nothing when the purchase could not be kept.
    std::optional<Transaction> add(const std::string& product) {
        // The date and the count tell apart the purchases of runs that share a seed.
        const std::string identifier = fmt::format("{}-{}-{}", device::newUuid(), wallClock(), made_ + 1);
        rows_.set(identifier, Record::map({{"product", product}, {"date", wallClock()}}));
        ++made_;
        if (save()) return paid(product, identifier, wallClock());
        rows_.erase(identifier);
        return std::nullopt;
    }

    void remove(std::string_view identifier) {
        if (rows_[identifier].absent()) return;
        rows_.erase(identifier);
        save();
    }

private:
    static Transaction paid(const std::string& product, const std::string& identifier, Timestamp date) {
        const std::string proof = receipt::write({product, identifier});
        return {
            State::Purchased, product, identifier, date, proof, device::isAndroid() ? receipt::signatureOf(proof) : ""};
    }

    bool save() const { return disk::replace(file_, Record::map({{"made", made_}, {"kept", rows_}}).json()); }

    std::filesystem::path file_ = Runtime::current().options().data / "store_purchases.json";
    Record saved_ = Record::parse(disk::read(file_).value_or(""));
    Record rows_ = saved_["kept"];
    std::int64_t made_ = saved_["made"].integer();
};

struct Store {
    std::function<void(const Transaction&)> listener;
    bool purchasesAllowed = true;
    Ledger ledger;
};

Store& desktopStore() {
    return perRun<Store>();
}

void deliver(Transaction transaction) {
    after(Owner::application(), 0, [transaction = std::move(transaction)] {
        // A copy, since the listener may start the store anew.
        if (const auto listener = desktopStore().listener) listener(transaction);
    });
}

void deliverUnpaid(State state, const std::string& product, std::string error = {}) {
    deliver({.state = state, .productIdentifier = product, .date = wallClock(), .error = std::move(error)});
}

std::optional<std::string> refusalOf(const std::string& product) {
    if (!canMakePurchases()) return "Purchases are not allowed";
    if (product.empty()) return "No such product";
    if (device::isAndroid() && desktopStore().ledger.findProduct(product)) return "The product is already owned";
    return std::nullopt;
}

void pay(const std::string& product) {
    if (const auto refusal = refusalOf(product)) return deliverUnpaid(State::Failed, product, *refusal);
    if (const auto purchase = desktopStore().ledger.add(product)) return deliver(*purchase);
    deliverUnpaid(State::Failed, product, "The purchase could not be saved");
}

void ask(const std::string& product, Owner asker) {
    showNativeAlert(std::move(asker), "購入の確認",
                    fmt::format("{}\nこの商品を購入しますか？\n（テスト用ストアのため、料金はかかりません）", product),
                    {"キャンセル", "後で支払う", "購入する"},
                    [product](int choice) {
                        if (choice == Buy) return pay(product);
                        deliverUnpaid(choice == Cancel ? State::Cancelled : State::Pending, product);
                        if (choice == PayLater) after(Owner::application(), pendingMs, [product] { pay(product); });
                    },
                    {.backButton = Cancel, .onOwnerGone = [product] { deliverUnpaid(State::Cancelled, product); }});
}

} // namespace

void start(Owner owner, std::function<void(const Transaction&)> listener) {
    if (device::isSimulator()) return;
    desktopStore().listener = owner.bind(std::move(listener));
    for (const Transaction& purchase : desktopStore().ledger.all())
        deliver(purchase);
}

bool isActive() {
    return desktopStore().listener != nullptr;
}

bool isAppStoreAvailable() {
    return !device::isAndroid() && !device::isSimulator();
}

bool canMakePurchases() {
    return isActive() && desktopStore().purchasesAllowed;
}

void setPurchasesAllowed(bool allowed) {
    desktopStore().purchasesAllowed = allowed;
}

void purchase(std::string_view productIdentifier, Owner asker) {
    const std::string product(productIdentifier);
    if (const auto refusal = refusalOf(product)) return deliverUnpaid(State::Failed, product, *refusal);
    ask(product, std::move(asker));
}

void consume(std::string_view productIdentifier) {
    auto owned = desktopStore().ledger.findProduct(productIdentifier);
    if (!isActive() || !device::isAndroid() || !owned) return;
    desktopStore().ledger.remove(owned->identifier);
    owned->state = State::Consumed;
    deliver(*owned);
}

void finishTransaction(const Transaction& transaction) {
    if (!device::isAndroid()) desktopStore().ledger.remove(transaction.identifier);
}

} // namespace torva::store
