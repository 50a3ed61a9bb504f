list(APPEND VARN_ENGINE_CORE_SOURCES
    actions/Action.cpp
    actions/ActionCallFunc.cpp
    actions/ActionComposition.cpp
    actions/ActionEase.cpp
    actions/ActionInstant.cpp
    actions/ActionInterval.cpp
    actions/ActionManager.cpp
    actions/ActionPath.cpp
    actions/EaseCurves.cpp
    actions/OrbitCamera.cpp
)
