/*
 * Both factories allocate without throwing and leave the rest to finishCreate; they differ only in
 * the init call they pass.
 */
#include "engine/armature/Skin.h"

#include "engine/render/Create.h"

namespace engine {

Skin* Skin::create(const std::string& file) {
    return finishCreate(new (std::nothrow) Skin(), [&](Skin* s) { return s->initWithFile(file); });
}

Skin* Skin::createWithSpriteFrameName(const std::string& frameName) {
    return finishCreate(new (std::nothrow) Skin(),
                        [&](Skin* s) { return s->initWithSpriteFrameName(frameName); });
}

}  // namespace engine
