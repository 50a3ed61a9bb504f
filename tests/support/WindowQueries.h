// What the hint tests read of the windows a hint lays out: the windows in child order, and each
// window's title, text and icon (a placeholder text when a part is missing).
#pragma once

#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "ui/VarnWindow.h"

namespace varn::test {

inline std::vector<VarnWindow*> windowsOf(const engine::Node* hint) {
    std::vector<VarnWindow*> windows;
    for (engine::Node* child : hint->getChildren()) {
        if (auto* window = dynamic_cast<VarnWindow*>(child)) windows.push_back(window);
    }
    return windows;
}

inline std::string titleOf(const VarnWindow* window) {
    auto* title = dynamic_cast<engine::ui::TextBase*>(window->getChildByTag(VarnWindow::kTagTitle));
    return title ? title->getString() : "<no title>";
}

inline std::string textOf(const VarnWindow* window) {
    auto* text = dynamic_cast<engine::Label*>(window->getChildByTag(VarnWindow::kTagText));
    return text ? text->getString() : "<no text>";
}

inline std::string iconOf(const VarnWindow* window) {
    auto* icon = dynamic_cast<engine::ui::ImageView*>(window->getChildByTag(VarnWindow::kTagPicture));
    return icon ? icon->getImage().name : "<no icon>";
}

}  // namespace varn::test
