// A layout file, built into its node and widget tree by the layout loader.
#include "engine/base/Ref.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/FontCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& environment = varn::fuzz::FuzzEnvironment::get();
    environment.write("scene/fuzz/Fuzz.json", data, size);
    {
        // Held and let go as a scene would, so the whole tree is taken apart again.
        engine::RefPtr<engine::Node> root(engine::LayoutLoader::loadFile("scene/fuzz/Fuzz.json"));
    }
    varn::fuzz::FuzzEnvironment::endInput();
    // Pictures and fonts named by the file stay cached otherwise; every input starts clean.
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FontCache::destroyInstance();
    return 0;
}
