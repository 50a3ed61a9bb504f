// Applies the loaded configuration to the platform services (resources root, writable directory,
// device language and id), and puts every platform service back to its defaults for a fresh run.
#pragma once

namespace engine {

// Reads Config::shared(). Returns false, with one logged line, when the resources root is missing.
bool setUpPlatformFromConfig();
void resetPlatform();

}  // namespace engine
