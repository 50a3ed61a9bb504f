list(APPEND VARN_ENGINE_CORE_SOURCES
    base/Array.cpp
    base/Dictionary.cpp
    base/Double.cpp
    base/FrameSums.cpp
    base/Ref.cpp
    base/String.cpp
    base/TypeName.cpp
)
