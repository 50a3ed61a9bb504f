// Bounds on the work one connection may do while it judges a file that came from outside (a
// downloaded backup): how many steps SQLite's virtual machine takes (a progress handler), for how
// long, how large any one value or row may grow, and how much heap SQLite may hold meanwhile (its
// hard heap limit, raised no further than this for the bound's life). A file made to be costly to
// check (expressions that build huge values, or run long) is then refused at once, not after
// seconds and hundreds of megabytes. Set on construction and lifted on destruction; the connection
// must outlive the bound.
#pragma once

#include <chrono>
#include <string>

class VarnDBConnection;

class VarnDBCheckBound {
public:
    struct Limits {
        // Virtual-machine steps over all the statements run while the bound lives.
        long long steps;
        // Real time; a step may be slow, so the steps alone do not bound it.
        int milliseconds;
        // The largest text, blob or row.
        int valueBytes;
        // Heap SQLite may take beyond what it holds when the bound is set.
        long long heapBytes;
    };
    // Generous for any data base of the game's (a hundred times what its checks and upgrade take),
    // small against what a made-up file can ask for.
    static constexpr Limits kDownloadedFile{20'000'000, 2000, 1 << 20, 64LL << 20};

    explicit VarnDBCheckBound(VarnDBConnection& db, const Limits& limits = kDownloadedFile);
    ~VarnDBCheckBound();
    VarnDBCheckBound(const VarnDBCheckBound&) = delete;
    VarnDBCheckBound& operator=(const VarnDBCheckBound&) = delete;

    // Which bound stopped the connection's last statement, for the log ("its checks stopped at
    // their bound of …"); empty when none did.
    std::string stoppedBy() const;

private:
    static int _onProgress(void* self);

    VarnDBConnection& db_;
    Limits limits_;
    long long steps_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    bool outOfSteps_ = false;
    bool outOfTime_ = false;
    int savedValueBytes_ = 0;
    int savedPatternBytes_ = 0;
    long long savedHeapLimit_ = 0;
};
