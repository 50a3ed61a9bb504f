// What every screen looks up the same way: the settings record its scene (or, while a fade runs, the
// scenes on either side of it) carries, and the layer of a layout region that holds its widgets.
#pragma once

class VarnGameSetting;

namespace engine {
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

namespace varn_screen {

// The record of the layer's own scene, else of the running scene or either side of its fade; null
// when none carries one. During init a screen is in no scene yet, and its opener holds the record.
VarnGameSetting* findSettingRecord(const engine::Node* layer);

// The first child of the root's region node `nodeTag`: the layer in which its widgets live.
engine::Node* regionLayer(const engine::Node* root, int nodeTag);

// Loads a screen's layout file under the layer as `tag`, scaled from the 1280 x 768 design space to
// the visible size; null (logged by the loader) when the file does not load.
engine::Node* addScaledLayout(engine::Node* layer, const char* file, int tag);

// What a screen does as it leaves the stage: its timers and actions would run on for a screen
// nobody sees, and its children go with it.
void clearLeavingScreen(engine::Node* layer);

// The widget of that name in the region, or null with a log line naming `who`, the widget and the
// region.
engine::ui::Widget* regionWidget(const engine::Node* root, int nodeTag, const char* name, const char* who);

}  // namespace varn_screen
