/*
 * Keeps the ordered list of store identifiers and translates between an identifier and its place
 * in it. The checkout turns goods into a position and back through this list, so its order is a
 * contract with `listPositionOf` and `goodsAtPosition`. `setProductList` has to run before either
 * lookup can succeed.
 */
#include "scenes/shop/billing/product_data.hpp"

#include "core/settings.hpp"
#include "platform/log.hpp"
#include "platform/native_alert.hpp"
#include "platform/runtime.hpp"
#include "scenes/shop/rules/store_goods.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace torva::shop {
namespace {

// The order is crystals, passes, the beginner pack, then the other packs, and numbers restart at 1
// for each stem. With the package "a.b" the groups begin with "a.b.1", "a.b.monthly1",
// "a.b.beginner1" and "a.b.pack1". Inserting a product anywhere but at the end shifts the
// positions behind it.
std::vector<std::string> storeIdentifiers() {
    std::vector<std::string> identifiers;
    const auto add = [&](std::string_view stem, int count) {
        for (int number = 1; number <= count; ++number)
            identifiers.push_back(fmt::format("{}.{}{}", setting().packageId, stem, number));
    };
    add("", crystalProducts);
    add("monthly", monthlyProducts);
    add("beginner", 1);
    // The beginner pack counts as one of `packProducts`, so one fewer remains for this stem.
    add("pack", packProducts - 1);
    return identifiers;
}

} // namespace

void ProductData::setProductList(std::string_view platform) {
    if (platform == "Android" || platform == "iPhone OS")
        list_ = storeIdentifiers();
    else if (platform == "simulator")
        list_ = getDummyProductList();
    else
        showNativeAlert({}, "Notice", "In-app purchases are not supported on this system/device.", {"OK"});
}

std::optional<std::string> ProductData::identifierAt(int position) const {
    // `std::ssize` keeps the comparison signed. Zero, negative numbers and anything past the end
    // give no identifier, as does every position of an empty list.
    if (position < 1 || position > std::ssize(list_)) return std::nullopt;
    return list_[position - 1];
}

std::optional<int> ProductData::positionOf(std::string_view identifier) const {
    const auto found = std::ranges::find(list_, identifier);
    if (found == list_.end()) return std::nullopt;
    // The inverse of `identifierAt`: the first entry is found at offset 0 and reported as 1.
    return static_cast<int>(found - list_.begin()) + 1;
}

// Derived from the dummy data so that the two cannot drift apart. Its three products take
// positions 1 to 3.
std::vector<std::string> ProductData::getDummyProductList() {
    std::vector<std::string> identifiers;
    for (const Record& product : getDummyProductData().values())
        identifiers.push_back(product["productIdentifier"].text());
    return identifiers;
}

Record ProductData::getDummyProductData() {
    const auto product = [](const char* identifier, const char* title, const char* description) {
        return Record::map({{"productIdentifier", identifier}, {"title", title}, {"description", description}});
    };
    return Record::list({product("dummy.refill", "Lemonade refill", "A wonderful dummy product for testing."),
                         product("dummy.glass", "Drinking glass", "Makes lemonade easier to drink."),
                         product("dummy.dose", "Daily dose", "Made fresh daily!")});
}

void ProductData::setData(const Record& answer) {
    print("Product load: " + answer["name"].text());
    // Leaves before the assignments, so the results of an earlier load survive an error.
    if (answer["isError"].isSet())
        return print(fmt::format("Error {}: {}", answer["errorType"].text(), answer["errorString"].text()));
    validProducts_ = answer["products"];
    invalidProducts_ = answer["invalidProducts"];
}

ProductData& productData() {
    return perRun<ProductData>();
}

} // namespace torva::shop
