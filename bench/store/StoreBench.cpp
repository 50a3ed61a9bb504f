// The data store's cost per operation on the packaged data base, each operation with its own open
// and close as the game runs it, beside the bare SQLite calls that do the same work in the same run:
// a deck-list read (what the builder, the duel set-up and the lobby do on a touch) and a sealed
// credit change (check, change and seal in one transaction).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/store/StoreBenchDirectory.h"
#include "data/SHA1.h"
#include "engine/platform/Config.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "store/VarnDBConnection.h"
#include "store/VarnWorkingDB.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDeckList = "select * from GetPlayerDecksWithBack";

// A writable directory holding a copy of the packaged data base, set up once for the whole run.
class SampleDataBase {
public:
    static SampleDataBase& shared() {
        static SampleDataBase instance;
        instance.dir_.use();
        return instance;
    }
    const std::string& path() const { return path_; }

private:
    SampleDataBase() : dir_("store") {
        path_ = VarnWorkingDB::dataBasePath();
        fs::copy_file(VARN_PACKAGE_DIR "/Varn0.db3", path_, fs::copy_options::overwrite_existing);
        // A chain row of no data set, which the bare write updates as the store updates set 1's.
        VarnDBConnection db;
        if (db.open(path_)) db.exec("INSERT INTO GameCrypto (Id, CryptoNext) VALUES (6, '0')");
    }
    StoreBenchDirectory dir_;
    std::string path_;
};

int countRows(void* rows, int, char**, char**) {
    ++*static_cast<int*>(rows);
    return 0;
}

// Open, run with sqlite3_exec, close: what the store's discipline costs at the least.
bool bareExec(const std::string& path, const std::string& sql, int* rows) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), rows ? countRows : nullptr, rows, nullptr) == SQLITE_OK;
    sqlite3_close_v2(db);
    return ok;
}

void StoreDeckListRead(benchmark::State& state) {
    SampleDataBase::shared();
    for (auto _ : state) {
        VarnWorkingDB store;
        std::vector<std::string> names, backs;
        std::vector<int> counts, ids;
        std::vector<bool> bases;
        benchmark::DoNotOptimize(
            store.loadDeckNamesForBuilderWithBackAndBase(names, backs, counts, ids, bases));
    }
}
BENCHMARK(StoreDeckListRead)->Unit(benchmark::kMicrosecond);

void BareDeckListRead(benchmark::State& state) {
    const std::string& path = SampleDataBase::shared().path();
    for (auto _ : state) {
        int rows = 0;
        if (!bareExec(path, kDeckList, &rows)) state.SkipWithError("bare read failed");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BareDeckListRead)->Unit(benchmark::kMicrosecond);

void StoreSealedWrite(benchmark::State& state) {
    SampleDataBase::shared();
    for (auto _ : state) {
        VarnWorkingDB store;
        auto result =
            store._runSealed(1, VarnWorkingDB::SealCheck::kResetAndStop, true, [](VarnDBConnection& db) {
                return db.run("UPDATE PlayerSetting SET Credits = Credits + 1 where Id = 1");
            });
        if (!result.ok || result.broken) state.SkipWithError("sealed write failed");
    }
}
BENCHMARK(StoreSealedWrite)->Unit(benchmark::kMicrosecond);

// The same statements a sealed change runs (links, rows, digests and the seal's update in one
// transaction), sent as one text through sqlite3_exec with the digests worked out beforehand.
void BareSealedWrite(benchmark::State& state) {
    const std::string& path = SampleDataBase::shared().path();
    const std::string digest = SHA1::getString("bench");
    const std::string sql =
        "BEGIN;"
        "select CryptoCurrent from GameCrypto where Id = 1;"
        "select Credits, Raiting from PlayerSetting where Id = 1;"
        "select CryptoParam from GameCrypto where Id = 1;"
        "UPDATE PlayerSetting SET Credits = Credits + 1 where Id = 1;"
        "select CryptoNext from GameCrypto where Id = 1;"
        "select Credits, Raiting from PlayerSetting where Id = 1;"
        "UPDATE GameCrypto SET CryptoParam = '" +
        digest + "', CryptoCurrent = CryptoNext, CryptoNext = '" + digest +
        "' where Id = 6;"
        "COMMIT;";
    for (auto _ : state) {
        if (!bareExec(path, sql, nullptr)) state.SkipWithError("bare write failed");
    }
}
BENCHMARK(BareSealedWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
