/*
 * Runs one simulation from argument list to exit status. The options pick the decks and limits,
 * the catalogue is loaded first because the deck check reads it, and the batch then plays with one
 * computer shared by the whole run. The finished batch is folded into a table that the terminal,
 * CSV and SVG writers all read. Bad input ends the run before any battle starts.
 */
#include "tools/sim/SimMain.h"

#include <sstream>
#include <thread>

#include "Classes/BattleCore/BattleComputer.h"
#include "data/VarnAllCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/platform/FileUtils.h"
#include "tools/sim/SimBatch.h"
#include "tools/sim/SimDecks.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/SimProgress.h"
#include "tools/sim/SimReport.h"
#include "tools/sim/SimTable.h"

namespace varn::sim {
namespace {

// Returns the status it is given, so a caller can print the fault and leave in one statement.
int fail(std::ostream& err, const std::string& message, int status) {
    err << "varn-sim: " << message << "\n";
    return status;
}

// Writes a report whole or not at all (the file utilities write through a temporary file).
template <typename Writer>
bool writeReport(const std::string& path, Writer writer) {
    // The text is built in memory first, so the file utilities get the complete report in a single
    // write.
    std::ostringstream text;
    writer(text);
    return engine::FileUtils::getInstance()->writeStringToFile(text.str(), path);
}

}  // namespace

int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const volatile std::sig_atomic_t* interrupted) {
    SimOptions options;
    if (auto fault = parseSimOptions(args, options))
        return fail(err, *fault + "\n" + simUsageText(), kExitBadInput);
    if (options.help) {
        out << simUsageText();
        return kExitOk;
    }

    // The package's developer settings decide, as in the game, whether its data files are plain.
    VarnGameSetting settings;
    VarnAllCardData* catalogue = VarnAllCardData::sharedAllCardData();
    catalogue->loadAllData();
    std::string badCards;
    catalogue->getErrorCard(badCards);
    if (!badCards.empty()) return fail(err, "the card catalogue did not load: " + badCards, kExitBadInput);

    SimDecks decks;
    if (auto fault = decks.load(options.db, options.decks, *catalogue))
        return fail(err, *fault, kExitBadInput);
    battle::BattleComputer computer;
    if (!computer.loadWeights()) return fail(err, "the computer's weight files did not load", kExitBadInput);

    SimBatch batch(decks.decks(), options.games, options.seed);
    // hardware_concurrency() may return 0 when the count is unknown; max() then still gives one
    // thread.
    const int threads = options.threads > 0
                            ? options.threads
                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    SimProgress progress(batch.total(), err, options.progress);
    // A null flag means the run can't be interrupted; the pointer is tested before it is read.
    batch.run(
        threads, computer, [interrupted] { return interrupted && *interrupted != 0; },
        [&progress](int done) { progress.update(done); });
    // Ends the bar's line before the report is printed, as both streams may share a terminal.
    progress.finish();

    const SimTable table(decks.decks(), batch);
    // Judged by battles left undone, not by the flag, so a Ctrl-C after the last battle still
    // counts as a full run.
    const SimRunInfo info{options.games, options.seed, batch.done() < batch.total()};
    writeText(table, info, out);
    int status = info.cutShort ? kExitInterrupted : kExitOk;
    // A failed write replaces the interrupted status with kExitFailed, and the SVG is still tried
    // after the CSV fails.
    if (!options.csv.empty() && !writeReport(options.csv, [&](std::ostream& o) { writeCsv(table, o); }))
        status = fail(err, "cannot write " + options.csv, kExitFailed);
    if (!options.svg.empty() && !writeReport(options.svg, [&](std::ostream& o) { writeSvg(table, info, o); }))
        status = fail(err, "cannot write " + options.svg, kExitFailed);
    return status;
}

}  // namespace varn::sim
