list(APPEND VARN_ENGINE_MEDIA_SOURCES
    armature/ArmatureData.cpp
    armature/ArmatureDataManager.cpp
)
