list(APPEND VARN_ENGINE_MEDIA_SOURCES
    render/FontCache.cpp
    render/JsonFile.cpp
    render/MediaManifest.cpp
    render/SpriteFrame.cpp
    render/SpriteFrameCache.cpp
    render/TextLayout.cpp
    render/TextureCache.cpp
    render/TrueTypeMetrics.cpp
    render/Utf8.cpp
)
