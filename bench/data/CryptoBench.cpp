// Data-file reading: the decipher pass against a plain memcpy over the same bytes, whole-file reads
// through the reader in both forms, and filling the interface text table.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/VarnCryptoPackage.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnDataFileKey.h"
#include "data/VarnLocalized.h"
#include "data/VarnWorkingCrypto.h"
#include "engine/base/Ref.h"
#include "engine/platform/Config.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace {

// A key of the benchmark's own: it enciphers its own package, so it need not be the configured one.
constexpr const char* kBenchKey = "28461937057381920465";

// The bytes follow a fixed pattern, so each run works on the same input: 7, 138, 13 (269 & 0xff)
// and so on. As 131 is odd, a run of 256 bytes holds every byte value once.
std::string sampleBytes(size_t length) {
    std::string bytes(length, '\0');
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 131 + 7) & 0xff);
    return bytes;
}

void BM_Memcpy(benchmark::State& state) {
    const std::string source = sampleBytes(static_cast<size_t>(state.range(0)));
    std::string target(source.size(), '\0');
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
        // Together with DoNotOptimize this makes the compiler treat the target as read, so the
        // copy can't be dropped as having no effect.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
// 4 KiB and 1 MiB, the same sizes as BM_Decipher, so the two byte rates can be set side by side.
BENCHMARK(BM_Memcpy)->Arg(4 << 10)->Arg(1 << 20);

void BM_Decipher(benchmark::State& state) {
    auto key = VarnDataFileKey::fromText(kBenchKey);
    std::string bytes = sampleBytes(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        // The buffer isn't refilled between passes: each one starts from whatever the pass before
        // left in it.
        key->apply(bytes);
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Decipher)->Arg(4 << 10)->Arg(1 << 20);

// A package with one large data file in both forms, in a directory of its own.
class ReaderFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State& state) override {
        engine::LogSink::setStderrEnabled(false);
        // This must be the same key text that build gets below, so that the configured key matches
        // the one the package was made with.
        engine::Config::shared().setString("dataFileKey", kBenchKey);
        m_dir = std::filesystem::temp_directory_path() / "varn-bench-data";
        std::filesystem::create_directories(m_dir / "datacard");
        auto* files = engine::FileUtils::getInstance();
        files->writeStringToFile(sampleBytes(static_cast<size_t>(state.range(0))),
                                 (m_dir / "datacard/listcard").string());
        // Runs once the plain file is on disk, and before the resources root is pointed at the
        // finished package.
        VarnCryptoPackage::build(m_dir.string(), *VarnDataFileKey::fromText(kBenchKey));
        files->setResourcesRoot(m_dir.string());
    }
    void TearDown(const benchmark::State&) override {
        std::error_code ec;
        // The error_code overload doesn't throw, so a directory that can't be removed doesn't end
        // the run.
        std::filesystem::remove_all(m_dir, ec);
        VarnCryptoPath::purge();
        engine::FileUtils::destroyInstance();
        engine::LogSink::setStderrEnabled(true);
    }

protected:
    // The flag picks the form for the whole loop: true turns the crypto off, false leaves it on.
    void run(benchmark::State& state, bool plain) {
        VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(plain);
        for (auto _ : state) {
            unsigned long size = 0;
            auto* reader = VarnWorkingCrypto::create();
            benchmark::DoNotOptimize(reader->getFileData(kCryptoPathListCard, &size));
            // Draining inside the loop keeps autoreleased objects from piling up over the
            // iterations; their release is part of the measured time.
            engine::AutoreleasePool::drain();
        }
        // Both forms count the length SetUp was asked to write, so their rates share one base.
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    }

    std::filesystem::path m_dir;
};

BENCHMARK_DEFINE_F(ReaderFixture, ReadPlain)(benchmark::State& state) { run(state, true); }
BENCHMARK_DEFINE_F(ReaderFixture, ReadEnciphered)(benchmark::State& state) { run(state, false); }
BENCHMARK_REGISTER_F(ReaderFixture, ReadPlain)->Arg(1 << 20);
BENCHMARK_REGISTER_F(ReaderFixture, ReadEnciphered)->Arg(1 << 20);

void BM_LoadInterfaceTexts(benchmark::State& state) {
    engine::LogSink::setStderrEnabled(false);
    engine::FileUtils::getInstance()->setResourcesRoot(VARN_PACKAGE_DIR);
    // Asked for before the loop, because FileUtils is already destroyed when the byte rate is
    // worked out at the end.
    const auto bytes = engine::FileUtils::getInstance()->getFileSize("languagedata/Localized_en");
    for (auto _ : state) {
        // Purging first makes each pass fill the table anew instead of finding the last one; the
        // purge is timed too.
        VarnLocalized::purge();
        VarnLocalized::load();
    }
    VarnLocalized::purge();
    engine::FileUtils::destroyInstance();
    engine::LogSink::setStderrEnabled(true);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}
BENCHMARK(BM_LoadInterfaceTexts);

}  // namespace
