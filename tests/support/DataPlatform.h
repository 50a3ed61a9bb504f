// The platform as the data layer finds it in the game, for the tests that use no engine harness:
// this build's configuration, the built package as the resources root and the log captured, and the
// steps that put it back. Each fixture adds the state of its own layer around these.
#pragma once

namespace varn::test {

// The log kept off stderr and captured from empty, the configuration loaded and the package made
// the resources root; false (and no resources root) when the configuration does not load.
[[nodiscard]] bool openDataPlatform();

// Autoreleased objects drained; the texts and the data-file paths dropped.
void purgeDataState();

// The file utilities, configuration and log as they were before openDataPlatform.
void closeDataPlatform();

}  // namespace varn::test
