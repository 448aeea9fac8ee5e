#include "base/receipt.hpp"
#include "base/strings.hpp"
#include "localserver/frame/written_text.hpp"
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/install.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

/// The older table service: the server's time, and reads and writes of a few of its tables. Its requests carry no
/// code ("getTime", "findCase@save&table@mails...") and its answers are plain words or JSON without the envelope's
/// meaning. The key conditions arrive as filters ("`id` = 5 AND `mid` = 'x'"), which are read as equalities and never
/// run: tables and columns come from the lists below, and a player reaches only the rows that are its own.
namespace torva::server::old {
namespace {

constexpr int noCode = 0;
constexpr std::int64_t mostDiamonds = 9'999'999;
constexpr int mostRows = 100;
constexpr const char* uploadCounter = "old table products uploads";
constexpr int acceptedReceipt = 1;
constexpr const char* unproven = "この購入は確認できませんでした";
/// The client sends at most a hundred characters; its lines are bounded as the earlier chat's are.
constexpr WrittenField mail{
    .longest = 100, .mostLines = 5, .blank = "メッセージを入力してください", .tooLong = "メッセージは100文字までです"};

struct Table {
    std::string_view name;
    std::vector<std::string_view> columns;
    /// The column that names the account a row belongs to.
    std::string_view owner;
};

const Table tables[] = {
    {"products", {"mid", "pid", "opid", "inappid", "case", "data", "sig", "state", "created"}, "mid"},
    {"logs", {"mid", "qty", "after", "case", "created"}, "mid"},
    {"mails", {"mid", "writer", "data", "open", "created"}, "writer"},
    {"players", {"id", "diamond"}, "id"},
};

const Table* tableNamed(std::string_view name) {
    const auto found =
        std::find_if(std::begin(tables), std::end(tables), [&](const Table& t) { return t.name == name; });
    return found == std::end(tables) ? nullptr : found;
}

bool hasColumn(const Table& table, std::string_view column) {
    return column == "id" || std::find(table.columns.begin(), table.columns.end(), column) != table.columns.end();
}

/// "`id` = 5 AND `name` = 'it''s'" as {id: "5", name: "it's"}; absent when a term is of another shape.
Record equalities(std::string_view filter) {
    Record terms = Record::map();
    for (const std::string& term : explode(" AND ", filter)) {
        if (term.empty()) continue;
        if (term.size() < 5 || term.front() != '`') return {};
        const std::size_t close = term.find("` = ", 1);
        if (close == std::string::npos) return {};
        std::string value = term.substr(close + 4);
        if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
            value = replaceAll(replaceAll(value.substr(1, value.size() - 2), "''", "'"), "\\\\", "\\");
        else if (!std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }))
            return {};
        terms.set(term.substr(1, close - 1), value);
    }
    return terms;
}

/// "diamond=5;open=0" as {diamond: "5", open: "0"}.
Record assignments(std::string_view values) {
    Record fields = Record::map();
    for (const std::string& item : explode(";", values))
        if (const auto mark = item.find('='); mark != std::string::npos)
            fields.set(item.substr(0, mark), item.substr(mark + 1));
    return fields;
}

std::string rowKind(const Table& table) {
    return fmt::format("old table {}", table.name);
}

Answer sendTime(Call& call) {
    return Answer::plain(std::to_string(call.now()));
}

/// The rows of that table that belong to the sender or, of `mails`, go to it, oldest first; read by an index, so that
/// the rows of other accounts cost nothing.
std::vector<Record> sendersRows(Call& call, const Table& table) {
    return call.store().findBy(rowKind(table), "mid", std::to_string(call.uid()));
}

/// The sender's record of a store receipt, by its `pid`; absent when it has none.
Record receiptRow(Call& call, const Record& pid) {
    if (pid.text().empty()) return {};
    for (const Record& row : sendersRows(call, *tableNamed("products")))
        if (row["pid"].text() == pid.text()) return row;
    return {};
}

/// The gems of the gem sale's product that the store identifier names: the entry whose `pid` equals it, else the
/// longest that occurs in it, as the client matches them; 0 for none.
std::int64_t gemsOfProduct(Call& call, std::string_view productIdentifier) {
    std::string best;
    std::int64_t gems = 0;
    for (const Record& entry : call.data("old/common/gem_shop.json")["shop"].values()) {
        const std::string pid = entry["pid"].text();
        if (pid.empty() || productIdentifier.find(pid) == std::string_view::npos) continue;
        if (best == productIdentifier || (pid != productIdentifier && pid.size() <= best.size())) continue;
        best = pid;
        gems = entry["addQty"].integer64();
    }
    return gems;
}

/// The gems that an accepted upload proves paid for: the row's `data` must be a receipt of the store, intact, for the
/// row's own transaction and a product of the gem sale, and not honoured for another account. The client encodes
/// the receipt for the form, with "_" as "*" where it is JSON of the phone's own store.
std::optional<std::int64_t> provenGems(Call& call, const Record& fields) {
    std::string proof = formDecoded(fields["data"].text());
    auto purchase = receipt::read(proof);
    if (!purchase) purchase = receipt::read(proof = replaceAll(proof, "*", "_"));
    const std::string signature = formDecoded(fields["sig"].text());
    if (!purchase || purchase->transactionIdentifier != fields["pid"].text() ||
        (!signature.empty() && signature != "0" && signature != receipt::signatureOf(proof)))
        return std::nullopt;
    if (call.store().find("receipt", purchase->transactionIdentifier)["uid"].present()) return std::nullopt;
    const std::int64_t gems = gemsOfProduct(call, purchase->productIdentifier);
    if (gems <= 0) return std::nullopt;
    return gems;
}

/// A mail goes to an account, and its recipient reads it: its text, encoded for the form as the client sends it, keeps
/// to the rule of every text that a player writes for another, and is kept in that rule's form.
Refused checkMail(Record& fields) {
    const std::optional<double> recipient = fields["mid"].asNumber();
    if (!recipient || *recipient < 1 || *recipient != std::floor(*recipient)) return Refusal::badRequest();
    const std::string written = formDecoded(fields["data"].text());
    std::string kept = written;
    if (auto refusal = checkWrittenText(kept, mail)) return refusal;
    if (kept != written) fields.set("data", formEncoded(kept));
    return std::nullopt;
}

Answer insertRow(Call& call, const Table& table, Record fields) {
    for (const auto& [column, value] : fields.entries())
        if (!hasColumn(table, column) || column == "id") return Refusal::badRequest();
    if (table.name == "mails") {
        if (auto refusal = checkMail(fields)) return *refusal;
        fields.set("mid", fields["mid"].integer64()); // As the index reads it.
    }
    // A receipt is recorded once: sent again, it is stored still, or settled once its credit has been written.
    const bool receipt = table.name == "products";
    if (receipt)
        if (Record known = receiptRow(call, fields["pid"]); known.present()) {
            if (known["credited"].present()) return Answer::plain("DONE");
            known.set("uploaded", call.store().nextNumber(uploadCounter));
            return Answer::plain("INSERT");
        }
    // What an accepted receipt credits is the server's to find out, from the receipt alone.
    std::optional<std::int64_t> gems;
    if (receipt && fields["case"].integer() == acceptedReceipt) {
        gems = provenGems(call, fields);
        if (!gems) return Refusal{unproven};
    }
    // The sender writes in its own name, whatever the record says.
    fields.set(table.owner, call.uid());
    if (call.flag("autoTime")) fields.set("created", call.now());
    Record row = call.store().create(rowKind(table));
    for (const auto& [column, value] : fields.entries())
        row.set(column, value);
    if (receipt) row.set("uploaded", call.store().nextNumber(uploadCounter));
    if (gems) row.set("gems", *gems);
    return Answer::plain("INSERT");
}

/// Whether the store purchase has been honoured already, through any account and any of the shops.
bool honoured(Call& call, const Record& receiptRow) {
    return call.store().find("receipt", receiptRow["pid"])["uid"].present();
}

/// The sender's proven receipt, uploaded last, whose credit has not been written: the client credits a receipt right
/// after its upload, and a receipt that credits nothing must not take the credit of a later one.
Record uncreditedReceipt(Call& call) {
    Record latest;
    for (const Record& row : sendersRows(call, *tableNamed("products")))
        if (row["gems"].present() && !row["credited"].present() && !honoured(call, row) &&
            (!latest.present() || row["uploaded"].integer() > latest["uploaded"].integer()))
            latest = row;
    return latest;
}

/// A player's row is the account: its `diamond` is the earlier gems, which the server alone counts. A write of it is
/// the credit of a store purchase: it credits the gems of the receipt that waits for it, whatever number it names,
/// settles that receipt and counts toward the purchase bonus; without such a receipt there is nothing to credit.
Answer updatePlayer(Call& call, const Record& fields) {
    const Record diamond = fields["diamond"];
    if (fields.size() != 1 || !diamond.asNumber()) return Refusal::badRequest();
    Record receipt = uncreditedReceipt(call);
    if (!receipt.present()) return Refusal{unproven};
    const std::int64_t before = call.player().count(item::gem);
    const std::int64_t after = std::min(before + receipt["gems"].integer64(), mostDiamonds);
    receipt.set("credited", call.now());
    call.store().open("receipt", receipt["pid"]).set("uid", call.uid());
    call.player().announce({EventKind::EarlierGemsBought, 0, static_cast<int>(after - before)});
    call.player().document().child("stacks").set(item::gem, after);
    return Answer::plain("UPDATE");
}

Answer saveRow(Call& call) {
    const Table* table = tableNamed(call.text("table"));
    const Record key = equalities(call.text("key"));
    if (!table || !key.isMap()) return Refusal::badRequest();
    Record fields = assignments(call.text("values"));
    if (table->name == "players") {
        if (key.size() != 1 || key["id"].integer64(-1) != call.uid()) return Refusal::badRequest();
        return updatePlayer(call, fields);
    }
    if (key.size() != 1 || !key["id"].is("")) return Refusal::badRequest(); // These tables take new rows only.
    return insertRow(call, *table, std::move(fields));
}

Record playerRow(Player& player) {
    return Record::map({{"id", player.uid()}, {"diamond", player.count(item::gem)}});
}

Record pick(const Record& row, const std::vector<std::string>& fields) {
    if (fields.empty()) return row;
    Record picked = Record::map();
    for (const std::string& field : fields)
        if (row[field].present()) picked.set(field, row[field]);
    return picked;
}

bool matches(const Record& row, const Record& key) {
    for (const auto& [column, value] : key.entries())
        if (row[column].text() != value.text()) return false;
    return true;
}

/// A player reads its own row of `players`, and of the others the rows that name it as their owner.
Answer queryRows(Call& call) {
    const Table* table = tableNamed(call.text("table"));
    const Record key = equalities(call.text("key"));
    if (!table || !key.isMap()) return Refusal::badRequest();
    const std::vector<std::string> fields = call.texts("fields");
    for (const std::string& field : fields)
        if (!hasColumn(*table, field)) return Refusal::badRequest();
    const int limit = std::clamp(call.integer("limit", mostRows), 1, mostRows);

    std::vector<Record> rows;
    if (table->name == "players")
        rows.push_back(playerRow(call.player()));
    else
        rows = sendersRows(call, *table);
    Record found = Record::list();
    for (const Record& row : rows)
        if (matches(row, key) && found.size() < limit) found.push(pick(row, fields));
    return found.empty() ? Answer::plain("MISS") : Answer::plain(found.json());
}

/// The app-master record's pages that this server holds: the sample names them by file, and each becomes the address
/// that this server serves it at.
void addressPages(Call& call, Record& row) {
    for (const char* field : {"supurl", "creditURL"})
        if (const std::string page = row[field].text(); !page.empty() && !page.starts_with("http"))
            row.set(field, call.packsUrl() + "pages/old/" + page);
}

/// Only the app-master record is served by this old loader.
Answer loadRow(Call& call) {
    const Record row = call.data("old/common/accounts.json")["table_rows"][call.text("table")];
    const Record key = equalities(call.text("key"));
    if (row.absent() || !key.isMap() || !matches(row, key)) return Answer::plain("NoData");
    Record served = row.clone();
    addressPages(call, served);
    return Answer(served);
}

} // namespace

void installTableService(Registry& registry) {
    registry.handle(noCode, sendTime, {.key = "getTime", .anonymous = true});
    registry.handle(noCode, loadRow, {.key = "findCase", .value = "load", .anonymous = true});
    registry.handle(noCode, saveRow, {.key = "findCase", .value = "save", .earlier = true});
    registry.handle(noCode, queryRows, {.key = "findCase", .value = "sql", .earlier = true});
}

} // namespace torva::server::old
