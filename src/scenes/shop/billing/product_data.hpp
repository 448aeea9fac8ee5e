#pragma once

#include "base/record.hpp"

namespace torva::shop {

/// The store's product identifiers for this platform, and what the store last said about them.
class ProductData {
public:
    /// "Android", "iPhone OS" or "simulator". Any other platform shows an alert and leaves the list as it was.
    void setProductList(std::string_view platform);
    /// Empty before a supported platform was set.
    [[nodiscard]] const std::vector<std::string>& getList() const { return list_; }
    /// Positions are counted from 1.
    [[nodiscard]] std::optional<std::string> identifierAt(int position) const;
    [[nodiscard]] std::optional<int> positionOf(std::string_view identifier) const;

    [[nodiscard]] static std::vector<std::string> getDummyProductList();
    [[nodiscard]] static Record getDummyProductData();

    /// Takes the answer of a product load; a failed one changes nothing.
    void setData(const Record& answer);
    [[nodiscard]] const Record& validProducts() const { return validProducts_; }
    [[nodiscard]] const Record& invalidProducts() const { return invalidProducts_; }

private:
    std::vector<std::string> list_;
    Record validProducts_ = Record::list();
    Record invalidProducts_ = Record::list();
};

[[nodiscard]] ProductData& productData();

} // namespace torva::shop
