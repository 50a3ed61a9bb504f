// The credits: a title, the team's roles and names, and three link labels that open the
// developer's web pages. Cancel returns to the menu. No menu item opens it; an opener gives its
// scene tag 12 and the settings record as user data, as the menu does for its items. The layer owns
// only its nodes.
#pragma once

#include "engine/nodes/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
}  // namespace engine

class VarnAbout : public engine::Layer {
public:
    static constexpr int kSceneTag = 12;
    static constexpr int kLayerTag = 0;
    static constexpr int kTagLayoutRoot = 0;
    static constexpr const char* kLayoutFile = "scene/about/VarnAbout.json";

    static constexpr int kTagUpNode = 10004;
    static constexpr int kTagCenterNode = 10005;
    static constexpr int kTagBackgroundNode = 11000;
    // The link labels: the web site and the two social pages.
    static constexpr int kTagLinkSite = 50;
    static constexpr int kTagLinkFirstSocial = 51;
    static constexpr int kTagLinkSecondSocial = 52;
    static constexpr float kLabelMaxWidth = 780;

    // A scene holding the credits layer (z 0, tag 0); empty when the layer failed to build. The caller
    // sets its tag and user data and replaces the running scene with a 0.1 s fade.
    static engine::Scene* scene();
    static VarnAbout* create();

    bool init() override;
    // The leave-scene hook: the screen's children, actions and timers go with it.
    void onExit() override;
    ~VarnAbout() override;

    void _callbackStartAnimation();
    void _onTouchMenuButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchLabelURL(engine::Ref* sender, engine::ui::TouchEventType event);
    void _returnMenuScene();
    // Shrinks the label when it is wider than maxWidth at its scale, so that it is maxWidth wide.
    void _setLabelAutoSize(engine::Node* label, float maxWidth);
    // Ends the director; no widget leads here.
    void menuCloseCallback(engine::Ref* sender);

    bool isSoundOn() const { return m_soundOn; }
    bool isMusicOn() const { return m_musicOn; }

private:
    VarnAbout();

    engine::Node* _getLayerByTag(int tag) const;
    engine::Node* _getUpLayer() const { return _getLayerByTag(kTagUpNode); }
    engine::Node* _getCenterLayer() const { return _getLayerByTag(kTagCenterNode); }
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;

    bool m_soundOn = false;
    bool m_musicOn = false;
    bool m_leaving = false;
};
