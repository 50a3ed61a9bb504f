/*
 * Builds the campaign selection screen and turns a touched picture into the campaign id that the
 * mission list works from. init loads the layout, fills in the slot texts and starts an intro
 * whose last step is _callbackStartAnimation. That callback reads the campaign lists, connects
 * Cancel and puts the pictures into the slots, so nothing here reacts to a touch before it has
 * run. The lists run parallel, with the slot index choosing the entry in each. Both ways out go
 * through leaveTo with m_leaving, which the touch handlers test before acting.
 */
#include "menus/VarnCampaign.h"

#include <new>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnCamLocalized.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "menus/VarnCampaignMission.h"
#include "menus/VarnMenu.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnScreenLookup.h"

namespace {

constexpr float kIntroMoveSeconds = 0.1f;
// The information panels wait off to the right, at this multiple of their own x.
constexpr float kInformationAwayFactor = 2.9f;
constexpr float kFullNameMaxWidth = 300;
constexpr float kBlinkWaitSeconds = 0.5f;
constexpr float kBlinkFadeSeconds = 0.5f;

constexpr const char* kTitleKey = "MM_canpaign";
constexpr const char* kChooseKey = "CS_choose";
// A faction's text keys are built around its code: a code "ABC" gives "BF_ABC" for the short name
// and "BF_ABC_full" for the full one.
constexpr const char* kFactionKeyPrefix = "BF_";
constexpr const char* kFullNameKeySuffix = "_full";

// The campaign's name is also its picture's file name: "x" is loaded from "images/campaign/x.png".
constexpr const char* kPicturePrefix = "images/campaign/";
constexpr const char* kPictureSuffix = ".png";
constexpr int kZPicture = 10;

constexpr const char* kBackgroundPicture = "images/background/bckgrndcampaign.png";
constexpr int kZBackground = 1;

// The cast yields null for a missing node as well as for one that holds no text, so callers pass
// lookup results on unchecked.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

// The value is narrowed to eight bits, so it has to lie within 0 to 255.
void setNodeOpacity(engine::Node* node, int opacity) {
    if (node) node->setOpacity(static_cast<uint8_t>(opacity));
}

}  // namespace

VarnCampaign::VarnCampaign() { engine::log("VarnCampaign()"); }

VarnCampaign::~VarnCampaign() { engine::log("~VarnCampaign()"); }

// A scene comes back even when the layer could not be built, so a non-null result does not prove
// that the screen is there.
engine::Scene* VarnCampaign::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (VarnCampaign* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnCampaign* VarnCampaign::create() {
    return engine::finishCreate(new (std::nothrow) VarnCampaign(),
                                [](VarnCampaign* layer) { return layer->init(); });
}

bool VarnCampaign::init() {
    if (!Layer::init()) return false;
    // The mission list of the campaign chosen next loads that campaign's own texts.
    VarnCamLocalized::purge();
    // Everything below looks its nodes up under this root, and _runIntro dereferences it without a
    // test, so a failed load has to end init here.
    if (!varn_screen::addScaledLayout(this, kLayoutFile, kTagLayoutRoot)) {
        engine::log("VarnCampaign: cannot load %s", kLayoutFile);
        return false;
    }
    _setSlotTexts();
    setText(_getWidget(kTagUpNode, "LabelBMFontCampaign"), VarnLocalized::getString(kTitleKey));
    if (engine::ui::Widget* choose = _getWidget(kTagDownNode, "LabelBMFontChoose")) {
        setText(choose, VarnLocalized::getString(kChooseKey));
        // One round lasts 1.5 s: 0.5 s fully shown, 0.5 s fading out and 0.5 s fading in.
        choose->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(kBlinkWaitSeconds), engine::FadeOut::create(kBlinkFadeSeconds),
            engine::FadeIn::create(kBlinkFadeSeconds), nullptr)));
    }
    _runIntro();
    varn_screen::addMovingBackground(getChildByTag(kTagLayoutRoot), kBackgroundPicture, kTagBackgroundNode,
                                     kZBackground);
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    return true;
}

void VarnCampaign::onExit() {
    Layer::onExit();
    varn_screen::clearLeavingScreen(this);
}

// The code occupies characters 17 to 19, so a name needs at least 20. Without the test, a name of
// 19 characters would yield a code of two letters, and one shorter than 17 would make substr
// throw.
std::string VarnCampaign::factionCodeOf(const std::string& informationName) {
    if (informationName.size() < kFactionCodeAt + kFactionCodeLength) {
        engine::log("VarnCampaign: no faction code in the panel name \"%s\"", informationName.c_str());
        return {};
    }
    return informationName.substr(kFactionCodeAt, kFactionCodeLength);
}

// A slot without an information panel or a usable code keeps the texts of the layout; the other
// slots are still filled.
void VarnCampaign::_setSlotTexts() {
    for (int i = 0; i < kSlotCount; ++i) {
        engine::ui::Widget* slot = _slot(i);
        engine::Node* information = slot ? slot->getChildByTag(kTagInformation) : nullptr;
        if (!information) continue;
        const std::string code = factionCodeOf(information->getName());
        if (code.empty()) continue;
        const std::string key = kFactionKeyPrefix + code;
        setText(information->getChildByTag(kTagInformationShortName), VarnLocalized::getString(key));
        engine::Node* fullName = information->getChildByTag(kTagInformationFullName);
        setText(fullName, VarnLocalized::getString(key + kFullNameKeySuffix));
        // Fitted after the text is set, because the width to be limited is that of the new text.
        if (fullName) varn_screen::setScaleWithin(fullName, fullName->getScale(), kFullNameMaxWidth);
    }
}

void VarnCampaign::_runIntro() {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    engine::Node* up = root->getChildByTag(kTagUpNode);
    engine::Node* down = root->getChildByTag(kTagDownNode);
    engine::ui::Widget* downPanel = _getWidget(kTagDownNode, "Panel_CampaignDown");
    const float design = engine::Director::kDesignHeight;

    // A missing part simply does not move; the start callback still comes.
    engine::FiniteTimeAction* downMove = engine::DelayTime::create(0);
    if (down) {
        const float home = down->getPositionY();
        const float height = downPanel ? downPanel->getContentSize().height : 0;
        // The start lies one panel height below zero, so the way home is height plus home: with a
        // height of 200 and a home of 50, the node goes from -200 up by 250 to 50.
        down->setPositionY(-height);
        downMove = engine::TargetedAction::create(
            down, engine::MoveBy::create(kIntroMoveSeconds, engine::Vec2(0, height + home)));
    }
    std::vector<engine::FiniteTimeAction*> panels;
    for (int i = 0; i < kSlotCount; ++i) {
        engine::ui::Widget* slot = _slot(i);
        engine::Node* information = slot ? slot->getChildByTag(kTagInformation) : nullptr;
        if (!information) continue;
        // Home must be read before the panel is displaced, as the layout position is kept nowhere
        // else. A home x of 100 makes the panel start at 290.
        const engine::Vec2 home = information->getPosition();
        information->setPositionX(home.x * kInformationAwayFactor);
        panels.push_back(
            engine::TargetedAction::create(information, engine::MoveTo::create(kIntroMoveSeconds, home)));
    }
    // With no panel found, a zero delay stands in, so Spawn is not given an empty list. The cast
    // gives both branches one pointer type.
    engine::FiniteTimeAction* panelsMove =
        panels.empty() ? static_cast<engine::FiniteTimeAction*>(engine::DelayTime::create(0))
                       : engine::Spawn::create(panels);
    engine::FiniteTimeAction* upMove = engine::DelayTime::create(0);
    if (up) {
        const float home = up->getPositionY();
        up->setPositionY(design);
        upMove = engine::TargetedAction::create(
            up, engine::MoveBy::create(kIntroMoveSeconds, engine::Vec2(0, home - design)));
    }
    // The runner only has to be a node that exists; the callback targets this screen in either
    // case.
    engine::Node* runner = down ? down : this;
    runner->runAction(engine::Sequence::create(
        downMove, panelsMove, upMove,
        engine::CallFunc::create(this, callfunc_selector(VarnCampaign::_callbackStartAnimation)), nullptr));
}

// May be entered several times, as the same selector is handed over for the retry. All building
// stands below the check so that pictures and listeners are added once. The tag checked is one
// that scene() leaves to its caller to set.
void VarnCampaign::_callbackStartAnimation() {
    if (!varn_screen::isSceneRunningElseRetry(this, kSceneTag,
                                              callfunc_selector(VarnCampaign::_callbackStartAnimation)))
        return;
    // Emptied together before loading, so that index 0 means the same campaign in all four lists.
    m_campaignNames.clear();
    m_campaignFactions.clear();
    m_campaignOwned.clear();
    m_campaignIds.clear();
    m_campaignCount = VarnWorkingDB().loadCampaignNames(m_campaignNames, m_campaignFactions, m_campaignOwned,
                                                        m_campaignIds);
    if (engine::ui::Widget* cancel = _getWidget(kTagUpNode, "ButtonCancel"))
        cancel->addTouchEventListener(this, toucheventselector(VarnCampaign::_onTouchMenuButton));
    for (int i = 0; i < kSlotCount; ++i) _addCampaignPicture(i);
}

void VarnCampaign::_addCampaignPicture(int index) {
    engine::ui::Widget* slot = _slot(index);
    if (!slot) return;
    // A shorter list leaves the slots past its end without a picture.
    if (index >= m_campaignCount || static_cast<size_t>(index) >= m_campaignNames.size()) {
        engine::log("VarnCampaign: no campaign for slot %d", index + 1);
        return;
    }
    // Only the count and the name list are tested above; the owned flags and ids are read at the
    // same index and must be as long.
    const std::string& name = m_campaignNames[index];
    engine::ui::ImageView* picture = engine::ui::ImageView::create(kPicturePrefix + name + kPictureSuffix);
    if (!picture) return;
    picture->setName(name);
    picture->setTouchEnabled(true);
    picture->addTouchEventListener(this, toucheventselector(VarnCampaign::_onTouchCampaign));
    const engine::Size size = slot->getContentSize();
    picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // The tag carries the campaign id, which _onTouchCampaign reads back when the picture is
    // released.
    slot->addChild(picture, kZPicture, m_campaignIds[index]);
    if (m_campaignOwned[index]) return;
    // This opacity is also the lock: _onTouchCampaign refuses a picture that has exactly this
    // value. An owned picture must therefore never be given it while it should still react.
    picture->setOpacity(kOpacityNotOwned);
    setNodeOpacity(slot, kOpacitySlotNotOwned);
    engine::Node* information = slot->getChildByTag(kTagInformation);
    setNodeOpacity(information, kOpacitySlotNotOwned);
    if (!information) return;
    for (int tag : {kTagInformationImage, kTagInformationShortName, kTagInformationFullName})
        setNodeOpacity(information->getChildByTag(tag), kOpacitySlotNotOwned);
}

void VarnCampaign::_onTouchCampaign(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* picture = dynamic_cast<engine::ui::Widget*>(sender);
    if (!picture || picture->getOpacity() == kOpacityNotOwned || m_leaving) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            // The press multiplies the scale and the release or cancel divides it by the same
            // factor, as in 1 to 1.2 and back to 1, so whatever scale the picture had is restored.
            picture->setScale(picture->getScale() * kPressedScale);
            VarnSoundPlayer::playSound(VarnSound::kButton);
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            picture->setScale(picture->getScale() / kPressedScale);
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            break;
        default:
            return;
    }
    picture->setScale(picture->getScale() / kPressedScale);
    VarnGameSetting* setting = varn_screen::findSettingRecord(this);
    if (!setting) {
        engine::log("VarnCampaign: no settings record");
        return;
    }
    // Must come before scene() is called: the mission screen's init runs inside it and asks the
    // settings record for the campaign id.
    setting->setCampaignId(picture->getTag());
    engine::Scene* missions = VarnCampaignMission::scene();
    missions->setTag(VarnCampaignMission::kSceneTag);
    varn_screen::leaveTo(this, missions, m_leaving);
    // Fades the chosen picture and, through the opacity test at the top, also shuts it to further
    // touches.
    picture->setOpacity(kOpacityNotOwned);
}

void VarnCampaign::_onTouchMenuButton(engine::Ref*, engine::ui::TouchEventType event) {
    if (m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event == engine::ui::TOUCH_EVENT_ENDED) _returnMenuScene();
}

void VarnCampaign::_returnMenuScene() { varn_screen::leaveTo(this, VarnMenu::scene(), m_leaving); }

engine::Node* VarnCampaign::_getUpLayer() const {
    return varn_screen::regionLayer(getChildByTag(kTagLayoutRoot), kTagUpNode);
}

engine::Node* VarnCampaign::_getDownLayer() const {
    return varn_screen::regionLayer(getChildByTag(kTagLayoutRoot), kTagDownNode);
}

// Maps a slot index from 0 to 5 to its tag, so index 3 finds tag 104. A missing slot is logged and
// returned as null, which callers have to test.
engine::ui::Widget* VarnCampaign::_slot(int index) const {
    engine::Node* layer = _getDownLayer();
    engine::ui::Widget* slot = layer ? engine::ui::seekWidgetByTag(layer, kTagFirstSlot + index) : nullptr;
    if (!slot) engine::log("VarnCampaign: slot %d is missing", kTagFirstSlot + index);
    return slot;
}

engine::ui::Widget* VarnCampaign::_getWidget(int nodeTag, const char* name) const {
    return varn_screen::regionWidget(getChildByTag(kTagLayoutRoot), nodeTag, name, "VarnCampaign");
}
