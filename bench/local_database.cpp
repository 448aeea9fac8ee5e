// Filling and reading the earlier local database, beside bare SQLite statements that do the same work on the same
// rows: the cost of the typed layer over the library.

#include "old/common/data/local_database.hpp"
#include "bench/stopwatch.hpp"
#include "core/settings.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_readers.hpp"
#include "platform/files.hpp"
#include "tools/driver/harness.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>

namespace torva {
namespace {

// The same 2000 equipment rows are written and read back one id at a time, through the game's
// typed layer and through the plain statements of `Bare`. `fillAndRead` sums the four times over
// its iterations and reports typed over bare as ratios. Each iteration fills before it reads,
// since the reads depend on the rows just written. The harness has to exist before `Bare`, which
// takes its file path and column names from the running program.
constexpr int pieces = 2000;
constexpr double allowedRatio = 1.5;

// Values follow from the id, so every run has the same rows: id 7 gets no 1004, heroNo 101, lv 7
// and star 1. The viewflag is 1 throughout, so the filter in `readEach` hides none of them.
Record piece(int id) {
    return Record::map({{"id", id},
                        {"no", 1001 + id % 4},
                        {"heroNo", id % 7 == 0 ? 101 : 0},
                        {"lv", id % 30},
                        {"power", 40 + id % 200},
                        {"star", id % 3},
                        {"color", 1 + id % 4},
                        {"atk", id % 120},
                        {"def", id % 80},
                        {"viewflag", 1}});
}

Record reply() {
    Record rows = Record::map({{"result", "OK"}});
    for (int id = 1; id <= pieces; ++id)
        rows.set(std::to_string(id), piece(id));
    return rows;
}

/// The same rows with bare statements: one table, a prepared insert in one transaction, a prepared select by id.
struct Bare {
    /// In a file of its own, as the game keeps its tables, with the lock held throughout as the game holds it.
    explicit Bare(const std::filesystem::path& file) {
        // A file left from before would still hold the table, and the CREATE below would fail.
        std::filesystem::remove(file);
        sqlite3_open(file.c_str(), &database);
        sqlite3_exec(database, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
        // Keys id and no would give "id" INTEGER PRIMARY KEY, "no" INTEGER. As an integer primary
        // key, id is SQLite's own row key, so a select by id needs no separate index.
        std::string columns;
        for (const std::string& name : setting().equipskey)
            columns += fmt::format("{}\"{}\" INTEGER{}", columns.empty() ? "" : ", ", name,
                                   name == "id" ? " PRIMARY KEY" : "");
        sqlite3_exec(database, fmt::format("CREATE TABLE equips ({})", columns).c_str(), nullptr, nullptr, nullptr);
    }
    ~Bare() { sqlite3_close(database); }

    void fill(const std::vector<Record>& rows) {
        const auto& keys = setting().equipskey;
        // The transaction stays open until the COMMIT below; without it every insert would commit
        // on its own. Emptying the table first lets the next iteration insert the same ids again.
        sqlite3_exec(database, "BEGIN; DELETE FROM equips", nullptr, nullptr, nullptr);
        std::string places;
        // One place for each key, so three keys give "?, ?, ?". The insert names no columns, so
        // values must be bound in the order in which the table was created; both follow
        // `equipskey`.
        for (std::size_t i = 0; i < keys.size(); ++i)
            places += i == 0 ? "?" : ", ?";
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(database, fmt::format("INSERT INTO equips VALUES ({})", places).c_str(), -1, &insert,
                           nullptr);
        for (const Record& row : rows) {
            for (std::size_t i = 0; i < keys.size(); ++i) {
                const Record value = row[keys[i]];
                // A missing field is bound as null explicitly, because a reset keeps the old
                // bindings and the previous row's value would be stored again. Places count from
                // 1, hence the i + 1.
                if (value.present())
                    sqlite3_bind_int64(insert, static_cast<int>(i) + 1, value.integer64());
                else
                    sqlite3_bind_null(insert, static_cast<int>(i) + 1);
            }
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    }

    int readEach() {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(database, "SELECT * FROM equips WHERE id = ? AND viewflag = 1", -1, &select, nullptr);
        int found = 0;
        for (int id = 1; id <= pieces; ++id) {
            sqlite3_bind_int(select, 1, id);
            while (sqlite3_step(select) == SQLITE_ROW) {
                // Each row becomes a record, with null columns left out, so that the bare side
                // also pays for building one.
                Record row = Record::map();
                for (int column = 0; column < sqlite3_column_count(select); ++column)
                    if (sqlite3_column_type(select, column) != SQLITE_NULL)
                        row.set(sqlite3_column_name(select, column), sqlite3_column_int64(select, column));
                found += row["no"].integer() > 0;
            }
            // SQLite refuses to bind the next id until the statement has been reset.
            sqlite3_reset(select);
        }
        sqlite3_finalize(select);
        return found;
    }

    sqlite3* database = nullptr;
};

void fillAndRead(benchmark::State& state) {
    Harness run({}, [&state](const std::string& problem) { state.SkipWithError(problem.c_str()); });
    old::earlier().AID = 1;
    // The rows are made once, outside the timing, so neither side is charged for composing them.
    const Record rows = reply();
    const std::vector<Record> list = rows.values();
    // Declared after the harness, so it is destroyed first and its database closes while the
    // harness still stands.
    Bare bare(*files::pathOf("bare.sqlite", Folder::Documents));
    double fillMs = 0, bareFillMs = 0, readMs = 0, bareReadMs = 0;
    int found = 0;
    // The two take turns, so that whatever else the machine does falls on both.
    for (auto _ : state) {
        fillMs += millisecondsOf([&] { old::fillPlayerTable("equips", rows); });
        bareFillMs += millisecondsOf([&] { bare.fill(list); });
        readMs += millisecondsOf([&] {
            for (int id = 1; id <= pieces; ++id)
                found += old::loadEquipsData(id)["no"].integer() > 0;
        });
        bareReadMs += millisecondsOf([&] { found += bare.readEach(); });
    }
    // Using the count keeps the compiler from dropping the reads as work without a result.
    benchmark::DoNotOptimize(found);
    const double runs = static_cast<double>(state.iterations());
    state.counters["fill_ms"] = fillMs / runs;
    state.counters["bare_fill_ms"] = bareFillMs / runs;
    state.counters["read_ms"] = readMs / runs;
    state.counters["bare_read_ms"] = bareReadMs / runs;
    // Ratios of the sums equal ratios of the means, as the number of runs cancels out: 30 ms
    // against 20 ms gives 1.5, which is still within budget.
    const double fillRatio = fillMs / bareFillMs;
    const double readRatio = readMs / bareReadMs;
    state.counters["fill_ratio"] = fillRatio;
    state.counters["read_ratio"] = readRatio;
    state.SetLabel(fillRatio <= allowedRatio && readRatio <= allowedRatio ? "within budget" : "OVER BUDGET");
}

// The time that the library itself reports covers both sides together; the comparison is in the
// counters.
BENCHMARK(fillAndRead)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace torva
