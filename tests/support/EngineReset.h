// The engine put back as a fresh process finds it, for the test fixture and the benchmarks that
// launch the game again and again in one process.
#pragma once

namespace varn::test {

// Requests in flight dropped, the director destroyed, the autorelease pool drained, cached media
// emptied, every platform service reset and the configuration cleared.
void resetEngine();

}  // namespace varn::test
