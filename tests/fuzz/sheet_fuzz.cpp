// A sheet file, read into the sprite-frame cache.
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/fuzz/FuzzEnvironment.h"

// Inputs share one process, so both caches are destroyed after each; otherwise frames of one sheet
// would still be there for the next. A rejected sheet is a normal outcome, so the load result is
// ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& environment = varn::fuzz::FuzzEnvironment::get();
    environment.write("graphics/Fuzz0.plist", data, size);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("graphics/Fuzz0.plist");
    varn::fuzz::FuzzEnvironment::endInput();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    return 0;
}
