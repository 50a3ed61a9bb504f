// The pop with which a counter shows a new number: the node grows a little, its label child takes the
// number, and it settles back. One object carries one change; the actions that call it keep it alive
// until the pop ends. It is made with new and hands itself to the autorelease pool.
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {
class Node;
}

class VarnNodeAminate : public engine::ActionInstant {
public:
    VarnNodeAminate();
    ~VarnNodeAminate() override;

    void setNodeChange(engine::Node* node, int number, int childTag, float scale, float delay);
    // A bigger pop in which the label fades out and in around the change.
    void setNodeChangeWithFade(engine::Node* node, int number, int childTag, float scale, float delay);
    void _callbackNodeChange(engine::Node* node);

    VarnNodeAminate* clone() const override;
    engine::ActionInstant* reverse() const override;

private:
    void _store(int number, int childTag, float scale);

    int32_t m_childTag = 0;
    int32_t m_number = 0;
    float m_scale = 0;
};
