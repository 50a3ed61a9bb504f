list(APPEND VARN_ENGINE_CORE_SOURCES
    base/Ref.cpp
)
