list(APPEND VARN_ENGINE_MEDIA_SOURCES
    layout/CommonFields.cpp
    layout/LayoutFields.cpp
    layout/LayoutLoader.cpp
    layout/LayoutTypes.cpp
    layout/WidgetFields.cpp
)
