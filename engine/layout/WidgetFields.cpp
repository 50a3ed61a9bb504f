// Each widget kind's own fields. The table in LayoutTypes.cpp pairs every reader with the kind it
// creates, so the casts below always hold.
#include "engine/layout/LayoutTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace engine::layout {

// Also reads the fields of a PageView, and through readScrollView those of scroll and list views,
// so a field added here becomes known to all of them.
void readPanel(LayoutFields& f, Node* node) {
    auto* panel = static_cast<ui::Layout*>(node);
    // The test here, as in the other readers, is for presence, not truth: "clipping": false still
    // calls the setter with false, while a missing or malformed field leaves the panel as it was
    // created.
    if (auto v = f.boolean("clipping")) panel->setClippingEnabled(*v);
    if (auto v = f.picture("backgroundImage")) panel->setBackGroundImage(v->name, v->type);
    // Giving a colour also switches the fill to SOLID. Without the field neither the type nor the
    // colour is touched.
    if (auto v = f.colour("backgroundColour")) {
        panel->setBackGroundColorType(ui::LayoutBackGroundColorType::SOLID);
        panel->setBackGroundColor(*v);
    }
    // The range keeps the cast to uint8_t from wrapping: 300 is logged and skipped instead of
    // turning into 44.
    if (auto v = f.integer("backgroundOpacity", 0, 255))
        panel->setBackGroundColorOpacity(static_cast<uint8_t>(*v));
}

void readScrollView(LayoutFields& f, Node* node) {
    readPanel(f, node);
    auto* view = static_cast<ui::ScrollView*>(node);
    if (auto v = f.size("innerSize")) view->setInnerContainerSize(*v);
    // The entries must stand in the same order as the names passed to choice, which returns an
    // index: "horizontal" gives 2, and kDirections[2] is HORIZONTAL. A word outside the list reads
    // as absent, so the index stays inside the array.
    static constexpr ui::ScrollViewDir kDirections[] = {ui::ScrollViewDir::NONE, ui::ScrollViewDir::VERTICAL,
                                                        ui::ScrollViewDir::HORIZONTAL,
                                                        ui::ScrollViewDir::BOTH};
    if (auto v = f.choice("direction", {"none", "vertical", "horizontal", "both"})) {
        view->setDirection(kDirections[*v]);
    }
    if (auto v = f.boolean("bounce")) view->setBounceEnabled(*v);
    if (auto v = f.boolean("inertia")) view->setInertiaScrollEnabled(*v);
}

// Reads in a chain, panel fields first, then scroll fields, then its own. A margin of 0 is
// accepted; a negative one is logged and the default stays.
void readListView(LayoutFields& f, Node* node) {
    readScrollView(f, node);
    if (auto v = f.number("itemsMargin", 0)) static_cast<ui::ListView*>(node)->setItemsMargin(*v);
}

// Each picture is optional by itself: a button that names only "normal" keeps its defaults for the
// pressed and disabled states.
void readButton(LayoutFields& f, Node* node) {
    auto* button = static_cast<ui::Button*>(node);
    if (auto v = f.boolean("scale9")) button->setScale9Enabled(*v);
    if (auto v = f.picture("normal")) button->loadTextureNormal(v->name, v->type);
    if (auto v = f.picture("pressed")) button->loadTexturePressed(v->name, v->type);
    if (auto v = f.picture("disabled")) button->loadTextureDisabled(v->name, v->type);
    if (auto v = f.string("titleFont")) button->setTitleFontName(*v);
    if (auto v = f.number("titleFontSize", 0)) button->setTitleFontSize(*v);
    if (auto v = f.colour("titleColour")) button->setTitleColor(*v);
    if (auto v = f.string("title")) button->setTitleText(*v);
}

void readImageView(LayoutFields& f, Node* node) {
    auto* view = static_cast<ui::ImageView*>(node);
    if (auto v = f.boolean("scale9")) view->setScale9Enabled(*v);
    if (auto v = f.picture("image")) view->loadTexture(v->name, v->type);
}

void readText(LayoutFields& f, Node* node) {
    auto* text = static_cast<ui::Text*>(node);
    if (auto v = f.string("font")) text->setFontName(*v);
    if (auto v = f.number("fontSize", 0)) text->setFontSize(*v);
    if (auto v = f.size("areaSize")) text->setTextAreaSize(*v);
    // Both arrays are indexed by the position of the name in the matching choice list below, so
    // "right" gives 2 and picks kH[2]. Reordering or extending one side means changing the other
    // too.
    static constexpr TextHAlignment kH[] = {TextHAlignment::LEFT, TextHAlignment::CENTER,
                                            TextHAlignment::RIGHT};
    static constexpr TextVAlignment kV[] = {TextVAlignment::TOP, TextVAlignment::CENTER,
                                            TextVAlignment::BOTTOM};
    if (auto v = f.choice("hAlign", {"left", "center", "right"})) text->setTextHorizontalAlignment(kH[*v]);
    if (auto v = f.choice("vAlign", {"top", "center", "bottom"})) text->setTextVerticalAlignment(kV[*v]);
    if (auto v = f.string("text")) text->setText(*v);
}

void readTextBMFont(LayoutFields& f, Node* node) {
    auto* text = static_cast<ui::TextBMFont*>(node);
    if (auto v = f.string("fntFile")) text->setFntFile(*v);
    if (auto v = f.string("text")) text->setText(*v);
}

// setProperty takes all the values in one call, so they are gathered first. Reading all five
// before either return also marks them as asked for, which keeps them out of the unknown-field log
// when the node is given up early.
void readTextAtlas(LayoutFields& f, Node* node) {
    auto given = f.string("text");
    std::string text = given.value_or("");
    auto charMap = f.string("charMap");
    auto width = f.integer("itemWidth", 1, 4096);
    auto height = f.integer("itemHeight", 1, 4096);
    auto start = f.string("startChar").value_or("0");
    // With none of these four present the atlas stays as created, without a log line; "startChar"
    // does not count, since it has a default.
    if (!given && !charMap && !width && !height) return;
    // The map and both cell sizes are needed together. A node with "charMap" and "itemWidth": 20
    // but no "itemHeight" is logged under "charMap" and none of its values are applied. A size
    // outside 1 to 4096 reads as absent and ends here too.
    if (!charMap || !width || !height) {
        f.bad("charMap", "given with \"itemWidth\" and \"itemHeight\"");
        return;
    }
    static_cast<ui::TextAtlas*>(node)->setProperty(text, *charMap, *width, *height, start);
}

void readTextField(LayoutFields& f, Node* node) {
    readText(f, node);
    auto* field = static_cast<ui::TextField*>(node);
    if (auto v = f.string("placeHolder")) field->setPlaceHolder(*v);
    // The presence of the field is what turns the limit on, so 0 also enables it. A negative value
    // is logged and leaves the limit setting untouched.
    if (auto v = f.integer("maxLength", 0)) {
        field->setMaxLengthEnabled(true);
        field->setMaxLength(*v);
    }
    if (auto v = f.boolean("password")) field->setPasswordEnabled(*v);
}

void readLoadingBar(LayoutFields& f, Node* node) {
    auto* bar = static_cast<ui::LoadingBar*>(node);
    if (auto v = f.picture("image")) bar->loadTexture(v->name, v->type);
    if (auto v = f.number("percent")) bar->setPercent(*v);
    // Same order as the names in the choice below: "right" gives 1, which is RIGHT.
    static constexpr ui::LoadingBarType kDirections[] = {ui::LoadingBarType::LEFT, ui::LoadingBarType::RIGHT};
    if (auto v = f.choice("direction", {"left", "right"})) bar->setDirection(kDirections[*v]);
}

void readSlider(LayoutFields& f, Node* node) {
    auto* slider = static_cast<ui::Slider*>(node);
    if (auto v = f.picture("bar")) slider->loadBarTexture(v->name, v->type);
    // The call takes three ball pictures, but a layout names only one, so the other two are passed
    // as empty names.
    if (auto v = f.picture("ball")) slider->loadSlidBallTextures(v->name, "", "", v->type);
    if (auto v = f.picture("progressBar")) slider->loadProgressBarTexture(v->name, v->type);
    if (auto v = f.integer("percent")) slider->setPercent(*v);
}

// The three pictures are read up front because loadTextures takes them in one call. That call
// depends on "box"; an absent "boxSelected" or "cross" is passed as an empty name.
void readCheckBox(LayoutFields& f, Node* node) {
    auto* box = static_cast<ui::CheckBox*>(node);
    auto normal = f.picture("box");
    auto selected = f.picture("boxSelected");
    auto cross = f.picture("cross");
    if (normal) {
        box->loadTextures(normal->name, selected ? selected->name : "", cross ? cross->name : "",
                          normal->type);
    }
    if (auto v = f.boolean("selected")) box->setSelectedState(*v);
}

}  // namespace engine::layout
