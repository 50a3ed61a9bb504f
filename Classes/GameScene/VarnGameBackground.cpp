// The weather over the table, chosen by the battle's background tag: dust, rain with lightning,
// green rain with a burning horizon, or snow.
#include <vector>

#include "Classes/GameEffects/VarnZoomAnimate.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

using namespace varn_game;

namespace {

constexpr const char* kWhitePoint = "images/whitepoint.png";
constexpr const char* kFireHorizon = "images/background/bgfire.png";
constexpr engine::Point kCentre{640, 384};
constexpr engine::Point kTopCentre{640, 768};
constexpr engine::Point kFireHorizonPosition{640, 235};
constexpr float kWeatherScale = 3;
constexpr int kZWeatherLight = 100;
constexpr uint8_t kLightningOpacity = 100;
const engine::Color3B kRainyTint(130, 130, 130);

// One row of the weather table: the particle file, where its emitter stands and how far it is
// scaled.
struct Weather {
    const char* particle;
    engine::Point position;
    float scale;
};
// By background tag; a tag outside the table brings no weather.
constexpr Weather kWeathers[] = {
    {"particle/dust.plist", kCentre, 1},
    {"particle/rain.plist", kTopCentre, kWeatherScale},
    {"particle/raingreen.plist", kTopCentre, kWeatherScale},
    {"particle/snow.plist", kTopCentre, kWeatherScale},
};
// These two are indexes into kWeathers, so reordering its rows means changing them as well.
constexpr int kRainTag = 1;
constexpr int kGreenRainTag = 2;

// An opacity step of a light's loop: wait, then fade to the opacity in the time.
struct LightStep {
    // Zero means no pause: the loop then adds no delay action for this step.
    float wait;
    uint8_t opacity;
    float seconds;
};
// Dark for 50 seconds, a short flash to 100, then 0.03 seconds later a brighter one to 150 that
// dies away over 0.6 seconds. One round lasts 50.75 seconds.
constexpr LightStep kLightning[] = {
    {50, 100, 0.03f},
    {0, 0, 0.03f},
    {0.03f, 150, 0.06f},
    {0, 0, 0.6f},
};
// Three flashes to 155 after 15 quiet seconds. The round ends at opacity 10, and the loop's
// opening fade takes it to 0 again.
constexpr LightStep kFireFlicker[] = {
    {15, 155, 0.05f},   {0, 0, 0.05f}, {0.05f, 155, 0.1f},  {0, 0, 1},
    {0.5f, 155, 0.05f}, {0, 0, 0.05f}, {0.15f, 155, 0.05f}, {0, 10, 0.05f},
};

// Opacity 0 at once, then the steps, for ever.
template <size_t N>
engine::Action* lightLoop(const LightStep (&steps)[N]) {
    // The instant fade gives each round the same start, whatever opacity the sprite was created
    // with or the last step left behind.
    std::vector<engine::FiniteTimeAction*> actions{engine::FadeTo::create(0, 0)};
    for (const LightStep& step : steps) {
        if (step.wait > 0) actions.push_back(engine::DelayTime::create(step.wait));
        actions.push_back(engine::FadeTo::create(step.seconds, step.opacity));
    }
    return engine::RepeatForever::create(engine::Sequence::create(actions));
}

}  // namespace

// Every known tag gets its particles; rain also gets a tinted picture and lightning, and green
// rain a flickering horizon. Particles that cannot be created are skipped without stopping the
// rest.
void VarnGame::_addBackgroundEffect(int tag) {
    if (tag < 0 || tag >= static_cast<int>(std::size(kWeathers))) {
        engine::log("VarnGame: background %d has no weather", tag);
        return;
    }
    engine::Node* root = _getRoot();
    const Weather& weather = kWeathers[tag];
    if (engine::ParticleSystem* particle = engine::ParticleSystem::create(weather.particle)) {
        particle->setPosition(weather.position);
        particle->setScale(weather.scale);
        root->addChild(particle);
    }
    engine::Node* background = root->getChildByTag(kTagBackground);
    if (tag == kRainTag) {
        if (engine::Node* picture = _getBackgroundPicture()) picture->setColor(kRainyTint);
        engine::Sprite* lightning = engine::Sprite::create(kWhitePoint);
        if (!lightning) return;
        const engine::Size size = lightning->getContentSize();
        // Stretches the small picture over the whole design area: a picture 4 wide is scaled by a
        // quarter of the design width. A zero size keeps scale 1 and avoids a division by zero.
        lightning->setScaleX(size.width > 0 ? engine::Director::kDesignWidth / size.width : 1);
        lightning->setScaleY(size.height > 0 ? engine::Director::kDesignHeight / size.height : 1);
        // Anchored at its corner, so that the stretched sprite grows from (0, 0) across the screen
        // and not around its centre.
        lightning->setAnchorPoint(engine::Vec2(0, 0));
        lightning->setPosition(0, 0);
        lightning->setOpacity(kLightningOpacity);
        lightning->runAction(lightLoop(kLightning));
        root->addChild(lightning, kZWeatherLight);
    } else if (tag == kGreenRainTag && background) {
        engine::Sprite* fire = engine::Sprite::create(kFireHorizon);
        if (!fire) return;
        fire->setPosition(kFireHorizonPosition);
        fire->runAction(lightLoop(kFireFlicker));
        // The fire is a child of the background, so its position is in the background's
        // coordinates and it follows that node; the lightning hangs on the root instead.
        background->addChild(fire, kZWeatherLight);
    }
}

// Goes through the background node's first child, which must be a VarnZoomAnimate, to the picture
// inside it. Null at any missing step, and the rain then leaves the picture untinted.
engine::Node* VarnGame::_getBackgroundPicture() const {
    engine::Node* background = _getRoot()->getChildByTag(kTagBackground);
    if (!background || background->getChildren().empty()) return nullptr;
    auto* view = dynamic_cast<VarnZoomAnimate*>(background->getChildren().front());
    return view ? view->getChildByTag(VarnZoomAnimate::kTagPicture) : nullptr;
}
