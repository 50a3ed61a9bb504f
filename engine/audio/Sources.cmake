list(APPEND VARN_ENGINE_MEDIA_SOURCES
    audio/AudioClock.cpp
    audio/AudioEngine.cpp
)
