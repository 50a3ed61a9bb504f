// Passing a turn: the pass animation on a player's panel, whose end passes the actor's turn.
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/platform/Log.h"
#include "engine/ui/Widget.h"

using namespace varn_game;

namespace {

engine::Armature* passArmature(engine::ui::Widget* frame) {
    return frame ? dynamic_cast<engine::Armature*>(frame->getChildByTag(kTagPassArmature)) : nullptr;
}

}  // namespace

void VarnGame::_playPassAnimation(int panelTag) {
    auto* actor = dynamic_cast<VarnCard*>(_getCardActive());
    if (!actor || actor->getCardData()->isCardMadeMove()) return;
    engine::Armature* armature = passArmature(_getWidget(panelTag, "ImageViewFrame"));
    if (!armature) {
        // A pass must never hang on a missing animation.
        engine::log("VarnGame: no pass animation on panel %d", panelTag);
        _onAnimationEventPass(nullptr, engine::COMPLETE, "");
        return;
    }
    if (armature->getAnimation()->isPlaying()) return;
    armature->setVisible(true);
    // Connected here as well, so the pass does not depend on who built the panel.
    armature->getAnimation()->setMovementEventCallFunc(
        this, static_cast<engine::SEL_MovementEventCallFunc>(&VarnGame::_onAnimationEventPass));
    armature->getAnimation()->playWithIndex(0);
    isLockAnimation_ = true;
    statistics_->setLockTouchCard(true);
    if (panelTag == kTagPanelPlayer1)
        if (engine::ui::Widget* skip = _getWidget(kTagPanelTime, "ButtonSkip")) skip->setTouchEnabled(false);
}

bool VarnGame::_isPlayPassAnimation(int panelTag) const {
    engine::Armature* armature = passArmature(_getWidget(panelTag, "ImageViewFrame"));
    return armature && armature->getAnimation()->isPlaying();
}

void VarnGame::_onAnimationEventPass(engine::Armature*, engine::MovementEventType event, const std::string&) {
    if (event != engine::COMPLETE && event != engine::LOOP_COMPLETE) return;
    _setPassMove();
    isDemoBusy_ = false;
    isLockAnimation_ = false;
    // Back to what the phase allows: cards stay locked where the player may not touch them.
    statistics_->setLockTouchCard(!_isButtonTouchEnable());
}
