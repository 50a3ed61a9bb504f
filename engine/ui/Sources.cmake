list(APPEND VARN_ENGINE_MEDIA_SOURCES
    ui/Button.cpp
    ui/CheckBox.cpp
    ui/Helper.cpp
    ui/ImageSource.cpp
    ui/ImageView.cpp
    ui/Layout.cpp
    ui/ListView.cpp
    ui/LoadingBar.cpp
    ui/PageView.cpp
    ui/ScrollView.cpp
    ui/Slider.cpp
    ui/Text.cpp
    ui/TextField.cpp
    ui/TouchGroup.cpp
    ui/Widget.cpp
    ui/WidgetCache.cpp
)
