// The tutorial's scene: the battle layout with its packs closed and off the screen, the panels'
// entrance, the widgets it borrows or hides, the start callback that waits for the scene's tag, and
// the two ways out (the menu, or the tutorial battle after the last window).
#include "tutorial/VarnTutorial.h"

#include <new>
#include <vector>

#include "Classes/GameEffects/VarnLampContainer.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameEffects/VarnSubtitles.h"
#include "Classes/GameEffects/VarnZoomAnimate.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "Classes/GameScene/VarnTableEntrance.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Create.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchGroup.h"
#include "menus/VarnMenu.h"
#include "tutorial/VarnTutorialObject.h"
#include "ui/VarnScreenLookup.h"

using namespace varn_game;

namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kMenuPressedScale = 1.05f;
constexpr const char* kBackgroundPicture = "images/background/bckgrndtutorial.png";
constexpr const char* kLidFrame = "mg_lid.png";
constexpr const char* kButtonOkNormal = "demotutorial/dt_buttonOK1.png";
constexpr const char* kButtonOkPressed = "demotutorial/dt_buttonOK1pressed.png";
constexpr int kDirections = 8;
constexpr float kBackgroundSeconds = 100;
constexpr int kZButtonOk = 20;
constexpr int kZTimePanel = 101;
// The lamps of both packs also use the player's value 10, so the opponent's lid at 20 stands above
// its lamps, while the player's lid shares their level.
constexpr int kZPackLidPlayer = 10;
constexpr int kZPackLidOpponent = 20;

// Pairs a text widget of the menu panel with the key of the localized string that _setupWidgets
// puts into it.
struct TextKey {
    const char* widget;
    const char* key;
};
constexpr TextKey kTexts[] = {
    {"LabelBMFontMenu", "BB_buttonMenu"},
    {"Round", "PG_round"},
    {"Initiative", "PG_initiative"},
    {"PhaseValue", "PG_phase"},
};

// A null node or one that is no text widget fails the cast and is skipped, so lookup results can
// be passed in unchecked.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

void hide(engine::Node* node) {
    if (node) node->setVisible(false);
}

}  // namespace

VarnTutorial::VarnTutorial() { engine::log("VarnTutorial()"); }

VarnTutorial::~VarnTutorial() {
    engine::log("~VarnTutorial()");
    if (m_demoCard) {
        // The sort info is reached through m_statistics, so the card's id has to go before
        // m_statistics is reset below.
        if (m_statistics) m_statistics->getSortInfo()->removeCardId(m_demoCard.get());
        m_demoCard->removeFromParent();
        m_demoCard.reset();
    }
    m_steps.reset();
    m_statistics.reset();
    // A plain pointer to a node the layer does not own, so it is only cleared, not released.
    m_blinkingElement = nullptr;
    m_subtitles.reset();
}

engine::Scene* VarnTutorial::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (VarnTutorial* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnTutorial* VarnTutorial::create() {
    return engine::finishCreate(new (std::nothrow) VarnTutorial(),
                                [](VarnTutorial* layer) { return layer->init(); });
}

bool VarnTutorial::init() {
    if (!Layer::init()) return false;
    engine::Random::seedFromClock();
    m_statistics = std::make_unique<VarnStatistics>();
    m_steps = std::make_unique<VarnTutorialObject>();
    m_subtitles = std::make_unique<VarnSubtitles>();
    engine::Node* root = varn_screen::addScaledLayout(this, kLayoutFile, kTagLayoutRoot);
    if (!root) {
        engine::log("VarnTutorial: cannot load %s", kLayoutFile);
        // Still a success: scene() then holds a layer without a layout, on which no set-up step
        // has run and no intro is started.
        return true;
    }
    // A child of the layout root, not of this layer, because getTouchLayer looks for it there by
    // tag.
    root->addChild(engine::ui::TouchGroup::create(), kZTouchLayer, kTagTouchLayer);
    // The four set-up steps use _getRoot() without a null check, so they may run only after the
    // layout has been found and added.
    _setupPacks();
    _setupIntro();
    _setupWidgets();
    _setupOverlays();
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    return true;
}

// Stops and forgets what depends on the screen but frees none of the owned objects: the card, the
// step store, the battle state and the subtitles stay until the destructor.
void VarnTutorial::onExit() {
    Layer::onExit();
    // The typed text's label goes with the layout.
    if (m_subtitles) m_subtitles->m_running = false;
    m_cardTextLabel = nullptr;
    varn_screen::clearLeavingScreen(this);
}

// Measures the cards panel inside the player's pack, not the pack node itself; a missing panel
// gives a default Size.
engine::Size VarnTutorial::_packSize() const {
    engine::ui::Widget* panel = _getWidget(kTagPack1, "Panel_PackCards1");
    return panel ? panel->getContentSize() : engine::Size();
}

// Remembers where the layout puts each pack, then moves it out of sight: the player's to one panel
// height below the origin (a panel 200 high gives y = -200), the opponent's up to the design
// height. The lid and lamps become children of the pack, so they travel with it when it comes
// back.
void VarnTutorial::_setupPacks() {
    engine::Node* root = _getRoot();
    const struct {
        int tag;
        engine::Point* home;
        int lidZ;
        float hiddenY;
    } kPacks[] = {
        {kTagPack1, &m_playerPackPosition, kZPackLidPlayer, -_packSize().height},
        {kTagPack2, &m_opponentPackPosition, kZPackLidOpponent, engine::Director::kDesignHeight},
    };
    for (const auto& entry : kPacks) {
        engine::Node* pack = root->getChildByTag(entry.tag);
        if (!pack) continue;
        *entry.home = pack->getPosition();
        // Only y changes, and only after the home position is stored, since the pack itself no
        // longer holds it from here on.
        pack->setPositionY(entry.hiddenY);
        // Children are placed in the pack's own coordinates, so half its size is its centre: a
        // pack of 120 by 180 puts lid and lamps at (60, 90).
        const engine::Size size = pack->getContentSize();
        if (engine::Sprite* lid = engine::Sprite::createWithSpriteFrameName(kLidFrame)) {
            lid->setPosition(size.width / 2, size.height / 2);
            pack->addChild(lid, entry.lidZ, kTagPackLid);
        }
        if (VarnLampContainer* lamps = VarnLampContainer::create()) {
            lamps->setPosition(size.width / 2, size.height / 2);
            pack->addChild(lamps, kZPackLidPlayer, kTagPackLamps);
        }
    }
}

// Builds one chain of actions and runs it on row 1, which serves as the clock of the whole intro.
// Without that row nothing is sent away and the start callback is not queued.
void VarnTutorial::_setupIntro() {
    engine::Node* root = _getRoot();
    engine::Node* row = root->getChildByTag(kTagRow1);
    if (!row) return;
    row->setScale(0);
    if (engine::Node* time = root->getChildByTag(kTagPanelTime)) time->setLocalZOrder(kZTimePanel);
    // The panels' original positions survive only in this list once they are sent away, and
    // panelsComeBack needs them, so the two calls must stay in this order.
    const std::vector<engine::Point> homes = varn_table::sendPanelsAway(root);
    std::vector<engine::FiniteTimeAction*> steps{engine::ScaleTo::create(kEntranceScaleSeconds, 1)};
    for (engine::FiniteTimeAction* move : varn_table::panelsComeBack(root, homes)) steps.push_back(move);
    steps.push_back(engine::DelayTime::create(kVersusDelaySeconds));
    steps.push_back(engine::CallFunc::create(this, callfunc_selector(VarnTutorial::_callbackStartAnimation)));
    // The sequence plays its steps one after another, so the start callback fires only after the
    // scaling, the panels' return and the final delay have all ended.
    row->runAction(engine::Sequence::create(steps));
}

// Turns the battle's panels into the tutorial's: hides the controls the tutorial does not use,
// makes the menu image touchable and puts an OK button in the place of the skip button.
void VarnTutorial::_setupWidgets() {
    for (const char* name : {"ImageViewPlayerBotEnable", "ImageViewPlayerBotDisable"})
        hide(_getWidget(kTagPanelMenu, name));
    if (engine::ui::Widget* menu = _getWidget(kTagPanelMenu, "ImageViewMenu")) {
        menu->setTouchEnabled(true);
        menu->addTouchEventListener(this, toucheventselector(VarnTutorial::_onTouchMenuButton));
    }
    // The battle's own menu button stands over the image; here the image is the way out.
    if (engine::ui::Widget* battleMenu = _getWidget(kTagPanelMenu, "ButtonMenu")) {
        battleMenu->setVisible(false);
        battleMenu->setTouchEnabled(false);
    }
    for (const char* name : {"ButtonBegin", "ButtonSkip"})
        if (engine::ui::Widget* button = _getWidget(kTagPanelTime, name)) {
            button->setVisible(false);
            button->setTouchEnabled(false);
        }
    // The skip button is hidden but still needed: it supplies the position and the parent of the
    // OK button, and getButtonOk later finds that parent through it.
    engine::ui::Widget* skip = _getWidget(kTagPanelTime, "ButtonSkip");
    if (skip && skip->getParent()) {
        // PLIST makes the two picture names sprite frames of a loaded sheet, not files on disk,
        // although they look like paths.
        engine::ui::Button* ok = engine::ui::Button::create(kButtonOkNormal, kButtonOkPressed, "",
                                                            engine::ui::TextureResType::PLIST);
        ok->setName("ButtonOK");
        ok->setTouchEnabled(true);
        ok->setVisible(true);
        // The button is shown from the start but disabled, even though its touch and listener are
        // already set up.
        ok->setEnabled(false);
        ok->setPosition(skip->getPosition());
        ok->addTouchEventListener(this, toucheventselector(VarnTutorial::_onTouchButtonOk));
        skip->getParent()->addChild(ok, kZButtonOk, kTagButtonOk);
    }
    hide(_getWidget(kTagPanelTime, "ImageViewNextCard"));
    for (const TextKey& text : kTexts)
        setText(_getWidget(kTagPanelMenu, text.widget), VarnLocalized::getString(text.key));
}

void VarnTutorial::_setupOverlays() {
    engine::Node* root = _getRoot();
    hide(root->getChildByTag(kTagSwitchCard));
    hide(root->getChildByTag(kTagZoom));
    // Not touchable, unlike a menu screen's: it lies over the table's panels, which take touches.
    engine::Node* background = engine::Node::create();
    // The remainder keeps the direction below kDirections: a draw of 13 gives 13 % 8 = 5.
    if (VarnZoomAnimate* view = VarnZoomAnimate::create(
            kBackgroundPicture, engine::Random::next() % kDirections, kBackgroundSeconds)) {
        view->setPosition(0, 0);
        view->setTouchEnabled(false);
        background->addChild(view);
    }
    // Added even when the zooming view could not be created, so kTagBackgroundNode still finds a
    // node, then an empty one.
    root->addChild(background, kZBackground, kTagBackgroundNode);
    hide(root->getChildByTag(kTagEmotion));
    if (engine::ui::Widget* emotions = _getWidget(kTagEmotion, "ScrollViewEmotion"))
        emotions->setTouchEnabled(false);

    varn_table::addBlackout(root, kZBlackout, kTagDimmer);

    // The rows stay hidden while their entrance still runs.
    for (int tag : {kTagRow1, kTagRow2, kTagRow3}) hide(root->getChildByTag(tag));
    hide(_getWidget(kTagPanelPlayer1, "ImageViewBuckler"));
    hide(_getWidget(kTagPanelPlayer2, "ImageViewBuckler2"));
    hide(_getWidget(kTagPanelMenu, "ImageViewTurnePanel"));
}

// Runs at the end of the intro and hands its own selector to the check, to be called again while
// the running scene does not carry kSceneTag. The opener must therefore set that tag, or the deal
// of the card never begins.
void VarnTutorial::_callbackStartAnimation() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    engine::log("tag = %d", running ? running->getTag() : -1);
    if (!varn_screen::isSceneRunningElseRetry(this, kSceneTag,
                                              callfunc_selector(VarnTutorial::_callbackStartAnimation)))
        return;
    _moveCardsInTheHand();
}

// A press multiplies the current scale and the release or cancel divides it by the same factor, so
// a layout scale of 0.8 goes to 0.84 and back to 0.8. Both endings must undo the press, or the
// image would grow with every touch. Only a release on the image leaves the screen, and once
// leaving has begun further touches are ignored.
void VarnTutorial::_onTouchMenuButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* menu = dynamic_cast<engine::Node*>(sender);
    if (!menu || m_leaving) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            menu->setScale(menu->getScale() * kMenuPressedScale);
            VarnSoundPlayer::playSound(VarnSound::kButton);
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            menu->setScale(menu->getScale() / kMenuPressedScale);
            _returnMenuScene();
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            menu->setScale(menu->getScale() / kMenuPressedScale);
            return;
        default:
            return;
    }
}

void VarnTutorial::_returnMenuScene() {
    // Checked here as well as in _leaveTo, because the music would already be stopped and another
    // menu scene built before _leaveTo is entered.
    if (m_leaving) return;
    VarnSoundPlayer::stopMusic();
    // Ends this layer's scheduled callbacks before the menu takes over, so that none fires during
    // the change of scene.
    unscheduleAllSelectors();
    _leaveTo(VarnMenu::scene());
}

// Unlike the way back to the menu, this one leaves the music and the layer's scheduled callbacks
// as they are.
void VarnTutorial::_setReplaceNextTutorialScene() {
    // The record keeps game type 5: the battle plays the tutorial battle.
    _leaveTo(VarnGame::scene());
}

// Both ways out pass through here and share m_leaving, so whichever starts first shuts out the
// other.
bool VarnTutorial::_leaveTo(engine::Scene* next) { return varn_screen::leaveTo(this, next, m_leaving); }

VarnGameSetting* VarnTutorial::_gameSetting() const { return varn_screen::findSettingRecord(this); }

// Null when the layout failed to load, since the touch layer is added only after that.
engine::Node* VarnTutorial::getTouchLayer() const {
    engine::Node* root = _getRoot();
    return root ? root->getChildByTag(kTagTouchLayer) : nullptr;
}

// The OK button is not in the layout file, so it is found as a sibling of the skip button by its
// tag. Null when the skip button is missing, because _setupWidgets then made no OK button.
engine::ui::Widget* VarnTutorial::getButtonOk() const {
    engine::ui::Widget* skip = _getWidget(kTagPanelTime, "ButtonSkip");
    engine::Node* parent = skip ? skip->getParent() : nullptr;
    return parent ? dynamic_cast<engine::ui::Widget*>(parent->getChildByTag(kTagButtonOk)) : nullptr;
}

engine::Node* VarnTutorial::_getLayerByNodeTag(int tag) const {
    return varn_screen::regionLayer(_getRoot(), tag);
}

// nodeTag selects the part of the layout and name the widget within it. Callers must expect null;
// those here test the result or pass it to hide and setText, which accept null.
engine::ui::Widget* VarnTutorial::_getWidget(int nodeTag, const char* name) const {
    return varn_screen::regionWidget(_getRoot(), nodeTag, name, "VarnTutorial");
}
