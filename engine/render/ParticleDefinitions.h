// What a particle file says, read once per file: a battle makes the same few emitters again and
// again. Only a file that reads cleanly is remembered; a missing or faulty one is read (and its
// faults logged) on every use, as if nothing were remembered. purge() forgets them all.
#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {

// The look of an emitter; a system starts from its file's and may change it.
struct ParticleDefinition {
    std::string texture;
    float duration = 0;
    float life = 0;
    float lifeVar = 0;
    float startSize = 0;
    float endSize = 0;
    int totalParticles = 0;
    Color4F startColor;
    Color4F endColor;
};

class ParticleDefinitions {
public:
    // The definition in the package file, or false (logged) when it is missing or malformed.
    static bool read(const std::string& file, float infiniteDuration, ParticleDefinition& out);
    static void purge();
};

}  // namespace engine
