// What every label kind shares: its text, its measured lines and the effects a renderer would draw.
// The content size is the measured text, or the dimensions box where one is set. Subclasses choose
// the font metrics.
#pragma once

#include <memory>
#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Label : public Node {
public:
    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setText(const std::string& text) { setString(text); }

    // A width (and height) box; width 0 = no wrapping, height 0 = as high as the text.
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(Size(width, dimensions_.height)); }
    void setHorizontalAlignment(TextHAlignment a) { hAlignment_ = a; }
    void setVerticalAlignment(TextVAlignment a) { vAlignment_ = a; }
    void setAlignment(TextHAlignment a) { hAlignment_ = a; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    // The measured text, whatever the dimensions.
    const Size& getTextSize() const { return layout_.size; }
    // The measured lines with their widths, for a renderer to place them.
    const TextLayout& getTextLayout() const { return layout_; }
    size_t getLineCount() const { return layout_.lines.size(); }
    // Line i as UTF-8 (empty when out of range).
    std::string getLine(size_t i) const;

    void enableShadow(const Size& offset, float opacity, float blur = 0);
    void disableShadow() { shadow_ = false; }
    bool isShadowEnabled() const { return shadow_; }
    const Size& getShadowOffset() const { return shadowOffset_; }
    float getShadowOpacity() const { return shadowOpacity_; }
    void enableStroke(const Color3B& color, float size);
    void disableStroke() { stroke_ = false; }
    bool isStrokeEnabled() const { return stroke_; }
    const Color3B& getStrokeColor() const { return strokeColor_; }
    float getStrokeSize() const { return strokeSize_; }
    void setFontFillColor(const Color3B& color) { setColor(color); }

protected:
    Label() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }
    virtual std::shared_ptr<const FontMetrics> metrics() const = 0;
    // Re-measures after a change of text, font or box.
    void relayout();

private:
    std::string text_;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    TextLayout layout_;
    bool shadow_ = false;
    bool stroke_ = false;
    Size shadowOffset_;
    float shadowOpacity_ = 0;
    Color3B strokeColor_;
    float strokeSize_ = 0;
};

}  // namespace engine
