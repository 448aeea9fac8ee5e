/*
 * Builds a request string item by item, then wraps filing and callback into one function for the
 * request layer. The builder methods return the same object for chaining, and `send` copies what
 * the reply will need, so the request may be a temporary.
 */
#include "core/request.hpp"

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "core/game_state.hpp"
#include "core/request_layer.hpp"
#include "core/scene_manager.hpp"
#include "core/system_upcalls.hpp"

#include <fmt/format.h>

namespace torva {

bool fitsInRequest(std::string_view text) {
    return text.find_first_of("&@") == std::string_view::npos;
}

std::string withoutSeparators(std::string_view text) {
    return replaceAll(replaceAll(text, "&", ""), "@", "");
}

Request::Request(int code) : string_(fmt::format("reqcode@{}", code)) {}

Request& Request::number(std::string_view key, double value) {
    return text(key, formatNumber(value));
}

Request& Request::text(std::string_view key, std::string_view value) {
    // The value "a&b@c" under the key "name" adds "&name@abc". The key goes in as it is, so it
    // must hold neither separator.
    string_ += fmt::format("&{}@{}", key, withoutSeparators(value));
    return *this;
}

Request& Request::value(std::string_view key, const Record& value) {
    return text(key, value.isBool() ? value.json() : value.text());
}

Request& Request::list(std::string_view key, const std::vector<int>& values, std::string_view separator) {
    // The joined text is stripped too, so `separator` must not be "&" or "@".
    return text(key, join(values, separator));
}

Request& Request::trailingSeparator() {
    string_ += '&';
    return *this;
}

Request& Request::quietly() {
    showsIndicator_ = false;
    return *this;
}

Request& Request::grants(std::vector<std::string> fields) {
    return files([fields = std::move(fields)](const Reply& reply) {
        for (const std::string& field : fields)
            fileGranted(reply[field]);
    });
}

Request& Request::files(OnReply file) {
    filing_.push_back(std::move(file));
    return *this;
}

Request& Request::onDropped(Action action) {
    // Replaces an earlier action, whereas `files` and `grants` add up.
    onDropped_ = std::move(action);
    return *this;
}

Request& Request::device(std::string_view identifier) {
    device_ = identifier;
    return *this;
}

void send(Owner owner, const Request& request, OnReply onReply) {
    RequestOptions options{.loading = request.showsIndicator_, .device = request.device_};
    // Without a callback the layer ignores the response, so `onDropped` could never run and is not
    // passed.
    if (!onReply && request.filing_.empty()) return getDBdata(request.string_, {}, std::move(options));

    options.onDropped = [owner, unlock = request.onDropped_, visit = gm().visit()] {
        owner.bind(unlock)();
        if (visit.alive()) gm().nowView()->onRequestDropped();
    };
    auto deliver = [owner, filing = request.filing_, onReply = std::move(onReply)](const Reply& reply) {
        // Filing comes first, so that `onReply` finds the game state up to date.
        if (!reply.refused())
            for (const OnReply& file : filing)
                file(reply);
        if (onReply && owner.alive()) onReply(reply);
    };
    getDBdata(request.string_, std::move(deliver), std::move(options));
}

OnReply onSuccess(OnReply next) {
    return [next = std::move(next)](const Reply& reply) {
        // Stricter than the test before filing: a reply without a `code` may have been filed and
        // still ends here as a toast.
        if (!reply.ok())
            upcalls<SystemWindows>().showToast(reply.errorText());
        else if (next)
            next(reply);
    };
}

} // namespace torva
