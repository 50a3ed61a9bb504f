/*
 * Maps the "type" string of a layout node to a row holding its create function, its field reader
 * and a widget flag. The loader finds the row, creates the node, reads the common fields and then
 * hands the same node to the row's reader, so both functions of a row must agree on the class.
 */
#include "engine/layout/LayoutTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TouchGroup.h"

namespace engine::layout {
namespace {

template <typename T>
Node* make() {
    return T::create();
}

// A true flag makes the loader cast the node to ui::Widget unchecked, so only widget classes may
// carry it. TouchGroup has false and gets the node fields alone.
constexpr LayoutType kTypes[] = {
    {"Node", make<Node>, readNothing, false},
    {"TouchGroup", make<ui::TouchGroup>, readNothing, false},
    {"Widget", make<ui::Widget>, readNothing, true},
    {"Panel", make<ui::Layout>, readPanel, true},
    {"ScrollView", make<ui::ScrollView>, readScrollView, true},
    {"ListView", make<ui::ListView>, readListView, true},
    {"PageView", make<ui::PageView>, readPanel, true},
    {"Button", make<ui::Button>, readButton, true},
    {"ImageView", make<ui::ImageView>, readImageView, true},
    {"Text", make<ui::Text>, readText, true},
    {"TextBMFont", make<ui::TextBMFont>, readTextBMFont, true},
    {"TextAtlas", make<ui::TextAtlas>, readTextAtlas, true},
    {"TextField", make<ui::TextField>, readTextField, true},
    {"LoadingBar", make<ui::LoadingBar>, readLoadingBar, true},
    {"Slider", make<ui::Slider>, readSlider, true},
    {"CheckBox", make<ui::CheckBox>, readCheckBox, true},
};

}  // namespace

// The match is exact and case-sensitive. The pointer returned refers to the static table, so it
// stays valid and is not freed.
const LayoutType* findLayoutType(const std::string& name) {
    for (const auto& type : kTypes) {
        if (name == type.name) return &type;
    }
    return nullptr;
}

}  // namespace engine::layout
