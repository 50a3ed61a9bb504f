// The card-anatomy tutorial before the tutorial battle: on the battle's own layout it deals one
// demonstration card into the hand, opens its enlarged view and walks through thirteen hint windows,
// each pointing at one part of the card with a hand and a blinking value. Dismissing the last one
// opens the battle scene, which plays the tutorial battle (game type 5) with the same settings
// record. The menu opens this scene with tag 3 and that record as user data; its menu button
// returns to the menu at any time. The layer owns the step store, a battle state of its own for the
// card and the typewriter of the card text; the card is a node of the layout.
//
// The definition is split by role: VarnTutorial.cpp (the scene, its set-up and intro, the ways out),
// VarnTutorialDeal.cpp (the deal of the card), VarnTutorialWindows.cpp (the hint windows, their
// dismissal and what follows each), VarnTutorialZoom.cpp (the enlarged view).
#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class FiniteTimeAction;
class LabelTTF;
class Scene;
}  // namespace engine

class VarnCard;
class VarnGameSetting;
class VarnStatistics;
class VarnSubtitles;
class VarnTutorialObject;

class VarnTutorial : public engine::Layer {
public:
    static constexpr int kSceneTag = 3;
    static constexpr int kLayerTag = 0;
    static constexpr int kTagLayoutRoot = 0;
    static constexpr const char* kLayoutFile = "scene/game/Varn.json";
    static constexpr const char* kDemoCard = "assault_trooper";
    static constexpr const char* kDemoCardBack = "Cardback_UEF";

    // What the scene adds to the layout.
    static constexpr int kTagTouchLayer = 10030;
    static constexpr int kZTouchLayer = 1000;
    static constexpr int kTagBackgroundNode = 11000;
    static constexpr int kTagDimmer = 11100;
    static constexpr int kTagWindow = 5;
    static constexpr int kTagButtonOk = 77;
    static constexpr int kTagPackLid = 6;
    static constexpr int kTagPackLamps = 7;
    // The action of the blinking value.
    static constexpr int kActionTagBlink = 4;
    // Seconds a window waits for a touch before it goes by itself.
    static constexpr float kWindowPatienceSeconds = 30;

    // A scene holding the tutorial layer (z 0, tag 0); empty when the layer failed to build. The
    // opener sets its tag and user data and replaces the running scene with a 0.1 s fade.
    static engine::Scene* scene();
    static VarnTutorial* create();

    bool init() override;
    // The leave-scene hook: the screen's children, actions and timers go with it.
    void onExit() override;
    ~VarnTutorial() override;

    // The scene and the ways out (VarnTutorial.cpp).
    void _callbackStartAnimation();
    void _returnMenuScene();
    void _setReplaceNextTutorialScene();
    void _onTouchMenuButton(engine::Ref* sender, engine::ui::TouchEventType event);

    // The deal (VarnTutorialDeal.cpp).
    void _moveCardsInTheHand();

    // The windows (VarnTutorialWindows.cpp).
    void _getWindow();
    void _onTouchWindow(engine::Ref* sender, engine::ui::TouchEventType event);
    void _setTouchWindow(float dt);
    void _onTouchButtonOk(engine::Ref* sender, engine::ui::TouchEventType event);
    void _callbackTouchWindow();
    void _setRunActionElement(engine::Node* element);
    void _setTouchCard();

    // The enlarged view (VarnTutorialZoom.cpp).
    void _callbackTouchCardZoom();
    engine::FiniteTimeAction* getShowZoom(bool show);
    void _callbackShowZoom();
    void _updateZoomCardText(VarnCard* card);
    void _wordAppear(const std::string& name, const std::string& text, void* userData);

    VarnCard* getDemoCard() const { return m_demoCard.get(); }
    VarnTutorialObject* getStepStore() const { return m_steps.get(); }
    engine::Node* getBlinkingElement() const { return m_blinkingElement; }
    engine::Node* getTouchLayer() const;
    engine::ui::Widget* getButtonOk() const;

private:
    VarnTutorial();

    // ----- set-up (VarnTutorial.cpp) -----
    void _setupPacks();
    void _setupIntro();
    void _setupWidgets();
    void _setupOverlays();
    // Replaces the running scene once; false when the screen is already leaving.
    bool _leaveTo(engine::Scene* next);
    VarnGameSetting* _gameSetting() const;
    engine::Node* _getRoot() const { return getChildByTag(kTagLayoutRoot); }
    engine::Node* _getLayerByNodeTag(int tag) const;
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;
    engine::Size _packSize() const;

    // ----- windows (VarnTutorialWindows.cpp) -----
    void _stopBlinking();
    // The value each dismissed window makes blink next; null for none.
    engine::Node* _elementAfterStep(int step) const;

    // Held until the destructor has taken it off the battle state.
    engine::RefPtr<VarnCard> m_demoCard;
    std::unique_ptr<VarnTutorialObject> m_steps;
    std::unique_ptr<VarnStatistics> m_statistics;
    engine::Node* m_blinkingElement = nullptr;
    engine::Point m_playerPackPosition;
    engine::Point m_opponentPackPosition;
    std::unique_ptr<VarnSubtitles> m_subtitles;
    engine::LabelTTF* m_cardTextLabel = nullptr;
    bool m_leaving = false;
};
