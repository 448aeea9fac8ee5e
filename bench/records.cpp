// Decoding master tables into records, beside the JSON library's own parse of the same text.

#include "base/record.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <rapidjson/document.h>

#include <chrono>

namespace {

using torva::Record;

// A floor, not an exact length: the rows' own text is summed until it reaches this, and the keys
// and wrapper around them come on top.
constexpr std::size_t replySize = 5'000'000;
constexpr double allowedRatio = 3;

Record rowOf(int no) {
    const Record status = Record::map({{"hp", 900 + no % 700}, {"atk", no % 300}, {"def", no % 200}, {"speed", 80}});
    return Record::map({{"no", no},
                        {"name", fmt::format("試製{}号戦車", no)},
                        {"info", "初速を高めた主力の戦車砲。遠くの重装甲も貫く。"},
                        {"type", no % 6},
                        {"grade", no % 4},
                        {"image_no", std::to_string(no)},
                        {"limit_chara_no", 0},
                        {"price", no * 10},
                        {"status", status},
                        {"team_pos", Record::list({-15, 80, 0.25})},
                        {"materials", Record::list({Record::list({10040, 3}), Record::list({10045, 2})})}});
}

std::string masterReply() {
    Record tables;
    std::size_t size = 0;
    // Row numbers rise from 10000 and their last digit picks the table, so the rows spread evenly
    // over ten tables: 10000 goes to table0_master, 10013 to table3_master.
    for (int no = 10'000; size < replySize; ++no) {
        const Record row = rowOf(no);
        size += row.json().size();
        tables.child(fmt::format("table{}_master", no % 10)).set(no, row);
    }
    return Record::map({{"code", 0}, {"db", tables}}).json();
}

/// The time to make the result; it is freed after the clock has stopped.
template <class Parse>
double secondsOf(Parse parse) {
    const auto start = std::chrono::steady_clock::now();
    auto result = parse();
    // Nothing reads the result, so without this the compiler could drop work whose time is being
    // taken.
    benchmark::DoNotOptimize(result);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The two take turns, so that whatever else the machine does falls on both.
void decodeMasterTables(benchmark::State& state) {
    const std::string json = masterReply();
    double library = 0;
    double records = 0;
    for (auto _ : state) {
        library += secondsOf([&] {
            rapidjson::Document document;
            document.Parse(json.c_str());
            // A rapidjson document cannot be copied; it is moved out together with the memory it
            // owns, so the return adds next to nothing to the library's time.
            return document;
        });
        records += secondsOf([&] { return Record::parse(json); });
    }
    // The sums are in seconds over all turns, and kAvgIterations divides by their number: 2 s over
    // 40 turns shows as 50 ms.
    state.counters["dom_ms"] = {library * 1000, benchmark::Counter::kAvgIterations};
    state.counters["record_ms"] = {records * 1000, benchmark::Counter::kAvgIterations};
    // Both sums cover the same turns, so they divide directly. Sums of 1.0 s and 3.2 s give 3.2,
    // which is over the limit and earns the label; the run itself still ends normally.
    state.counters["ratio"] = records / library;
    if (records > allowedRatio * library) state.SetLabel("TOO SLOW");
}

BENCHMARK(decodeMasterTables)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
