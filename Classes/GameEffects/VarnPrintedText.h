// Types a TrueType label's own text into it, one UTF-8 character every 0.03 s. The object is kept
// alive by the delay-and-call actions it runs on the label, so removing the label ends it; the label
// is not owned.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"

namespace engine {
class LabelTTF;
class Node;
namespace ui {
class Text;
}
}  // namespace engine

class VarnPrintedText : public engine::Ref {
public:
    // Autoreleased; the label's text is emptied until typing starts.
    static VarnPrintedText* createWithParent(engine::LabelTTF* label);
    // The same for a TrueType text widget of a layout.
    static VarnPrintedText* createWithParent(engine::ui::Text* label);
    ~VarnPrintedText() override;

    // true types the first character now; the rest follows by itself.
    void setRunning(bool run);

    void _setParentLabelTTF(engine::Node* label);
    void _update();
    // Appends the character at the start of in to out; returns its length in bytes.
    static size_t _copyUtf8Word(std::string& out, std::string_view in);

private:
    VarnPrintedText();
    static VarnPrintedText* _create(engine::Node* label);
    void _showText();

    std::string m_fullText;
    engine::Node* m_label = nullptr;
    float m_stepDelay = 0.03f;
    std::string m_shownText;
    size_t m_shownLength = 0;
};
