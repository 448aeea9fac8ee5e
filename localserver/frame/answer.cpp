/*
 * Builds the two shapes in which a handler's result goes out: an envelope with `code` and
 * `__bastion`, or a script reply with `result`. A refusal becomes ordinary fields at construction,
 * so both bodies start from the same record, and the script one leaves the envelope's parts out.
 */
#include "localserver/frame/answer.hpp"

#include "base/strings.hpp"

namespace torva::server {

namespace {

/// The client takes these two words for signals wherever they stand in a body, a player's name or chat included.
std::string withoutSignals(const std::string& json) {
    return replaceAll(replaceAll(json, "errorInfo", "error\\u0049nfo"), "maintenanceMode", "maintenance\\u004Dode");
}

} // namespace

Answer::Answer(const Refusal& refusal)
    : fields_(refusal.fields.clone()), refused_(true), keepsChanges_(refusal.keepsChanges), refusalText_(refusal.text) {
    const Record error = Record::map({{"error_code", refusal.code}, {"error_msg", refusal.text}});
    fields_.set("code", refusal.code);
    fields_.set("__bastion", Record::map({{"error_data", error}}));
    fields_.set("error_data", error); // Where the reply to a login has it.
}

void Answer::reword(std::string text) {
    if (!refused_ || text == refusalText_) return;
    refusalText_ = std::move(text);
    for (const char* envelope : {"__bastion", "error_data"}) {
        // Under `__bastion` the error lies one level deeper than at the top, and both places must
        // read alike.
        Record error = envelope == std::string_view("__bastion") ? fields_[envelope]["error_data"] : fields_[envelope];
        error.set("error_msg", refusalText_);
    }
}

Answer Answer::plain(std::string text) {
    Answer answer;
    answer.plain_ = std::move(text);
    return answer;
}

std::string Answer::body() const {
    if (plain_) return *plain_;
    // Defaults only: the fields are laid over them, so a refusal's own `code` and `__bastion`
    // replace these.
    Record reply = Record::map({{"code", 0}, {"__bastion", Record::map()}});
    for (const auto& [key, value] : fields_.entries())
        reply.set(key, value);
    return withoutSignals(reply.json());
}

std::string Answer::scriptBody() const {
    if (plain_) return *plain_;
    Record reply = Record::map({{"result", refused_ ? "error" : "OK"}});
    if (refused_) reply.set("messe", refusalText_);
    for (const auto& [key, value] : fields_.entries())
        if (!refused_ || (key != "code" && key != "__bastion" && key != "error_data")) reply.set(key, value);
    return withoutSignals(reply.json());
}

} // namespace torva::server
