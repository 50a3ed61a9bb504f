// The device's frame tick, as the runner and the test harness drive it: each tick is one animation
// interval of simulated time. The director's loop runs only while it animates (a stopped loop — the
// app in the background — draws nothing, yet time passes), and a fixed wall clock moves with the
// ticks so time stamps taken by the game follow simulated time.
#pragma once

namespace engine {

class DisplayLink {
public:
    // One tick; returns whether the director ran a frame.
    static bool tick();
    // As many ticks as the director can skip as idle (Director::quietFrames), at most limit, with the
    // fixed wall clock moved as ticking would; returns how many.
    static long skipIdle(long limit);
    // Whole ticks covering the simulated seconds at the director's interval (0 for none).
    static long ticksFor(double seconds);
    static double interval();
};

}  // namespace engine
