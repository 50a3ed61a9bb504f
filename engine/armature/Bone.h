// One named part of an armature. A bone shows one of its displays (any nodes: labels, skins,
// sprites) at a time; the others wait in their slots. Setting its colour or opacity sets those of
// every display it holds.
// The bone retains its displays; they are its children, the shown one visible.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Node.h"

namespace engine {

class Armature;

class Bone : public Node {
public:
    // Autoreleased.
    static Bone* create(const std::string& name);

    // Puts the display into slot index, replacing what was there; an index past the end appends.
    // The first display becomes the shown one.
    void addDisplay(Node* display, int index);
    // Removes slot index; the slots after it move down. A bad index is ignored.
    void removeDisplay(int index);
    // Shows slot index; a bad index hides every display.
    void changeDisplayWithIndex(int index, bool force = false);
    int getDisplayCount() const { return static_cast<int>(displays_.size()); }
    Node* getDisplay(int index) const;
    int getCurrentDisplayIndex() const { return current_; }
    Node* getDisplayRenderNode() const { return getDisplay(current_); }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    // Its setters set its displays too.
    bool canStepLazily() const override { return false; }

    Armature* getArmature() const;

protected:
    Bone() = default;

private:
    void showCurrent();

    std::vector<RefPtr<Node>> displays_;
    int current_ = -1;
};

}  // namespace engine
