/*
 * Checks scene-graph nodes through their public calls: mapping points to world space and back, hit
 * tests and boxes, child order and lookup, entering and leaving a running scene, and what a child
 * takes from its ancestors. The geometry tests walk tables whose rows hold a node's settings and
 * the numbers expected from them, compared within 1e-3 because the maths is in floats. The other
 * tests build small trees by hand and look at them again after changing them. The CoreTest fixture
 * supplies runScene, and Probe nodes record the events they receive.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

namespace varn::test {
namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

// One node setup with a matching pair of points: local, measured from the node's bottom-left
// corner, must land on world, and world must map back to local.
struct TransformCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX, scaleY, rotation;
    Vec2 local;
    Vec2 world;
};

// A point is taken relative to the anchor, scaled, turned, then moved by the position. In "scaled
// about the anchor" the anchor lies at (50, 25), so (100, 50) becomes (50, 25), doubles to (100,
// 50) and lands on (300, 150). "Mirrored and turned" fixes the order: (1, 0) mirrors to (-1, 0)
// and turns clockwise to (0, 1), while turning first would give (0, -1).
const TransformCase kTransformCases[] = {
    {"plain offset", {100, 50}, {0, 0}, {10, 20}, 1, 1, 0, {5, 5}, {105, 55}},
    {"centred anchor", {200, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, {0, 0}, {150, 75}},
    {"scaled about the anchor", {200, 100}, {0.5f, 0.5f}, {100, 50}, 2, 2, 0, {100, 50}, {300, 150}},
    {"mirrored left-right", {10, 100}, {0, 1}, {40, 30}, -1, 1, 0, {40, 30}, {-30, 100}},
    {"mirrored top-bottom", {10, 100}, {0, 0}, {40, 30}, 1, -1, 0, {0, 30}, {10, 70}},
    {"quarter turn clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {1, 0}, {0, -1}},
    {"half turn about the centre", {200, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 180, {0, 0}, {250, 125}},
    {"mirrored and turned", {0, 0}, {0, 0}, {10, 10}, -1, 1, 90, {1, 0}, {0, 1}},
};

TEST_F(CoreTest, TransformsMapNodePointsToWorldAndBack) {
    for (const TransformCase& c : kTransformCases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setContentSize(c.size);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        Vec2 world = node->convertToWorldSpace(c.local);
        EXPECT_NEAR(world.x, c.world.x, 1e-3);
        EXPECT_NEAR(world.y, c.world.y, 1e-3);
        // Starts from the table's world point, not the one just computed, so an error in the
        // forward mapping cannot cancel out in the inverse.
        Vec2 back = node->convertToNodeSpace(c.world);
        EXPECT_NEAR(back.x, c.local.x, 1e-3);
        EXPECT_NEAR(back.y, c.local.y, 1e-3);
    }
}

TEST_F(CoreTest, ChildTransformsComposeWithTheParents) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(0.5f);
    Node* child = Node::create();
    child->setPosition(20, 20);
    child->setRotation(90);
    parent->addChild(child);
    // The child's turn takes (10, 0) to (0, -10), its position makes that (20, 10), and the parent
    // halves it to (10, 5) before adding (100, 100).
    Vec2 world = child->convertToWorldSpace(Vec2(10, 0));
    EXPECT_NEAR(world.x, 110, 1e-3);
    EXPECT_NEAR(world.y, 105, 1e-3);
    // World (110, 110) is (20, 20) inside the parent, which is the child's own position. The AR
    // variant measures from the anchor point, hence zero.
    Vec2 ar = child->convertToNodeSpaceAR(Vec2(110, 110));
    EXPECT_NEAR(ar.x, 0, 1e-3);
    EXPECT_NEAR(ar.y, 0, 1e-3);
}

// The box is the upright rectangle around the transformed node, so a quarter turn swaps 40 × 20
// into 20 × 40, reaching down from y 100 to 60.
struct HitCase {
    const char* name;
    float scaleX, scaleY, rotation;
    Vec2 inside, outside;
    Rect box;
};

// A 40 × 20 node with its origin at (100, 100).
const HitCase kHitCases[] = {
    {"plain", 1, 1, 0, {130, 110}, {90, 110}, {100, 100, 40, 20}},
    {"doubled", 2, 2, 0, {170, 130}, {170, 145}, {100, 100, 80, 40}},
    {"mirrored left-right", -1, 1, 0, {70, 110}, {110, 110}, {60, 100, 40, 20}},
    {"mirrored top-bottom", 1, -1, 0, {110, 90}, {110, 110}, {100, 80, 40, 20}},
    {"quarter turn", 1, 1, 90, {110, 80}, {110, 110}, {100, 60, 20, 40}},
    {"squashed flat", 0, 1, 0, {100, 110}, {101, 110}, {100, 100, 0, 20}},
};

TEST_F(CoreTest, HitTestsAndBoundingBoxesFollowScaleAndRotation) {
    for (const HitCase& c : kHitCases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setPosition(100, 100);
        node->setContentSize(Size(40, 20));
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        // With a zero scale the node has no width left to hit, so that row checks just the miss
        // and the flattened box.
        if (c.scaleX != 0) {
            EXPECT_TRUE(node->hitTest(c.inside));
        }
        EXPECT_FALSE(node->hitTest(c.outside));
        Rect box = node->getBoundingBox();
        EXPECT_NEAR(box.origin.x, c.box.origin.x, 1e-3);
        EXPECT_NEAR(box.origin.y, c.box.origin.y, 1e-3);
        EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3);
    }
}

TEST_F(CoreTest, ChildrenStayInDrawOrderAcrossAddsAndReorders) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1, 10);
    parent->addChild(b, 0, 11);
    parent->addChild(c, 1, 12);
    parent->addChild(d, -1, "below");
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, a, c}));

    // Setting the z-order counts as a fresh arrival among equals even when the value is unchanged,
    // so a moves behind c and is drawn after it.
    a->setZOrder(1);  // same z, yet it goes after its equals
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, c, a}));
    parent->reorderChild(d, 5);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, c, a, d}));

    EXPECT_EQ(parent->getChildByTag(12), c);
    EXPECT_EQ(parent->getChildByName("below"), d);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    EXPECT_EQ(d->getParent(), parent);

    parent->removeChildByTag(11);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{c, a, d}));
    a->removeFromParent();
    EXPECT_EQ(a->getParent(), nullptr);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(CoreTest, AChildAlreadyInATreeIsNotAddedTwice) {
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // The second parent must leave the child where it is: moving a node takes an explicit removal
    // first. Adding null is likewise ignored.
    second->addChild(child);
    first->addChild(nullptr);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
}

TEST_F(CoreTest, NodesEnterAndLeaveWithTheRunningScene) {
    engine::Scene* scene = runScene(0);
    Probe* parent = Probe::create();
    Probe* child = Probe::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(child->events, (std::vector<std::string>{"enter", "entered"}));

    Probe* late = Probe::create();
    parent->addChild(late);
    EXPECT_TRUE(late->isRunning());
    EXPECT_EQ(parent->getScene(), scene);

    // Removal gives up the scene's reference, so this one keeps the parent usable for the checks
    // that follow.
    engine::RefPtr<Probe> keep(parent);
    parent->removeFromParentAndCleanup(false);
    EXPECT_FALSE(late->isRunning());
    EXPECT_EQ(child->events, (std::vector<std::string>{"enter", "entered", "exit"}));
    EXPECT_EQ(parent->getScene(), nullptr);
}

TEST_F(CoreTest, DisplayedOpacityAndColourCascadeOnlyWhenAsked) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(engine::Color3B(255, 0, 0));
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // 128 × 128 / 255 is 64 once the fraction is dropped. The flags are set after the values and
    // after the child was added, so turning them on has to reach existing children.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 0, 0));
}

TEST_F(CoreTest, VisibilityInTreeNeedsEveryAncestorVisible) {
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    EXPECT_TRUE(leaf->isVisibleInTree());
    mid->setVisible(false);
    EXPECT_FALSE(leaf->isVisibleInTree());
}

}  // namespace
}  // namespace varn::test
