// The action that plays an Animation on a sprite: frame i of n shows during the i-th n-th of each
// loop. Stopping it (at its end or early) puts the sprite's first frame back when the animation asks
// to restore it. On a node that is not a sprite it only keeps time.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/render/Animation.h"

namespace engine {
class Sprite;
}

namespace engine {

class Animate : public ActionInterval {
public:
    // nullptr (logged) for a null animation or one without frames.
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);

    Animate* clone() const override;
    // The frames in the opposite order.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isSmooth() const override { return true; }
    unsigned writes() const override { return kWritesFrame; }

    Animation* getAnimation() const { return animation_.get(); }
    // The frame shown last, -1 before the first update.
    int getCurrentFrameIndex() const { return current_; }

private:
    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    Sprite* sprite_ = nullptr;  // the target when it is a sprite
    int current_ = -1;
};

}  // namespace engine
