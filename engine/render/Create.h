// The two-step creation every engine node uses: construct, initialise, hand to the autorelease
// pool; a failed initialisation destroys the object and gives nullptr.
#pragma once

#include <new>

namespace engine {

template <typename T, typename Init>
T* finishCreate(T* object, Init&& init) {
    if (object && init(object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine
