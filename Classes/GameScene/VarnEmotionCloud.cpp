// The speech cloud of an emote: the cloud drifts away from its side's corner of the table while the
// emote inside it rocks and hops, both fading in and out, and the cloud removes itself at the end.
#include "Classes/GameScene/VarnEmotionPanel.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"

namespace {

// How each side shows its cloud; index 0 the player, 1 the opponent.
struct CloudStyle {
    const char* cloud;
    engine::Point position;
    float pictureY;  // the emote's height above the cloud's centre
    float driftSign;
};
constexpr CloudStyle kStyles[] = {
    {"cloud1.png", {150, 250}, 12, 1},
    {"cloud2.png", {1130, 518}, -18, -1},
};

// The battle layer is the running scene's child tag 0, its layout the layer's child tag 0.
constexpr int kTagBattleLayer = 0;
constexpr int kTagLayout = 0;
constexpr int kZCloud = 1000;
constexpr int kZPicture = 10;
constexpr float kFadeInSeconds = 1;
constexpr float kHoldSeconds = 2;
constexpr float kCloudFadeOutSeconds = 1;
constexpr float kPictureFadeOutSeconds = 0.5f;
constexpr float kDriftSeconds = 4;
constexpr float kDriftSmall = 10;
constexpr float kDriftY = 30;
constexpr float kRockDegrees = 3;
constexpr float kRockSeconds = 0.5f;
constexpr float kHopHeight = 8;

engine::Node* battleLayout() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* layer = scene ? scene->getChildByTag(kTagBattleLayer) : nullptr;
    return layer ? layer->getChildByTag(kTagLayout) : nullptr;
}

}  // namespace

bool VarnEmotionPanel::showEmotionCloud(int side, const std::string& picture) {
    engine::Node* layout = battleLayout();
    if (!layout) {
        engine::log("VarnEmotionPanel: no battle layer for the emote");
        return false;
    }
    const CloudStyle& style = kStyles[side == 2 ? 1 : 0];
    engine::Sprite* cloud =
        engine::Sprite::createWithSpriteFrameName(kPictureFolder + std::string(style.cloud));
    if (!cloud) cloud = engine::Sprite::create();
    engine::Sprite* emote = engine::Sprite::createWithSpriteFrameName(picture);
    if (!emote) {
        engine::log("VarnEmotionPanel: no picture %s", picture.c_str());
        emote = engine::Sprite::create();
    }
    cloud->setPosition(style.position);
    cloud->setOpacity(0);
    layout->addChild(cloud, kZCloud);
    const engine::Size size = cloud->getContentSize();
    emote->setPosition(size.width / 2, size.height / 2 + style.pictureY);
    emote->setRotation(-kRockDegrees);
    emote->setOpacity(0);
    cloud->addChild(emote, kZPicture);

    const float driftX = style.driftSign * kDriftSmall * static_cast<float>(engine::PresentationRandom::next() % 2 + 1);
    cloud->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::Sequence::create(engine::FadeIn::create(kFadeInSeconds),
                                     engine::DelayTime::create(kHoldSeconds),
                                     engine::FadeOut::create(kCloudFadeOutSeconds)),
            engine::MoveBy::create(kDriftSeconds, engine::Vec2(driftX, style.driftSign * kDriftY))),
        engine::RemoveSelf::create()));

    emote->runAction(engine::Sequence::create(engine::FadeIn::create(kFadeInSeconds),
                                              engine::DelayTime::create(kHoldSeconds),
                                              engine::FadeOut::create(kPictureFadeOutSeconds)));
    engine::JumpBy* hop = engine::JumpBy::create(kRockSeconds, engine::Vec2(0, 0), kHopHeight, 1);
    emote->runAction(engine::RepeatForever::create(
        engine::Spawn::create(engine::Sequence::create(engine::RotateTo::create(kRockSeconds, kRockDegrees),
                                                       engine::RotateTo::create(kRockSeconds, -kRockDegrees)),
                              engine::Sequence::create(hop, hop->reverse()))));
    return true;
}
