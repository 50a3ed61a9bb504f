// What every screen looks up and does the same way: the settings record its scene (or, while a fade
// runs, the scenes on either side of it) carries, the layer of a layout region that holds its
// widgets, the wait for its scene to run, its moving background and its way out.
#pragma once

#include "engine/base/Selectors.h"

class VarnGameSetting;

namespace engine {
class Node;
class Scene;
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

// Whether the running scene bears the tag. When it does not (a fade still runs), logs
// "scene not load!!!" and calls the layer's callback again after 0.1 s.
bool isSceneRunningElseRetry(engine::Node* layer, int sceneTag, engine::SEL_CallFunc callback);

// The screen's moving background: the picture drifting in a random direction over 100 s, in its own
// touch group under the root's node of that tag.
void addMovingBackground(engine::Node* root, const char* picture, int tag, int z);

// Hands the layer's settings record to the next scene and fades to it in 0.1 s, once: false when the
// screen is already leaving.
bool leaveTo(const engine::Node* layer, engine::Scene* next, bool& leaving);

// The widget of that name in the region, or null with a log line naming `who`, the widget and the
// region.
engine::ui::Widget* regionWidget(const engine::Node* root, int nodeTag, const char* name, const char* who);

}  // namespace varn_screen
