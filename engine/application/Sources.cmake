list(APPEND VARN_ENGINE_CORE_SOURCES
    application/Application.cpp
    application/BackKey.cpp
    application/DisplayLink.cpp
    application/TextInput.cpp
    application/TouchInput.cpp
)
