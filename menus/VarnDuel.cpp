// The duel set-up's scene and screen: the layout and its intro, the start callback that fills the
// screen once its scene runs, and the two ways out, Play (the battle) and Cancel (the menu).
#include "menus/VarnDuel.h"

#include <new>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnGame.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Create.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenu.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenLookup.h"

namespace {

constexpr int kZBackground = 1;

// The opponent's avatar and name are fixed here, and init writes them into the settings record
// each time the screen is built.
constexpr const char* kOpponentAvatar = "a_default";
constexpr const char* kOpponentName = "AI";
constexpr const char* kTitleKey = "MM_duel";

constexpr const char* kBackgroundPicture = "images/background/bckgrndduel.png";

// Two flames beside the versus picture, behind the center panel's widgets.
constexpr const char* kFireParticle = "particle/duelfire.plist";
constexpr float kFireScale = 0.55f;
constexpr int kZFire = -1;
struct FirePlace {
    int tag;
    engine::Vec2 offset;
};
// Offsets from the versus picture, in the layer's coordinates. With the picture at (400, 300) the
// flames stand at (372, 300) and (433, 255).
constexpr FirePlace kFires[] = {{VarnDuel::kTagFireFirst, {-28, 0}}, {VarnDuel::kTagFireSecond, {33, -45}}};

struct NameLabel {
    const char* name;
    bool player;
};
constexpr NameLabel kNameLabels[] = {{"LabelBMFontPlayer", true}, {"LabelBMFontOpponent", false}};

// A null node or one that is not a text widget fails the cast and is left alone, so callers can
// pass the result of a lookup without testing it.
void setText(engine::Node* node, const std::string& text) {
    if (auto* widget = dynamic_cast<engine::ui::TextBase*>(node)) widget->setText(text);
}

}  // namespace

VarnDuel::VarnDuel() { engine::log("VarnDuel()"); }

VarnDuel::~VarnDuel() { engine::log("~VarnDuel()"); }

engine::Scene* VarnDuel::scene() {
    engine::Scene* scene = engine::Scene::create();
    // When the layer cannot be built the scene is returned all the same, just without the layer.
    if (VarnDuel* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnDuel* VarnDuel::create() {
    return engine::finishCreate(new (std::nothrow) VarnDuel(), [](VarnDuel* layer) { return layer->init(); });
}

bool VarnDuel::init() {
    if (!Layer::init()) return false;
    // Deck id 0 stands for "no deck chosen"; Play refuses to start while either side still has it.
    m_playerDeckId = 0;
    m_opponentDeckId = 0;
    m_panelMoving = false;
    m_panelShown = false;
    m_side = 0;
    // The layout has to come before everything below, because the widgets are looked up under its
    // root and the intro uses that root without a test.
    if (!_loadLayout()) {
        engine::log("VarnDuel: cannot load %s", kLayoutFile);
        return false;
    }
    // The opponent's name is stored before the labels are filled, as the second label reads it
    // back from the record. Without a record the labels keep the layout's text and the screen
    // still opens.
    if (VarnGameSetting* setting = _gameSetting()) {
        setting->setOpponentAvatarName(kOpponentAvatar);
        setting->setOpponentName(kOpponentName);
        for (const NameLabel& label : kNameLabels)
            setText(_getWidget(kTagCenterNode, label.name),
                    label.player ? setting->getUserName() : setting->getOpponentName());
    }
    setText(_getWidget(kTagUpNode, "LabelBMFontDuel"), VarnLocalized::getString(kTitleKey));

    // Each listener is attached only if its widget is found, so a layout lacking one loses that
    // control but init still succeeds.
    if (engine::ui::Widget* play = _getWidget(kTagCenterNode, "ButtonJoin"))
        play->addTouchEventListener(this, toucheventselector(VarnDuel::_onTouchPlayButton));
    if (engine::ui::Widget* cancel = _getWidget(kTagUpNode, "ButtonCancel"))
        cancel->addTouchEventListener(this, toucheventselector(VarnDuel::_onTouchMenuButton));
    for (const char* name : {"ImageViewDeckPackLeft", "ImageViewDeckPackRight"})
        if (engine::ui::Widget* pack = _getWidget(kTagCenterNode, name))
            pack->addTouchEventListener(this, toucheventselector(VarnDuel::_onTouchPackButton));
    if (engine::ui::Widget* center = _getWidget(kTagCenterNode, "Panel_DuelCenter"))
        center->addTouchEventListener(this, toucheventselector(VarnDuel::_onTouchCenterNode));

    _runIntro();
    _addBackground();
    _wireDeckPanel();
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    return true;
}

void VarnDuel::onExit() {
    // The base class goes first, while the screen's children are still in place.
    Layer::onExit();
    varn_screen::clearLeavingScreen(this);
}

bool VarnDuel::_loadLayout() {
    return varn_screen::addScaledLayout(this, kLayoutFile, kTagLayoutRoot) != nullptr;
}

void VarnDuel::_runIntro() {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    engine::Node* up = root->getChildByTag(kTagUpNode);
    engine::Node* center = root->getChildByTag(kTagCenterNode);
    engine::ui::Widget* centerPanel = _getWidget(kTagCenterNode, "Panel_DuelCenter");
    // A missing region simply does not move; the start callback still comes.
    engine::FiniteTimeAction* centerMove = engine::DelayTime::create(0);
    if (center) {
        const engine::Vec2 home = center->getPosition();
        const float height = centerPanel ? centerPanel->getContentSize().height : 0;
        // The center starts one panel height below zero and moves up to its layout position, which
        // is read beforehand. Without the panel the height is 0 and it starts at y 0.
        center->setPositionY(-height);
        centerMove = engine::TargetedAction::create(center, engine::MoveTo::create(kIntroMoveSeconds, home));
    }
    // A zero delay stands in for a missing move, since the argument list of the sequence ends at
    // the first null: a null move would cut off the start callback.
    engine::FiniteTimeAction* upMove = engine::DelayTime::create(0);
    if (up) {
        const float home = up->getPositionY();
        up->setPositionY(engine::Director::kDesignHeight);
        // MoveBy takes a distance, not a target. With a design height of 720 and a home of 600 the
        // node starts at 720 and moves by -120, ending at 600.
        upMove = engine::TargetedAction::create(
            up, engine::MoveBy::create(kIntroMoveSeconds,
                                       engine::Vec2(0, home - engine::Director::kDesignHeight)));
    }
    // The steps run one after the other: center, upper region, then the callback, so the screen is
    // filled only once both have arrived. The layer runs the sequence, which is why each move is
    // wrapped with its own target.
    runAction(engine::Sequence::create(
        centerMove, upMove,
        engine::CallFunc::create(this, callfunc_selector(VarnDuel::_callbackStartAnimation)), nullptr));
}

void VarnDuel::_addBackground() {
    varn_screen::addMovingBackground(getChildByTag(kTagLayoutRoot), kBackgroundPicture, kTagBackgroundNode,
                                     kZBackground);
}

void VarnDuel::_callbackStartAnimation() {
    // While the scene is not yet the running one, the helper is given this same callback to try
    // again. Flames, decks and names come after the check, so a retry does not add them twice.
    if (!varn_screen::isSceneRunningElseRetry(this, kSceneTag,
                                              callfunc_selector(VarnDuel::_callbackStartAnimation)))
        return;
    _addFire();
    _loadDecksWithBack();
    _setUpdateNameCount();
}

void VarnDuel::_addFire() {
    engine::Node* layer = _getLayerByNodeTag(kTagCenterNode);
    engine::ui::Widget* versus = _getWidget(kTagCenterNode, "ImageViewVS");
    if (!layer || !versus) return;
    // The versus picture stands in the center panel; the flames go into the layer at the same spot.
    const engine::Vec2 at =
        layer->convertToNodeSpace(versus->getParent()->convertToWorldSpace(versus->getPosition()));
    for (const FirePlace& place : kFires) {
        engine::ParticleSystem* fire = engine::ParticleSystem::create(kFireParticle);
        // A flame that cannot be created is skipped and the other is still tried.
        if (!fire) continue;
        fire->setScale(kFireScale);
        fire->setPosition(at + place.offset);
        layer->addChild(fire, kZFire, place.tag);
    }
}

VarnGameSetting* VarnDuel::_gameSetting() const {
    // The result can be null. The log line reports it, and the callers here test for it before
    // use.
    VarnGameSetting* setting = varn_screen::findSettingRecord(this);
    if (!setting) engine::log("VarnDuel: no settings record");
    return setting;
}

engine::Node* VarnDuel::_getLayerByNodeTag(int tag) const {
    return varn_screen::regionLayer(getChildByTag(kTagLayoutRoot), tag);
}

engine::ui::Widget* VarnDuel::_getWidget(int nodeTag, const char* name) const {
    return varn_screen::regionWidget(getChildByTag(kTagLayoutRoot), nodeTag, name, "VarnDuel");
}

// Both ways out pass through here with m_leaving, the flag each of their touch handlers tests
// first, so that a second touch cannot start another change of scene.
bool VarnDuel::_leaveTo(engine::Scene* next) { return varn_screen::leaveTo(this, next, m_leaving); }

void VarnDuel::_onTouchPlayButton(engine::Ref*, engine::ui::TouchEventType event) {
    if (m_leaving) return;
    // The press only makes the sound; the release does the work. Other touch events fall through
    // both tests and do nothing.
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    VarnGameSetting* setting = _gameSetting();
    // Without a deck on both sides (none offered, or the list not loaded yet) there is no battle.
    if (!setting || m_playerDeckId == 0 || m_opponentDeckId == 0) {
        engine::log("VarnDuel: no deck to play; the set-up stays");
        return;
    }
    VarnSoundPlayer::stopMusic();
    // Both ids are stored before VarnGame::scene() builds the battle, so the record already holds
    // them whenever the battle reads it.
    setting->setPlayerDeckId(m_playerDeckId);
    setting->setOpponentDeckId(m_opponentDeckId);
    // Only the player's deck has its time updated, not the opponent's.
    VarnWorkingDB().updateDeckTime(m_playerDeckId);
    _leaveTo(VarnGame::scene());
}

void VarnDuel::_onTouchMenuButton(engine::Ref*, engine::ui::TouchEventType event) {
    if (m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event == engine::ui::TOUCH_EVENT_ENDED) _returnMenuScene();
}

void VarnDuel::_returnMenuScene() { _leaveTo(VarnMenu::scene()); }

// Ends the director itself, unlike Cancel, which goes back to the menu scene.
void VarnDuel::menuCloseCallback(engine::Ref*) { engine::Director::getInstance()->end(); }
