// Interval actions on one property of the target: position, scale, rotation, opacity, colour, and a wait.
// "To" actions end at the given value from wherever the node was when they started. "By" actions add their
// change to the node's value, so two of them running on one node at once add up (and add to what other
// code changes meanwhile); their reverse() undoes the change.
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

// The start value of a relative action, moved along by whatever others changed since its last update.
template <typename Value>
struct RelativeStart {
    Value start{};
    Value previous{};

    void begin(const Value& value) { start = previous = value; }
    // Start value after folding in the change others made since the last update.
    const Value& follow(const Value& current) {
        start += current - previous;
        return start;
    }
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // Alone on its property, its start stays put and each frame depends on progress alone.
    bool isSmooth() const override { return true; }
    bool followsOthers() const override { return true; }
    unsigned writes() const override { return kWritesPosition; }

private:
    Vec2 delta_;
    RelativeStart<Vec2> position_;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);
    MoveTo* clone() const override;
    MoveTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    unsigned writes() const override { return kWritesPosition; }
    bool isSmooth() const override { return true; }

private:
    Vec2 start_;
    Vec2 end_;
};

// Scales x and y apart; create(d, s) scales both alike.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    unsigned writes() const override { return kWritesScale; }
    bool isSmooth() const override { return true; }

private:
    Vec2 start_;
    Vec2 end_;
};

// Multiplies the scale by the factors; concurrent ScaleBy actions multiply.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 factor_{1, 1};
    Vec2 start_;
    Vec2 previous_;
};

// Rotation in degrees, clockwise; RotateTo turns the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    RotateTo* clone() const override;
    RotateTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    unsigned writes() const override { return kWritesRotation; }
    bool isSmooth() const override { return true; }

private:
    float destination_ = 0;
    float start_ = 0;
    float turn_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // Alone on its property, its start stays put and each frame depends on progress alone.
    bool isSmooth() const override { return true; }
    bool followsOthers() const override { return true; }
    unsigned writes() const override { return kWritesRotation; }

private:
    float degrees_ = 0;
    RelativeStart<float> rotation_;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    unsigned writes() const override { return kWritesOpacity; }
    bool isSmooth() const override { return true; }

protected:
    uint8_t getEndOpacity() const { return end_; }

private:
    uint8_t start_ = 0;
    uint8_t end_ = 0;
};

// Fades to full opacity; its reverse is FadeOut.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

// Fades to transparent; its reverse is FadeIn.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    bool initWithDuration(float duration, const Color3B& color);
    TintTo* clone() const override;
    TintTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    unsigned writes() const override { return kWritesColour; }
    bool isSmooth() const override { return true; }

private:
    Color3B start_;
    Color3B end_;
};

// Adds the signed amounts to the colour; each channel stays within 0..255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // Colours as signed channels so that the change others make can be followed.
    struct Channels {
        int r = 0, g = 0, b = 0;
        Channels& operator+=(const Channels& o);
        Channels operator-(const Channels& o) const;
    };

    Channels delta_;
    RelativeStart<Channels> color_;
};

// Jumps `jumps` times of the given height while moving by delta; position and jumps of concurrent
// relative actions add up.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
    RelativeStart<Vec2> position_;
};

class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    JumpTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 end_;
    Vec2 start_;
    float height_ = 0;
    int jumps_ = 1;
};

// Waits; in a sequence it holds back what follows.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    bool isSmooth() const override { return true; }
    unsigned writes() const override { return kWritesNothing; }
};

// Offset from the start of a jump path at progress t: the straight move plus `jumps` parabolic hops.
Vec2 jumpOffset(const Vec2& delta, float height, int jumps, float t);

}  // namespace engine
