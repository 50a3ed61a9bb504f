/*
 * Empties a label and refills it through a chain of one-shot actions. Creation copies the label's
 * text into m_fullText, setRunning(true) makes the first _update, and each _update appends one
 * character and queues the next until m_shownLength reaches the end. m_label stays null when the
 * node was neither kind of label, and _update then does nothing.
 */
#include "Classes/GameEffects/VarnPrintedText.h"

#include <new>

#include "Classes/GameEffects/VarnUtf8.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Text.h"

namespace {

// The two kinds of TrueType text the screens hand over.
const std::string* textOf(engine::Node* label) {
    if (auto* ttf = dynamic_cast<engine::LabelTTF*>(label)) return &ttf->getString();
    if (auto* widget = dynamic_cast<engine::ui::Text*>(label)) return &widget->getString();
    return nullptr;
}

void setTextOf(engine::Node* label, const std::string& text) {
    if (auto* ttf = dynamic_cast<engine::LabelTTF*>(label)) {
        ttf->setString(text);
    } else if (auto* widget = dynamic_cast<engine::ui::Text*>(label)) {
        widget->setText(text);
    }
}

}  // namespace

VarnPrintedText::VarnPrintedText() { engine::log("VarnPrintedText()"); }

VarnPrintedText::~VarnPrintedText() { engine::log("~VarnPrintedText()"); }

VarnPrintedText* VarnPrintedText::createWithParent(engine::LabelTTF* label) { return _create(label); }

VarnPrintedText* VarnPrintedText::createWithParent(engine::ui::Text* label) { return _create(label); }

VarnPrintedText* VarnPrintedText::_create(engine::Node* label) {
    return engine::finishCreate(new (std::nothrow) VarnPrintedText(), [label](VarnPrintedText* printed) {
        printed->_setParentLabelTTF(label);
        return true;
    });
}

void VarnPrintedText::_setParentLabelTTF(engine::Node* label) {
    const std::string* text = textOf(label);
    if (!text) {
        engine::log("VarnPrintedText: no TrueType label to type into");
        return;
    }
    m_label = label;
    // textOf points into the label's own string, so this copy has to come before the label is
    // emptied; the other way round nothing would be left to type.
    m_fullText = *text;
    setTextOf(m_label, std::string());
    m_shownText.clear();
    m_shownLength = 0;
    if (!m_fullText.empty()) m_shownText.reserve(m_fullText.size());
}

void VarnPrintedText::setRunning(bool run) {
    if (run) _update();
}

void VarnPrintedText::_update() {
    if (!m_label || m_shownLength >= m_fullText.size()) return;
    // m_shownLength counts bytes, not characters. A text of three two-byte letters takes it
    // through 2, 4 and 6; at 6 it equals the size and no further step is queued. The remainder is
    // never empty here, so each step moves on by at least one byte.
    m_shownLength += _copyUtf8Word(m_shownText, std::string_view(m_fullText).substr(m_shownLength));
    _showText();
    if (m_shownLength < m_fullText.size()) {
        m_label->runAction(engine::Sequence::create(
            engine::DelayTime::create(m_stepDelay),
            engine::CallFunc::create(this, callfunc_selector(VarnPrintedText::_update)), nullptr));
    }
}

void VarnPrintedText::_showText() { setTextOf(m_label, m_shownText); }

size_t VarnPrintedText::_copyUtf8Word(std::string& out, std::string_view in) {
    return VarnUtf8::copyWord(out, in);
}
