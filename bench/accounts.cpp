// The requests that find an account by a code, among 20,000 accounts beside among 200: each reads the account that its
// code names, and no other, so the two take about as long. Also an honest login while four other clients keep sending
// transfers with made-up codes.

#include "base/strings.hpp"
#include "bench/stopwatch.hpp"
#include "localserver/local_server.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <sqlite3.h>

#include <atomic>
#include <thread>

namespace torva {
namespace {

constexpr int fewAccounts = 200;
constexpr int manyAccounts = 20'000;
constexpr double allowedRatio = 2;
constexpr int senders = 4;
constexpr int loginsTimed = 5;

/// Fills the server's database with copies of a live and an earlier account, half of each, each on a device of its
/// own, as many accounts as a real world would hold without making each one through the game.
void copyAccounts(const std::filesystem::path& folder, int live, int earlier, int total) {
    sqlite3* database = nullptr;
    sqlite3_open((folder / "server.sqlite").c_str(), &database);
    const int first = earlier + 1;
    const int last = total;
    const int half = first + (last - first) / 2;
    for (const auto& [from, to, model] : {std::tuple{first, half, live}, std::tuple{half + 1, last, earlier}}) {
        const std::string sql =
            fmt::format("WITH RECURSIVE n(i) AS (SELECT {0} UNION ALL SELECT i + 1 FROM n WHERE i < {1}) "
                        "INSERT INTO documents SELECT 'account', CAST(i AS TEXT), "
                        "json_set(body, '$.id', i, '$.device', 'copy-' || i, '$.last_seen', 1700000000 - i) "
                        "FROM n, documents WHERE kind = 'account' AND id = '{2}'",
                        from, to, model);
        sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
    }
    const std::string counter = fmt::format(
        "UPDATE documents SET body = json_set(body, '$.last', {}) WHERE kind = 'counter' AND id = 'account'", last);
    sqlite3_exec(database, counter.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(database);
}

struct World {
    explicit World(int accounts) {
        {
            server::LocalServer maker({.dataFolder = folder.path()});
            live = maker.makeAccount({.device = "LIVE"});
            earlier = maker.makeAccount({.device = "EARLIER", .earlier = true});
        }
        copyAccounts(folder.path(), live, earlier, accounts);
        server = std::make_unique<server::LocalServer>(server::ServerOptions{.dataFolder = folder.path()});
    }

    disk::ScratchFolder folder;
    int live = 0;
    int earlier = 0;
    std::unique_ptr<server::LocalServer> server;
};

/// Milliseconds a request, over a few of them: at least three, and more while they come fast.
double timeOf(const std::function<void()>& request) {
    double total = 0;
    int count = 0;
    while (count < 3 || (total < 200 && count < 500)) {
        total += millisecondsOf(request);
        ++count;
    }
    return total / count;
}

struct Figures {
    double madeUpTransfer = 0;
    double transferCode = 0;
    double inviteCheck = 0;
    double inviteInput = 0;
};

Figures measure(World& world) {
    server::LocalServer& server = *world.server;
    return {
        .madeUpTransfer =
            timeOf([&] { (void)server.ask(-1, "reqcode@108&code@MADEUPCODE&pass@guess1&oudid@BENCH-DEVICE"); }),
        .transferCode = timeOf([&] { (void)server.ask(world.live, "reqcode@107&type@refresh"); }),
        .inviteCheck =
            timeOf([&] { (void)server.askScript("invite.php", fmt::format("t@inviteCheck&mid@{}", world.earlier)); }),
        .inviteInput = timeOf([&] {
            (void)server.askScript("invite.php",
                                   fmt::format("t@inviteInput&inviteId@TV99999999&mid@{}", world.earlier));
        }),
    };
}

void requestsByCode(benchmark::State& state) {
    World few(fewAccounts);
    World many(manyAccounts);
    Figures small;
    Figures large;
    for (auto _ : state) {
        small = measure(few);
        large = measure(many);
    }
    bool over = false;
    const auto report = [&](const char* name, double smallMs, double largeMs) {
        state.counters[fmt::format("{}_ms_among_{}", name, fewAccounts)] = smallMs;
        state.counters[fmt::format("{}_ms_among_{}", name, manyAccounts)] = largeMs;
        state.counters[fmt::format("{}_ratio", name)] = largeMs / smallMs;
        over = over || largeMs > allowedRatio * smallMs;
    };
    report("madeUpTransfer", small.madeUpTransfer, large.madeUpTransfer);
    report("transferCode", small.transferCode, large.transferCode);
    report("inviteCheck", small.inviteCheck, large.inviteCheck);
    report("inviteInput", small.inviteInput, large.inviteInput);
    if (over) state.SetLabel("OVER BUDGET");
}

bool post(const server::LocalServer& server, std::string_view request, const std::string& device) {
    httplib::Client client(server.baseUrl().substr(0, server.baseUrl().size() - 1));
    client.set_read_timeout(60);
    return static_cast<bool>(
        client.Post("/bastion.php", {{"X-Device", device}}, formEncoded(request), "application/x-www-form-urlencoded"));
}

/// The time of an honest login while four other clients keep sending transfers with made-up codes, beside alone.
void loginBesideMadeUpTransfers(benchmark::State& state) {
    World world(manyAccounts);
    const server::LocalServer& server = *world.server;
    const std::string login = "reqcode@102&uid@-1&oudid@HONEST";
    double alone = 0;
    double crowded = 0;
    for (auto _ : state) {
        alone = timeOf([&] { post(server, login, "HONEST"); });
        std::atomic<bool> done = false;
        std::vector<std::thread> others;
        for (int sender = 0; sender < senders; ++sender)
            others.emplace_back([&, sender] {
                const std::string device = fmt::format("GUESSER-{}", sender);
                while (!done)
                    post(server, fmt::format("reqcode@108&code@MADEUP{:04}&pass@guess&oudid@{}", sender, device),
                         device);
            });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        double total = 0;
        for (int i = 0; i < loginsTimed; ++i)
            total += millisecondsOf([&] { post(server, login, "HONEST"); });
        crowded = total / loginsTimed;
        done = true;
        for (std::thread& other : others)
            other.join();
    }
    state.counters["login_ms_alone"] = alone;
    state.counters["login_ms_beside_4_guessers"] = crowded;
    state.counters["ratio"] = crowded / alone;
}

BENCHMARK(requestsByCode)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(loginBesideMadeUpTransfers)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace torva
