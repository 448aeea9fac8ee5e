/*
 * Builds the union's requests from typed forms, single texts and flags. Two helpers do the checked
 * work: each strips the carriage returns, runs the text through the guild's check and yields an
 * empty optional when it fails, so a caller must test the result before sending. The poll and the
 * requests about a member carry no typed text and always come back as a request.
 */
#include "old/union/requests.hpp"

#include "old/union/rules/union_rules.hpp"
#include "scenes/guild/requests.hpp"

namespace torva::old::unions {
namespace {

// The name takes part only when `named`: the settings request neither checks nor sends it, so a
// name left in the form cannot block a change of settings.
std::optional<Request> withForm(Request request, const UnionForm& form, bool named) {
    const std::string comment = withoutReturns(form.comment);
    if (!guild::checkTypedText((named ? form.name : "") + comment)) return std::nullopt;
    if (named) request.text("guild_name", form.name);
    request.number("icon", form.icon).number("check", form.approval ? 1 : 0).text("comment", comment);
    request.number("style", form.style);
    return request;
}

std::optional<Request> withText(RequestCode code, std::string_view key, std::string_view text) {
    const std::string plain = withoutReturns(text);
    if (!guild::checkTypedText(plain)) return std::nullopt;
    return std::move(Request{code}.text(key, plain));
}

} // namespace

std::optional<Request> foundingRequest(const UnionForm& form) {
    return withForm(Request{RequestCode::Found}, form, true);
}

std::optional<Request> settingsRequest(const UnionForm& form) {
    return withForm(Request{RequestCode::Settings}, form, false);
}

std::optional<Request> searchRequest(std::string_view id) {
    return withText(RequestCode::Search, "search_text", id);
}

std::optional<Request> messageRequest(std::string_view message) {
    return withText(RequestCode::Write, "message", message);
}

std::optional<Request> noticeRequest(std::string_view notice) {
    return withText(RequestCode::Notice, "notice", notice);
}

// `tumeUpdate` is left out while the board is closed, not sent as 0.
Request pollRequest(bool boardOpen) {
    Request request{RequestCode::Board};
    request.number("difference", 1);
    if (boardOpen) request.number("tumeUpdate", 1);
    return request;
}

// The code chooses the key under which the id travels. A code without a case of its own falls back
// to `apply_uid`.
Request aboutMember(RequestCode code, const Record& uid) {
    const char* key = "apply_uid";
    switch (code) {
    case RequestCode::Appoint: key = "appoint_uid"; break;
    case RequestCode::Depose: key = "depose_uid"; break;
    case RequestCode::Expel: key = "fired_uid"; break;
    case RequestCode::Refuse: key = "refuse_apply_uid"; break;
    case RequestCode::Apply: key = "apply_gid"; break;
    default: break;
    }
    return std::move(Request{code}.value(key, uid));
}

} // namespace torva::old::unions
