// What judging a downloaded backup costs: a sound file (checked, upgraded and compared), and a file
// made to be costly to check (eight rows of a game table whose CHECK asks for a value of 120 MB)
// refused within the check's bounds, beside the same file judged with no bound at all, as it was
// judged before. "sqlite_peak_MB" is the most SQLite held during one judgement.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "bench/store/StoreBenchDirectory.h"
#include "store/VarnWorkingDB.h"

namespace {

namespace fs = std::filesystem;

constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr VarnDBCheckBound::Limits kUnbounded{1LL << 62, 1 << 30, 1'000'000'000, 1LL << 40};

class BackupFiles {
public:
    static BackupFiles& shared() {
        static BackupFiles instance;
        instance.dir_.use();
        return instance;
    }
    // A fresh copy of the sound or of the costly file, where the judgement may change it.
    std::string fresh(bool costly) const {
        fs::copy_file(costly ? costly_ : sound_, work_, fs::copy_options::overwrite_existing);
        return work_.string();
    }

private:
    BackupFiles() : dir_("restore") {
        sound_ = dir_.path() / "sound.db3";
        costly_ = dir_.path() / "costly.db3";
        work_ = dir_.path() / "work.db3";
        fs::copy_file(VARN_PACKAGE_DIR "/Varn0.db3", sound_);
        fs::copy_file(VARN_PACKAGE_DIR "/Varn0.db3", costly_);
        sqlite3* db = nullptr;
        sqlite3_open_v2(costly_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db,
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8)"
                     " INSERT INTO ReservBack SELECT 'back' || i, i FROM n;"
                     "PRAGMA writable_schema = ON;"
                     "UPDATE sqlite_master SET sql = 'CREATE TABLE [ReservBack] ([BackName] TEXT NOT NULL,"
                     " [Available] INTEGER NOT NULL DEFAULT 0,"
                     " CHECK (length(replace(hex(zeroblob(30000000)), ''0'', ''00'')) > 0))'"
                     " WHERE type = 'table' AND name = 'ReservBack';"
                     "PRAGMA writable_schema = OFF;",
                     nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
    StoreBenchDirectory dir_;
    fs::path sound_, costly_, work_;
};

void judge(benchmark::State& state, bool costly, const VarnDBCheckBound::Limits& bounds, bool refused) {
    const BackupFiles& files = BackupFiles::shared();
    long long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string path = files.fresh(costly);
        sqlite3_memory_highwater(1);
        state.ResumeTiming();
        const std::string why = VarnWorkingDB::_prepareRestoredFile(path, bounds);
        if (why.empty() == refused) state.SkipWithError(("unexpected judgement: " + why).c_str());
        peak = std::max(peak, static_cast<long long>(sqlite3_memory_highwater(0)));
    }
    state.counters["sqlite_peak_MB"] = static_cast<double>(peak) / kMegabyte;
}

void RestoreJudgeSoundBackup(benchmark::State& state) {
    judge(state, false, VarnDBCheckBound::kDownloadedFile, false);
}
BENCHMARK(RestoreJudgeSoundBackup)->Unit(benchmark::kMillisecond);

void RestoreRefuseCostlyBackup(benchmark::State& state) {
    judge(state, true, VarnDBCheckBound::kDownloadedFile, true);
}
BENCHMARK(RestoreRefuseCostlyBackup)->Unit(benchmark::kMillisecond);

void RestoreRefuseCostlyBackupUnbounded(benchmark::State& state) { judge(state, true, kUnbounded, true); }
BENCHMARK(RestoreRefuseCostlyBackupUnbounded)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
