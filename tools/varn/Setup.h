// Prepares the engine for a run from the command line: the log file, the configuration and the
// paths and device settings the options override. Every fault comes back as one line to print.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/varn/Options.h"

namespace varn::runner {

// The directory of the running executable (<build>/bin for a built runner).
std::filesystem::path executableDirectory();

// The game's log goes to the file named by --log, else to varn.log in the writable directory; with
// --verbose and no --log only to stderr. logFile tells which file, empty for none.
std::optional<std::string> setUpRun(const Options& options, const std::filesystem::path& binDir,
                                    std::string& logFile);

// Undoes setUpRun and whatever the run left in the engine.
void tearDownRun();

}  // namespace varn::runner
