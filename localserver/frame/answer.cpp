#include "localserver/frame/answer.hpp"

#include "base/strings.hpp"

namespace torva::server {

Answer::Answer(const Refusal& refusal) : fields_(refusal.fields.clone()), refused_(true) {
    const Record error = Record::map({{"error_code", refusal.code}, {"error_msg", refusal.text}});
    fields_.set("code", refusal.code);
    fields_.set("__bastion", Record::map({{"error_data", error}}));
    fields_.set("error_data", error); // Where the reply to a login has it.
}

std::string Answer::body() const {
    Record reply = Record::map({{"code", 0}, {"__bastion", Record::map()}});
    for (const auto& [key, value] : fields_.entries())
        reply.set(key, value);
    // The client takes these two words for signals wherever they stand in a body, a player's name or chat included.
    return replaceAll(replaceAll(reply.json(), "errorInfo", "error\\u0049nfo"), "maintenanceMode",
                      "maintenance\\u004Dode");
}

} // namespace torva::server
