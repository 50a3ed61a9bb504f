// Widgets a scene finds by name again and again (every frame), found once: the first lookup seeks
// the tree as seekWidgetByName does, later ones answer from memory while the widget found is still
// under the root it was found in, and seek again once it is not. A widget added later under the same
// name ahead of the one remembered is not seen. The cache holds the widgets it remembers, so one that
// leaves its tree is never read freed; its owner drops the cache with the tree.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class WidgetCache {
public:
    Widget* seek(Node* root, const char* name);
    void clear() { entries_.clear(); }

private:
    struct Entry {
        const Node* root;
        std::string name;
        RefPtr<Widget> widget;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine::ui
