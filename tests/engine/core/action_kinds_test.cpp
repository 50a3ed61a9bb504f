// Each kind of action and easing: the node's state at chosen times, end values and zero durations.
#include <cmath>
#include <functional>
#include <limits>

#include "tests/engine/core/ActionTestSupport.h"

namespace varn::test {
namespace {

using namespace engine;

// What the actions can change on a node.
struct NodeState {
    // The defaults are the state each case starts from, so a helper below that sets one field also
    // asserts that the action left the other fields alone.
    Vec2 position{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0;
    uint8_t opacity = 100;
    Color3B color{100, 100, 100};
    bool visible = true;
};

// The braces fill NodeState by position, so this order must follow the order of its fields.
// Position and scale share a type, and swapping them in one place only would still compile.
NodeState stateOf(const Node* node) {
    return {node->getPosition(), {node->getScaleX(), node->getScaleY()},
            node->getRotation(), node->getOpacity(),
            node->getColor(),    node->isVisible()};
}

// Floats get a small tolerance because progress builds up over time; opacity, colour and
// visibility are compared exactly, which also pins the rounding. Half of a FadeIn from 100 to 255
// is 177.5 and must read 178.
void expectState(const NodeState& actual, const NodeState& expected) {
    constexpr float kTolerance = 1e-3f;
    EXPECT_NEAR(actual.position.x, expected.position.x, kTolerance);
    EXPECT_NEAR(actual.position.y, expected.position.y, kTolerance);
    EXPECT_NEAR(actual.scale.x, expected.scale.x, kTolerance);
    EXPECT_NEAR(actual.scale.y, expected.scale.y, kTolerance);
    EXPECT_NEAR(actual.rotation, expected.rotation, kTolerance);
    EXPECT_EQ(actual.opacity, expected.opacity);
    EXPECT_EQ(actual.color, expected.color);
    EXPECT_EQ(actual.visible, expected.visible);
}

NodeState at(Vec2 position) {
    NodeState s;
    s.position = position;
    return s;
}
NodeState scaled(float x, float y) {
    NodeState s;
    s.scale = {x, y};
    return s;
}
NodeState rotated(float degrees) {
    NodeState s;
    s.rotation = degrees;
    return s;
}
NodeState faded(uint8_t opacity) {
    NodeState s;
    s.opacity = opacity;
    return s;
}
NodeState tinted(Color3B color) {
    NodeState s;
    s.color = color;
    return s;
}
NodeState shown(bool visible) {
    NodeState s;
    s.visible = visible;
    return s;
}

PointArray* points(std::initializer_list<Vec2> list) {
    PointArray* array = PointArray::create();
    for (const Vec2& p : list) array->addControlPoint(p);
    return array;
}

// The action comes from a factory so that it is made just before its node runs it. The frames
// stepped for earlier cases empty the autorelease pool, and an action built along with the table
// would have no owner to keep it until its turn.
struct KindCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    float seconds;  // stepped after runAction
    NodeState expected;
    bool done;  // no longer running afterwards
    // Runs after the common opacity and colour are set and before the action starts, so it can
    // override the start state. Show needs it: on a node that is already visible the case would
    // pass even if the action did nothing.
    std::function<void(Node*)> prepare = nullptr;
};

TEST_F(ActionTest, EachKindGivesTheNodeStateAtItsTime) {
    // The first point is the end and the two others are the control points. At half time the end
    // weighs 1/8 and each control point 3/8: x is 12.5 + 0 + 37.5 = 50 and y is 0 + 37.5 + 37.5 =
    // 75, which from 100, 100 gives 150, 175.
    const BezierConfig curve{{100, 0}, {0, 100}, {100, 100}};
    // The same curve shifted by the start position 100, 100, so BezierTo must pass through the
    // same places as BezierBy.
    const BezierConfig absoluteCurve{{200, 100}, {100, 200}, {200, 200}};
    const KindCase kCases[] = {
        {"MoveTo half",
         [] {
             return MoveTo::create(1, {300, 200});
         },
         0.5f, at({200, 150}), false},
        {"MoveTo end",
         [] {
             return MoveTo::create(1, {300, 200});
         },
         1, at({300, 200}), true},
        {"MoveTo past its end stays",
         [] {
             // Stepping 2 s through an action of 1 s: progress stops at 1, where an unclamped one
             // would carry on to 500, 300.
             return MoveTo::create(1, {300, 200});
         },
         2, at({300, 200}), true},
        {"MoveBy half",
         [] {
             return MoveBy::create(1, {50, -20});
         },
         0.5f, at({125, 90}), false},
        {"MoveBy end",
         [] {
             return MoveBy::create(1, {50, -20});
         },
         1, at({150, 80}), true},
        {"ScaleTo both", [] { return ScaleTo::create(1, 3); }, 0.5f, scaled(2, 2), false},
        {"ScaleTo x and y apart", [] { return ScaleTo::create(1, 2, 0.5f); }, 1, scaled(2, 0.5f), true},
        {"ScaleBy half", [] { return ScaleBy::create(1, 3, 2); }, 0.5f, scaled(2, 1.5f), false},
        {"ScaleBy end", [] { return ScaleBy::create(1, 3, 2); }, 1, scaled(3, 2), true},
        {"RotateTo", [] { return RotateTo::create(1, 90); }, 0.5f, rotated(45), false},
        {"RotateTo turns the short way", [] { return RotateTo::create(1, 270); }, 1, rotated(-90), true},
        {"RotateBy several turns", [] { return RotateBy::create(1, 720); }, 0.5f, rotated(360), false},
        {"FadeIn half", [] { return FadeIn::create(1); }, 0.5f, faded(178), false},
        {"FadeIn end", [] { return FadeIn::create(1); }, 1, faded(255), true},
        {"FadeOut half", [] { return FadeOut::create(1); }, 0.5f, faded(50), false},
        {"FadeTo end", [] { return FadeTo::create(1, 200); }, 1, faded(200), true},
        {"TintTo half", [] { return TintTo::create(1, 200, 0, 100); }, 0.5f, tinted({150, 50, 100}), false},
        {"TintBy clamps channels", [] { return TintBy::create(1, 100, -50, 200); }, 1, tinted({200, 50, 255}),
         true},
        {"JumpBy at the top of a hop",
         [] {
             // Two hops in 1 s last 0.5 s each, so 0.25 s is the top of the first: the straight
             // path gives 125, 100 and the hop adds its full height of 40 to y.
             return JumpBy::create(1, {100, 0}, 40, 2);
         },
         0.25f, at({125, 140}), false},
        {"JumpBy between hops",
         [] {
             return JumpBy::create(1, {100, 0}, 40, 2);
         },
         0.5f, at({150, 100}), false},
        {"JumpBy end",
         [] {
             return JumpBy::create(1, {100, 0}, 40, 2);
         },
         1, at({200, 100}), true},
        {"JumpTo half",
         [] {
             return JumpTo::create(1, {0, 0}, 10, 1);
         },
         0.5f, at({50, 60}), false},
        {"JumpTo end",
         [] {
             return JumpTo::create(1, {0, 0}, 10, 1);
         },
         1, at({0, 0}), true},
        {"BezierBy half", [=] { return BezierBy::create(1, curve); }, 0.5f, at({150, 175}), false},
        {"BezierBy end", [=] { return BezierBy::create(1, curve); }, 1, at({200, 100}), true},
        {"BezierTo half", [=] { return BezierTo::create(1, absoluteCurve); }, 0.5f, at({150, 175}), false},
        {"BezierTo end", [=] { return BezierTo::create(1, absoluteCurve); }, 1, at({200, 100}), true},
        {"CardinalSplineBy passes its middle point",
         [] {
             // The points are offsets from the node's start, so {100, 0} is reached at 200, 100.
             // Three points make two stretches of equal time, and half time falls exactly on the
             // middle one.
             return CardinalSplineBy::create(1, points({{0, 0}, {100, 0}, {100, 100}}), 0);
         },
         0.5f, at({200, 100}), false},
        {"CardinalSplineBy end",
         [] {
             return CardinalSplineBy::create(1, points({{0, 0}, {100, 0}, {100, 100}}), 0);
         },
         1, at({200, 200}), true},
        {"Place",
         [] {
             return Place::create({7, 8});
         },
         kFrame, at({7, 8}), true},
        {"Hide", [] { return Hide::create(); }, kFrame, shown(false), true},
        {"Show", [] { return Show::create(); }, kFrame, shown(true), true,
         [](Node* n) { n->setVisible(false); }},
        {"DelayTime changes nothing", [] { return DelayTime::create(1); }, 0.5f, NodeState{}, false},
        {"DelayTime ends", [] { return DelayTime::create(1); }, 1, NodeState{}, true},
        {"zero-duration MoveTo",
         [] {
             // With no duration, progress cannot be elapsed time divided by duration; the action
             // has to reach its end value and finish within a single frame.
             return MoveTo::create(0, {5, 5});
         },
         kFrame, at({5, 5}), true},
        {"zero-duration ScaleBy", [] { return ScaleBy::create(0, 2); }, kFrame, scaled(2, 2), true},
        {"zero-duration FadeTo", [] { return FadeTo::create(0, 0); }, kFrame, faded(0), true},
        {"zero-duration DelayTime", [] { return DelayTime::create(0); }, kFrame, NodeState{}, true},
        {"negative duration acts as zero",
         [] {
             return MoveBy::create(-1, {1, 1});
         },
         kFrame, at({101, 101}), true},
        {"infinite duration never moves nor ends",
         [] {
             // Any elapsed time divided by infinity is 0, so after 5 s the node has not moved and
             // the action still counts as running.
             return MoveBy::create(std::numeric_limits<float>::infinity(), {100, 0});
         },
         5, NodeState{}, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->setOpacity(100);
        node->setColor({100, 100, 100});
        if (c.prepare) c.prepare(node);
        FiniteTimeAction* action = c.make();
        ASSERT_NE(action, nullptr);
        node->runAction(action);
        step(c.seconds);
        expectState(stateOf(node), c.expected);
        EXPECT_EQ(node->getNumberOfRunningActions(), c.done ? 0u : 1u);
        // Unfinished cases, such as the infinite move, leave an action running; removing the node
        // stops it before the next case steps time on.
        node->removeFromParent();
    }
}

// Progress may leave the range 0 to 1: EaseBackIn at -0.0876975 puts the node at about 91.23,
// behind its start at 100.
struct EaseCase {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> ease;
    float atHalf;  // the eased progress at half the duration
};

// The curves at their midpoints, and every one of them ending exactly on the inner action's end.
TEST_F(ActionTest, EasingsReshapeProgressAndEndOnTheValue) {
    // The In and Out forms of sine, exponential, back, elastic and bounce mirror each other, so
    // their midpoints add up to 1, as 0.234375 + 0.765625 do for bounce. The rate forms do not:
    // EaseIn raises progress to the rate, 0.5^2 = 0.25, and EaseOut to its inverse, 0.5^(1/2) =
    // 0.7071.
    const EaseCase kCases[] = {
        {"EaseIn rate 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.25f},
        {"EaseOut rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.70710678f},
        {"EaseInOut rate 2", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.5f},
        {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.29289322f},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.70710678f},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.5f},
        {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.03125f},
        {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.96875f},
        {"EaseBackIn dips below the start", [](ActionInterval* a) { return EaseBackIn::create(a); },
         -0.0876975f},
        {"EaseBackOut overshoots the end", [](ActionInterval* a) { return EaseBackOut::create(a); },
         1.0876975f},
        {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.015625f},
        {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 1.015625f},
        {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.234375f},
        {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.765625f},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        ActionInterval* eased = c.ease(MoveBy::create(1, {100, 0}));
        ASSERT_NE(eased, nullptr);
        EXPECT_FLOAT_EQ(eased->getDuration(), 1);
        node->runAction(eased);
        step(0.5f);
        EXPECT_NEAR(node->getPositionX(), 100 + 100 * c.atHalf, 1e-3);
        step(0.5f);
        EXPECT_FLOAT_EQ(node->getPositionX(), 200);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        node->removeFromParent();
    }
}

TEST_F(ActionTest, EasingsOfAnInOutRateBelowOneStillEnd) {
    // The versus screen's slide: a long in-out ease of rate 0.2.
    Node* node = addNode();
    // An in-out curve is symmetric, so half time gives half the way at any rate: 100 - 640 = -540.
    // A rate below 1 makes it steep at both ends and flat in the middle.
    node->runAction(EaseInOut::create(MoveBy::create(2, {-1280, 0}), 0.2f));
    step(1);
    EXPECT_NEAR(node->getPositionX(), 100 - 640, 1e-2);
    step(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100 - 1280);
}

TEST_F(ActionTest, FramesOfASixtiethAddUpToTheDuration) {
    // Float frames of 1/60 s do not quite sum to 0.1 s; the action must still end after six of them.
    Node* node = addNode();
    node->runAction(ScaleTo::create(0.1f, 2));
    for (int frame = 0; frame < 6; ++frame) director_->mainLoop(1.0f / 60);
    // Exact equality: the last frame must apply the end value itself, not a progress just short of
    // 1.
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace varn::test
