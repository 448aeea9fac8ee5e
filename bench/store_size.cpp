// How much room the local server's database takes for many players: each of so many accounts logs in on a device of
// its own and makes three changes, and one account moves through so many devices by its transfer code, as a client
// sends them, over HTTP with a serial each. Prints the pages of every table and index, and what an account holds.
//
//     bench_store_size [--accounts 100000] [--devices 1000] [--keep FOLDER]

#include "base/strings.hpp"
#include "localserver/local_server.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <httplib.h>
#include <sqlite3.h>

#include <atomic>
#include <optional>
#include <thread>

namespace torva {
namespace {

/// The server takes its requests one at a time; a second client keeps it busy while the first reads its reply.
constexpr int clients = 2;

// Holds one connection and the count of requests sent over it. Nothing here is locked and sent_ is
// a plain integer, so each thread needs a client of its own.
class Client {
public:
    // The last character of the base URL is cut off, as the path given to Post brings its own
    // leading slash.
    explicit Client(const server::LocalServer& server)
        : http_(server.baseUrl().substr(0, server.baseUrl().size() - 1)) {
        http_.set_keep_alive(true);
        http_.set_read_timeout(60);
    }

    /// The reply, absent when none came.
    Record post(std::string_view request, const std::string& device) {
        // Sixteen hex digits come from the device's hash and sixteen from the count. Both clients
        // count from 1, so the hash is what tells their serials apart, while the count keeps one
        // device's requests distinct: a client's first player sends 1 to 4, its second 5 to 8.
        const std::string serial = fmt::format("{:016x}{:016x}", std::hash<std::string>{}(device), ++sent_);
        const auto reply = http_.Post("/bastion.php", {{"X-Device", device}, {"X-Request-Serial", serial}},
                                      formEncoded(request), "application/x-www-form-urlencoded");
        // A reply with an HTTP error status is parsed too, and refusalOf then judges it by its
        // body. Only a failed exchange gives the absent record.
        return reply ? Record::parse(reply->body) : Record{};
    }

private:
    httplib::Client http_;
    std::uint64_t sent_ = 0;
};

// An empty result means that the request was served.
std::string refusalOf(const Record& reply) {
    if (reply.absent()) return "no reply";
    return reply["__bastion"]["error_data"]["error_msg"].text();
}

// Throws on the first refusal, with the request or step in front of the server's message, so that
// a run with missing data never reaches its report.
void expectServed(const Record& reply, std::string_view what) {
    if (const std::string refusal = refusalOf(reply); !refusal.empty())
        throw std::runtime_error(fmt::format("{}: {}", what, refusal));
}

/// A login on a device of its own, then a name, a step of the tutorial and the device's push identifier.
void playAccount(Client& client, int player) {
    // The unsigned product wraps at 32 bits and scatters the beginnings of neighbouring players: 1
    // gives 9e3779b1 and 2 gives 3c6ef362. The padded number at the end keeps every device
    // distinct in any case.
    const std::string device = fmt::format("{:08x}-bench-{:012}", player * 2654435761U, player);
    // The login sends -1 for the uid. The reply names the real one, which the three changes must
    // carry.
    const Record login = client.post(fmt::format("reqcode@102&uid@-1&oudid@{}", device), device);
    expectServed(login, "login");
    const std::string uid = login["uid"].text();
    const auto change = [&](std::string_view request) {
        expectServed(client.post(fmt::format("{}&uid@{}&language@jp", request, uid), device), request);
    };
    // Names repeat after a thousand players: player 12345 is called なまえ345.
    change(fmt::format("reqcode@200&name@なまえ{}", player % 1000));
    change("reqcode@305&tutorialState@2");
    change(fmt::format("reqcode@110&playerID@push-{:08}", player));
}

void playAccounts(const server::LocalServer& server, int accounts) {
    // Both threads draw from this counter, and the atomic increment gives each player number to
    // just one of them. Each thread stops once it draws a number at or past the total.
    std::atomic<int> next = 0;
    std::atomic<bool> failed = false;
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i)
        threads.emplace_back([&] {
            Client client(server);
            // An exception that left the thread's function would end the whole process. It is
            // caught here instead, and the flag stops the other thread before its next player.
            try {
                for (int player = next++; player < accounts && !failed; player = next++) {
                    playAccount(client, player);
                    // Player numbers start at 0, so player 9,999 prints 10000. The other thread
                    // may still be busy with a lower number.
                    if (player % 10'000 == 9'999) fmt::print(stderr, "{} accounts\n", player + 1);
                }
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}\n", error.what());
                failed = true;
            }
        });
    // The threads use this function's locals by reference, so both must end before it returns or
    // throws.
    for (std::thread& thread : threads)
        thread.join();
    if (failed) throw std::runtime_error("an account was refused");
}

/// A password and a code on the device that holds the account, the transfer from the next, and its login there.
void moveAccount(const server::LocalServer& server, int devices) {
    Client client(server);
    // The device that holds the account at the moment; it changes with each move.
    std::string device = "moving-0";
    const Record login = client.post(fmt::format("reqcode@102&uid@-1&oudid@{}", device), device);
    expectServed(login, "login");
    const std::string uid = login["uid"].text();
    // The first login already used moving-0, so 1,000 devices take 999 moves and end on
    // moving-999. With one device nothing moves.
    for (int move = 1; move < devices; ++move) {
        // Sends as whatever device holds at the time of the call, so both uses must come before
        // the new name is assigned below.
        const auto ask = [&](std::string_view request) {
            Record reply = client.post(fmt::format("{}&uid@{}&language@jp", request, uid), device);
            expectServed(reply, request);
            return reply;
        };
        ask("reqcode@107&type@setpass&pass@Moving42");
        const std::string code = ask("reqcode@107&type@check")["inheritingCode"].text();
        device = fmt::format("moving-{}", move);
        // Sent as the new device and without a uid: the code and the password alone say which
        // account is meant.
        expectServed(client.post(fmt::format("reqcode@108&code@{}&pass@Moving42&oudid@{}", code, device), device),
                     "transfer");
        // The new device must be accepted with the old uid, since the next turn asks for its code
        // from there.
        expectServed(client.post(fmt::format("reqcode@102&uid@{}&oudid@{}", uid, device), device), "login");
        if (move % 100 == 0) fmt::print(stderr, "{} devices\n", move);
    }
}

/// The first column of each row as text, the others as numbers.
using Rows = std::vector<std::pair<std::string, std::vector<std::int64_t>>>;

// Each statement must select its text first and its numbers after it. A null text becomes an empty
// string, and a null number reads as 0.
Rows query(sqlite3* database, const char* sql) {
    Rows result;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(database));
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // SQLite owns this text and may free it at the next step, so the row takes a copy before
        // the loop goes on.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        std::vector<std::int64_t> numbers;
        for (int column = 1; column < sqlite3_column_count(statement); ++column)
            numbers.push_back(sqlite3_column_int64(statement, column));
        result.emplace_back(text ? text : "", std::move(numbers));
    }
    sqlite3_finalize(statement);
    return result;
}

// Decimal megabytes: 2,500,000 bytes are 2.5.
double megabytes(std::int64_t bytes) {
    return static_cast<double>(bytes) / 1e6;
}

/// Every table and index by its pages, an index under its table, and the fields of the account documents.
void report(const std::filesystem::path& folder, std::string_view title) {
    const std::filesystem::path file = folder / "server.sqlite";
    sqlite3* database = nullptr;
    if (sqlite3_open(file.c_str(), &database) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(database));
    // Moves what is still in the write-ahead log into the main file, and must come before
    // file_size, which looks at that file alone.
    sqlite3_exec(database, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    fmt::print("\n{}: {:.1f} MB in the file\n", title, megabytes(static_cast<std::int64_t>(file_size(file))));
    fmt::print("{:<44} {:>10} {:>10} {:>8} {:>10}\n", "table or index", "pages MB", "payload MB", "pages",
               "leaf cells");
    // dbstat gives a row for each page, so grouping by name adds up one table or index. Sorting
    // the type downwards puts a table before its indexes. Cells are counted on leaf pages only, as
    // those of interior pages just lead to other pages.
    const Rows objects = query(database, "SELECT s.tbl_name || CASE WHEN s.type = 'index' THEN '  (' || s.name || ')' "
                                         "ELSE '' END, sum(d.pgsize), sum(d.payload), count(*), "
                                         "sum(CASE WHEN d.pagetype = 'leaf' THEN d.ncell ELSE 0 END) "
                                         "FROM dbstat AS d JOIN sqlite_schema AS s ON s.name = d.name "
                                         "GROUP BY s.name ORDER BY s.tbl_name, s.type DESC, s.name");
    // Sums the listed tables and indexes; free pages have a line of their own and are not part of
    // it.
    std::int64_t pages = 0;
    for (const auto& [name, figures] : objects) {
        fmt::print("{:<44} {:>10.2f} {:>10.2f} {:>8} {:>10}\n", name, megabytes(figures[0]), megabytes(figures[1]),
                   figures[2], figures[3]);
        pages += figures[2];
    }
    const Rows free = query(database, "SELECT 'free', freelist_count FROM pragma_freelist_count");
    fmt::print("{:<44} {:>10} {:>10} {:>8}\n", "free pages", "", "", free.front().second.front());
    fmt::print("{:<44} {:>10} {:>10} {:>8}\n", "pages in all", "", "", pages);

    fmt::print("\nThe account documents' fields: bytes of JSON in all, and in the largest one\n");
    // json_each turns a document into a row for each top-level field, so grouping by key adds up
    // one field over all accounts. The count is of the accounts that have it.
    const Rows fields = query(database, "SELECT key, sum(length(value)), max(length(value)), count(*) FROM documents, "
                                        "json_each(documents.body) WHERE kind = 'account' GROUP BY key "
                                        "ORDER BY sum(length(value)) DESC LIMIT 24");
    for (const auto& [key, figures] : fields)
        fmt::print("  {:<28} {:>10.2f} MB {:>8} bytes at most, in {} accounts\n", key, megabytes(figures[0]),
                   figures[1], figures[2]);
    const Rows kinds = query(database, "SELECT kind, count(*), sum(length(body)), max(length(body)) FROM documents "
                                       "GROUP BY kind ORDER BY sum(length(body)) DESC LIMIT 12");
    fmt::print("\nDocuments by kind: how many, bytes of JSON in all, the largest\n");
    for (const auto& [kind, figures] : kinds)
        fmt::print("  {:<28} {:>8} {:>10.2f} MB {:>8} bytes\n", kind, figures[0], megabytes(figures[1]), figures[2]);
    // Without a GROUP BY the sums give one row even when the table is empty, with a null length
    // that reads as 0.
    const Rows replies = query(database, "SELECT 'bodies', count(*), sum(length(body)) FROM replies");
    fmt::print("\nKept replies: {} bodies of {:.2f} MB\n", replies.front().second[0],
               megabytes(replies.front().second[1]));
    sqlite3_close(database);
}

void run(int accounts, int devices, const std::filesystem::path& kept) {
    // Each measurement gets a server and a folder of its own, so neither one's pages count towards
    // the other's.
    const auto measure = [&](std::string_view title, const std::function<void(const server::LocalServer&)>& play) {
        // Declared outside the server's block because report still reads the database in this
        // folder. With --keep it stays empty, and the title names the subfolder, such as
        // 100000-accounts.
        std::optional<disk::ScratchFolder> scratch;
        if (kept.empty()) scratch.emplace();
        const std::filesystem::path folder = scratch ? scratch->path() : kept / std::string(title);
        {
            // The block ends the server before report opens, checkpoints and measures its file.
            const server::LocalServer server({.dataFolder = folder, .seed = 7});
            if (!server.error().empty()) throw std::runtime_error(server.error());
            play(server);
        }
        report(folder, title);
    };
    if (accounts > 0)
        measure(fmt::format("{}-accounts", accounts), [&](const auto& server) { playAccounts(server, accounts); });
    if (devices > 0)
        measure(fmt::format("one-account-on-{}-devices", devices),
                [&](const auto& server) { moveAccount(server, devices); });
}

} // namespace
} // namespace torva

int main(int argc, char** argv) {
    int accounts = 100'000;
    int devices = 1'000;
    std::filesystem::path kept;
    CLI::App command("Fills the local server's database as players would, and prints the room that it takes.");
    command.add_option("--accounts", accounts, "Accounts that each log in and make three changes; 0 for none");
    command.add_option("--devices", devices, "Devices that one account moves through; 0 for none");
    command.add_option("--keep", kept, "Keeps the databases in this folder rather than a scratch folder");
    // Returns from main on a bad option or --help, before any server starts.
    CLI11_PARSE(command, argc, argv);
    try {
        torva::run(accounts, devices, kept);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench_store_size: {}\n", error.what());
        return 1;
    }
    return 0;
}
