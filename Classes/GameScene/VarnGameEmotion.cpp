// The battle's side of the emotes: the panel of an online battle, the small avatar that opens and
// closes it, and the opponent's emotes.
#include "Classes/GameScene/VarnEmotionPanel.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "engine/platform/Log.h"
#include "engine/ui/ScrollView.h"

using namespace varn_game;

void VarnGame::_createEmotionPanel(const std::vector<bool>& factions) {
    auto* strip = dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagEmotion, "ScrollViewEmotion"));
    if (!strip) return;
    auto* panel = new VarnEmotionPanel(strip, factions);
    emotionPanel_ = panel;
    panel->release();
    // The panel waits parked below the screen, so its node may show.
    if (engine::Node* node = _getRoot()->getChildByTag(kTagEmotion)) node->setVisible(true);
}

void VarnGame::_onTouchSmallAvatar(engine::Ref*, engine::ui::TouchEventType event) {
    if (event != engine::ui::TOUCH_EVENT_ENDED || !emotionPanel_) return;
    if (emotionPanel_->isShowEmotionPanel()) {
        emotionPanel_->hideEmotionPanel();
    } else {
        emotionPanel_->showEmotionPanel();
        statistics_->setTouch(false);
    }
    isEmotionTouch_ = !emotionPanel_->isShowEmotionPanel();
    engine::log("_onTouchSmallAvatar");
}

bool VarnGame::_isEmotionPanelShown() const { return emotionPanel_ && emotionPanel_->isShowEmotionPanel(); }

void VarnGame::_hideEmotionPanel() {
    if (emotionPanel_) emotionPanel_->hideEmotionPanel();
}

void VarnGame::_calbackMultiplayerGetEmotionName(const std::string& name) {
    if (!VarnEmotionPanel::isKnownEmotion(name)) {
        engine::log("VarnGame: unknown emote \"%s\" ignored", name.c_str());
        return;
    }
    _showEmotionWindowEnemy(VarnEmotionPanel::kPictureFolder + name + ".png");
}

void VarnGame::_showEmotionWindowEnemy(const std::string& picture) {
    if (VarnEmotionPanel::showEmotionCloud(2, picture)) VarnEmotionPanel::playEmotionSound();
}
