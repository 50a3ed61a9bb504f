/*
 * Keeps a label's measured lines and content size in step with its text and box. Changing either
 * one ends in relayout(), which measures with the subclass's metrics().
 */
#include "engine/render/Label.h"

#include "engine/render/Utf8.h"

namespace engine {

void Label::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void Label::setDimensions(const Size& dimensions) {
    dimensions_ = dimensions;
    relayout();
}

std::string Label::getLine(size_t i) const {
    std::string out;
    if (i >= layout_.lines.size()) return out;
    for (char32_t cp : layout_.lines[i].text) appendUtf8(out, cp);
    return out;
}

void Label::enableShadow(const Size& offset, float opacity, float /*blur*/) {
    shadow_ = true;
    shadowOffset_ = offset;
    shadowOpacity_ = opacity;
}

void Label::enableStroke(const Color3B& color, float size) {
    stroke_ = true;
    strokeColor_ = color;
    strokeSize_ = size;
}

void Label::relayout() {
    auto font = metrics();
    // Without metrics the previous layout and size stay.
    if (!font) return;
    layout_ = layoutText(text_, *font, dimensions_.width);
    Size size = layout_.size;
    // Each set side of the box overrides the measured one: text of 150 × 60 in a box of 200 × 0
    // gives 200 × 60.
    if (dimensions_.width > 0) size.width = dimensions_.width;
    if (dimensions_.height > 0) size.height = dimensions_.height;
    setContentSize(size);
}

}  // namespace engine
