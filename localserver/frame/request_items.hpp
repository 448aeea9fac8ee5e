#pragma once

#include "base/record.hpp"

namespace torva::server {

/// The items of a request string, "reqcode@600&stageNo@3". Of two items with one key the later counts, so that nothing
/// typed can stand in for the account number at the end. A bare word ("getTime") is a key with the empty value.
class RequestItems {
public:
    explicit RequestItems(std::string request);
    /// From the body of a post, whose only field has the encoded request string as its name.
    [[nodiscard]] static RequestItems fromForm(std::string_view form);

    [[nodiscard]] const std::string& requestString() const { return request_; }
    [[nodiscard]] int code() const { return integer("reqcode"); }
    [[nodiscard]] int uid() const { return integer("uid", -1); }

    [[nodiscard]] bool has(std::string_view key) const { return items_[key].present(); }
    [[nodiscard]] std::string text(std::string_view key) const { return items_[key].text(); }
    [[nodiscard]] int integer(std::string_view key, int fallback = 0) const { return items_[key].integer(fallback); }
    [[nodiscard]] double number(std::string_view key, double fallback = 0) const {
        return items_[key].number(fallback);
    }
    /// "true" or a number above 0.
    [[nodiscard]] bool flag(std::string_view key) const { return items_[key].is("true") || number(key) > 0; }
    /// Lists leave empty pieces out; a piece that is no number reads as 0.
    [[nodiscard]] std::vector<std::string> texts(std::string_view key, std::string_view separator = ",") const;
    [[nodiscard]] std::vector<int> integers(std::string_view key, std::string_view separator = ",") const;

private:
    std::string request_;
    Record items_;
};

/// A text encoded for a form: "%7B" and "+" for "{" and " ".
[[nodiscard]] std::string formDecoded(std::string_view encoded);

} // namespace torva::server
