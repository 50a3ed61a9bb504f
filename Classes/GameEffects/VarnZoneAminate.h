// The highlight of a zone or a card: light bars sweeping across a rectangle, or points running round
// its edge, in one colour, for ever. The node's children are the moving sprites.
#pragma once

#include "engine/nodes/Node.h"

class VarnZoneAminate : public engine::Node {
public:
    // Bars sweep left to right in every mode but these two.
    static constexpr int kModeRightToLeft = 1;
    static constexpr int kModeBothWays = 2;

    static VarnZoneAminate* create();
    ~VarnZoneAminate() override;

    // n bars of the zone's height, the first at maxOpacity and each next one dimmer by maxOpacity / n,
    // trailing period / n behind; each sweep lasts period, followed by pause. Places the node at position.
    void getAllocatedArea2(engine::Vec2 position, engine::Size zone, int n, engine::Color3B colour,
                           float period, float pause, float maxOpacity, int mode);
    void getAllocatedArea2(engine::Vec2 position, engine::Size zone, int n, engine::Color3B colour,
                           float period, float maxOpacity, int mode);
    // n pairs of points running round the zone's edge (modes 0 to 3; another mode adds none).
    void getAllocatedArea(engine::Vec2 position, engine::Size zone, int n, engine::Color3B colour,
                          float period, float stepDelay, int mode);

protected:
    VarnZoneAminate();
};
