/*
 * Answers repeated lookups from a list with one entry for each pair of root and name, checking
 * that the remembered widget is still in the tree before returning it.
 */
#include "engine/ui/WidgetCache.h"

#include "engine/ui/Helper.h"

namespace engine::ui {
namespace {

bool isUnder(const Node* node, const Node* root) {
    for (const Node* at = node; at; at = at->getParent()) {
        if (at == root) return true;
    }
    return false;
}

}  // namespace

Widget* WidgetCache::seek(Node* root, const char* name) {
    if (!root || !name) return nullptr;
    for (Entry& entry : entries_) {
        if (entry.root != root || entry.name != name) continue;
        // A remembered miss is null and never under the root, so it is sought again on each call.
        if (isUnder(entry.widget.get(), root)) return entry.widget.get();
        entry.widget = seekWidgetByName(root, name);
        return entry.widget.get();
    }
    Widget* widget = seekWidgetByName(root, name);
    entries_.push_back({root, name, widget});
    return widget;
}

}  // namespace engine::ui
