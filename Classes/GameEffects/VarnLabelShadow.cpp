/*
 * Keeps a text label and a black, half-transparent child label in step. The shadow follows only
 * setTextLS and setFntFileLS; a plain setText or setFntFile changes the front label alone.
 */
#include "Classes/GameEffects/VarnLabelShadow.h"

#include <new>

#include "engine/platform/Log.h"
#include "engine/render/Create.h"

namespace {

constexpr engine::Vec2 kShadowOffset{5, -5};
constexpr int kShadowZ = -1;
constexpr uint8_t kShadowOpacity = 150;

}  // namespace

VarnLabelShadow::VarnLabelShadow() { engine::log("VarnLabelShadow()"); }

VarnLabelShadow::~VarnLabelShadow() { engine::log("~VarnLabelShadow()"); }

VarnLabelShadow* VarnLabelShadow::create() {
    auto* label = engine::finishCreate(new (std::nothrow) VarnLabelShadow(),
                                       [](VarnLabelShadow* l) { return l->init(); });
    if (!label) return nullptr;
    // Runs only after init has succeeded, so the shadow is added to a node that is ready.
    label->_creatShadow();
    return label;
}

void VarnLabelShadow::_creatShadow() {
    auto* shadow = engine::ui::TextBMFont::create();
    if (!shadow) return;
    shadow->setPosition(kShadowOffset);
    addChild(shadow, kShadowZ, kTagShadow);
}

engine::ui::TextBMFont* VarnLabelShadow::_shadow() const {
    // Gives null when there is no child with that tag or it is of another type; the setters then
    // change the front label only.
    return dynamic_cast<engine::ui::TextBMFont*>(getChildByTag(kTagShadow));
}

void VarnLabelShadow::setTextLS(const char* text) {
    // Building a std::string from a null pointer is undefined, so null becomes an empty text.
    std::string value = text ? text : "";
    setText(value);
    if (auto* shadow = _shadow()) {
        shadow->setText(value);
        // Colour and opacity are set here and not at creation, so the shadow takes its look with
        // the first setTextLS.
        shadow->setColor(engine::Color3B::BLACK);
        shadow->setOpacity(kShadowOpacity);
    }
}

void VarnLabelShadow::setFntFileLS(const char* font) {
    std::string file = font ? font : "";
    setFntFile(file);
    if (auto* shadow = _shadow()) shadow->setFntFile(file);
}
