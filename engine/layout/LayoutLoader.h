// Builds the node and widget trees of layout files: the scene files under "scene/…" (a root node whose
// children are nodes found by tag, each holding a touch group of widgets) and the widget files
// (".ExportJson", a widget tree) share one JSON format, described in docs/layout-format.md.
//
// Bad input never ends the load in a crash: a missing or malformed file is logged with its name and
// gives nullptr; a bad field is logged with the file, the node and the field and keeps its default;
// a node of an unknown type or nested too deep is logged and left out with its subtree. The trees
// returned are autoreleased: the caller adds them to its scene or retains them.
#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/ui/Widget.h"

namespace engine {

class LayoutLoader {
public:
    static constexpr int kFormatVersion = 1;
    // Deeper nodes are left out, so a hostile file cannot exhaust the stack.
    static constexpr int kMaxDepth = 64;

    // The root of a layout file of either kind; nullptr when it cannot be read.
    static Node* loadFile(const std::string& file);
    // The same for a scene file, under the name the scenes use.
    static Node* loadSceneFile(const std::string& file) { return loadFile(file); }
    // A widget file's root widget; nullptr (logged) when the root is not a widget.
    static ui::Widget* loadWidgetFile(const std::string& file);
    // Builds from text already read; file names it in the log.
    static Node* loadText(const std::string& text, const std::string& file);

    // A file is parsed once per process and built from that tree again while the file keeps its size
    // and time; this forgets every parsed file.
    static void purgeCache();
};

}  // namespace engine
