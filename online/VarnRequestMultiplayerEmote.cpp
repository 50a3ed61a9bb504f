// The bot games' emote: where this device plays as an automated player, one battle in four sends
// one emote of its own, 30 to 55 s after the pack, as a player would.
#include "Classes/GameScene/VarnEmotionPanel.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "online/VarnRequestMultiplayer.h"

namespace {

constexpr int kArmOneIn = 4;
constexpr int kFirstSeconds = 30;
constexpr int kSecondsStep = 5;
constexpr int kSecondsChoices = 6;
// The battle layer is the running scene's child tag 0.
constexpr int kTagBattleLayer = 0;

}  // namespace

void VarnRequestMultiplayer::_armBotEmote() {
    if (engine::Random::next() % kArmOneIn != 0) return;
    botEmoteCountdown_ =
        kFirstSeconds + kSecondsStep * static_cast<int>(engine::Random::next() % kSecondsChoices);
    botEmoteArmed_ = true;
}

void VarnRequestMultiplayer::_updateBotEmote(float dt) {
    if (!botEmoteArmed_) return;
    // Whole seconds: a countdown that steps over 0 shows nothing.
    botEmoteCountdown_ = static_cast<int>(static_cast<float>(botEmoteCountdown_) - dt);
    if (botEmoteCountdown_ != 0) return;
    botEmoteArmed_ = false;
    _showBotEmote();
}

void VarnRequestMultiplayer::_showBotEmote() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || !scene->getChildByTag(kTagBattleLayer)) return;
    engine::log("VarnRequestMultiplayer: the bot's emote %s", kBotEmote);
    emotionToSend_ = kBotEmote;
    // Shown as the player's own emotes are.
    if (VarnEmotionPanel::showEmotionCloud(
            1, VarnEmotionPanel::kPictureFolder + std::string(kBotEmote) + ".png"))
        VarnEmotionPanel::playEmotionSound();
}
