/*
 * Walks a tutorial through its steps, keeping a step counter, translated window texts and an array
 * of the hands now shown. Advancing the counter clears the old hands and builds those whose table
 * row carries the new step number, while the hint window is built only on request, from the same
 * counter. Hiding only animates the hands, so they remain in the array until the next advance or
 * the destructor detaches them. The counter starts at 0, so one advance must come before a window
 * can be had.
 */
#include "Classes/GameScene/VarnTutorialSteps.h"

#include "Classes/GameEffects/VarnArt.h"
#include "data/VarnLocalized.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "ui/VarnWindow.h"

namespace {

constexpr size_t kMarkerCapacity = 10;
constexpr int kTagLayer = 0;
constexpr int kTagLayoutRoot = 0;
constexpr int kZHandShadow = -10;
constexpr uint8_t kHandShadowOpacity = 130;
// The shadow's offset is the hand's size divided by this, so a larger share brings the shadow
// closer.
constexpr float kShadowShare = 5;
constexpr float kAppearSeconds = 0.3f;
constexpr float kBobBackSeconds = 0.3f;
constexpr float kHideFadeSeconds = 0.15f;
constexpr float kHideScaleSeconds = 0.3f;

// The running scene's touch layer, or null while another scene runs.
engine::Node* touchLayer() {
    // Each level of the lookup may be missing, and a gap at any of them gives null.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* layer = scene ? scene->getChildByTag(kTagLayer) : nullptr;
    engine::Node* root = layer ? layer->getChildByTag(kTagLayoutRoot) : nullptr;
    return root ? root->getChildByTag(VarnTutorialSteps::kTagTouchLayer) : nullptr;
}

}  // namespace

// The step table is read only here, but the marker table is kept as a span and read again on each
// advance, so the array behind it must outlive the store.
VarnTutorialSteps::VarnTutorialSteps(const char* className, std::span<const Step> steps,
                                     std::span<const Marker> markers)
    : m_className(className), m_markerTable(markers) {
    engine::log("%s()", m_className.c_str());
    m_markers = engine::Array::createWithCapacity(kMarkerCapacity);
    // Held for the store's whole life; the destructor's release balances it.
    m_markers->retain();
    for (const Step& step : steps) {
        m_titles.push_back(VarnLocalized::getString(step.titleKey));
        m_texts.push_back(VarnLocalized::getString(step.textKey));
        m_widths.push_back(step.width);
        m_heights.push_back(step.height);
    }
}

VarnTutorialSteps::~VarnTutorialSteps() {
    engine::log("~%s()", m_className.c_str());
    // The hands must leave their layer while the array still exists, so this comes before the
    // release.
    _removeAllObjectInArray();
    m_markers->release();
}

void VarnTutorialSteps::setNextStepTutorial() {
    // With 3 steps the counter runs from 0 to 4: the call at 3 still advances and clears the last
    // hands, and calls at 4 change nothing.
    if (m_currentStep > getStepCount()) return;
    ++m_currentStep;
    _removeAllObjectInArray();
    _addObjectToArray();
}

VarnWindow* VarnTutorialSteps::getWindowTutorial() const {
    if (!_isStepCurrent()) return nullptr;
    VarnWindow* window = VarnWindow::create();
    if (!window) return nullptr;
    // Steps count from 1 and the vectors from 0, so step 1 reads entry 0.
    const size_t index = _stepIndex();
    window->initWindowHint(
        m_texts[index].c_str(), m_titles[index].c_str(),
        engine::Size(static_cast<float>(m_widths[index]), static_cast<float>(m_heights[index])));
    return window;
}

void VarnTutorialSteps::setHideObjectMarker() {
    for (engine::Ref* object : *m_markers) {
        auto* hand = static_cast<engine::Node*>(object);
        // Ends the endless bob, and the appearing animation if it is still running, which would
        // otherwise work against the fade and shrink.
        hand->stopAllActions();
        hand->runAction(engine::Spawn::create(
            engine::FadeOut::create(kHideFadeSeconds),
            engine::EaseBackOut::create(engine::ScaleTo::create(kHideScaleSeconds, 0))));
        if (engine::Node* shadow = hand->getChildByTag(kTagHandShadow))
            shadow->runAction(engine::FadeOut::create(kHideFadeSeconds));
    }
}

void VarnTutorialSteps::_addObjectToArray() {
    // Rows sharing a step number each give a hand, so a step may have several or none.
    for (const Marker& marker : m_markerTable)
        if (marker.step == m_currentStep)
            _createObjectMarker(marker.position, marker.scaleX, marker.scaleY, marker.rotation,
                                marker.offset.x, marker.offset.y, marker.time);
}

void VarnTutorialSteps::_removeAllObjectInArray() {
    while (!m_markers->empty()) {
        auto* hand = static_cast<engine::Node*>(m_markers->objectAtIndex(0));
        // Detached first, while the array's reference still keeps the hand alive; dropping that
        // reference first could leave the pointer dangling.
        hand->removeFromParent();
        m_markers->removeObjectAtIndex(0);
    }
}

void VarnTutorialSteps::_createObjectMarker(const engine::Point& point, float scaleX, float scaleY,
                                            float rotation, float dx, float dy, float time) {
    engine::Sprite* hand = VarnArt::createSprite(kHand);
    hand->setPosition(point);
    hand->setRotation(rotation);
    // The shadow falls to the lower right of the hand however the hand is mirrored or turned.
    const engine::Size size = hand->getContentSize();
    // The shadow is the hand's child, so its offset is in the hand's own axes and turns and
    // mirrors with it. For a 100 by 100 hand at scale 1 and rotation 0 it sits at (70, 30),
    // against a centre of (50, 50). With scaleX -1 it sits at (30, 30), which the mirroring puts
    // back on the right.
    const float kx = rotation == -90 ? -1.0f : 1.0f;
    const float ky = rotation == 90 ? -1.0f : 1.0f;
    engine::Sprite* shadow = VarnArt::createSprite(kHandShadow);
    shadow->setOpacity(kHandShadowOpacity);
    shadow->setPosition(size.width / 2 + scaleX * size.width / kShadowShare * kx,
                        size.height / 2 - (size.height * scaleY) * ky / kShadowShare);
    hand->addChild(shadow, kZHandShadow, kTagHandShadow);

    hand->setOpacity(0);
    hand->setScale(0);
    hand->runAction(engine::Spawn::create(
        engine::FadeIn::create(kAppearSeconds),
        engine::EaseBackOut::create(engine::ScaleTo::create(kAppearSeconds, scaleX, scaleY))));
    // Runs beside the appearing animation. The two moves cancel out, so the hand does not drift: a
    // time of 0.5 gives a cycle of 0.8 s.
    hand->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(time, engine::Vec2(dx, dy)),
                                 engine::MoveBy::create(kBobBackSeconds, engine::Vec2(-dx, -dy)))));

    if (engine::Node* layer = touchLayer())
        layer->addChild(hand);
    else
        engine::log("%s: no touch layer for the hand", m_className.c_str());
    // Stored even when no layer took it, so hiding and clearing treat every hand alike.
    m_markers->addObject(hand);
}
