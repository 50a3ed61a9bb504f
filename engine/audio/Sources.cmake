list(APPEND VARN_ENGINE_MEDIA_SOURCES
    audio/AudioClockStandalone.cpp
    audio/AudioEngine.cpp
)
