list(APPEND VARN_ENGINE_MEDIA_SOURCES
    draw/NodeLook.cpp
    draw/PictureKind.cpp
    draw/SceneDrawer.cpp
)
