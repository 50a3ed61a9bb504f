// A clock that adds one frame length (a float) to its seconds (a double) frame after frame: the
// sums after many frames, and the frame in which they reach a time, found without walking every
// frame. Both answer exactly what the walk would, bit for bit: while every sum stays on the grid of
// the finest bit of the start and of the step, each addition is exact and the sum is a product;
// where it would not (a start with far finer bits than the step), the frames are walked.
#pragma once

namespace engine::frame_sums {

// start + step + step + ... (frames times), as adding them one by one leaves it.
double add(double start, float step, long frames);
// The frames, at most limit, before the first whose sum reaches boundary (sum + epsilon >= boundary).
long before(double start, float step, double boundary, double epsilon, long limit);

}  // namespace engine::frame_sums
