// The end of a battle: the outcome goes to the results manager, the game-over panel rises with its
// title, the battle locks, a campaign mission is recorded, and the dead cards still burn.
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnOptionalChild.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/ActionCallFunc.h"
#include "engine/actions/ActionComposition.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Waves.h"
#include "engine/ui/Text.h"
#include "menus/VarnAchiveManager.h"
#include "online/VarnSendRequestStatistic.h"

using namespace varn_game;

namespace {

// What the panel shows for each outcome; index 0 a loss, 1 a win.
struct Outcome {
    const char* textKey;
    const char* titleImage;
    int music;
    const char* word;  // sent to the online opponent
    int statistic;     // campaign battles only
};
constexpr Outcome kOutcomes[] = {
    {"PG_youLose", "images/title_defeat.png", VarnSound::kLose, "lose", 19},
    {"PG_youWin", "images/title_victory.png", VarnSound::kWin, "win", 18},
};

constexpr float kTitleX = 640;
constexpr float kTitleY = 500;
constexpr float kRiseDelaySeconds = 1.8f;
constexpr float kRiseSeconds = 0.9f;
constexpr float kWaveSeconds = 10;
constexpr float kWaveGridWidth = 15;
constexpr float kWaveGridHeight = 10;
constexpr unsigned kWaveCount = 5;
constexpr float kWaveAmplitude = 10;
constexpr int kGameOverStep = 5;

}  // namespace

void VarnGame::_setShowGameOverWin(bool playerWin) {
    if (isGameOver_) {
        engine::log("VarnGame: the battle is over already");
        return;
    }
    engine::log("VarnGame: game over, %s", playerWin ? "win" : "lose");
    achiveManager_->setPlayerWin(playerWin);
    isGameOver_ = true;
    // Every result at once, before anything is shown: an app end from here on loses none of them.
    _settleResults();
    _showSwitchCardButton(false);
    VarnSoundPlayer::stopMusic();

    const bool panelShown = _showGameOverPanel(playerWin);

    _stopBotAndComputerShot();
    _setCircleTimerTime(0);
    statistics_->setLockTouchCard(true);

    if (_gameType() == VarnGameSetting::kGameTypeCampaign) _recordCampaignResult(playerWin);
    _setReduceHealthCardsEmptyPacksZero(!playerWin);
    if (arrayCards_ && arrayCards_->count() > 0) _scheduleRoundEndSteps(kGameOverStep);
    _gameSetting()->resetOpponentRank();
    // Without the panel's rise nothing would start the roll.
    if (!panelShown) _playAnimationRewardVictory();
}

bool VarnGame::_showGameOverPanel(bool playerWin) {
    const Outcome& outcome = kOutcomes[playerWin ? 1 : 0];
    engine::Node* node = _getRoot()->getChildByTag(kTagGameOver);
    engine::ui::Widget* panel = _getWidget(kTagGameOver, "Panel_GameOver");
    engine::ui::Widget* image = _getWidget(kTagGameOver, "Panel_GameOverImage");
    if (!node || !panel || !image) {
        // The outcome still counts; only its display is missing.
        engine::log("VarnGame: no game-over panel");
        return false;
    }
    const float height = panel->getContentSize().height;
    const float home = node->getPositionY();
    node->setVisible(true);
    node->setPositionY(-height);
    panel->setTouchEnabled(_gameType() != VarnGameSetting::kGameTypeOnline);
    panel->addTouchEventListener(this,
                                 static_cast<engine::ui::SEL_TouchEvent>(&VarnGame::_onTouchGameOverNode));
    removeOptionalChild(image, kTagGameOverTitle);

    if (auto* text = dynamic_cast<engine::ui::TextBase*>(_getWidget(kTagGameOver, "LabelBMFontGameText")))
        text->setText(VarnLocalized::getString(outcome.textKey));
    if (engine::Sprite* title = engine::Sprite::create(outcome.titleImage)) {
        title->setPosition(kTitleX, kTitleY);
        image->addNode(title, kZGameOverTitle, kTagGameOverTitle);
    }
    VarnSoundPlayer::playMusic(outcome.music, false);
    _setActiveApiGameOver(outcome.word);

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float width = image->getContentSize().width;
    image->setScaleX(width > 0 ? visible.width / width : 1);
    image->setScaleY(height > 0 ? visible.height / height : 1);
    if (engine::Waves* waves =
            engine::Waves::create(kWaveSeconds, engine::Size(kWaveGridWidth, kWaveGridHeight), kWaveCount,
                                  kWaveAmplitude, true, true))
        image->runAction(engine::RepeatForever::create(waves));
    image->setPositionY(-height * image->getScaleY());

    const float rise = height + home;
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(kRiseDelaySeconds),
        engine::EaseBackOut::create(engine::MoveBy::create(kRiseSeconds, engine::Vec2(0, rise))),
        engine::CallFunc::create(this, callfunc_selector(VarnGame::_playAnimationRewardVictory))));
    image->runAction(
        engine::Sequence::create(engine::DelayTime::create(kRiseDelaySeconds),
                                 engine::EaseBackOut::create(engine::MoveBy::create(
                                     kRiseSeconds, engine::Vec2(0, rise * image->getScaleY())))));
    return true;
}

// The mission's mark is one of the results written at game over; the statistic goes out here.
void VarnGame::_recordCampaignResult(bool playerWin) {
    const VarnGameSetting* setting = _gameSetting();
    VarnSendRequestStatistic::sharedSendRequestStatistic()->sendRequest(
        kOutcomes[playerWin ? 1 : 0].statistic, setting->getMissionId(), setting->getDifficultTag());
}

void VarnGame::_onTouchGameOverNode(engine::Ref*, engine::ui::TouchEventType event) {
    if (event == engine::ui::TOUCH_EVENT_ENDED) _returnMenuScene();
}
