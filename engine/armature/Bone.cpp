/*
 * Keeps the slot list, the child nodes and the visible flags in step. Methods that change the
 * slots or the index finish in showCurrent, which makes visibility follow current_. An index of -1
 * means nothing is shown, and getDisplay answers nullptr for it.
 */
#include "engine/armature/Bone.h"

#include "engine/armature/Armature.h"

namespace engine {

Bone* Bone::create(const std::string& name) {
    auto* bone = new Bone();
    bone->setName(name);
    bone->autorelease();
    return bone;
}

Node* Bone::getDisplay(int index) const {
    if (index < 0 || index >= getDisplayCount()) return nullptr;
    return displays_[static_cast<size_t>(index)].get();
}

void Bone::addDisplay(Node* display, int index) {
    if (!display) return;
    if (display->getParent()) display->removeFromParentAndCleanup(false);
    if (index >= 0 && index < getDisplayCount()) {
        // Taken from the children while the slot still holds a reference, so the pointer stays
        // valid during the call.
        removeChild(displays_[static_cast<size_t>(index)].get(), true);
        displays_[static_cast<size_t>(index)] = display;
    } else {
        displays_.emplace_back(display);
    }
    addChild(display);
    if (current_ < 0) current_ = 0;
    showCurrent();
}

void Bone::removeDisplay(int index) {
    Node* display = getDisplay(index);
    if (!display) return;
    removeChild(display, true);
    displays_.erase(displays_.begin() + index);
    // With three slots and 2 shown, removing slot 2 shows 1; removing the only slot gives -1.
    if (current_ >= getDisplayCount()) current_ = getDisplayCount() - 1;
    showCurrent();
}

void Bone::changeDisplayWithIndex(int index, bool /*force*/) {
    current_ = getDisplay(index) ? index : -1;
    showCurrent();
}

void Bone::showCurrent() {
    for (int i = 0; i < getDisplayCount(); ++i) displays_[static_cast<size_t>(i)]->setVisible(i == current_);
}

void Bone::setColor(const Color3B& color) {
    Node::setColor(color);
    for (auto& display : displays_) display->setColor(color);
}

void Bone::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (auto& display : displays_) display->setOpacity(opacity);
}

// nullptr when the bone has no parent or its parent is not an Armature.
Armature* Bone::getArmature() const { return dynamic_cast<Armature*>(getParent()); }

}  // namespace engine
