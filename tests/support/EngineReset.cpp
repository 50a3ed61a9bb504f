/*
 * Takes the engine down in a fixed order, draining the pool after the client and director so that
 * objects autoreleased during their destruction go as well.
 */
#include "tests/support/EngineReset.h"

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Config.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/render/MediaCaches.h"

namespace varn::test {

void resetEngine() {
    engine::HttpClient::destroyInstance();
    engine::Director::destroyInstance();
    engine::AutoreleasePool::drain();
    engine::purgeMediaCaches();
    engine::resetPlatform();
    engine::Config::shared().reset();
}

}  // namespace varn::test
