#pragma once

#include "base/record.hpp"

namespace torva::server {

/// Why a request is turned down, in words that the player reads. It undoes all that the handler has changed, unless
/// it keeps it.
struct Refusal {
    std::string text;
    int code = 1;
    /// Fields beside the envelope, for the few refusals that carry some.
    Record fields;
    /// What the handler has changed is written all the same, as a count of wrong guesses must be, and the reply is
    /// kept for a second send of the same request, which changes nothing again. Nothing is filed as granted.
    bool keepsChanges = false;

    /// For what no honest client asks: a number that names nothing, a thing that the player does not own.
    [[nodiscard]] static Refusal badRequest() { return {"リクエストが正しくありません"}; }
    [[nodiscard]] static Refusal noAccount() { return {"アカウントが見つかりません"}; }
};

/// The outcome of a step that may be turned down: `if (auto refusal = player.charge(price)) return *refusal;`
using Refused = std::optional<Refusal>;

/// What a handler returns: the reply's own fields, as in `return {{"name", name}};`, or a refusal.
class Answer {
public:
    Answer() : fields_(Record::map()) {}
    Answer(std::initializer_list<std::pair<std::string_view, Record>> fields) : fields_(Record::map(fields)) {}
    Answer(Record fields) : fields_(std::move(fields)) {}
    Answer(const Refusal& refusal);

    /// A reply that is a plain word, as the older table service gives: "INSERT", "MISS", the time.
    [[nodiscard]] static Answer plain(std::string text);

    [[nodiscard]] bool refused() const { return refused_; }
    [[nodiscard]] const std::string& refusalText() const { return refusalText_; }
    /// The same refusal in other words: the player's language's.
    void reword(std::string text);
    /// A refusal whose handler's changes are written.
    [[nodiscard]] bool keepsChanges() const { return keepsChanges_; }
    /// The fields in the reply envelope, as JSON; a plain answer as it stands.
    [[nodiscard]] std::string body() const;
    /// The reply of an earlier script: `result` "OK" beside the fields, or "error" with the refusal's text as `messe`
    /// and its fields (`info`, the reason, among them). A plain answer as it stands.
    [[nodiscard]] std::string scriptBody() const;

private:
    Record fields_;
    bool refused_ = false;
    bool keepsChanges_ = false;
    std::optional<std::string> plain_;
    std::string refusalText_;
};

} // namespace torva::server
