/*
 * Sets up a label whose glyphs all have the same cell size and sizes it by counting bytes. Both
 * create() forms go through initWithString(), which stores the cell size and then sets the text.
 * The base class still lays out the lines, using metrics() that report the cell as every glyph's
 * advance.
 */
#include "engine/render/LabelAtlas.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"

namespace engine {

LabelAtlas* LabelAtlas::create() {
    return finishCreate(new (std::nothrow) LabelAtlas(),
                        [](LabelAtlas* l) { return l->initWithString("", "", 0, 0, 0); });
}

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startCharMap) {
    return finishCreate(new (std::nothrow) LabelAtlas(), [&](LabelAtlas* l) {
        return l->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap);
    });
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startCharMap) {
    if (!charMapFile.empty() && !FileUtils::getInstance()->isFileExist(charMapFile)) {
        // A missing map is only logged; the label is still created and measured.
        log("LabelAtlas: character map \"%s\" not found", charMapFile.c_str());
    }
    charMapFile_ = charMapFile;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startCharMap;
    // This comes last because measuring reads the item width and height stored above.
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    // The base call must run first, since its relayout() sets a content size that the next step
    // replaces. A two-byte UTF-8 character with 10-wide items counts as 20.
    Label::setString(text);
    // Glyphs are bytes, not characters, and the box is exactly the glyph grid.
    setContentSize(Size(static_cast<float>(text.size()) * static_cast<float>(itemWidth_),
                        text.empty() ? 0.0f : static_cast<float>(itemHeight_)));
}

std::shared_ptr<const FontMetrics> LabelAtlas::metrics() const {
    struct Grid : FontMetrics {
        float w, h;
        Grid(float w_, float h_) : w(w_), h(h_) {}
        float advance(char32_t) const override { return w; }
        float lineHeight() const override { return h; }
    };
    return std::make_shared<Grid>(static_cast<float>(itemWidth_), static_cast<float>(itemHeight_));
}

}  // namespace engine
