list(APPEND VARN_ENGINE_CORE_SOURCES
    nodes/Layer.cpp
    nodes/Node.cpp
    nodes/Scene.cpp
)
