list(APPEND VARN_ENGINE_CORE_SOURCES
    application/Application.cpp
    application/DisplayLink.cpp
    application/TouchInput.cpp
)
