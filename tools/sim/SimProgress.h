// The progress bar on stderr: battles done, battles per second and the time left, redrawn in place
// at most ten times a second, and only once a run has lasted a second (a short run stays quiet).
#pragma once

#include <chrono>
#include <ostream>
#include <string>

namespace varn::sim {

class SimProgress {
public:
    SimProgress(int total, std::ostream& err, bool enabled);

    void update(int done);
    // Ends the bar's line, when one was drawn.
    void finish();

    // The bar for battles done of total after seconds, e.g. "[#####     ] 512/1024 battles, 850/s, 1 s left".
    static std::string line(int done, int total, double seconds);

private:
    int total_;
    std::ostream& err_;
    bool enabled_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace varn::sim
