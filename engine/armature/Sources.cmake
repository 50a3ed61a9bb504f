list(APPEND VARN_ENGINE_MEDIA_SOURCES
    armature/Armature.cpp
    armature/ArmatureAnimation.cpp
    armature/ArmatureData.cpp
    armature/ArmatureDataManager.cpp
    armature/Bone.cpp
    armature/Skin.cpp
)
