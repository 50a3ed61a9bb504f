// Finding widgets in a tree: depth first, a node before its children, children in draw order, so
// of two widgets with the same name or tag the first one met wins. Non-widget nodes are passed
// through, so widgets under a plain node are found too.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

Widget* seekWidgetByName(Node* root, const std::string& name);
Widget* seekWidgetByTag(Node* root, int tag);

// The same under the names the game's toolkit uses.
struct UIHelper {
    static Widget* seekWidgetByName(Node* root, const std::string& name) {
        return ui::seekWidgetByName(root, name);
    }
    static Widget* seekWidgetByTag(Node* root, int tag) { return ui::seekWidgetByTag(root, tag); }
};

}  // namespace engine::ui
