list(APPEND VARN_ENGINE_CORE_SOURCES
    platform/Config.cpp
    platform/Device.cpp
    platform/FileUtils.cpp
    platform/JsonText.cpp
    platform/Log.cpp
    platform/PlatformSetup.cpp
    platform/Random.cpp
    platform/WallClock.cpp
)
