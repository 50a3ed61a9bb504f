// A fade through a colour (black by default): the outgoing scene fades out during the first half,
// the incoming one fades in during the second.
#pragma once

#include "engine/director/TransitionScene.h"

namespace engine {

class LayerColor;

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);  // autoreleased
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);

    const Color3B& getFadeColor() const { return color_; }
    // The colour layer over both scenes: its opacity is how far the screen is faded.
    LayerColor* getFadeLayer() const { return fadeLayer_; }

protected:
    TransitionFade() = default;
    void updateProgress(float progress) override;

private:
    static constexpr int kTagFadeLayer = 0x7ade;

    Color3B color_ = Color3B::BLACK;
    LayerColor* fadeLayer_ = nullptr;  // a child
};

}  // namespace engine
