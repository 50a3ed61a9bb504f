// Actions made of actions: sequences, spawns, repeats, targeted actions and reverses, stepped in
// simulated time, and the ways to stop them.
#include <string>
#include <vector>

#include "tests/engine/core/ActionTestSupport.h"

namespace varn::test {
namespace {

using namespace engine;

TEST_F(ActionTest, ASequenceRunsItsPartsOneAfterAnotherFromWhereTheLastLeft) {
    Node* node = addNode();
    std::vector<std::string> calls;
    node->runAction(
        Sequence::create(MoveBy::create(0.5f, {100, 0}), CallFunc::create([&] { calls.push_back("a"); }),
                         ScaleTo::create(0.5f, 2), CallFunc::create([&] { calls.push_back("b"); }), nullptr));
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 150);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
    // Time that a part does not use passes on to the next: at 0.75 s the move has ended at 0.5 s,
    // the first call has run and 0.25 s of the scaling is done, from 1 to 1.5.
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 200);
    EXPECT_FLOAT_EQ(node->getScale(), 1.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getScale(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ZeroLengthPartsOfASequenceAllRunInItsFirstStep) {
    // "A delay of 0 s, then the callback", as the start scene begins.
    Node* node = addNode();
    int calls = 0;
    // The order shows in the result: Place sets 1, 2 and the move, which takes its start only when
    // its turn comes, adds 1, 1 for 2, 3. A start taken when the sequence began would give 101,
    // 101.
    node->runAction(Sequence::create(DelayTime::create(0), Place::create({1, 2}), MoveBy::create(0, {1, 1}),
                                     CallFunc::create([&] { ++calls; }), nullptr));
    step(kFrame);
    EXPECT_EQ(node->getPosition(), Vec2(2, 3));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ASpawnRunsItsPartsTogetherForTheLongestOfThem) {
    Node* node = addNode();
    node->setOpacity(0);
    // The fade is the shorter part: it goes from 0 to 200 in 0.5 s, so it reads 100 after 0.25 s,
    // then holds 200 while the move uses the rest of the second.
    Spawn* spawn = Spawn::create(MoveBy::create(1, {100, 0}), FadeTo::create(0.5f, 200), nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
    node->runAction(spawn);
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 125);
    EXPECT_EQ(node->getOpacity(), 100);
    step(0.25f);
    EXPECT_EQ(node->getOpacity(), 200);
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 200);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatRunsItsActionAGivenNumberOfTimes) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.25f, {10, 0}), CallFunc::create([&] { ++calls; }), nullptr), 4));
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 120);
    EXPECT_EQ(calls, 2);
    // The four runs need only 0.5 s more, so this step goes 0.5 s too far; the surplus must not
    // start a fifth run.
    step(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 140);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverKeepsCyclingWithoutDrift) {
    // The blinking of a hint: fade out and in for ever.
    Node* node = addNode();
    int cycles = 0;
    node->runAction(RepeatForever::create(Sequence::create(FadeOut::create(0.25f), FadeIn::create(0.25f),
                                                           CallFunc::create([&] { ++cycles; }), nullptr)));
    // One cycle lasts 0.5 s, so 100 s hold 200 of them and 0.125 s are left. That is half of a
    // 0.25 s fade from 255: 127.5, rounded to 128. Dropping the remainder of a frame at each
    // cycle's end would make both the count and the opacity lag.
    step(100.125f);
    EXPECT_EQ(cycles, 200);
    EXPECT_EQ(node->getOpacity(), 128);  // half way through the fade out of the next cycle
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatForeverOfAZeroLengthActionRunsOncePerFrame) {
    Node* node = addNode();
    int calls = 0;
    // A cycle without length never uses up the frame's time, so running cycles until the time is
    // gone would not end; the repeat settles for one a frame.
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }), nullptr)));
    step(10 * kFrame);
    EXPECT_EQ(calls, 10);
}

TEST_F(ActionTest, ATargetedActionMovesAnotherNodeInsideTheSequence) {
    Node* runner = addNode();
    Node* other = addNode();
    std::vector<float> seenAtCall;
    runner->runAction(Sequence::create(
        DelayTime::create(0.5f), TargetedAction::create(other, MoveBy::create(0.5f, {50, 0})),
        CallFunc::create([&] { seenAtCall.push_back(other->getPositionX()); }), nullptr));
    step(0.5f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 100);
    step(0.25f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 125);
    step(0.25f);
    // The call sits after the targeted move and must find it complete, so the single entry is 150.
    EXPECT_EQ(seenAtCall, (std::vector<float>{150}));
    EXPECT_FLOAT_EQ(runner->getPositionX(), 100);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);  // it ran through the runner, not on its own
}

struct ReverseCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
};

// Each action followed by its reverse brings the node back to where it began.
TEST_F(ActionTest, AnActionAndItsReverseLeaveTheNodeAsItWas) {
    // Each action lasts at most 0.5 s, so with its reverse it fits in the one second stepped
    // below. A longer new case would still be running when the state is compared.
    const ReverseCase kCases[] = {
        {"MoveBy",
         [] {
             return MoveBy::create(0.5f, {30, -40});
         }},
        {"ScaleBy x and y", [] { return ScaleBy::create(0.5f, 2, 4); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, 135); }},
        {"TintBy", [] { return TintBy::create(0.5f, 50, -50, 20); }},
        {"JumpBy",
         [] {
             return JumpBy::create(0.5f, {40, 10}, 30, 3);
         }},
        {"BezierBy",
         [] {
             return BezierBy::create(0.5f, {{100, 0}, {0, 100}, {100, 100}});
         }},
        {"CardinalSplineBy",
         [] {
             PointArray* path = PointArray::create();
             for (Vec2 p : {Vec2(0, 0), Vec2(50, 20), Vec2(80, -30)}) path->addControlPoint(p);
             return CardinalSplineBy::create(0.5f, path, 0.5f);
         }},
        {"a sequence of relative moves",
         [] {
             return Sequence::create(MoveBy::create(0.25f, {10, 0}), RotateBy::create(0.25f, 90), nullptr);
         }},
        {"a spawn",
         [] {
             return Spawn::create(MoveBy::create(0.5f, {10, 5}), ScaleBy::create(0.25f, 2), nullptr);
         }},
        {"a repeat",
         [] {
             return Repeat::create(MoveBy::create(0.125f, {4, 4}), 3);
         }},
        {"an eased move (back out, mirrored by back in)",
         [] {
             return EaseBackOut::create(MoveBy::create(0.5f, {-60, 0}));
         }},
        {"an ease out with a rate",
         [] {
             return EaseOut::create(MoveBy::create(0.5f, {35, 35}), 2.5f);
         }},
        {"a fade in, undone by a fade out", [] { return FadeIn::create(0.5f); }},
        {"show, undone by hide", [] { return Sequence::create(Show::create(), nullptr); }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        // The node starts transparent and hidden so that FadeIn and Show have something to change,
        // and so that their reverses, a fade out and a hide, end where the node began.
        node->setOpacity(0);
        node->setVisible(false);
        node->setColor({100, 100, 100});
        FiniteTimeAction* action = c.make();
        // The reverse is asked for before the action has run, so it can build only on the action's
        // own values and not on the node's start.
        FiniteTimeAction* back = action->reverse();
        ASSERT_NE(back, nullptr);
        node->runAction(Sequence::create(action, back, nullptr));
        step(1);
        EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
        EXPECT_NEAR(node->getPositionY(), 100, 1e-3);
        EXPECT_NEAR(node->getScaleX(), 1, 1e-5);
        EXPECT_NEAR(node->getScaleY(), 1, 1e-5);
        EXPECT_NEAR(node->getRotation(), 0, 1e-3);
        EXPECT_EQ(node->getOpacity(), 0);
        EXPECT_EQ(node->getColor(), Color3B(100, 100, 100));
        EXPECT_FALSE(node->isVisible());
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        node->removeFromParent();
    }
}

TEST_F(ActionTest, AbsoluteActionsHaveNoReverseAndSaySo) {
    EXPECT_EQ(MoveTo::create(1, {0, 0})->reverse(), nullptr);
    // One part without a reverse is enough to leave the whole sequence without one, although the
    // MoveBy could be turned back; the log line names the part concerned.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, {1, 1}), FadeTo::create(1, 3), nullptr)->reverse(), nullptr);
    EXPECT_TRUE(LogCapture::contains("FadeTo: reverse is not supported"));
}

TEST_F(ActionTest, CompositesRefuseNullParts) {
    // A null among the parts is not read as the end of the list, which would have given a sequence
    // of the one move; the whole composite is refused.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, {1, 1}), nullptr, FadeIn::create(1), nullptr), nullptr);
    EXPECT_EQ(Spawn::create(std::vector<FiniteTimeAction*>{}), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(TargetedAction::create(nullptr, MoveBy::create(1, {1, 1})), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    Node* node = addNode();
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsStopOneByOneByTagOrAllAtOnce) {
    Node* node = addNode();
    auto tagged = [](FiniteTimeAction* action, int tag) {
        action->setTag(tag);
        return action;
    };
    Action* move = node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(tagged(RotateBy::create(1, 90), 34));
    node->runAction(tagged(ScaleBy::create(1, 2), 34));
    node->runAction(FadeOut::create(1));
    EXPECT_EQ(node->getNumberOfRunningActions(), 4u);
    EXPECT_NE(node->getActionByTag(34), nullptr);

    node->stopAction(move);
    // Rotation and scaling share tag 34, and the rotation was started first. So the next step
    // brings the scale to 1.5 while the rotation stays 0, and the scaling and the fade are the two
    // still running.
    node->stopActionByTag(34);  // the first with the tag only
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_FLOAT_EQ(node->getRotation(), 0);
    EXPECT_FLOAT_EQ(node->getScale(), 1.5f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);

    node->stopAllActions();
    step(0.5f);
    // Stopping leaves the node where the action had brought it, without a jump to the end value 2.
    EXPECT_FLOAT_EQ(node->getScale(), 1.5f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getActionByTag(34), nullptr);
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    Node* node = Node::create();
    // No scene owns the node while the first second passes, so the test holds a reference of its
    // own.
    RefPtr<Node> keep(node);
    node->runAction(MoveBy::create(0.5f, {10, 0}));
    step(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    scene_->addChild(node);
    // The second spent outside counts for nothing: the move still needs its full 0.5 s from here.
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
}

TEST_F(ActionTest, OrbitCameraTurnsTheViewAndLeavesTheNodeAsItIs) {
    Node* node = addNode();
    // The last four numbers are the start and the change of two angles: z goes from 0 by 180, so
    // it is 90 at half time, and x stays at 10 with a change of 0.
    auto* turn = OrbitCamera::create(0.5f, 1, 0, 0, 180, 10, 0);
    node->runAction(turn);
    // The node lets go of a finished action, so the test keeps this one to read its last angles.
    RefPtr<OrbitCamera> keep(turn);
    step(0.25f);
    EXPECT_FLOAT_EQ(turn->getAngleZ(), 90);
    step(0.25f);
    EXPECT_FLOAT_EQ(turn->getAngleZ(), 180);
    EXPECT_FLOAT_EQ(turn->getAngleX(), 10);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace varn::test
