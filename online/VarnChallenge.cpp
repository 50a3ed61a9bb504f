// The online lobby's scene and screen: the layout, its title and background, the deck chooser's
// wiring, and the start once the scene runs (the decks, then the lobby).
#include "online/VarnChallenge.h"

#include <new>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/Text.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenLookup.h"

namespace {

constexpr const char* kBackgroundPicture = "images/background/bckgrndchallenge.png";
constexpr int kZBackground = 1;
constexpr const char* kTitleKey = "MM_challenge";

// What this lobby hands to VarnLobbyScene: the service host to talk to, the rating as its figure,
// and the tags of this layout's left panel and deck arrows.
constexpr VarnLobbyScene::Setup kSetup{"VarnChallenge",
                                       engine::ServiceHost::kLobby,
                                       varn_lobby_list::Figure::kRating,
                                       VarnChallenge::kTagLeftNode,
                                       VarnChallenge::kTagDeckLeft,
                                       VarnChallenge::kTagDeckRight,
                                       {}};

}  // namespace

VarnChallenge::VarnChallenge() : VarnLobbyScene(kSetup) { engine::log("VarnChallenge()"); }

VarnChallenge::~VarnChallenge() { engine::log("~VarnChallenge()"); }

engine::Scene* VarnChallenge::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (VarnChallenge* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnChallenge* VarnChallenge::create() {
    // The nothrow new yields null when memory runs out, so finishCreate() may be given a null
    // pointer as well as a layer whose init() returns false.
    return engine::finishCreate(new (std::nothrow) VarnChallenge(),
                                [](VarnChallenge* layer) { return layer->init(); });
}

bool VarnChallenge::init() {
    // Without the layout the nodes looked up below do not exist, so a failed load ends init() here
    // and scene() returns a scene without a layer.
    if (!Layer::init() || !_loadLayout(kLayoutFile)) return false;
    _runIntro();
    if (auto* title = dynamic_cast<engine::ui::TextBase*>(_getWidget(kTagUpNode, "LabelBMFontChallenge")))
        title->setText(VarnLocalized::getString(kTitleKey));
    // Stands until a list answer brings the service's own count.
    _setOnlineCount(1);
    varn_screen::addMovingBackground(_root(), kBackgroundPicture, kTagBackgroundNode, kZBackground);
    _wireLobbyButtons();
    _wireDeckChooser();
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    return true;
}

void VarnChallenge::onExit() {
    Layer::onExit();
    varn_screen::clearLeavingScreen(this);
}

void VarnChallenge::_wireDeckChooser() {
    if (engine::ui::Widget* frame = _deckFrame())
        frame->addTouchEventListener(this, toucheventselector(VarnChallenge::_onTouchPackButton));
    // Both arrows share one handler, and a layout without one of them just leaves it unwired.
    for (const char* name : {"ButtonDeckNameRight", "ButtonDeckNameLeft"})
        if (engine::ui::Widget* arrow = _getWidget(kTagDeckPanelNode, name)) {
            arrow->setTouchEnabled(true);
            arrow->addTouchEventListener(this, toucheventselector(VarnChallenge::_onTouchScroolViewButton));
        }
}

// Asks for itself again until the scene tagged kSceneTag runs. The order then matters: loading the
// decks picks m_selectedDeckId and adds the tiles, _setUpdateNameCount() finds the chosen tile by
// that id, and the lobby starts with the deck already settled.
void VarnChallenge::_callbackStartAnimation() {
    if (!varn_screen::isSceneRunningElseRetry(this, kSceneTag,
                                              callfunc_selector(VarnChallenge::_callbackStartAnimation)))
        return;
    _loadDecksWithBack();
    _setUpdateNameCount();
    _startLobby();
}

int VarnChallenge::_lobbyRank() const { return VarnWorkingDB().getPlayerRaiting(); }

// Without a settings record, or in another game type, no bot plays. In the bot type, state 1 hosts
// and any other value joins.
VarnLobbyScene::Bot VarnChallenge::_bot() const {
    VarnGameSetting* setting = _gameSetting();
    if (!setting || setting->getGameType() != VarnGameSetting::kGameTypeOnlineBot) return Bot::kNone;
    return setting->getMultiplayerBotState() == 1 ? Bot::kHosts : Bot::kJoins;
}
