// Who keeps what alive while actions run: removed nodes, call-back targets, targeted nodes. Run under
// AddressSanitizer, any call on a freed object fails these tests.
#include "tests/engine/core/ActionTestSupport.h"

namespace varn::test {
namespace {

using namespace engine;

TEST_F(ActionTest, ANodeRemovedWithCleanupStopsItsActionsAndIsFreed) {
    TrackedNode* node = addNode(TrackedNode::create(&nodeDestroyed));
    ActionProbe* probe = ActionProbe::create(&probeDestroyed);
    node->runAction(Sequence::create(MoveBy::create(0.5f, {10, 0}),
                                     CallFuncN::create(probe, callfuncN_selector(ActionProbe::hitNode)), nullptr));
    node->runAction(RepeatForever::create(RotateBy::create(0.25f, 90)));
    step(0.25f);
    node->removeFromParent();  // its last owners were the scene and its actions
    step(kFrame);
    EXPECT_TRUE(nodeDestroyed);
    EXPECT_TRUE(probeDestroyed);
    step(1);
}

TEST_F(ActionTest, RemoveSelfEndsTheSequenceItRunsIn) {
    TrackedNode* node = addNode(TrackedNode::create(&nodeDestroyed));
    int after = 0;
    node->runAction(Sequence::create(DelayTime::create(0.25f), RemoveSelf::create(),
                                     CallFunc::create([&] { ++after; }), MoveBy::create(1, {1, 1}), nullptr));
    step(0.25f);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    EXPECT_TRUE(nodeDestroyed);
    step(1);
    EXPECT_EQ(after, 0);
}

TEST_F(ActionTest, ACallBackRemovingItsOwnNodeMidSequenceStopsWhatFollows) {
    TrackedNode* node = addNode(TrackedNode::create(&nodeDestroyed));
    int after = 0;
    node->runAction(Sequence::create(CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                                     CallFunc::create([&] { ++after; }), nullptr));
    node->runAction(MoveBy::create(1, {5, 0}));  // a second action on the same node, later in the frame
    step(kFrame);
    EXPECT_TRUE(nodeDestroyed);
    step(1);
    EXPECT_EQ(after, 0);
}

TEST_F(ActionTest, ANodeRemovedWithoutCleanupKeepsItsActionsPausedUntilItComesBack) {
    // A card taken off one panel and put on another keeps its animation.
    TrackedNode* node = addNode(TrackedNode::create(&nodeDestroyed));
    Node* otherPanel = addNode();
    node->runAction(MoveBy::create(0.5f, {10, 0}));
    step(0.25f);
    node->removeFromParentAndCleanup(false);
    step(1);
    EXPECT_FALSE(nodeDestroyed);  // held by its action
    EXPECT_FLOAT_EQ(node->getPositionX(), 105);
    otherPanel->addChild(node);
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 110);
    otherPanel->removeFromParent();
    step(kFrame);
    EXPECT_TRUE(nodeDestroyed);
}

TEST_F(ActionTest, ACallBackTargetLivesUntilTheCallEvenWhenEveryoneElseLetItGo) {
    Node* node = addNode();
    ActionProbe* probe = ActionProbe::create(&probeDestroyed);
    node->runAction(Sequence::create(DelayTime::create(0.5f),
                                     CallFunc::create(probe, callfunc_selector(ActionProbe::hit)), nullptr));
    step(0.25f);  // the pool has let the probe go by now
    EXPECT_FALSE(probeDestroyed);
    step(0.25f);
    EXPECT_TRUE(probeDestroyed);  // called, then freed with the finished action
}

TEST_F(ActionTest, CallBacksPassTheirNodeDataAndObject) {
    Node* node = addNode();
    ActionProbe* probe = ActionProbe::create();
    RefPtr<ActionProbe> keep(probe);
    int data = 7;
    Ref* object = ActionProbe::create(&otherDestroyed);
    node->runAction(
        Sequence::create(CallFuncND::create(probe, callfuncND_selector(ActionProbe::hitNodeData), &data),
                         CallFuncO::create(probe, callfuncO_selector(ActionProbe::hitObject), object),
                         CallFuncN::create(nullptr, nullptr), nullptr));
    step(kFrame);
    EXPECT_EQ(probe->hits, 2);
    EXPECT_EQ(probe->lastNode, node);
    EXPECT_EQ(probe->lastData, &data);
    EXPECT_EQ(probe->lastObject, object);
    EXPECT_TRUE(otherDestroyed);  // held by its call only
}

TEST_F(ActionTest, ATargetedNodeRemovedMidActionIsHeldUntilTheActionEnds) {
    Node* runner = addNode();
    TrackedNode* other = addNode(TrackedNode::create(&otherDestroyed));
    runner->runAction(Sequence::create(TargetedAction::create(other, MoveBy::create(0.5f, {10, 0})),
                                       TargetedAction::create(other, Hide::create()), nullptr));
    step(0.25f);
    other->removeFromParent();
    step(kFrame);
    EXPECT_FALSE(otherDestroyed);
    step(0.5f);
    EXPECT_TRUE(otherDestroyed);  // released with the finished sequence, after its last use
}

TEST_F(ActionTest, ReplacingTheSceneStopsEveryActionOfTheOldOne) {
    TrackedNode* node = addNode(TrackedNode::create(&nodeDestroyed));
    ActionProbe* probe = ActionProbe::create(&probeDestroyed);
    node->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.25f), CallFunc::create(probe, callfunc_selector(ActionProbe::hit)), nullptr)));
    step(0.5f);
    director_->replaceScene(Scene::create());
    step(kFrame);
    EXPECT_TRUE(nodeDestroyed);
    EXPECT_TRUE(probeDestroyed);
    step(1);
}

}  // namespace
}  // namespace varn::test
