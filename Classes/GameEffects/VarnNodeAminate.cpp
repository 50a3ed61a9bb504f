/*
 * Runs one action sequence on the node: wait, grow past the target scale, call
 * _callbackNodeChange, return to the target scale. Both entry points first save number, tag and
 * scale through _store, and the callback later reads number and tag back from the members. A
 * second change started on the same object before the first callback would replace what that
 * callback writes, so each change needs its own object.
 */
#include "Classes/GameEffects/VarnNodeAminate.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kPopTime = 0.1f;
constexpr float kPopGrowth = 1.02f;
constexpr float kFadePopGrowth = 1.5f;

engine::FiniteTimeAction* scaleBackOut(float scale) {
    return engine::EaseBackOut::create(engine::ScaleTo::create(kPopTime, scale));
}

}  // namespace

VarnNodeAminate::VarnNodeAminate() {
    engine::log("VarnNodeAminate()");
    // Every instance enters the pool here, clone's copy included, so a caller must neither delete
    // it nor autorelease it again.
    autorelease();
}

VarnNodeAminate::~VarnNodeAminate() { engine::log("~VarnNodeAminate()"); }

void VarnNodeAminate::_store(int number, int childTag, float scale) {
    m_childTag = childTag;
    m_number = number;
    m_scale = scale;
}

void VarnNodeAminate::setNodeChange(engine::Node* node, int number, int childTag, float scale, float delay) {
    _store(number, childTag, scale);
    if (!node) return;
    // With scale 0.8 the node goes to 0.816 and back to 0.8, each in 0.1 s after the delay.
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), scaleBackOut(scale * kPopGrowth),
        engine::CallFuncN::create(this, callfuncN_selector(VarnNodeAminate::_callbackNodeChange)),
        scaleBackOut(scale), nullptr));
}

void VarnNodeAminate::setNodeChangeWithFade(engine::Node* node, int number, int childTag, float scale,
                                            float delay) {
    _store(number, childTag, scale);
    if (!node) return;
    engine::Node* label = node->getChildByTag(childTag);
    // The fades must run on the label, not on the node that carries the sequence. Without a label
    // a delay of the same 0.1 s takes each fade's place, so the pop keeps its length.
    auto onLabel = [label](engine::FiniteTimeAction* action) -> engine::FiniteTimeAction* {
        return label ? static_cast<engine::FiniteTimeAction*>(engine::TargetedAction::create(label, action))
                     : engine::DelayTime::create(kPopTime);
    };
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), scaleBackOut(scale * kFadePopGrowth),
        onLabel(engine::FadeOut::create(kPopTime)),
        engine::CallFuncN::create(this, callfuncN_selector(VarnNodeAminate::_callbackNodeChange)),
        onLabel(engine::FadeIn::create(kPopTime)), scaleBackOut(scale), nullptr));
}

void VarnNodeAminate::_callbackNodeChange(engine::Node* node) {
    auto* label = node ? dynamic_cast<engine::ui::TextBMFont*>(node->getChildByTag(m_childTag)) : nullptr;
    if (!label) {
        engine::log("VarnNodeAminate: no number label with tag %d", m_childTag);
        return;
    }
    label->setText(std::to_string(m_number));
}

VarnNodeAminate* VarnNodeAminate::clone() const {
    auto* copy = new VarnNodeAminate();
    copy->_store(m_number, m_childTag, m_scale);
    return copy;
}

engine::ActionInstant* VarnNodeAminate::reverse() const {
    return engine::reverseNotSupported("VarnNodeAminate");
}
