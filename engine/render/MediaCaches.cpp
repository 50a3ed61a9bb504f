/*
 * Destroys six shared instances, audio first, then empties the layout and particle stores, which
 * have static purge functions instead of an instance. A particle file used after this is read from
 * the package again.
 */
#include "engine/render/MediaCaches.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/FontCache.h"
#include "engine/render/MediaManifest.h"
#include "engine/render/ParticleDefinitions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

void purgeMediaCaches() {
    AudioEngine::destroyInstance();
    ArmatureDataManager::destroyInstance();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    FontCache::destroyInstance();
    MediaManifest::destroyInstance();
    LayoutLoader::purgeCache();
    ParticleDefinitions::purge();
}

}  // namespace engine
