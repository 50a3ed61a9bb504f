// Text widgets: a TrueType text, a bitmap-font text and an atlas text. Each shows one label of its
// kind (kept by the widget, not a child) and takes the label's measured size unless a custom size
// is kept.
#pragma once

#include "engine/render/LabelAtlas.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// What the three kinds share: the label, held by its base type, and the text that goes through it.
// A concrete kind calls setLabel in its init and reaches its own label type through a cast. The
// text getters read label_ directly, so they need that init to have run.
class TextBase : public Widget {
public:
    void setText(const std::string& text);
    void setString(const std::string& text) { setText(text); }
    const std::string& getStringValue() const { return label_->getString(); }
    const std::string& getString() const { return label_->getString(); }
    // Counts bytes, not characters: "é" in UTF-8 counts as 2.
    size_t getStringLength() const { return label_->getString().size(); }
    // The widget keeps its own reference; a caller that stores the pointer beyond the widget's
    // life needs one too.
    Label* getVirtualRenderer() const { return label_.get(); }

protected:
    TextBase() = default;
    void setLabel(Label* label);
    // Needed after a change to the label, as the widget does not notice one by itself. With a
    // custom size in force it only applies that size again.
    void refresh() { updateSize(); }
    // updateSize can ask for this before init has set the label; the size is zero until then.
    Size getContentOwnSize() const override { return label_ ? label_->getContentSize() : Size::ZERO; }

    RefPtr<Label> label_;
};

class Text : public TextBase {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& font, float size);
    bool init() override;

    void setFontName(const std::string& font);
    const std::string& getFontName() const { return ttf()->getFontName(); }
    void setFontSize(float size);
    float getFontSize() const { return ttf()->getFontSize(); }
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return ttf()->getDimensions(); }
    // The alignment setters go to the label alone and do not measure the widget again, unlike the
    // font and area setters.
    void setTextHorizontalAlignment(TextHAlignment a) { ttf()->setHorizontalAlignment(a); }
    void setTextVerticalAlignment(TextVAlignment a) { ttf()->setVerticalAlignment(a); }
    TextHAlignment getTextHorizontalAlignment() const { return ttf()->getHorizontalAlignment(); }
    void setTouchScaleChangeEnabled(bool enabled) { touchScale_ = enabled; }
    bool isTouchScaleChangeEnabled() const { return touchScale_; }

protected:
    Text() = default;
    // The static cast is unchecked and relies on init having given setLabel a LabelTTF. A subclass
    // that puts in another kind of label must not use this or the methods built on it.
    LabelTTF* ttf() const { return static_cast<LabelTTF*>(label_.get()); }
    // Must return the same kind as this widget: copySpecialProperties casts the model to its own
    // class and copies nothing special on a mismatch.
    Widget* createCloneInstance() override { return Text::create(); }
    void copySpecialProperties(Widget* model) override;

private:
    bool touchScale_ = false;
};

class TextBMFont : public TextBase {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    bool init() override;

    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return bmf()->getFntFile(); }

protected:
    TextBMFont() = default;
    // Holds only while label_ is the LabelBMFont that init put there.
    LabelBMFont* bmf() const { return static_cast<LabelBMFont*>(label_.get()); }
    Widget* createCloneInstance() override { return TextBMFont::create(); }
    void copySpecialProperties(Widget* model) override;
};

class TextAtlas : public TextBase {
public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startChar);
    bool init() override;

    // Sets the text and the whole character map in one call, since the label takes them together;
    // a later change of text alone can go through setText.
    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startChar);

protected:
    TextAtlas() = default;
    // Holds only while label_ is the LabelAtlas that init put there.
    LabelAtlas* atlas() const { return static_cast<LabelAtlas*>(label_.get()); }
    Widget* createCloneInstance() override { return TextAtlas::create(); }
    void copySpecialProperties(Widget* model) override;
};

// The older names of the same widgets.
using Label = Text;
using LabelBMFont = TextBMFont;
using LabelAtlas = TextAtlas;

}  // namespace engine::ui
