#include "engine/audio/AudioEngine.h"

namespace engine {

// Until the frame loop is linked in, sounds live on a clock that does not move.
double audioSimulatedTime() { return 0; }

}  // namespace engine
