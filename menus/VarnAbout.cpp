// The credits scene: the layout and its intro, the fitted labels, the link labels and Cancel.
#include "menus/VarnAbout.h"

#include <new>
#include <string>
#include <vector>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnGameHelper.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenu.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnScreenLookup.h"

namespace {

constexpr float kUpMoveSeconds = 0.2f;
constexpr float kCenterMoveSeconds = 0.3f;
constexpr const char* kBackgroundPicture = "images/background/bckgrndabout.png";
constexpr int kZBackground = 1;

constexpr float kLinkPressedScale = 1.25f;
constexpr float kLinkScale = 1.2f;
constexpr uint8_t kLinkActiveOpacity = 255;

// A label in the centre region and the key of the localized string it shows.
struct CenterText {
    const char* name;
    const char* key;
};
constexpr CenterText kCenterTexts[] = {
    {"LabelBMFontLinks", "AS_links"},
    {"LabelBMFontWWW", "AS_WWW"},
    {"LabelBMFontTeam", "AS_team"},
    {"LabelBMFontQuenlor", "AS_quenlor"},
    {"LabelBMFontProgrammer", "AS_programmer"},
    {"LabelBMFontHalvemund", "AS_halvemund"},
    {"LabelBMFontGraphics", "AS_graphics"},
};

// The link labels and the configuration value that holds each one's address.
struct Link {
    // The name finds the label when listeners are attached; the tag finds the entry again when the
    // label is touched. The layout's label must therefore carry the same tag as its entry here.
    const char* name;
    int tag;
    const char* address;
};
constexpr Link kLinks[] = {
    {"LabelBMFontWWW", VarnAbout::kTagLinkSite, "links.site"},
    {"LabelBMFontFB", VarnAbout::kTagLinkFirstSocial, "links.socialFirst"},
    {"LabelBMFontVK", VarnAbout::kTagLinkSecondSocial, "links.socialSecond"},
};

// A null node or one that is not a text widget is skipped, as the cast gives null for both, so
// callers can pass a lookup's result unchecked.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

}  // namespace

VarnAbout::VarnAbout() { engine::log("VarnAbout()"); }

VarnAbout::~VarnAbout() { engine::log("~VarnAbout()"); }

engine::Scene* VarnAbout::scene() {
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be created, the scene is still returned, but without it.
    if (VarnAbout* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnAbout* VarnAbout::create() {
    return engine::finishCreate(new (std::nothrow) VarnAbout(),
                                [](VarnAbout* layer) { return layer->init(); });
}

// Loads the layout first, as the widget lookups below search under its root. It then places the
// regions off their homes, queues the intro, and fills in the centre texts and background.
bool VarnAbout::init() {
    if (!Layer::init()) return false;
    m_soundOn = VarnSoundPlayer::getPlaySound();
    m_musicOn = VarnSoundPlayer::getPlayMusic();
    engine::Node* root = varn_screen::addScaledLayout(this, kLayoutFile, kTagLayoutRoot);
    if (!root) {
        engine::log("VarnAbout: cannot load %s", kLayoutFile);
        return false;
    }
    setText(_getWidget(kTagUpNode, "LabelBMFontAbout"), VarnLocalized::getString("MM_about"));

    std::vector<engine::FiniteTimeAction*> steps;
    engine::ui::Widget* center = _getWidget(kTagCenterNode, "Panel_AboutCenter");
    const struct {
        int tag;
        // Where the region starts before it slides home. The centre starts its panel's height
        // below zero, so a panel 600 high starts at y -600, and at 0 if the panel is not found.
        // The upper region starts at the design height.
        float awayY;
        float seconds;
    } kEntries[] = {
        {kTagCenterNode, center ? -center->getContentSize().height : 0, kCenterMoveSeconds},
        {kTagUpNode, engine::Director::kDesignHeight, kUpMoveSeconds},
    };
    for (const auto& entry : kEntries) {
        engine::Node* region = root->getChildByTag(entry.tag);
        if (!region) continue;
        // Read before the region is moved away, because this is where MoveTo must bring it back.
        const engine::Vec2 home = region->getPosition();
        region->setPositionY(entry.awayY);
        // The layer runs the whole sequence, so each move is wrapped to act on its region and not
        // on the layer. The steps run one after another: the centre for 0.3 seconds, then the
        // upper region for 0.2.
        steps.push_back(engine::TargetedAction::create(region, engine::MoveTo::create(entry.seconds, home)));
    }
    // Comes last, so Cancel and the links get their listeners only when the regions have arrived,
    // about 0.5 seconds in when both are found.
    steps.push_back(engine::CallFunc::create(this, callfunc_selector(VarnAbout::_callbackStartAnimation)));
    runAction(engine::Sequence::create(steps));

    for (const CenterText& text : kCenterTexts) {
        engine::ui::Widget* label = _getWidget(kTagCenterNode, text.name);
        setText(label, VarnLocalized::getString(text.key));
        // Must follow setText, since the width to fit depends on the localized text.
        _setLabelAutoSize(label, kLabelMaxWidth);
    }
    varn_screen::addMovingBackground(root, kBackgroundPicture, kTagBackgroundNode, kZBackground);
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    return true;
}

void VarnAbout::onExit() {
    Layer::onExit();
    varn_screen::clearLeavingScreen(this);
}

void VarnAbout::_setLabelAutoSize(engine::Node* label, float maxWidth) {
    // The label's present scale is passed along with the width limit, so the layout's own scaling
    // is the starting point.
    if (label) varn_screen::setScaleWithin(label, label->getScale(), maxWidth);
}

void VarnAbout::_callbackStartAnimation() {
    // When this says no, nothing is attached yet; the same callback is handed over for the retry,
    // so the attaching below must wait for a later call.
    if (!varn_screen::isSceneRunningElseRetry(this, kSceneTag,
                                              callfunc_selector(VarnAbout::_callbackStartAnimation)))
        return;
    if (engine::ui::Widget* cancel = _getWidget(kTagUpNode, "ButtonCancel"))
        cancel->addTouchEventListener(this, toucheventselector(VarnAbout::_onTouchMenuButton));
    for (const Link& link : kLinks)
        if (engine::ui::Widget* label = _getWidget(kTagCenterNode, link.name)) {
            // Widgets start with touch off, and findTouchTarget passes over a label until this is
            // set.
            label->setTouchEnabled(true);
            label->addTouchEventListener(this, toucheventselector(VarnAbout::_onTouchLabelURL));
        }
}

void VarnAbout::_onTouchLabelURL(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* label = dynamic_cast<engine::ui::Widget*>(sender);
    // A dimmed link is not offered.
    if (!label || label->getOpacity() != kLinkActiveOpacity || m_leaving) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            label->setScale(kLinkPressedScale);
            VarnSoundPlayer::playSound(VarnSound::kButton);
            return;
        // Arrives only when the finger lifts on the label; a lift elsewhere comes as CANCELED.
        // Both put the scale back from 1.25 to 1.2, so a pressed label does not stay enlarged.
        case engine::ui::TOUCH_EVENT_ENDED:
            for (const Link& link : kLinks) {
                if (link.tag != label->getTag()) continue;
                // Read from the configuration at each tap. An empty address is logged and nothing
                // is opened.
                const std::string address = engine::Config::shared().getString(link.address);
                if (address.empty())
                    engine::log("VarnAbout: no address for the link %d", link.tag);
                else
                    VarnGameHelper::openURL(address.c_str());
            }
            label->setScale(kLinkScale);
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            label->setScale(kLinkScale);
            return;
        default:
            return;
    }
}

void VarnAbout::_onTouchMenuButton(engine::Ref*, engine::ui::TouchEventType event) {
    // Checked before _returnMenuScene, which builds a new menu scene on each call, so further taps
    // do not build another once m_leaving is set.
    if (m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event == engine::ui::TOUCH_EVENT_ENDED) _returnMenuScene();
}

// Passes on m_leaving, the flag both touch handlers test before they act.
void VarnAbout::_returnMenuScene() { varn_screen::leaveTo(this, VarnMenu::scene(), m_leaving); }

void VarnAbout::menuCloseCallback(engine::Ref*) { engine::Director::getInstance()->end(); }

engine::Node* VarnAbout::_getLayerByTag(int tag) const {
    return varn_screen::regionLayer(getChildByTag(kTagLayoutRoot), tag);
}

// Looks up the layout root by its tag on each call, so it works only after init has added the
// layout. Callers here check the result for null.
engine::ui::Widget* VarnAbout::_getWidget(int nodeTag, const char* name) const {
    return varn_screen::regionWidget(getChildByTag(kTagLayoutRoot), nodeTag, name, "VarnAbout");
}
