// What `varn` does without a script: the launch as a device runs it, up to the main menu, against
// the configured services, then one line on how it went.
#pragma once

#include <optional>
#include <string>

namespace varn::runner {

class Runner;

// Simulated time the start-up may take before the run counts as stuck.
constexpr double kLaunchBoundSeconds = 60.0;

// Runs frames until the main menu runs (the requests the start-up sent then answered), and prints
// what happened. The failure when the menu was not reached.
std::optional<std::string> runLaunchToMenu(Runner& runner);

}  // namespace varn::runner
