// What `varn` does without a script, as a user would: the launch as a device runs it, up to the main
// menu, against the configured services; the demo battle from the menu to its end; its results;
// and back to the menu. It prints a short account of what happened on the way.
#pragma once

#include <optional>
#include <string>

namespace varn::runner {

class Runner;

// Simulated time the start-up may take before the run counts as stuck.
constexpr double kLaunchBoundSeconds = 60.0;
// Simulated time the demo battle may take; a longer one is left by its menu button.
constexpr double kDemoBoundSeconds = 600.0;
// Simulated time a screen may take to come up, or to let its buttons be touched.
constexpr double kScreenBoundSeconds = 15.0;

// Runs the job and prints its account; the failure when it could not go on.
std::optional<std::string> runMainJob(Runner& runner);

}  // namespace varn::runner
