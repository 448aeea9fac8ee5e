#include "core/reply.hpp"

#include "core/text_table.hpp"

namespace torva {
namespace {

constexpr int generalErrorText = 10014;

/// A field of the error report, which stands in the envelope or, for the login, at the top level.
Record errorField(const Record& data, std::string_view field) {
    return data["__bastion"]["error_data"][field].orElse(data["error_data"][field]);
}

} // namespace

Reply::Reply(std::string body) : body_(std::move(body)), data_(Record::parse(body_)) {}

bool Reply::ok() const {
    return data_["code"].is(0) && !refused();
}

bool Reply::refused() const {
    if (!data_.isMap()) return true;
    const Record code = data_["code"];
    return (code.present() && !code.is(0)) || errorCode().isSet() || !errorField(data_, "error_msg").text().empty();
}

std::string Reply::errorText() const {
    const std::string text = errorField(data_, "error_msg").text();
    return text.empty() ? getTextData(generalErrorText) : text;
}

Record Reply::errorCode() const {
    return errorField(data_, "error_code");
}

} // namespace torva
