// The draft lobby's scene and screen: the layout, the wins and lives, the start once the scene runs
// (the life lost in the last battle burns, then the lobby runs or the run ends), the buttons of its
// own (the concession, OK of the final panel, the detail view's close) and the concession dialog.
#include "online/VarnDraftChallenge.h"

#include <new>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "collection/VarnCardZoom.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchGroup.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnBuilderManaCurve.h"
#include "ui/VarnScreenLookup.h"
#include "ui/VarnWindow.h"

namespace {

constexpr const char* kBackgroundPicture = "images/background/bckgrnddraftchallenge.png";
constexpr int kZBackground = 1;
constexpr int kZDialogLayer = 1000;

// The concession dialog.
constexpr const char* kConcedeTextKey = "MGWT_concede";
constexpr const char* kConcedeTitleKey = "MGWN_concedeDraft";
const engine::Size kConcedeSize{480, 210};
constexpr float kConcedeScale = 1.1f;
constexpr float kConcedeY = 300;
constexpr float kConcedeFade = 0.3f;
constexpr int kZConcede = 50;

// The life icons: lit white, lost black; a lost life burns.
const engine::Color3B kLifeLit{255, 255, 255};
const engine::Color3B kLifeLost{0, 0, 0};
constexpr float kLifeTintSeconds = 0.3f;
constexpr const char* kLifeFire = "particle/firedeadcard.plist";
constexpr float kLifeFireScale = 0.8f;
constexpr int kZLifeFire = 10;

// The concession is dimmed and locked with the lobby's buttons.
constexpr VarnLobbyScene::SwitchedWidget kOwnSwitched[] = {
    {VarnLobbyScene::kTagUpNode, "ButtonRetreat", true},
};

constexpr VarnLobbyScene::Setup kSetup{"VarnDraftChallenge",
                                       engine::ServiceHost::kDraftLobby,
                                       varn_lobby_list::Figure::kWins,
                                       VarnDraftChallenge::kTagLeftNode,
                                       VarnDraftChallenge::kTagDeckLeft,
                                       VarnDraftChallenge::kTagDeckRight,
                                       kOwnSwitched};

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

std::string lifeIconName(int i) { return "ImageViewLive" + std::to_string(i); }

}  // namespace

VarnDraftChallenge::VarnDraftChallenge() : VarnLobbyScene(kSetup) { engine::log("VarnDraftChallenge()"); }

VarnDraftChallenge::~VarnDraftChallenge() {
    setTouchEnabled(false);
    engine::log("~VarnDraftChallenge()");
}

engine::Scene* VarnDraftChallenge::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (VarnDraftChallenge* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnDraftChallenge* VarnDraftChallenge::create() {
    return engine::finishCreate(new (std::nothrow) VarnDraftChallenge(),
                                [](VarnDraftChallenge* layer) { return layer->init(); });
}

bool VarnDraftChallenge::init() {
    if (!Layer::init() || !_loadLayout(kLayoutFile)) return false;
    m_curve = std::make_unique<VarnBuilderManaCurve>();
    m_zoom = std::make_unique<VarnCardZoom>(this, VarnCardZoom::kDraftStyle);
    _root()->addChild(engine::ui::TouchGroup::create(), kZDialogLayer, kTagDialogLayer);
    varn_screen::addMovingBackground(_root(), kBackgroundPicture, kTagBackgroundNode, kZBackground);
    _addDeckNodes();
    _setOnlineCount(1);
    setText(_getWidget(kTagUpNode, "LabelBMFontStringWins"), VarnLocalized::getString("DS_wins"));
    setText(_getWidget(kTagUpNode, "LabelBMFontStringLives"), VarnLocalized::getString("DS_lives"));
    VarnWorkingDB().loadDraftSetting(m_wins, m_lives);
    setText(_getWidget(kTagUpNode, "LabelBMFontWins"), std::to_string(m_wins));
    if (m_lives == 0)
        if (engine::ui::Widget* retreat = _getWidget(kTagUpNode, "ButtonRetreat")) retreat->setEnabled(false);
    _showLives();
    _wireLobbyButtons();
    _wireOwnButtons();
    if (engine::Node* final = _region(kTagFinalNode)) final->setVisible(false);
    _runIntro();
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    return true;
}

void VarnDraftChallenge::onEnterTransitionDidFinish() { Layer::onEnterTransitionDidFinish(); }

void VarnDraftChallenge::onExit() {
    Layer::onExit();
    varn_screen::clearLeavingScreen(this);
}

// The life lost in the last battle still shows, so that the start can burn it where it is seen.
void VarnDraftChallenge::_showLives() {
    VarnGameSetting* setting = _gameSetting();
    const int shown = m_lives + (setting && setting->isReduceDraftLive() ? 1 : 0);
    for (int i = 1; i <= kLifeIcons; ++i)
        if (engine::ui::Widget* icon = _getWidget(kTagUpNode, lifeIconName(i).c_str()))
            icon->setColor(shown < i ? kLifeLost : kLifeLit);
}

void VarnDraftChallenge::_wireOwnButtons() {
    if (engine::ui::Widget* retreat = _getWidget(kTagUpNode, "ButtonRetreat"))
        retreat->addTouchEventListener(this, toucheventselector(VarnDraftChallenge::_onTouchButton));
    if (engine::ui::Widget* ok = _getWidget(kTagFinalNode, "ButtonOk")) {
        ok->addTouchEventListener(this, toucheventselector(VarnDraftChallenge::_onTouchButton));
        ok->setEnabled(false);
    }
    if (engine::ui::Widget* close = _getWidget(kTagDetailNode, "ButtonCancelDetail"))
        close->addTouchEventListener(this, toucheventselector(VarnDraftChallenge::_onTouchButton));
}

void VarnDraftChallenge::_callbackStartAnimation() {
    if (!varn_screen::isSceneRunningElseRetry(this, kSceneTag,
                                              callfunc_selector(VarnDraftChallenge::_callbackStartAnimation)))
        return;
    _loadDraftDeck();
    VarnGameSetting* setting = _gameSetting();
    if (setting && setting->isReduceDraftLive()) {
        setting->setReduceDraftLive(false);
        for (int i = kLifeIcons; i >= 1; --i) {
            engine::ui::Widget* icon = _getWidget(kTagUpNode, lifeIconName(i).c_str());
            if (!icon || icon->getColor() != kLifeLit) continue;
            icon->runAction(engine::TintTo::create(kLifeTintSeconds, kLifeLost.r, kLifeLost.g, kLifeLost.b));
            _setPlayFireEffectLive(icon);
            break;
        }
    }
    if (m_lives != 0 && m_wins < VarnDraftPrizes::kRunWins) {
        _startLobby();
        return;
    }
    _setButtonStatus(false);
    m_runOver = true;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kFinalDelay),
        engine::CallFunc::create(this, callfunc_selector(VarnDraftChallenge::_showFinalPanel)), nullptr));
}

void VarnDraftChallenge::_onOwnButton(int tag) {
    switch (tag) {
        case kTagRetreat:
            _openConcession();
            return;
        case kTagOk:
            _returnMenuScene();
            return;
        case kTagCancelDetail:
            _setViewModeDetail(false);
            return;
        default:
            return;
    }
}

void VarnDraftChallenge::_openConcession() {
    engine::Node* layer = _root()->getChildByTag(kTagDialogLayer);
    if (!layer || layer->getChildByTag(kTagDialog)) return;
    _setButtonStatus(false);
    VarnWindow* window = VarnWindow::create();
    if (!window) return;
    window->initWindowWithDialog(VarnLocalized::getString(kConcedeTextKey).c_str(),
                                 VarnLocalized::getString(kConcedeTitleKey).c_str(), kConcedeSize);
    window->m_callbackTarget = this;
    window->m_callback =
        static_cast<VarnWindow::SEL_WindowButton>(&VarnDraftChallenge::_callbackTouchDialogButton);
    window->setScale(kConcedeScale);
    window->setPosition(
        {engine::Director::kDesignWidth / 2 - window->getContentSize().width * kConcedeScale / 2, kConcedeY});
    window->setWindowOpacity(0);
    window->setWindowFadeTo(kConcedeFade, 255, false);
    layer->addChild(window, kZConcede, kTagDialog);
}

void VarnDraftChallenge::_callbackTouchDialogButton(engine::ui::ImageView* button) {
    auto* window = button ? dynamic_cast<VarnWindow*>(button->getParent()) : nullptr;
    if (!window || m_runOver) return;
    if (engine::ui::ImageView* background = window->getBackgroundWindow()) background->setTouchEnabled(false);
    window->m_callbackTarget = nullptr;
    window->setTag(0);
    window->setWindowFadeTo(kConcedeFade, 0, true);
    _setButtonStatus(true);
    if (button->getTag() != kTagConcede) return;
    // The wins stay: the prizes follow the wins reached.
    _burnLives();
    VarnWorkingDB().updateDraftSetting(0, -kLifeIcons);
    m_conceded = true;
    _stopAllSceneSchedule();
    if (m_lobbyMode == kModeHosting) {
        _setHTTPApiDeleteGame();
        _removeWindowWaitOpponent();
        m_lobbyMode = kModeHostingCancelled;
    }
    _setButtonStatus(false);
    m_runOver = true;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kFinalDelay),
        engine::CallFunc::create(this, callfunc_selector(VarnDraftChallenge::_showFinalPanel)), nullptr));
}

void VarnDraftChallenge::_burnLives() {
    for (int i = kLifeIcons; i >= 1; --i) {
        engine::ui::Widget* icon = _getWidget(kTagUpNode, lifeIconName(i).c_str());
        if (!icon || icon->getColor() != kLifeLit) continue;
        icon->runAction(engine::TintTo::create(kLifeTintSeconds, kLifeLost.r, kLifeLost.g, kLifeLost.b));
        _setPlayFireEffectLive(icon);
    }
}

void VarnDraftChallenge::_setPlayFireEffectLive(engine::Node* icon) {
    if (!icon) return;
    VarnSoundPlayer::playSound(VarnSound::kCardBurn);
    engine::Node* parent = icon->getParent();
    engine::ParticleSystem* fire = parent ? engine::ParticleSystem::create(kLifeFire) : nullptr;
    if (!fire) return;
    fire->setScale(kLifeFireScale);
    fire->setPosition(icon->getPosition());
    fire->setAutoRemoveOnFinish(true);
    parent->addChild(fire, kZLifeFire);
}

int VarnDraftChallenge::_lobbyRank() const {
    int wins = 0;
    int lives = 0;
    VarnWorkingDB().loadDraftSetting(wins, lives);
    return wins;
}

VarnLobbyScene::Bot VarnDraftChallenge::_bot() const {
    VarnGameSetting* setting = _gameSetting();
    if (!setting || setting->getGameType() != VarnGameSetting::kGameTypeDraftBot) return Bot::kNone;
    return setting->getDraftplayerBotState() == 1 ? Bot::kHosts : Bot::kJoins;
}
