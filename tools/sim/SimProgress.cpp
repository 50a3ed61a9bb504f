/*
 * Draws the bar by writing a carriage return and the whole line again. The clock starts at
 * construction, and drawn_ links update() to finish(), so a newline is written only after a bar.
 */
#include "tools/sim/SimProgress.h"

#include <cmath>
#include <cstdio>

namespace varn::sim {
namespace {

constexpr double kQuietSeconds = 1.0;
constexpr int kBarWidth = 30;

}  // namespace

SimProgress::SimProgress(int total, std::ostream& err, bool enabled)
    : total_(total), err_(err), enabled_(enabled), start_(std::chrono::steady_clock::now()) {}

std::string SimProgress::line(int done, int total, double seconds) {
    // An empty run counts as complete, which also avoids dividing by zero.
    const double share = total > 0 ? static_cast<double>(done) / total : 1;
    // done must lie between 0 and total, or one of the two lengths below would be negative. Half
    // done gives 15 marks and 15 blanks.
    const int filled = static_cast<int>(share * kBarWidth);
    std::string bar = "[" + std::string(static_cast<size_t>(filled), '#') +
                      std::string(static_cast<size_t>(kBarWidth - filled), ' ') + "] ";
    // The rate stays 0 until time has passed and a battle is done; the time left, which divides by
    // it, is then left out.
    const double rate = seconds > 0 ? done / seconds : 0;
    char text[128];
    if (rate > 0) {
        const double left = (total - done) / rate;
        std::snprintf(text, sizeof text, "%d/%d battles, %.0f/s, %.0f s left", done, total, rate,
                      std::ceil(left));
    } else {
        std::snprintf(text, sizeof text, "%d/%d battles", done, total);
    }
    return bar + text;
}

void SimProgress::update(int done) {
    if (!enabled_) return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    if (seconds < kQuietSeconds) return;
    // Padding covers what a longer earlier line left behind.
    err_ << '\r' << line(done, total_, seconds) << "   " << std::flush;
    drawn_ = true;
}

void SimProgress::finish() {
    if (drawn_) err_ << '\n' << std::flush;
    // A second call writes nothing more.
    drawn_ = false;
}

}  // namespace varn::sim
