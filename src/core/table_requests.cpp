/*
 * Writes table requests as text of the form name@value, parted by "&", and sends them through
 * `getDBdata`. The load, save, count, field and time requests differ only in that text and all
 * pass through `ask`, which ties the reply to its owner. `getDBdataSQL` takes another path: it
 * posts a form to a given address and does its own resending. `loadAppMasters` builds on `loadDB`
 * and stores the result in shared state before it tells the caller.
 */
#include "core/table_requests.hpp"

#include "base/strings.hpp"
#include "core/game_state.hpp"
#include "core/request_layer.hpp"
#include "core/settings.hpp"
#include "core/table_filter.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

constexpr int maxStatementResends = 4;

/// The app-master record names a kind of server for each table, but every kind is the one endpoint now.
void ask(Owner owner, std::string requestString, OnReply onReply) {
    // An empty handler is passed on as an empty one, so that the receiver can still see that
    // nobody waits for the reply.
    getDBdata(std::move(requestString), onReply ? OnReply(owner.bind(std::move(onReply))) : OnReply());
}

/// A ";" inside a value would start another column's assignment.
std::string assignments(const Record& values) {
    // The columns a = 1 and b = "x;y" become a=1;b=xy.
    std::vector<std::string> items;
    for (const auto& [column, value] : values.entries())
        items.push_back(replaceAll(column + "=" + value.text(), ";", ""));
    return join(items, ";");
}

void postStatement(Owner owner, const std::string& address, const std::string& body, const http::OnResponse& onResponse,
                   const std::string& serial, int resends) {
    postForm(
        address, body,
        [=](const http::Response& response) {
            // Only a transport failure is repeated, and only when there is an `onResponse`; an
            // answer that did arrive is handed over whatever its status. `resends` starts at 0, so
            // at most five posts go out, all with the same serial.
            if (onResponse && response.transportFailed && resends < maxStatementResends)
                postStatement(owner, address, body, onResponse, serial, resends + 1);
            else
                owner.bind(onResponse)(response);
        },
        serial);
}

} // namespace

// `withoutSeparators` is applied to each text that goes into the request, because "@" and "&" mark
// where its parts begin and end. A condition of `id` 1 is sent as key@`id` = 1.
void loadDB(Owner owner, std::string_view table, std::string_view fetchType, const TableQuery& query, OnReply onReply) {
    ask(owner,
        fmt::format("type@{}&findCase@load&table@{}&key@{}&limit@{}&offset@{}&order@{}", withoutSeparators(fetchType),
                    withoutSeparators(table), withoutSeparators(conditionFilter(query.condition)), query.limit,
                    query.offset, query.order.empty() ? "`id` ASC" : withoutSeparators(query.order)),
        std::move(onReply));
}

// `key` picks the row through equalities joined by AND, and `values` becomes the list of
// assignments. `autoTime` is written as the word true or false.
void saveDB(Owner owner, std::string_view table, const Record& key, const Record& values, OnReply onReply,
            bool autoTime) {
    ask(owner,
        fmt::format("findCase@save&table@{}&key@{}&values@{}&autoTime@{}", withoutSeparators(table),
                    withoutSeparators(keyFilter(key)), withoutSeparators(assignments(values)), autoTime),
        std::move(onReply));
}

void getDBcount(Owner owner, std::string_view table, OnReply onReply) {
    ask(owner, "type@all&findCase@count&table@" + withoutSeparators(table), std::move(onReply));
}

void getDBsql(Owner owner, std::string_view table, const std::vector<std::string>& fields, const Record& key, int limit,
              OnReply onReply) {
    ask(owner,
        fmt::format("findCase@sql&table@{}&fields@{}&key@{}&limit@{}", withoutSeparators(table),
                    withoutSeparators(join(fields, ",")), withoutSeparators(keyFilter(key)), limit),
        std::move(onReply));
}

void getDBtime(Owner owner, OnReply onReply) {
    ask(owner, "getTime", std::move(onReply));
}

void getDBdataSQL(Owner owner, std::string address, std::string_view statement, http::OnResponse onResponse) {
    const std::string body = fmt::format("sql={}&val={}", statement, withoutSeparators(setting().oudid));
    // The serial is drawn once here and not in `postStatement`, so that every resend repeats it.
    postStatement(owner, address, body, onResponse, newSerial(), 0);
}

void loadAppMasters(Owner owner, Action done) {
    const auto file = [owner, done = std::move(done)](const Reply& reply) {
        // A refused or malformed reply leaves `APPMASTERS` as it was, and `done` does not run.
        if (!reply.data().isMap() || reply.refused()) return NetworkErrorMessage();
        Record record = reply.data();
        // These fields may arrive as JSON inside a text; they are parsed before the record is
        // stored, so that readers find records in them. A field that is not text is left alone.
        for (const char* field : {"appwarp", "server", "langLDB"})
            if (record[field].isText()) record.set(field, Record::parse(record[field].text()));
        APPMASTERS() = record;
        owner.bind(done)();
    };
    // The request belongs to the application and only `done` to the caller, so storing the record
    // does not depend on the caller's owner.
    loadDB(Owner::application(), "appMasters", "first", {.condition = Record::map({{"id", 1}})}, file);
}

} // namespace torva
