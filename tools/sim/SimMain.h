// varn-sim's whole run on a platform already set up (configuration and resources root): the
// options, the package's developer settings and catalogue, the decks, the batch and its reports.
// Exit status: 0 done, 1 a report could not be written, 2 bad input, 130 cut short by Ctrl-C (what
// was done is printed all the same).
#pragma once

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

namespace varn::sim {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitInterrupted = 130;

// interrupted: a flag a signal handler sets; read between battles, never written here.
int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const volatile std::sig_atomic_t* interrupted = nullptr);

}  // namespace varn::sim
