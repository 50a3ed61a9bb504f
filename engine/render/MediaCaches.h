// Empties every cache and registry of the media library (pictures, sprite frames, fonts, the media
// manifest, armature files, the audio player, parsed layout and particle files), so that a fresh run
// or a test starts clean.
#pragma once

namespace engine {

void purgeMediaCaches();

}  // namespace engine
