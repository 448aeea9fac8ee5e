// How long the local server takes to answer a request, with no other connection open and with 50 that have stalled
// halfway through a request.

#include "bench/stopwatch.hpp"
#include "localserver/local_server.hpp"
#include "tests/support/stalled_connection.hpp"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <memory>

namespace torva {
namespace {

constexpr int stalledCount = 50;
constexpr int requestsTimed = 20;
constexpr double mostMilliseconds = 1000;

/// Milliseconds for each of a few requests of the masters.
double answerTime(const server::LocalServer& server) {
    httplib::Client client(server.baseUrl().substr(0, server.baseUrl().size() - 1));
    client.set_read_timeout(60);
    bool answered = true;
    const double total = millisecondsOf([&] {
        for (int i = 0; i < requestsTimed; ++i)
            answered = client.Post("/bastion.php", "reqcode%40100%26table%40app_masters",
                                   "application/x-www-form-urlencoded") &&
                       answered;
    });
    return answered ? total / requestsTimed : std::numeric_limits<double>::infinity();
}

/// The two take turns, so that whatever else the machine does falls on both.
void answerWithStalledConnections(benchmark::State& state) {
    const server::LocalServer server;
    double calm = 0;
    double crowded = 0;
    for (auto _ : state) {
        calm += answerTime(server);
        std::vector<std::unique_ptr<StalledConnection>> stalled;
        for (int i = 0; i < stalledCount; ++i)
            stalled.push_back(std::make_unique<StalledConnection>(server.baseUrl()));
        crowded += answerTime(server);
    }
    state.counters["ms_alone"] = {calm, benchmark::Counter::kAvgIterations};
    state.counters["ms_beside_50_stalled"] = {crowded, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = crowded / calm;
    if (crowded > mostMilliseconds * static_cast<double>(state.iterations())) state.SetLabel("TOO SLOW");
}

BENCHMARK(answerWithStalledConnections)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace torva
