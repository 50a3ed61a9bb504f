list(APPEND VARN_ENGINE_CORE_SOURCES
    director/Director.cpp
    director/TransitionFade.cpp
    director/TransitionScene.cpp
)
