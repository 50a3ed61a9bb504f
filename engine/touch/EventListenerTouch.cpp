#include "engine/touch/EventListenerTouch.h"

#include <new>

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new (std::nothrow) EventListenerTouchOneByOne();
    if (listener) listener->autorelease();
    return listener;
}

}  // namespace engine
