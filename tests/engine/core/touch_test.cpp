/*
 * Checks how touches travel from the event dispatcher to listeners: the order they are asked in,
 * who keeps a touch, and which nodes are passed over. The fixture's listeners write their names to
 * a shared log, and most tests dispatch touches by hand and compare that log with the expected
 * sequence. A touch is claimed at its beginning by a handler returning true, and its later moves
 * and end go to the claimers. Other tests cover scaled coordinates, layers, scene fades, and the
 * probe that reports what a touch would reach without calling handlers.
 */
#include "engine/touch/Touch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/director/TransitionFade.h"
#include "engine/touch/Event.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/EventListenerTouch.h"

namespace varn::test {
namespace {

using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::Size;
using engine::Vec2;

// Adds a running scene, a log and helpers for making listeners to CoreTest. Nodes must be in the
// running scene for their listeners to be offered touches.
class TouchTest : public CoreTest {
protected:
    // The base set-up comes first because runScene relies on what it prepares.
    void SetUp() override {
        CoreTest::SetUp();
        scene = runScene(0);
    }
    // Looked up afresh on each call, since one test destroys the director and puts a new one in
    // its place.
    engine::EventDispatcher* dispatcher() { return director->getEventDispatcher(); }

    // A node covering the screen whose listener logs its name and claims when told to.
    Node* listening(Node* parent, const std::string& name, int z, bool claims, bool swallows) {
        Node* node = Node::create();
        node->setContentSize(Size(1280, 768));
        parent->addChild(node, z);
        dispatcher()->addEventListenerWithSceneGraphPriority(makeListener(name, claims, swallows), node);
        return node;
    }
    // The handlers keep copies of name and claims but reach the log through the fixture pointer,
    // so a listener must not be called after the fixture is gone.
    EventListenerTouchOneByOne* makeListener(const std::string& name, bool claims, bool swallows) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        listener->onTouchBegan = [this, name, claims](engine::Touch*, engine::Event*) {
            log.push_back("began " + name);
            return claims;
        };
        listener->onTouchMoved = [this, name](engine::Touch*, engine::Event*) {
            log.push_back("moved " + name);
        };
        listener->onTouchEnded = [this, name](engine::Touch*, engine::Event*) {
            log.push_back("ended " + name);
        };
        return listener;
    }

    engine::Scene* scene = nullptr;
    std::vector<std::string> log;
};

// Nobody claims, so the touch visits the whole line. Negative fixed priorities come first, lowest
// leading (-9, then -1), then the scene graph from the topmost node down, then positive ones. A
// child with z 0 lies above its parent and one with z -1 below it, which puts "back" between its
// two children.
TEST_F(TouchTest, ListenersAreTriedTopmostFirst) {
    Node* back = listening(scene, "back", 0, false, false);
    listening(scene, "front", 1, false, false);
    listening(back, "above back", 0, false, false);
    listening(back, "below back", -1, false, false);
    dispatcher()->addEventListenerWithFixedPriority(makeListener("fixed -1", false, false), -1);
    dispatcher()->addEventListenerWithFixedPriority(makeListener("fixed 1", false, false), 1);
    dispatcher()->addEventListenerWithFixedPriority(makeListener("fixed -9", false, false), -9);
    dispatcher()->dispatchTouchBegan(Vec2(10, 10));
    EXPECT_EQ(log,
              (std::vector<std::string>{"began fixed -9", "began fixed -1", "began front", "began above back",
                                        "began back", "began below back", "began fixed 1"}));
}

// How the front listener answers, and the log expected from a touch that begins and ends. The back
// listener claims in all the rows, so its absence from a log means it was not asked.
struct SwallowCase {
    const char* name;
    bool frontClaims, frontSwallows;
    std::vector<std::string> expected;
};

const SwallowCase kSwallowCases[] = {
    {"a swallowing claim stops the rest", true, true, {"began front", "ended front"}},
    {"a claim that does not swallow passes on",
     true,
     false,
     {"began front", "began back", "ended front", "ended back"}},
    {"a refusal passes on even when swallowing", false, true, {"began front", "began back", "ended back"}},
};

TEST_F(TouchTest, SwallowingClaimsKeepTheTouchFromListenersBelow) {
    for (const SwallowCase& c : kSwallowCases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Clears away the previous row's nodes along with their listeners, which would otherwise
        // log again.
        scene->removeAllChildren();
        listening(scene, "back", 0, true, true);
        listening(scene, "front", 1, c.frontClaims, c.frontSwallows);
        dispatcher()->dispatchTouchBegan(Vec2(10, 10));
        dispatcher()->dispatchTouchEnded(Vec2(10, 10));
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(TouchTest, MovesAndEndsGoOnlyToTheClaimers) {
    // The refusing node is on top, so it is asked first and must hear nothing more, while the one
    // below receives the move and the end.
    listening(scene, "refuses", 1, false, false);
    listening(scene, "claims", 0, true, false);
    dispatcher()->dispatchTouchBegan(Vec2(10, 10));
    dispatcher()->dispatchTouchMoved(Vec2(20, 10));
    dispatcher()->dispatchTouchEnded(Vec2(30, 10));
    dispatcher()->dispatchTouchMoved(Vec2(40, 10));  // after the end: nobody
    EXPECT_EQ(log,
              (std::vector<std::string>{"began refuses", "began claims", "moved claims", "ended claims"}));
}

TEST_F(TouchTest, HiddenLeavingAndDestroyedNodesGetNoTouches) {
    Node* hidden = listening(scene, "hidden", 0, true, false);
    hidden->setVisible(false);
    Node* detached = listening(scene, "detached", 0, true, false);
    // Keeps the detached node and its listener alive, so that its silence comes from being outside
    // the scene and not from being freed.
    engine::RefPtr<Node> keep(detached);
    detached->removeFromParent();
    Node* claimer = listening(scene, "destroyed", 0, true, false);
    dispatcher()->dispatchTouchBegan(Vec2(10, 10));
    claimer->removeFromParent();       // gone from the scene while it holds the touch
    engine::AutoreleasePool::drain();  // and freed with its listener
    // The dispatcher still has a touch in progress whose claimer has been freed. Ending it must
    // find nobody, not follow a stale pointer.
    dispatcher()->dispatchTouchEnded(Vec2(10, 10));
    EXPECT_EQ(log, (std::vector<std::string>{"began destroyed"}));
}

TEST_F(TouchTest, TouchPointsLandInDesignCoordinatesUnderAScaledRoot) {
    // A half-size screen: the scene scales its design-sized root by visible size / design size.
    engine::Director::destroyInstance();
    // The sizes must be set before the next getInstance, and the old director destroyed before
    // that, for the new one to take them up.
    engine::Config::shared().setInt("visibleSize.width", 640);
    engine::Config::shared().setInt("visibleSize.height", 384);
    director = engine::Director::getInstance();
    // The scene made in SetUp ran under the destroyed director, so a new one takes its place.
    scene = runScene(0);
    Node* root = Node::create();
    // 640 / 1280 and 384 / 768 both give 0.5, so the button's design square from 100 to 200 covers
    // 50 to 100 on the screen.
    root->setScaleX(director->getVisibleSize().width / 1280);
    root->setScaleY(director->getVisibleSize().height / 768);
    scene->addChild(root);
    Node* button = Node::create();
    button->setPosition(100, 100);
    button->setContentSize(Size(100, 100));
    root->addChild(button);

    std::vector<Vec2> hits;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch* touch, engine::Event* event) {
        Node* target = event->getCurrentTarget();
        if (!target->hitTest(touch->getLocation())) return false;
        // Converting through the parent gives design coordinates: the touch at 75 becomes 150.
        // Converting through the button itself would give 50, measured from its corner.
        hits.push_back(target->getParent()->convertToNodeSpace(touch->getLocation()));
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
    dispatcher()->dispatchTouchBegan(Vec2(75, 75));
    dispatcher()->dispatchTouchEnded(Vec2(75, 75));
    dispatcher()->dispatchTouchBegan(Vec2(150, 150));  // design (300, 300): outside the button
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].x, 150, 1e-3);
    EXPECT_NEAR(hits[0].y, 150, 1e-3);
}

class TouchLayer : public engine::Layer {
public:
    // The log is borrowed and must outlive the layer. The layer is returned autoreleased, so a
    // caller who wants to keep it has to add it to a parent or hold a reference.
    static TouchLayer* create(std::vector<std::string>* log, std::string name) {
        auto* layer = new TouchLayer();
        layer->init();
        layer->log_ = log;
        layer->name_ = std::move(name);
        layer->autorelease();
        return layer;
    }
    bool onTouchBegan(engine::Touch*, engine::Event*) override {
        // Claims whatever it is offered, so whether listeners below hear the touch depends on the
        // layer's swallowing setting.
        log_->push_back("began " + name_);
        return true;
    }
    void onTouchEnded(engine::Touch* touch, engine::Event*) override {
        // The delta is the movement since the touch's previous point, so a touch going from x 1 to
        // x 4 logs 3.
        log_->push_back("ended " + name_ + " " + std::to_string(static_cast<int>(touch->getDelta().x)));
    }

private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

TEST_F(TouchTest, LayersTakeTouchesOnlyWhileEnabledAndRunning) {
    TouchLayer* modal = TouchLayer::create(&log, "modal");
    // A non-zero priority takes the layer out of scene-graph order: modal comes before plain
    // although plain has the higher z, and it swallows the touch without being told to.
    modal->setTouchPriority(-128);
    modal->setTouchEnabled(true);  // not running yet: registers on entering
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
    TouchLayer* plain = TouchLayer::create(&log, "plain");
    plain->setTouchEnabled(true);
    plain->setSwallowsTouches(false);
    scene->addChild(plain, 5);
    scene->addChild(modal);
    dispatcher()->dispatchTouchBegan(Vec2(1, 1));
    dispatcher()->dispatchTouchEnded(Vec2(4, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"began modal", "ended modal 3"}));

    log.clear();
    modal->removeFromParent();
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
    dispatcher()->dispatchTouchBegan(Vec2(1, 1));
    // Turning touches off in mid-touch drops the layer's claim as well, so the end that follows is
    // not logged.
    plain->setTouchEnabled(false);
    dispatcher()->dispatchTouchEnded(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"began plain"}));
}

TEST_F(TouchTest, NoTouchBeginsWhileAFadeRuns) {
    // This listener would claim and log any touch that got through, so an empty log shows that the
    // fade blocked it.
    listening(scene, "old", 0, true, true);
    director->replaceScene(engine::TransitionFade::create(0.5f, engine::Scene::create()));
    frames(1);
    dispatcher()->dispatchTouchBegan(Vec2(10, 10));
    EXPECT_TRUE(log.empty());
    // The fade lasts 0.5 seconds, or 30 frames, so 40 take it past its end, when the dispatcher
    // must accept touches again.
    frames(40);
    EXPECT_TRUE(dispatcher()->isEnabled());
}

// A probe asks each listener what it would take, in dispatch order, and calls no handler: scene-graph
// listeners without a probe of their own claim their node's rectangle, fixed ones without one let the
// touch pass, a layer claims the screen, and the first swallowing claim ends the list.
TEST_F(TouchTest, AProbeTellsWhatATouchWouldReachWithoutTouching) {
    // It claims and swallows when really touched, but has no probe. If it counted, it would come
    // first and end the list in all the cases below.
    dispatcher()->addEventListenerWithFixedPriority(makeListener("fixed", true, true), -1);
    Node* corner = listening(scene, "corner", 2, true, false);
    corner->setName("corner");
    // Shrunk from the full screen so that (10, 10) falls inside its rectangle and (500, 500)
    // outside.
    corner->setContentSize(Size(100, 100));
    Node* picker = Node::create();
    scene->addChild(picker, 1);
    Node* picked = Node::create();
    picked->setName("picked");
    picker->addChild(picked);
    EventListenerTouchOneByOne* choosing = makeListener("picker", true, true);
    // The returned node is what gets reported, in place of the listener's own, and null lets the
    // point pass. The picker is given no size, so its answers come from this function and not from
    // a rectangle.
    choosing->onTouchProbe = [picked](const Vec2& point) { return point.x > 1000 ? picked : nullptr; };
    dispatcher()->addEventListenerWithSceneGraphPriority(choosing, picker);
    TouchLayer* layer = TouchLayer::create(&log, "layer");
    layer->setName("layer");
    layer->setTouchEnabled(true);
    scene->addChild(layer, 0);

    struct Case {
        const char* name;
        Vec2 point;
        bool layerShown;
        std::vector<std::string> reached;
    };
    // At (10, 10) the corner is listed but does not swallow, the picker passes, and the layer ends
    // the list. At (1100, 500) the picker's listener swallows, so the layer beneath is left out.
    const Case kCases[] = {
        {"a claim that does not swallow, then the layer", {10, 10}, true, {"corner", "layer"}},
        {"the probe picks a node", {1100, 500}, true, {"picked"}},
        {"the probe lets the point pass", {500, 500}, true, {"layer"}},
        {"nothing below", {500, 500}, false, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        layer->setVisible(c.layerShown);
        std::vector<std::string> names;
        for (Node* node : dispatcher()->probeTouch(c.point)) names.push_back(node->getName());
        EXPECT_EQ(names, c.reached);
    }
    EXPECT_TRUE(log.empty());

    layer->setVisible(true);
    dispatcher()->setEnabled(false);
    // The same point reached the corner and the layer above, so the empty result comes from the
    // dispatcher being disabled.
    EXPECT_TRUE(dispatcher()->probeTouch(Vec2(10, 10)).empty());
}
}  // namespace
}  // namespace varn::test
