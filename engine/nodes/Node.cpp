/*
 * Keeps a tree of nodes in draw order, composes transforms, opacity and colour up the parent
 * chain, and passes enter, exit and cleanup down it. The addChild forms all end in canAdopt and
 * insertChild, while removeChild ends in detachChild, which runs the exit hooks before it unlinks.
 * Actions and timers live in the director's managers under the node's pointer: those added to a
 * node that is not running wait for the resume in onEnter, and onExit pauses them again. Values
 * that actions may set lazily are brought up to date by settle() before they are read or written.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// Shared by every node so that a reordered child goes after its equals, wherever it was.
unsigned nextOrderOfArrival() {
    // The first number given is 1; 0 is what a node holds before its first insertion.
    static unsigned counter = 0;
    return ++counter;
}

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }

// A strict order, as upper_bound needs: z 0 with arrival 7 comes before z 1 with arrival 3, and
// within z 0 arrival 3 comes before arrival 7.
bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

}  // namespace

Node::Node() = default;

Node* Node::create() {
    Node* node = new (std::nothrow) Node();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    // Plain delete is right here: the node was not yet handed to the autorelease pool.
    delete node;
    return nullptr;
}

bool Node::init() { return true; }

// A child that someone else retains outlives this node, so its parent pointer is cleared before
// the release. No exit hook or cleanup is run for the children from here.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    if (userObject_) userObject_->release();
}

void Node::setUserObject(Ref* object) {
    // Retaining first keeps the object alive when the same one is set again and this node holds
    // its last reference.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

// --- transform --------------------------------------------------------------------------------

void Node::settleActions() const { lazyActions_->manager->settle(*lazyActions_); }

// Settles before writing, like the other setters of action-driven values: steps owed up to now
// land first, and the new position then replaces their result instead of being overwritten at the
// next read.
void Node::setPosition(const Vec2& position) {
    settle();
    position_ = position;
}
void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }
void Node::setContentSize(const Size& size) {
    settle();
    contentSize_ = size;
}
void Node::setScale(float scale) {
    settle();
    scaleX_ = scaleY_ = scale;
}
void Node::setScaleX(float scaleX) {
    settle();
    scaleX_ = scaleX;
}
void Node::setScaleY(float scaleY) {
    settle();
    scaleY_ = scaleY;
}
void Node::setRotation(float degrees) {
    settle();
    rotation_ = degrees;
}

// Turns the anchor's fractions into points: a size of 200 by 100 with anchor (0.5, 0.5) gives
// (100, 50). The ignore flag plays no part here; getNodeToParentTransform applies it.
Vec2 Node::getAnchorPointInPoints() const {
    settle();
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

AffineTransform Node::getNodeToParentTransform() const {
    settle();
    // position ∘ rotation (clockwise) ∘ skew ∘ scale ∘ (minus the anchor)
    float radians = -rotation_ * kDegreesToRadians;
    // The minus sign above makes positive degrees turn clockwise with y up. At 90 degrees,
    // unscaled and unskewed, cosR is 0 and sinR is -1, so a = 0 and b = -1: the point (1, 0) goes
    // to (0, -1).
    float cosR = std::cos(radians), sinR = std::sin(radians);
    float tanX = std::tan(skewX_ * kDegreesToRadians), tanY = std::tan(skewY_ * kDegreesToRadians);
    AffineTransform t;
    t.a = (cosR + -sinR * tanY) * scaleX_;
    t.b = (sinR + cosR * tanY) * scaleX_;
    t.c = (cosR * tanX - sinR) * scaleY_;
    t.d = (sinR * tanX + cosR) * scaleY_;
    // With the anchor ignored, the origin corner lands on the position and is also the pivot for
    // scale and rotation.
    Vec2 anchor = ignoreAnchor_ ? Vec2() : getAnchorPointInPoints();
    // The offset is chosen so that the anchor lands on the position after scale, skew and
    // rotation. With position (300, 200), scale 2 and anchor point (50, 50), tx is 300 - 100 = 200
    // and ty is 200 - 100 = 100; the anchor then maps to 200 + 2 * 50 = 300 on x.
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

// Goes from the parent up to the root and includes the root's own transform, so moving a scene
// moves the world points of everything in it. Nothing is cached.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

// Rebuilds and inverts the whole chain on each call; to convert many points, fetch
// getWorldToNodeTransform() once and apply it to each.
Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// Measures from the anchor instead of the origin corner: the world point under the anchor gives
// (0, 0). convertToWorldSpaceAR undoes this by adding the anchor before it converts.
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    settle();
    AffineTransform t = getNodeToParentTransform();
    // All four corners are needed, since rotation or a negative scale can make any of them the
    // extreme one. A 100 by 50 node turned 90 degrees gives a box 50 wide and 100 high.
    const Vec2 corners[] = {t.apply({0, 0}), t.apply({contentSize_.width, 0}),
                            t.apply({0, contentSize_.height}),
                            t.apply({contentSize_.width, contentSize_.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Tests in the node's own space, so a rotated node is hit by its true rectangle and not by its
// bounding box. Visibility is not considered; isVisibleInTree() answers that.
bool Node::hitTest(const Vec2& worldPoint) const {
    settle();
    AffineTransform toWorld = getNodeToWorldTransform();
    // A node squashed to nothing on an axis covers no point.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    Vec2 p = toWorld.inverse().apply(worldPoint);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(p);
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->isVisible()) return false;
    }
    return true;
}

// --- look -------------------------------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    settle();
    opacity_ = opacity;
}
void Node::setColor(const Color3B& color) {
    settle();
    color_ = color;
}

// The flag that counts is the parent's, not this node's, and the recursion stops at the first
// parent without it. Products are formed as int and rounded down: 128 under a displayed 128 gives
// 16384 / 255 = 64.
uint8_t Node::getDisplayedOpacity() const {
    settle();
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

// Works like getDisplayedOpacity, channel by channel and under its own flag: 200 under a parent's
// 100 gives 20000 / 255 = 78.
Color3B Node::getDisplayedColor() const {
    settle();
    if (!parent_ || !parent_->cascadeColor_) return color_;
    Color3B p = parent_->getDisplayedColor();
    return {static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
            static_cast<uint8_t>(color_.b * p.b / 255)};
}

// --- children ---------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

// The shorter forms forward to the tag form, so an override of that one sees them too; the name
// form goes its own way. A null child gets this far without being read and is refused by canAdopt.
void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Checked before the tag is written, so a refused child stays unchanged.
    if (!canAdopt(child)) return;
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!canAdopt(child)) return;
    child->name_ = name;
    insertChild(child, localZOrder);
}

// A child that already has a parent, even this one, is refused and not moved; it has to be removed
// from there first.
bool Node::canAdopt(const Node* child) const {
    if (!child) {
        log("Node::addChild: child is null");
        return false;
    }
    if (child->parent_ || child == this) {
        log("Node::addChild: child already added");
        return false;
    }
    return true;
}

// The z-order and arrival must be set before the search, which compares them. The child is linked
// and childrenChanged() has run before onEnter, so its hooks can already reach the parent and the
// scene.
void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    // Arrival only grows, so the child goes after every sibling of its z-order.
    auto at = std::upper_bound(children_.begin(), children_.end(), child, drawsBefore);
    children_.insert(at, child);
    child->parent_ = this;
    childrenChanged();
    // If this node is not running, its own onEnter brings the child in later. A child added during
    // a transition gets onEnter now and the second hook together with its siblings.
    if (running_) {
        child->onEnter();
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

// The parent's reference may be the last one, so the node may be gone when this returns.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // Held until the end: the exit hooks may drop other references to it.
    RefPtr<Node> hold(child);
    // The exit hooks run while the child is still linked, so getParent() and getScene() still work
    // in them.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup, a running child's actions and timers stay registered, paused by onExit, and
    // go on when it enters a scene again.
    if (cleanup) child->cleanup();
    // The hooks may have reordered or removed children; find the child again.
    if (index >= children_.size() || children_[index] != child) {
        auto it = std::find(children_.begin(), children_.end(), child);
        // A hook has already removed the child, and that call dropped the list's reference; going
        // on would release it twice.
        if (it == children_.end()) return;
        index = static_cast<size_t>(it - children_.begin());
    }
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    // Gives back the reference taken in insertChild.
    child->release();
    childrenChanged();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        log("Node::removeChildByTag: child not found (tag %d)", tag);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children;
    // The list is emptied before any hook runs, so a hook that tries to remove one of these
    // children finds nothing and cannot release it twice. Children that a hook adds go into the
    // new list and stay.
    children.swap(children_);
    for (Node* child : children) {
        if (child->running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
        child->release();
    }
    childrenChanged();
}

// Even with an unchanged z-order the child moves behind its equals in the list, and so is drawn
// after them. It is taken out before its keys change, because upper_bound needs the rest sorted.
// The list's reference moves along with it, so there is no retain or release.
void Node::reorderChild(Node* child, int localZOrder) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    children_.insert(std::upper_bound(children_.begin(), children_.end(), child, drawsBefore), child);
}

// With a parent, the change must go through its list to keep that sorted. Without one the value is
// only stored, and addChild(child) uses it later.
void Node::setLocalZOrder(int localZOrder) {
    if (parent_) {
        parent_->reorderChild(this, localZOrder);
    } else {
        localZOrder_ = localZOrder;
    }
}

void Node::sortChildren() { std::stable_sort(children_.begin(), children_.end(), drawsBefore); }

// --- life in the scene ------------------------------------------------------------------------

// The flag goes first, so that a child added by a hook enters (or not) exactly once. Children are
// walked from a retained copy because the hooks may add or remove children.
void Node::onEnter() {
    transitionFinished_ = false;
    running_ = true;
    // Actions and timers added before the node entered start from here. This also undoes an
    // earlier pause() made by hand.
    resume();
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children) {
        // Skips a child that a hook has removed, or that has entered by other means since the copy
        // was made.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children) {
        if (child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // Lowered before the children exit, so that a child added by one of their hooks is not entered
    // into a scene that is being left.
    running_ = false;
    transitionFinished_ = false;
    pause();
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

// Descends through the children's own cleanup() whether or not they run. The children stay
// attached, and new actions can be started afterwards.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children) child->cleanup();
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    // Gives nullptr when the topmost node is not a Scene, as in a tree not yet added to one; a
    // scene gives itself.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// --- actions ----------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: action is null");
        return nullptr;
    }
    // Added paused when the node is not running, so that the action waits for onEnter.
    actionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) {
    if (action) actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }

Action* Node::getActionByTag(int tag) const { return actionManager()->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const {
    return static_cast<size_t>(actionManager()->getNumberOfRunningActionsInTarget(this));
}

// --- timers -----------------------------------------------------------------------------------

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    scheduler()->schedule(selector, this, interval, repeat, delay, !running_);
}

// A repeat of 0 leaves a single call, made after the delay.
void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0, 0, delay); }

void Node::unschedule(SEL_SCHEDULE selector) { scheduler()->unschedule(selector, this); }

bool Node::isScheduled(SEL_SCHEDULE selector) const { return scheduler()->isScheduled(selector, this); }

void Node::scheduleUpdate() { scheduler()->scheduleUpdate(this, 0, !running_); }

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::unscheduleAllSelectors() { scheduler()->unscheduleAllForTarget(this); }

// Reaches this node only; onEnter and onExit cover a subtree because each child makes its own
// call.
void Node::pause() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resume() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

}  // namespace engine
