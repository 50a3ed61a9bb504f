/*
 * Builds the start screen and decides which road the start-up takes. init registers the shared
 * armatures and sheets, hangs the bar, percent and footer from the logo, then queues
 * _callbackStartAnimation, which polls until the scene tagged kSceneTag is the running one.
 * _initGameFirstTime then judges the data base file: a first start goes to the backup search, the
 * other cases to _dataBaseCopy, which schedules the preload. Later steps find their nodes through
 * _logo() and tags instead of stored pointers, so they can cope with a node that is gone.
 */
#include "store/VarnStart.h"

#include <new>

#include "data/VarnLocalized.h"
#include "engine/actions/ActionCallFunc.h"
#include "engine/actions/ActionComposition.h"
#include "engine/actions/ActionInterval.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/director/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "store/VarnStartSeams.h"
#include "store/VarnWorkingDB.h"

namespace {

constexpr const char* kLogoImage = "images/Varnlogo.png";
constexpr const char* kProgressBackFrame = "images/ss_progressBarBack.png";
constexpr const char* kProgressBarFrame = "images/ss_progressBar.png";
constexpr const char* kPercentFont = "fonts/play_20_0.fnt";
constexpr const char* kLabelFont = "fonts/Play-Regular.ttf";
constexpr float kFooterFontSize = 18;
constexpr float kSearchFontSize = 24;
constexpr float kProgressY = 1;
constexpr float kSearchLabelMovedY = 100;
const engine::Vec2 kProgressBackPosition{640, 180};
const engine::Vec2 kFooterPosition{640, 19};
const engine::Vec2 kSearchLabelPosition{640, 210};
constexpr const char* kFooterText = "Varn";
constexpr const char* kSearchTextKey = "SS_searchBackup";

// Every later scene relies on these being registered here, once per start-up.
constexpr const char* kArmatureFiles[] = {
    "animations/Lighting.ExportJson",        "animations/PhaseChange.ExportJson",
    "animations/TargetZoom.ExportJson",      "animations/ForceShield.ExportJson",
    "animations/Poisoned.ExportJson",        "animations/Bloodthirst.ExportJson",
    "animations/RarityAnim.ExportJson",      "animations/CardArrow.ExportJson",
    "animations/ChangeCommander.ExportJson", "animations/Invincible.ExportJson",
    "animations/Flying.ExportJson",          "animations/RewardVictory.ExportJson",
    "animations/SkipTurn.ExportJson",        "animations/Fatigue.ExportJson",
};
constexpr const char* kSpriteSheets[] = {
    "graphics/CardIcon0.plist",     "graphics/CardSubstrate0.plist",     "graphics/DemoTutorial0.plist",
    "graphics/GameElements0.plist", "graphics/RewardVictoryIcon0.plist", "graphics/DeckContainer0.plist",
    "graphics/FactionIcon0.plist",  "graphics/ConnectionsIcon0.plist",   "graphics/CardElements0.plist",
    "graphics/CardFace0.plist",     "graphics/CardFace1.plist",          "graphics/CardFace2.plist",
    "graphics/CardFace3.plist",     "graphics/CardBack0.plist",          "graphics/Avatars0.plist",
    "graphics/Boosters0.plist",     "graphics/CardFrame0.plist",         "graphics/Credits0.plist",
    "graphics/Platforms0.plist",    "graphics/Emotions0.plist",          "scene/duel/DuelCenter0.plist",
};

// The defaults scaled by three quarters, set as values rather than scaled again, so a start scene
// built again later in the process (after a restore) leaves them where they are.
static_assert(VarnStart::kConnectTimeout == engine::HttpClient::kDefaultConnectTimeout * 3 / 4);
// Checked at compile time, so a change of the client's defaults stops the build until the
// constants follow. The integer division drops the fraction: a connect default of 30 gives 90 / 4
// = 22.
static_assert(VarnStart::kReadTimeout == engine::HttpClient::kDefaultReadTimeout * 3 / 4);

}  // namespace

VarnStart::VarnStart() { engine::log("VarnStart()"); }

VarnStart::~VarnStart() {
    engine::log("~VarnStart()");
    // The sound player keeps its progress target unowned; it must not outlive the layer.
    VarnStartSeams::connected().endPreloadReport(this);
}

engine::Scene* VarnStart::scene() {
    engine::Scene* scene = engine::Scene::create();
    // _callbackStartAnimation compares this tag to tell the start scene from a transition that is
    // still running.
    scene->setTag(kSceneTag);
    if (VarnStart* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnStart* VarnStart::create() {
    return engine::finishCreate(new (std::nothrow) VarnStart(),
                                [](VarnStart* layer) { return layer->init(); });
}

std::span<const char* const> VarnStart::armatureFiles() { return kArmatureFiles; }

std::span<const char* const> VarnStart::spriteSheets() { return kSpriteSheets; }

bool VarnStart::init() {
    if (!Layer::init()) return false;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    _setFullscreenMode();

    engine::HttpClient* http = engine::HttpClient::getInstance();
    http->setTimeoutForConnect(kConnectTimeout);
    http->setTimeoutForRead(kReadTimeout);

    for (const char* file : armatureFiles())
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    // Must come before the nodes below are built: the bar and its back are looked up by frame name
    // in this cache, not loaded as files.
    for (const char* sheet : spriteSheets())
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);

    engine::Sprite* logo = engine::Sprite::create(kLogoImage);
    // The other nodes hang from the logo, so init fails without it. A missing timer or percent
    // label is merely left out, and _callbackAddMedia skips it.
    if (!logo) return false;
    const engine::Size logoSize = logo->getContentSize();
    // An image of zero size would make the scale a division by zero.
    if (logoSize.width > 0 && logoSize.height > 0) {
        // Stretches the logo over the whole visible area. Its children are scaled with it, so
        // their fixed positions are in the image's own coordinates: with an image 1280 wide on a
        // view 1920 wide the scale is 1.5, and x 640 shows at 960.
        logo->setScaleX(visible.width / logoSize.width);
        logo->setScaleY(visible.height / logoSize.height);
    }
    logo->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    addChild(logo, 0, kTagLogo);

    auto* progressBack = engine::ui::ImageView::create(kProgressBackFrame, engine::ui::TextureResType::PLIST);
    if (!progressBack) return false;
    progressBack->setPosition(kProgressBackPosition);
    logo->addChild(progressBack, 1, kTagProgressBack);

    engine::ProgressTimer* timer =
        engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName(kProgressBarFrame));
    if (timer) {
        timer->setType(engine::ProgressTimer::Type::BAR);
        // Midpoint x 0 with a change rate of 1 across and 0 upwards makes the bar grow from its
        // left edge at full height: at 25 percent the left quarter shows.
        timer->setMidpoint({0, 0.5f});
        timer->setBarChangeRate({1, 0});
        timer->setPercentage(0);
        timer->setPositionY(kProgressY);
        progressBack->addNode(timer, 1, kTagProgressTimer);
    }

    auto* percent = engine::ui::TextBMFont::create("0%", kPercentFont);
    if (percent) {
        percent->setPositionY(kProgressY);
        progressBack->addChild(percent, 2, kTagPercentLabel);
    }
    _closeGame(logo);

    // The scene is not running yet while init builds the layer, so the first look at the running
    // scene is left to an action, which is stepped only once the layer is on stage.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0),
        engine::CallFuncN::create(this, callfuncN_selector(VarnStart::_callbackStartAnimation)), nullptr));
    return true;
}

void VarnStart::_setFullscreenMode() {}

void VarnStart::_closeGame(engine::Node* group) {
    if (!group) return;
    engine::LabelTTF* footer = engine::LabelTTF::create(kFooterText, kLabelFont, kFooterFontSize);
    footer->setPosition(kFooterPosition);
    group->addChild(footer, 1, kTagFooterLabel);
}

void VarnStart::_callbackStartAnimation(engine::Node*) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running && running->getTag() == kSceneTag) {
        _initGameFirstTime();
        return;
    }
    // While a fade runs, the running scene is the transition.
    engine::log("scene not load!!!");
    // Each look that fails queues one more, 0.1 seconds later, and a look that succeeds queues
    // none, so the chain ends with a single call of _initGameFirstTime.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kPollInterval),
        engine::CallFuncN::create(this, callfuncN_selector(VarnStart::_callbackStartAnimation)), nullptr));
}

// Leaving the switch by break means a first start, with no file or with an unusable one set aside,
// and leads to the backup search. The other cases return after _dataBaseCopy, so the preload is
// scheduled without asking the service.
void VarnStart::_initGameFirstTime() {
    std::string why;
    switch (VarnWorkingDB::_checkDataBaseFile(why)) {
        case VarnWorkingDB::FileState::kMissing:
            break;
        case VarnWorkingDB::FileState::kUnusable:
            // Kept under a new name, and this start is a first start: the backup, or a fresh file.
            if (!VarnWorkingDB::_setDataBaseAside(why).empty()) break;
            _dataBaseCopy();
            return;
        case VarnWorkingDB::FileState::kLocked:
            engine::log("data base left alone for this start: %s", why.c_str());
            _dataBaseCopy();
            return;
        case VarnWorkingDB::FileState::kUsable:
            _dataBaseCopy();
            return;
    }
    engine::Node* logo = _logo();
    // With no logo there is nowhere to show the search or its buttons, so the start-up goes on
    // without offering a backup.
    if (!logo) {
        _dataBaseCopy();
        return;
    }
    // The bar stays hidden while the search and the player's choice last; _changeSearchTextLabel
    // shows it again on the way to the preload.
    if (engine::Node* back = logo->getChildByTag(kTagProgressBack)) back->setVisible(false);
    engine::LabelTTF* label =
        engine::LabelTTF::create(VarnLocalized::getString(kSearchTextKey), kLabelFont, kSearchFontSize);
    label->setPosition(kSearchLabelPosition);
    logo->addChild(label, 1, kTagSearchLabel);
    _existsBaseToServer();
}

// Ends the search display: the bar, at y 180, becomes visible again and the label drops from 210
// to 100, below it. An empty text blanks the label but still brings the bar back.
void VarnStart::_changeSearchTextLabel(const std::string& text) {
    engine::Node* logo = _logo();
    if (!logo) return;
    if (engine::Node* back = logo->getChildByTag(kTagProgressBack)) back->setVisible(true);
    auto* label = dynamic_cast<engine::LabelTTF*>(logo->getChildByTag(kTagSearchLabel));
    if (!label) return;
    label->setPositionY(kSearchLabelMovedY);
    label->setString(text);
}

// Null once _handOverToMenu has removed the layer's children, so callers must test the result.
engine::Node* VarnStart::_logo() const { return getChildByTag(kTagLogo); }
