/*
 * Builds the fade and drives it from the progress its base class reports, using the opacity of one
 * colour layer and the visibility of the two scenes.
 */
#include "engine/director/TransitionFade.h"

#include <new>

#include "engine/nodes/Layer.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* transition = new (std::nothrow) TransitionFade();
    if (transition && transition->initWithDuration(duration, scene, color)) {
        transition->autorelease();
        return transition;
    }
    // Not autoreleased yet, so it is deleted directly; the base destructor releases the incoming
    // scene if it was retained.
    delete transition;
    return nullptr;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    if (!TransitionScene::initWithDuration(duration, scene)) return false;
    color_ = color;
    fadeLayer_ = LayerColor::create(Color4B(color.r, color.g, color.b, 0));
    if (!fadeLayer_) return false;
    addChild(fadeLayer_, 0, kTagFadeLayer);
    return true;
}

void TransitionFade::updateProgress(float progress) {
    bool firstHalf = progress < 0.5f;
    float shade = firstHalf ? progress * 2 : (1 - progress) * 2;
    // Progress 0.25 gives shade 0.5 and opacity 128; at 0.5 the layer is fully opaque, which hides
    // the swap of scenes below.
    fadeLayer_->setOpacity(static_cast<uint8_t>(shade * 255 + 0.5f));
    if (Scene* out = getOutScene()) out->setVisible(firstHalf);
    getInScene()->setVisible(!firstHalf);
}

}  // namespace engine
