// An armature file, registered with the armature data manager.
#include "engine/armature/ArmatureDataManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& environment = varn::fuzz::FuzzEnvironment::get();
    environment.write("animations/Fuzz.ExportJson", data, size);
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("animations/Fuzz.ExportJson");
    varn::fuzz::FuzzEnvironment::endInput();
    // Every input uses the same file name, so the manager and both caches are dropped here;
    // otherwise the next input would meet what this one had registered.
    engine::ArmatureDataManager::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    return 0;
}
