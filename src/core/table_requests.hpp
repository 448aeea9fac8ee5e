#pragma once

#include "core/reply.hpp"
#include "platform/http.hpp"

/// The earlier generation's generic table service. Its answers are plain words or JSON: read `Reply::body`.
namespace torva {

struct TableQuery {
    Record condition; ///< See `conditionFilter`.
    int limit = 1;
    int offset = 0;
    std::string order; ///< Ascending by `id` when empty.
};

/// Answered with the record, or with "NoData". The fetch type "first" asks for one record.
void loadDB(Owner owner, std::string_view table, std::string_view fetchType, const TableQuery& query, OnReply onReply);
/// Answered with "INSERT" or "UPDATE".
void saveDB(Owner owner, std::string_view table, const Record& key, const Record& values, OnReply onReply = {},
            bool autoTime = true);
void getDBcount(Owner owner, std::string_view table, OnReply onReply);
/// The older table query: those fields of the rows whose fields equal the key's, as a JSON list; "MISS" when no row
/// matches.
void getDBsql(Owner owner, std::string_view table, const std::vector<std::string>& fields, const Record& key, int limit,
              OnReply onReply);
void getDBtime(Owner owner, OnReply onReply);

/// Posts a statement straight to the address, past the request layer; a transport failure is tried 4 more times.
void getDBdataSQL(Owner owner, std::string address, std::string_view statement, http::OnResponse onResponse = {});

/// The earlier loader of `APPMASTERS`.
void loadAppMasters(Owner owner, Action done = {});

} // namespace torva
