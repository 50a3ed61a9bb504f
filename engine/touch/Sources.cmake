list(APPEND VARN_ENGINE_CORE_SOURCES
    touch/EventDispatcher.cpp
    touch/EventListenerTouch.cpp
)
