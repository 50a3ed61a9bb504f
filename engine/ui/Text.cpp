/*
 * Builds the three text widgets and passes their setters on to the single label each one holds.
 * Each init runs Widget::init first and then hands setLabel an engine label of the kind its class
 * later casts to, so the other methods need an init that succeeded. Setters that can change what
 * the label measures end in refresh, which makes the widget's content size follow the label again.
 * For cloning, copySpecialProperties fills the copy's own label from the model's values, so the
 * two widgets share no label.
 */
#include "engine/ui/Text.h"

#include "engine/render/Create.h"

namespace engine::ui {

// Switching to the content's size also runs updateSize, so the widget takes the label's size at
// once. Without the switch, refresh would keep applying the custom size.
void TextBase::setLabel(engine::Label* label) {
    label_ = label;
    ignoreContentAdaptWithSize(true);
}

void TextBase::setText(const std::string& text) {
    label_->setString(text);
    refresh();
}

Text* Text::create() {
    return finishCreate(new (std::nothrow) Text(), [](Text* t) { return t->init(); });
}

Text* Text::create(const std::string& text, const std::string& font, float size) {
    return finishCreate(new (std::nothrow) Text(), [&](Text* t) {
        // When Widget::init fails, label_ is still null, so the setup stops before a setter can
        // use it.
        if (!t->init()) return false;
        t->setFontName(font);
        t->setFontSize(size);
        t->setText(text);
        return true;
    });
}

bool Text::init() {
    if (!Widget::init()) return false;
    setLabel(LabelTTF::create());
    return true;
}

void Text::setFontName(const std::string& font) {
    ttf()->setFontName(font);
    refresh();
}

void Text::setFontSize(float size) {
    ttf()->setFontSize(size);
    refresh();
}

void Text::setTextAreaSize(const Size& size) {
    ttf()->setDimensions(size);
    refresh();
}

// A model of another kind leaves the label untouched. copyProperties copies the size mode
// afterwards and measures again, so the refresh here is not the last word on the clone's size.
void Text::copySpecialProperties(Widget* model) {
    auto* m = dynamic_cast<Text*>(model);
    if (!m) return;
    ttf()->initWithString(m->getStringValue(), m->getFontName(), m->getFontSize(), m->getTextAreaSize(),
                          m->getTextHorizontalAlignment(), m->ttf()->getVerticalAlignment());
    touchScale_ = m->touchScale_;
    refresh();
}

TextBMFont* TextBMFont::create() {
    return finishCreate(new (std::nothrow) TextBMFont(), [](TextBMFont* t) { return t->init(); });
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    return finishCreate(new (std::nothrow) TextBMFont(), [&](TextBMFont* t) {
        if (!t->init()) return false;
        t->setFntFile(fntFile);
        t->setText(text);
        return true;
    });
}

bool TextBMFont::init() {
    if (!Widget::init()) return false;
    setLabel(engine::LabelBMFont::create());
    return true;
}

void TextBMFont::setFntFile(const std::string& fntFile) {
    bmf()->setFntFile(fntFile);
    refresh();
}

void TextBMFont::copySpecialProperties(Widget* model) {
    auto* m = dynamic_cast<TextBMFont*>(model);
    if (!m) return;
    bmf()->initWithString(m->getStringValue(), m->getFntFile());
    refresh();
}

TextAtlas* TextAtlas::create() {
    return finishCreate(new (std::nothrow) TextAtlas(), [](TextAtlas* t) { return t->init(); });
}

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startChar) {
    return finishCreate(new (std::nothrow) TextAtlas(), [&](TextAtlas* t) {
        if (!t->init()) return false;
        t->setProperty(text, charMapFile, itemWidth, itemHeight, startChar);
        return true;
    });
}

bool TextAtlas::init() {
    if (!Widget::init()) return false;
    setLabel(engine::LabelAtlas::create());
    return true;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, const std::string& startChar) {
    // Only the first byte counts: "0" gives 48 and an empty string gives 0. The cast keeps bytes
    // above 127 positive where char is signed, so 0xE9 gives 233 and not -23.
    int start = startChar.empty() ? 0 : static_cast<unsigned char>(startChar[0]);
    atlas()->initWithString(text, charMapFile, itemWidth, itemHeight, start);
    refresh();
}

void TextAtlas::copySpecialProperties(Widget* model) {
    auto* m = dynamic_cast<TextAtlas*>(model);
    if (!m) return;
    // The model's start character is already a number, so it goes straight to the label and not
    // through setProperty, which takes a string.
    auto* a = m->atlas();
    atlas()->initWithString(a->getString(), a->getCharMapFile(), a->getItemWidth(), a->getItemHeight(),
                            a->getStartChar());
    refresh();
}

}  // namespace engine::ui
