// A label drawn from a character-map picture of fixed-size glyphs: byte b shows glyph b − startChar.
// Every byte is one glyph of itemWidth × itemHeight, so the size is text length × itemWidth.
#pragma once

#include "engine/render/Label.h"

namespace engine {

class LabelAtlas : public Label {
public:
    static LabelAtlas* create();
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                              int itemHeight, int startCharMap);
    bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                        int itemHeight, int startCharMap);
    void setString(const std::string& text) override;

    const std::string& getCharMapFile() const { return charMapFile_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    int getStartChar() const { return startChar_; }

protected:
    LabelAtlas() = default;
    std::shared_ptr<const FontMetrics> metrics() const override;

private:
    std::string charMapFile_;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    int startChar_ = 0;
};

}  // namespace engine
