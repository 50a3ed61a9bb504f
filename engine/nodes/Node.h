// The scene-graph node: a transform (position, anchor, size, scale, rotation), a look (opacity,
// colour, visibility), an identity (tag, name, user data) and an ordered list of children it retains.
// Children are kept in draw order: ascending z-order, ties in order of addition. A node removed with
// cleanup loses its running actions and timers, so nothing fires on it afterwards.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
struct ActionEntry;
class Scene;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    static constexpr unsigned kRepeatForever = 0xfffffffe;

    static Node* create();  // autoreleased
    virtual bool init();
    ~Node() override;

    // Identity
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    Ref* getUserObject() const { return userObject_; }
    void setUserObject(Ref* object);  // retained

    // Transform. Rotation is in degrees, clockwise, as the engine's convention has it.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const {
        settle();
        return position_;
    }
    void setPositionX(float x) { setPosition(Vec2(x, getPosition().y)); }
    void setPositionY(float y) { setPosition(Vec2(getPosition().x, y)); }
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // Layers and scenes place their origin at their position whatever their anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const {
        settle();
        return contentSize_;
    }
    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return getScaleX(); }
    float getScaleX() const {
        settle();
        return scaleX_;
    }
    float getScaleY() const {
        settle();
        return scaleY_;
    }
    virtual void setRotation(float degrees);
    float getRotation() const {
        settle();
        return rotation_;
    }
    void setSkewX(float degrees) { skewX_ = degrees; }
    void setSkewY(float degrees) { skewY_ = degrees; }
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    // The view's turn about the node's vertical axis in degrees (set by an orbit camera); a renderer
    // draws the node's width times its cosine, about the content's centre.
    void setCameraTurn(float degrees) {
        settle();
        cameraTurn_ = degrees;
    }
    float getCameraTurn() const {
        settle();
        return cameraTurn_;
    }

    // Look
    virtual void setVisible(bool visible) {
        settle();
        visible_ = visible;
    }
    bool isVisible() const {
        settle();
        return visible_;
    }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const {
        settle();
        return opacity_;
    }
    // Own opacity times the parents' when cascading is on.
    uint8_t getDisplayedOpacity() const;
    // Own colour times the parents' when cascading is on.
    Color3B getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const {
        settle();
        return color_;
    }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // Children
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // First child with the tag (or name) in draw order; nullptr when none.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParent(bool cleanup) { removeFromParentAndCleanup(cleanup); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int localZOrder);
    void setZOrder(int z) { setLocalZOrder(z); }
    int getLocalZOrder() const { return localZOrder_; }
    int getZOrder() const { return localZOrder_; }

    // Life in the running scene
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops this node's actions and timers, and its children's.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // True between onEnterTransitionDidFinish and onExit.
    bool isTransitionFinished() const { return transitionFinished_; }
    // The scene this node is in, or nullptr.
    Scene* getScene() const;

    // Actions (run by the director's action manager in simulated time)
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Timers (run by the director's scheduler; members of this node's class)
    void schedule(SEL_SCHEDULE selector, float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAllSelectors();
    // Pauses or resumes this node's actions and timers.
    void pause();
    void resume();

    // Geometry. Parent space is the space of getPosition(); world space is the scene's.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle in the parent's space (axis-aligned around the transformed corners).
    Rect getBoundingBox() const;
    // True when the world point falls inside the node's content rectangle.
    bool hitTest(const Vec2& worldPoint) const;
    // Visible and every ancestor visible.
    bool isVisibleInTree() const;

    // Order of addition among siblings, used to break z-order ties.
    unsigned getOrderOfArrival() const { return orderOfArrival_; }

    // Actions stepped lazily (see ActionManager) bring the node to now: every getter and setter of
    // what actions set calls this first, and so must a subclass's own state that they set.
    void settle() const {
        if (lazyActions_) settleActions();
    }
    // Whether its actions may be stepped lazily: not when a setter of what actions set reaches
    // beyond the node's own values (other nodes, a history of the values).
    virtual bool canStepLazily() const { return true; }

protected:
    Node();
    // Hook for subclasses after a child was added or removed.
    virtual void childrenChanged() {}

private:
    friend class ActionManager;
    void settleActions() const;
    bool canAdopt(const Node* child) const;
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, size_t index, bool cleanup);
    void sortChildren();

    int tag_ = kInvalidTag;
    std::string name_;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    float cameraTurn_ = 0;
    bool ignoreAnchor_ = false;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_ = Color3B::WHITE;
    bool cascadeColor_ = false;

    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    int localZOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    bool running_ = false;
    bool transitionFinished_ = false;
    // The action manager's record of this node while its actions are stepped lazily.
    ActionEntry* lazyActions_ = nullptr;
};

}  // namespace engine
