#pragma once

#include "base/record.hpp"

namespace torva::server {

/// Why a request is turned down, in words that the player reads. It undoes all that the handler has changed.
struct Refusal {
    std::string text;
    int code = 1;
    /// Fields beside the envelope, for the few refusals that carry some.
    Record fields;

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

    [[nodiscard]] bool refused() const { return refused_; }
    /// The fields in the reply envelope, as JSON.
    [[nodiscard]] std::string body() const;

private:
    Record fields_;
    bool refused_ = false;
};

} // namespace torva::server
