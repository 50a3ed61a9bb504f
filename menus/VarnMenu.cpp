// The menu's scene and screen: the layout, the texts of items and sections, the intro that brings
// every element in, and the start callback that brings the screen to life once its scene runs.
#include "menus/VarnMenu.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "Classes/GameEffects/VarnSoundPlayer.h"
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
#include "engine/render/LabelBMFont.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenuItems.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenLookup.h"

namespace {

constexpr float kDesignCentreX = engine::Director::kDesignWidth / 2;
constexpr float kDesignCentreY = 387;

// Intro timings.
constexpr float kIntroStartScale = 20;
constexpr float kIntroSpawnSeconds = 0.5f;
constexpr float kBackgroundMoveSeconds = 0.2f;
constexpr float kItemMoveSeconds = 0.3f;
constexpr float kStaggerSeconds = 0.05f;
constexpr float kGameNameDelay = 0.5f;
constexpr float kDemoDelay = 0.25f;
constexpr float kIntroEndDelay = 0.05f;

// The game name's endless tint: each colour over 2.9 s, then 1.45 s of rest.
constexpr float kTintSeconds = 2.9f;
constexpr float kTintRestSeconds = 1.45f;
const engine::Color3B kTints[] = {{200, 200, 255}, {255, 255, 255}, {255, 200, 200}, {255, 255, 255},
                                  {200, 255, 200}, {255, 255, 255}, {255, 255, 200}, {255, 255, 255}};

// The wobble of the screen's regions.
constexpr int kWobblePoints = 20;
constexpr int kWobbleSpread = 4;
constexpr int kWobbleOffset = 2;
constexpr float kWobbleSmallDivisor = 3;
constexpr float kGameNameWobbleSeconds = 2.8f;
constexpr float kRegionWobbleSeconds = 3.0f;

constexpr const char* kParticleRoundFlash = "particle/roundflash.plist";
constexpr float kParticleScale = 2;

constexpr const char* kStatusFont = "fonts/play_24_0.fnt";
constexpr int kZStatusLabel = 100;
const engine::Color3B kStatusRed{255, 0, 0};
constexpr const char* kVersionKey = "SS_version";
constexpr const char* kOldVersionKey = "MC_oldVersion";
constexpr const char* kTestFunctionsText = "Test Functions: ON";
constexpr const char* kProtectionText = "Disable Protection: ON";

constexpr int kTagLayoutRoot = 0;

// The exit and demo buttons take touches only once the intro is over.
struct MenuButton {
    int nodeTag;
    const char* name;
};
constexpr MenuButton kButtons[] = {{VarnMenu::kTagExitNode, "ButtonExit"},
                                   {VarnMenu::kTagDemoNode, "ButtonDemo"}};

struct SectionLabel {
    const char* name;
    const char* key;
};
constexpr SectionLabel kSections[] = {
    {"LabelBMFont_SinglePlayer", "MM_singlePlayer"},
    {"LabelBMFont_Customise", "MM_customise"},
    {"LabelBMFont_Multiplayer", "MM_multiplayer"},
    {"LabelBMFont_Merchandise", "MM_merchandise"},
};

// The status labels of "Panel_Background": where each sits.
struct StatusLabel {
    int tag;
    engine::Vec2 anchor;
    engine::Vec2 position;
};
constexpr StatusLabel kVersionLabel{VarnMenu::kTagVersionLabel, {0, 0}, {2, 2}};
constexpr StatusLabel kTestFunctionsLabel{VarnMenu::kTagTestFunctionsLabel, {0, 1}, {2, 766}};
constexpr StatusLabel kProtectionLabel{VarnMenu::kTagProtectionLabel, {1, 1}, {1278, 766}};

void setText(engine::Node* node, const std::string& text) {
    if (auto* widget = dynamic_cast<engine::ui::TextBase*>(node)) widget->setText(text);
}

// A spawn of the steps, or a pause of no length when there are none (a missing region).
engine::FiniteTimeAction* together(const std::vector<engine::FiniteTimeAction*>& steps) {
    if (steps.empty()) return engine::DelayTime::create(0);
    return engine::Spawn::create(steps);
}

engine::FiniteTimeAction* appear(engine::Node* node) {
    if (!node) return engine::DelayTime::create(0);
    return engine::TargetedAction::create(
        node, engine::Spawn::create(engine::FadeIn::create(kIntroSpawnSeconds),
                                    engine::ScaleTo::create(kIntroSpawnSeconds, 1), nullptr));
}

// The distance a node is moved away by: towards the nearer side of the screen.
float awayX(float x) { return x > kDesignCentreX ? -kDesignCentreX : kDesignCentreX; }
float awayY(float y) { return y > kDesignCentreY ? -kDesignCentreY : kDesignCentreY; }

engine::LabelBMFont* statusLabel(engine::ui::Widget* panel, const StatusLabel& place,
                                 const std::string& text) {
    auto* label = dynamic_cast<engine::LabelBMFont*>(panel->getChildByTag(place.tag));
    if (!label) {
        label = engine::LabelBMFont::create(text, kStatusFont);
        if (!label) return nullptr;
        label->setAnchorPoint(place.anchor);
        label->setPosition(place.position);
        panel->addNode(label, kZStatusLabel, place.tag);
    }
    label->setString(text);
    return label;
}

}  // namespace

VarnMenu::VarnMenu() { engine::log("VarnMenu()"); }

VarnMenu::~VarnMenu() { engine::log("~VarnMenu()"); }

engine::Scene* VarnMenu::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->setTag(kSceneTag);
    if (VarnMenu* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnMenu* VarnMenu::create() {
    return engine::finishCreate(new (std::nothrow) VarnMenu(), [](VarnMenu* layer) { return layer->init(); });
}

bool VarnMenu::init() {
    if (!Layer::init()) return false;
    botCountdown_ = 0;
    pollCounter_ = kPollsPerUserHash;
    if (!_loadLayout()) {
        engine::log("VarnMenu: cannot load %s", kLayoutFile);
        return false;
    }
    VarnSoundPlayer::playMusic(VarnSound::kMenu, true);
    _setButtonsTouch(false);
    _setTexts();
    _wireItems();
    _runIntro();
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    return true;
}

void VarnMenu::onExit() {
    Layer::onExit();
    varn_screen::clearLeavingScreen(this);
}

bool VarnMenu::_loadLayout() {
    return varn_screen::addScaledLayout(this, kLayoutFile, kTagLayoutRoot) != nullptr;
}

VarnGameSetting* VarnMenu::_gameSetting() const {
    VarnGameSetting* setting = varn_screen::findSettingRecord(this);
    if (!setting) engine::log("VarnMenu: no settings record");
    return setting;
}

engine::Node* VarnMenu::_getLayerByNodeTag(int tag) const {
    return varn_screen::regionLayer(getChildByTag(kTagLayoutRoot), tag);
}

engine::ui::Widget* VarnMenu::_getWidget(int nodeTag, const char* name) const {
    return varn_screen::regionWidget(getChildByTag(kTagLayoutRoot), nodeTag, name, "VarnMenu");
}

engine::Node* VarnMenu::_panelBackground() const {
    return _getWidget(kTagBackgroundNode, "Panel_Background");
}

void VarnMenu::_setButtonsTouch(bool enabled) {
    for (const MenuButton& button : kButtons)
        if (engine::ui::Widget* widget = _getWidget(button.nodeTag, button.name))
            widget->setTouchEnabled(enabled);
}

void VarnMenu::_setTexts() {
    for (const VarnMenuItem& item : varn_menu::menuItems()) {
        engine::ui::Widget* label = _getWidget(kTagItemsNode, item.label);
        if (!label) continue;
        std::string text = VarnLocalized::getString(item.textKey);
        if (item.tag == varn_menu::kItemOpenBoosters) {
            char counted[256];
            std::snprintf(counted, sizeof counted, "%s (%d)", text.c_str(),
                          VarnWorkingDB().loadBoostersCount());
            text = counted;
        }
        setText(label, text);
    }
    for (const SectionLabel& section : kSections)
        setText(_getWidget(kTagBackgroundNode, section.name), VarnLocalized::getString(section.key));
}

void VarnMenu::_wireItems() {
    for (const VarnMenuItem& item : varn_menu::menuItems()) {
        engine::ui::Widget* image = _getWidget(kTagItemsNode, item.image);
        if (image) image->addTouchEventListener(this, toucheventselector(VarnMenu::onTouchMenu));
    }
    const VarnMenuItem* ranked = varn_menu::findMenuItem(varn_menu::kItemRanked);
    if (engine::ui::Widget* label = _getWidget(kTagItemsNode, ranked->label)) _addIconUnaviable(label, false);
    // Unavailable until their own lobby service has answered.
    for (int tag : {varn_menu::kItemChallenge, varn_menu::kItemDraft})
        if (engine::ui::Widget* label = _getWidget(kTagItemsNode, varn_menu::findMenuItem(tag)->label))
            label->setOpacity(kOpacityUnavailable);
    if (engine::ui::Widget* exit = _getWidget(kTagExitNode, "ButtonExit"))
        exit->addTouchEventListener(this, toucheventselector(VarnMenu::_onTouchExit));
    if (engine::ui::Widget* demo = _getWidget(kTagDemoNode, "ButtonDemo"))
        demo->addTouchEventListener(this, toucheventselector(VarnMenu::_onTouchDemo));
}

void VarnMenu::_runIntro() {
    engine::ui::Widget* exit = _getWidget(kTagExitNode, "ButtonExit");
    engine::ui::Widget* demo = _getWidget(kTagDemoNode, "ButtonDemo");
    engine::ui::Widget* name = _getWidget(kTagGameNameNode, "ImageView_GameName");
    engine::ui::Widget* nameBackground = _getWidget(kTagGameNameNode, "ImageView_GameNameBackground");
    for (engine::Node* node :
         {static_cast<engine::Node*>(exit), static_cast<engine::Node*>(demo),
          static_cast<engine::Node*>(name), static_cast<engine::Node*>(nameBackground)}) {
        if (!node) continue;
        node->setOpacity(0);
        node->setScale(kIntroStartScale);
    }

    std::vector<engine::FiniteTimeAction*> backgroundMoves;
    if (engine::Node* panel = _panelBackground()) {
        float delay = 0;
        for (engine::Node* child : panel->getChildren()) {
            const engine::Vec2 away{awayX(child->getPositionX()), awayY(child->getPositionY())};
            child->setPosition(child->getPosition() - away);
            backgroundMoves.push_back(engine::TargetedAction::create(
                child,
                engine::Sequence::create(engine::DelayTime::create(delay),
                                         engine::MoveBy::create(kBackgroundMoveSeconds, away), nullptr)));
            delay += kStaggerSeconds;
        }
    }
    std::vector<engine::FiniteTimeAction*> itemMoves;
    if (engine::Node* panel = _getWidget(kTagItemsNode, "Panel_Item")) {
        int onRight = 0;
        int onLeft = 0;
        for (engine::Node* child : panel->getChildren()) {
            const bool right = child->getPositionX() > kDesignCentreX;
            const int before = right ? onRight++ : onLeft++;
            const engine::Vec2 away{awayX(child->getPositionX()), 0};
            child->setPosition(child->getPosition() - away);
            itemMoves.push_back(engine::TargetedAction::create(
                child, engine::EaseBackOut::create(engine::Sequence::create(
                           engine::DelayTime::create(before * kStaggerSeconds),
                           engine::MoveBy::create(kItemMoveSeconds, away), nullptr))));
        }
    }
    auto dropStep = [this] {
        return engine::CallFunc::create(this, callfunc_selector(VarnMenu::_callbackElementDrop));
    };
    runAction(engine::Sequence::create(
        appear(nameBackground), dropStep(), together(backgroundMoves), together(itemMoves),
        engine::Spawn::create(engine::Sequence::create(engine::DelayTime::create(kGameNameDelay),
                                                       appear(name), dropStep(), nullptr),
                              engine::Sequence::create(engine::DelayTime::create(kDemoDelay), appear(demo),
                                                       dropStep(), nullptr),
                              engine::Sequence::create(appear(exit), dropStep(), nullptr), nullptr),
        engine::DelayTime::create(kIntroEndDelay),
        engine::CallFunc::create(this, callfunc_selector(VarnMenu::_callbackStartAnimation)), nullptr));
}

void VarnMenu::_callbackElementDrop() { VarnSoundPlayer::playSound(VarnSound::kElementDrop); }

void VarnMenu::_callbackStartAnimation() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    const int tag = running ? running->getTag() : engine::Node::kInvalidTag;
    engine::log("tag = %d", tag);
    if (tag != kSceneTag) {
        engine::log("scene not load!!!");
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kStartPollSeconds),
            engine::CallFunc::create(this, callfunc_selector(VarnMenu::_callbackStartAnimation)), nullptr));
        return;
    }
    _setButtonsTouch(true);
    schedule(schedule_selector(VarnMenu::_updateGetWaitGames), kWaitGamesSeconds);
    _getWaitGames();

    if (engine::ui::Widget* background = _getWidget(kTagGameNameNode, "ImageView_GameNameBackground")) {
        if (engine::ParticleSystem* flash = engine::ParticleSystem::create(kParticleRoundFlash)) {
            flash->setScale(kParticleScale);
            background->addNode(flash);
        }
    }
    engine::ui::Widget* name = _getWidget(kTagGameNameNode, "ImageView_GameName");
    if (name) {
        name->setTouchEnabled(true);
        name->addTouchEventListener(this, toucheventselector(VarnMenu::_onTouchGameName));
    }
    VarnSoundPlayer::playSound(VarnSound::kElectric);
    VarnSoundPlayer::playSound(VarnSound::kElectricLoop, true);
    if (name) {
        std::vector<engine::FiniteTimeAction*> tints;
        for (const engine::Color3B& colour : kTints) {
            tints.push_back(engine::TintTo::create(kTintSeconds, colour));
            tints.push_back(engine::DelayTime::create(kTintRestSeconds));
        }
        name->runAction(engine::RepeatForever::create(engine::Sequence::create(tints)));
    }
    _startWobble();

    VarnGameSetting* setting = _gameSetting();
    const int type = setting ? setting->getGameType() : VarnGameSetting::kGameTypeMenu;
    if (VarnGameSetting::traitsOf(type).bot) {
        botCountdown_ = kBotCountdown;
        schedule(schedule_selector(VarnMenu::_updateTimerToPlayBot), kBotTickSeconds);
    }
    _addStatusLabels();
}

void VarnMenu::_startWobble() {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < kWobblePoints; ++i) {
        const float x = static_cast<float>(engine::Random::next() % kWobbleSpread - kWobbleOffset);
        const float y = static_cast<float>(engine::Random::next() % kWobbleSpread - kWobbleOffset);
        points.emplace_back(x, y);
    }
    engine::PointArray* pathA = engine::PointArray::create();
    for (const engine::Vec2& point : points) pathA->addControlPoint(point);
    pathA->addControlPoint(points.front());
    engine::PointArray* pathB = engine::PointArray::create();
    for (size_t i = 1; i < points.size(); ++i) pathB->addControlPoint(points[i] / kWobbleSmallDivisor);

    auto wobble = [](engine::Node* node, engine::PointArray* path, float seconds) {
        if (!node) return;
        auto* there = engine::CardinalSplineBy::create(seconds, path, 0);
        node->runAction(
            engine::RepeatForever::create(engine::Sequence::create(there, there->reverse(), nullptr)));
    };
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    wobble(root ? root->getChildByTag(kTagGameNameNode) : nullptr, pathA, kGameNameWobbleSeconds);
    for (int tag : {kTagBackgroundNode, kTagDemoNode})
        wobble(root ? root->getChildByTag(tag) : nullptr, pathB, kRegionWobbleSeconds);
    wobble(_getWidget(kTagExitNode, "ButtonExit"), pathB, kRegionWobbleSeconds);
}

void VarnMenu::_addStatusLabels() {
    _setVersionLabel(false);
    auto* panel = dynamic_cast<engine::ui::Widget*>(_panelBackground());
    VarnGameSetting* setting = _gameSetting();
    if (!panel || !setting) return;
    if (setting->isAccessTestFunctions())
        if (auto* label = statusLabel(panel, kTestFunctionsLabel, kTestFunctionsText))
            label->setColor(kStatusRed);
    if (setting->isDisableProtection())
        if (auto* label = statusLabel(panel, kProtectionLabel, kProtectionText)) label->setColor(kStatusRed);
}

void VarnMenu::_setVersionLabel(bool oldVersion) {
    auto* panel = dynamic_cast<engine::ui::Widget*>(_panelBackground());
    if (!panel) return;
    const std::string version = VarnLocalized::getString(kVersionKey);
    char text[512];
    if (oldVersion) {
        std::snprintf(text, sizeof text, "%s 1.0.%d.%d - %s", version.c_str(), kGameVersion, kGameVersion,
                      VarnLocalized::getString(kOldVersionKey).c_str());
    } else {
        std::snprintf(text, sizeof text, "%s 1.0.%d.%d", version.c_str(), kGameVersion, kGameVersion);
    }
    engine::LabelBMFont* label = statusLabel(panel, kVersionLabel, text);
    if (label && oldVersion) label->setColor(kStatusRed);
}
