// The battle's results are written at game over; after the game-over title the reward armature rolls
// the rows of what was written, one loop each, tinted by its colour. The game-over panel then takes
// the touch that leaves the battle, with or without rows to roll.
#include <string>
#include <vector>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "data/VarnGameSetting.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Skin.h"
#include "engine/platform/Log.h"
#include "engine/render/LabelBMFont.h"
#include "menus/VarnAchiveManager.h"

using namespace varn_game;

namespace {

constexpr const char* kRewardArmature = "RewardVictory";
constexpr const char* kRewardFont = "scene/game/Font/play_100_0.fnt";
constexpr float kRewardTextScale = 0.45f;
constexpr engine::Point kRewardPosition{440, 100};
constexpr int kTagReward = 10;
constexpr int kZReward = 10;
constexpr const char* kTitleBone = "title";
constexpr const char* kTextBone = "text";
constexpr const char* kImageBone = "image";
// Only this frame event tints a row; other events are logged and ignored.
constexpr const char* kStartTextEvent = "eventStartText";

// The bot games go back to their lobby by themselves once the rewards are shown.
bool leavesAfterRewards(int gameType) {
    return gameType == VarnGameSetting::kGameTypeOnlineBot || gameType == VarnGameSetting::kGameTypeDraftBot;
}

// Returns null when the label cannot be created, and the caller then adds no display for it. The
// centred anchor makes the scaling work from the middle of the text.
engine::LabelBMFont* rewardLabel(const std::string& text) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, kRewardFont);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setScale(kRewardTextScale);
    return label;
}

}  // namespace

// Does nothing before game over or once the results are written, so it may be called more than
// once. The four lists it fills belong together: index i in each describes row i.
void VarnGame::_settleResults() {
    if (!isGameOver_ || achiveManager_->isResultsWritten()) return;
    achiveManager_->getListReward(rewardImages_, rewardTitles_, rewardTexts_, rewardColors_);
}

void VarnGame::_playAnimationRewardVictory() {
    if (isReturning_) {
        engine::log("VarnGame: the battle has left, no reward roll");
        return;
    }
    if (isRewardRolled_) {
        engine::log("VarnGame: the rewards were rolled already");
        return;
    }
    // The flag is set before anything below can fail, so a roll that finds no rows or no armature
    // also counts as done and a second call is refused.
    isRewardRolled_ = true;
    const std::vector<std::string>& images = rewardImages_;
    const std::vector<std::string>& titles = rewardTitles_;
    const std::vector<std::string>& texts = rewardTexts_;
    engine::log("VarnGame: rewards to show: %zu", images.size());
    if (images.empty()) {
        // Nothing to roll: the panel leads back at once (a bot game leaves by itself).
        _endRewardRoll(nullptr);
        return;
    }
    engine::Node* gameOver = _getRoot()->getChildByTag(kTagGameOver);
    engine::Armature* armature = gameOver ? engine::Armature::create(kRewardArmature) : nullptr;
    engine::Bone* title = armature ? armature->getBone(kTitleBone) : nullptr;
    engine::Bone* text = armature ? armature->getBone(kTextBone) : nullptr;
    engine::Bone* image = armature ? armature->getBone(kImageBone) : nullptr;
    // A missing game-over node, armature or bone passes null down the chain above, so this one
    // test covers them all.
    if (!title || !text || !image) {
        // The results are written; without the roll the panel still leads back.
        engine::log("VarnGame: no reward roll to show");
        _endRewardRoll(nullptr);
        return;
    }
    // The images decide the number of rows. A shorter title or text list is filled up with empty
    // labels: with three images and two titles, slot 2 gets an empty title. Extra titles or texts
    // are not shown.
    for (size_t i = 0; i < images.size(); ++i) {
        const int slot = static_cast<int>(i);
        if (engine::LabelBMFont* label = rewardLabel(i < titles.size() ? titles[i] : ""))
            title->addDisplay(label, slot);
        if (engine::LabelBMFont* label = rewardLabel(i < texts.size() ? texts[i] : ""))
            text->addDisplay(label, slot);
        // The name is tried as a sprite frame first and goes to VarnArt only when that gives
        // nothing.
        engine::Node* picture = engine::Skin::createWithSpriteFrameName(images[i]);
        // A missing picture keeps its slot, so the rows stay in step.
        if (!picture) picture = VarnArt::createSprite(images[i]);
        image->addDisplay(picture, slot);
    }
    armature->getAnimation()->playWithIndex(0);
    armature->getAnimation()->setMovementEventCallFunc(
        this, static_cast<engine::SEL_MovementEventCallFunc>(&VarnGame::_animationRewardVictoryEvent));
    armature->getAnimation()->setFrameEventCallFunc(
        this, static_cast<engine::SEL_FrameEventCallFunc>(&VarnGame::_onFrameEventRewardVictory));
    // The armature becomes a child of the game-over node, so this position is relative to that
    // node.
    armature->setPosition(kRewardPosition);
    gameOver->addChild(armature, kZReward, kTagReward);
}

void VarnGame::_onFrameEventRewardVictory(engine::Bone* bone, const std::string& name, int frame) {
    engine::log("(%s) emit a frame event (%s) at frame index (%d).", bone ? bone->getName().c_str() : "",
                name.c_str(), frame);
    // Once the colours are used up, later events leave the bones as they are.
    if (name != kStartTextEvent || !bone || rewardColors_.empty()) return;
    // Each start event takes the front colour and erases it, so the next loop finds its own colour
    // in front. With colours A and B, the first event tints with A and the second with B.
    const engine::Color3B colour = rewardColors_.front();
    rewardColors_.erase(rewardColors_.begin());
    bone->setColor(colour);
    // The event arrives on one bone, which was tinted above; the title of the same armature gets
    // the same colour to match it.
    if (engine::Armature* armature = bone->getArmature())
        if (engine::Bone* title = armature->findBone(kTitleBone)) title->setColor(colour);
}

// Each finished loop drops the row just shown, so the next one moves up to index 0. With three
// rows the title holds 3, 2 and then 1 displays at the ends of the loops, and the third loop ends
// the roll.
void VarnGame::_animationRewardVictoryEvent(engine::Armature* armature, engine::MovementEventType event,
                                            const std::string&) {
    if (event != engine::LOOP_COMPLETE || !armature) return;
    engine::log("LOOP_COMPLETE");
    engine::Bone* title = armature->findBone(kTitleBone);
    // The title's count stands for all three bones. The last row is not removed by itself; it goes
    // with the whole armature.
    if (!title || title->getDisplayCount() < 2) {
        _endRewardRoll(armature);
        return;
    }
    for (const char* name : {kImageBone, kTitleBone, kTextBone})
        if (engine::Bone* bone = armature->findBone(name)) bone->removeDisplay(0);
}

// Both the finished roll and the roll that could not start end here; the latter passes null. The
// callbacks are cleared before the armature is removed, so it no longer calls into the battle.
void VarnGame::_endRewardRoll(engine::Armature* armature) {
    if (armature) {
        armature->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
        armature->getAnimation()->setFrameEventCallFunc(nullptr, nullptr);
        armature->removeFromParent();
    }
    if (engine::ui::Widget* panel = _getWidget(kTagGameOver, "Panel_GameOver")) panel->setTouchEnabled(true);
    // Leaving comes last because _returnMenuScene stops the battle and replaces the scene.
    if (leavesAfterRewards(_gameType())) _returnMenuScene();
}
