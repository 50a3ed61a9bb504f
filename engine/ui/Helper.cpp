#include "engine/ui/Helper.h"

namespace engine::ui {
namespace {

template <typename Match>
Widget* seek(Node* node, const Match& match) {
    if (!node) return nullptr;
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget && match(widget)) return widget;
    for (Node* child : node->getChildren()) {
        if (Widget* found = seek(child, match)) return found;
    }
    return nullptr;
}

}  // namespace

Widget* seekWidgetByName(Node* root, const std::string& name) {
    return seek(root, [&name](Widget* w) { return w->getName() == name; });
}

Widget* seekWidgetByTag(Node* root, int tag) {
    return seek(root, [tag](Widget* w) { return w->getTag() == tag; });
}

}  // namespace engine::ui
