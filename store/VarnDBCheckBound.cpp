#include "store/VarnDBCheckBound.h"

#include <sqlite3.h>

#include <algorithm>

#include "store/VarnDBConnection.h"

namespace {

// How often the progress handler runs: often enough for the time bound to be felt, seldom enough
// to cost nothing.
constexpr int kStepsPerCall = 1000;
// No pattern of the game's is longer; long ones can take a LIKE exponential time.
constexpr int kPatternBytes = 256;

}  // namespace

VarnDBCheckBound::VarnDBCheckBound(VarnDBConnection& db, const Limits& limits)
    : db_(db),
      limits_(limits),
      deadline_(std::chrono::steady_clock::now() + std::chrono::milliseconds(limits.milliseconds)) {
    sqlite3* handle = db_.handle();
    if (!handle) return;
    savedValueBytes_ = sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, limits_.valueBytes);
    savedPatternBytes_ = sqlite3_limit(handle, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, kPatternBytes);
    sqlite3_progress_handler(handle, kStepsPerCall, &VarnDBCheckBound::_onProgress, this);
    // The limit is the process's: what SQLite holds now, plus the bound's share, and never above a
    // limit someone set before.
    savedHeapLimit_ = sqlite3_hard_heap_limit64(-1);
    long long limit = static_cast<long long>(sqlite3_memory_used()) + limits_.heapBytes;
    if (savedHeapLimit_ > 0) limit = std::min(limit, savedHeapLimit_);
    sqlite3_hard_heap_limit64(limit);
}

VarnDBCheckBound::~VarnDBCheckBound() {
    sqlite3* handle = db_.handle();
    if (!handle) return;
    sqlite3_hard_heap_limit64(savedHeapLimit_);
    sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    sqlite3_limit(handle, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, savedPatternBytes_);
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, savedValueBytes_);
}

int VarnDBCheckBound::_onProgress(void* self) {
    auto* bound = static_cast<VarnDBCheckBound*>(self);
    bound->steps_ += kStepsPerCall;
    bound->outOfSteps_ = bound->outOfSteps_ || bound->steps_ > bound->limits_.steps;
    bound->outOfTime_ = bound->outOfTime_ || std::chrono::steady_clock::now() > bound->deadline_;
    // Non-zero interrupts the statement; every later one stops at its first call as well.
    return bound->outOfSteps_ || bound->outOfTime_ ? 1 : 0;
}

std::string VarnDBCheckBound::stoppedBy() const {
    const std::string prefix = "its checks stopped at their bound of ";
    if (outOfSteps_) return prefix + std::to_string(limits_.steps) + " steps";
    if (outOfTime_) return prefix + std::to_string(limits_.milliseconds) + " ms";
    switch (db_.lastCode() & 0xff) {
        case SQLITE_TOOBIG:
            return prefix + std::to_string(limits_.valueBytes) + " bytes a value";
        case SQLITE_NOMEM:
            return prefix + std::to_string(limits_.heapBytes) + " bytes of memory";
        default:
            return {};
    }
}
