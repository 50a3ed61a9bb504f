// The shop's scene and screen: the layout and its texts, the intro, the start callback that fills the
// screen once its scene runs, the number pop of the credits and the way back to the menu.
#include "menus/VarnShop.h"

#include <new>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameEffects/VarnSubtitles.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenu.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnScreenLookup.h"

namespace {

constexpr float kIntroMoveSeconds = 0.2f;
constexpr uint8_t kBuyDimmed = 130;

constexpr const char* kBackgroundPicture = "images/background/bckgrndshop.png";
constexpr int kZBackground = 1;

// The number pop: each step 0.1 s.
constexpr float kPopSeconds = 0.1f;
constexpr float kPopScale = 1.2f;

// One fixed text: the region and name that find the widget, and the key of its localised text. A
// new row in kTexts is enough to fill a further label.
struct ScreenText {
    int nodeTag;
    const char* name;
    const char* key;
};
constexpr ScreenText kTexts[] = {
    {VarnShop::kTagUpNode, "LabelBMFontShop", "PS_shop"},
    {VarnShop::kTagCenterNode, "LabelBMFontCredits", "PP_credits"},
    {VarnShop::kTagCenterNode, "LabelBMFontBuy", "PS_buy"},
};

// The cast gives null for a missing node as well as for one that is no text, so callers may pass a
// failed lookup straight in.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

}  // namespace

VarnShop::VarnShop() { engine::log("VarnShop()"); }

VarnShop::~VarnShop() { engine::log("~VarnShop()"); }

// If the layer cannot be created, the scene is still returned, just without it.
engine::Scene* VarnShop::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (VarnShop* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnShop* VarnShop::create() {
    return engine::finishCreate(new (std::nothrow) VarnShop(), [](VarnShop* layer) { return layer->init(); });
}

// The order matters: the credits are read before _setTexts writes them to their label, and the
// layout is loaded before any widget is looked up in it. m_credits is set to 0 first, so it has a
// value even if the load leaves it alone. Without the layout init fails before it starts any
// action.
bool VarnShop::init() {
    if (!Layer::init()) return false;
    int raiting = 0;
    m_credits = 0;
    VarnWorkingDB().loadPlayerSetting(m_credits, raiting);
    _setSaleValue(0);
    if (!_loadLayout()) {
        engine::log("VarnShop: cannot load %s", kLayoutFile);
        return false;
    }
    _setTexts();
    m_subtitles = std::make_unique<VarnSubtitles>();
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    // The start callback is last in the sequence, so the offers and the touch listeners are added
    // after the regions have moved in.
    runAction(engine::Sequence::create(
        varn_screen::regionsEnter(root, kTagCenterNode, kTagDownNode, kTagUpNode, kIntroMoveSeconds),
        engine::CallFunc::create(this, callfunc_selector(VarnShop::_callbackStartAnimation)), nullptr));
    _addBackground();
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    return true;
}

void VarnShop::onExit() {
    Layer::onExit();
    varn_screen::clearLeavingScreen(this);
}

bool VarnShop::_loadLayout() {
    return varn_screen::addScaledLayout(this, kLayoutFile, kTagLayoutRoot) != nullptr;
}

void VarnShop::_setTexts() {
    for (const ScreenText& text : kTexts)
        setText(_getWidget(text.nodeTag, text.name), VarnLocalized::getString(text.key));
    if (engine::ui::Widget* credits = _getWidget(kTagCenterNode, "LabelBMFontCredits"))
        credits->setVisible(false);
    setText(_getWidget(kTagCenterNode, "LabelBMFontBoosterPack"), "");
    setText(_getWidget(kTagCenterNode, "LabelBMFontPrice"), "");
    if (engine::ui::Widget* buy = _getWidget(kTagCenterNode, "ButtonBuy")) {
        // 130 of 255 is about half opacity, and the button takes no touches in this state.
        // _callbackStartAnimation gives it a listener but does not enable it.
        buy->setOpacity(kBuyDimmed);
        buy->setTouchEnabled(false);
    }
    setText(_getWidget(kTagCenterNode, "LabelBMFontCreditsValue"), std::to_string(m_credits));
}

void VarnShop::_addBackground() {
    varn_screen::addMovingBackground(getChildByTag(kTagLayoutRoot), kBackgroundPicture, kTagBackgroundNode,
                                     kZBackground);
}

// Hands itself over as the function to retry. The return comes before anything is added, so a call
// made while the scene is not yet running neither loads offers nor attaches listeners.
void VarnShop::_callbackStartAnimation() {
    if (!varn_screen::isSceneRunningElseRetry(this, kSceneTag,
                                              callfunc_selector(VarnShop::_callbackStartAnimation)))
        return;
    _loadOffers();
    if (engine::ui::Widget* cancel = _getWidget(kTagUpNode, "ButtonCancel"))
        cancel->addTouchEventListener(this, toucheventselector(VarnShop::_onTouchMenuButton));
    for (const char* name : {"ImageViewLeft", "ImageViewRight"})
        if (engine::ui::Widget* arrow = _getWidget(kTagDownNode, name)) {
            arrow->setTouchEnabled(true);
            arrow->addTouchEventListener(this, toucheventselector(VarnShop::_onTouchScroolViewButton));
        }
    if (engine::ui::Widget* buy = _getWidget(kTagCenterNode, "ButtonBuy"))
        buy->addTouchEventListener(this, toucheventselector(VarnShop::_onTouchBuyButton));
    _checkExcessiveCardInCollection();
}

// Swaps the number while it cannot be seen: the label grows to 1.2 times its scale, fades out,
// gets the new text, fades in and shrinks back, four steps of 0.1 s or 0.4 s in all. A label at
// scale 0.5 goes to 0.6 and back to 0.5. Actions already on the label are stopped first so that
// they do not work against the pop. The lambda holds a plain pointer, but it is called from an
// action that the label itself runs.
void VarnShop::_changeScaleLabel(engine::Node* label, int value) {
    if (!label) return;
    const float scale = label->getScale();
    label->stopAllActions();
    label->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds, scale * kPopScale)),
        engine::FadeOut::create(kPopSeconds),
        engine::CallFunc::create([label, value] { setText(label, std::to_string(value)); }),
        engine::FadeIn::create(kPopSeconds),
        engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds, scale)), nullptr));
}

engine::Node* VarnShop::_getLayerByNodeTag(int tag) const {
    return varn_screen::regionLayer(getChildByTag(kTagLayoutRoot), tag);
}

engine::ui::Widget* VarnShop::_getWidget(int nodeTag, const char* name) const {
    return varn_screen::regionWidget(getChildByTag(kTagLayoutRoot), nodeTag, name, "VarnShop");
}

// Once leaving has begun further touches are ignored, so no second menu scene is built. The sound
// comes with the press, the change of screen with the release.
void VarnShop::_onTouchMenuButton(engine::Ref*, engine::ui::TouchEventType event) {
    if (m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event == engine::ui::TOUCH_EVENT_ENDED) varn_screen::leaveTo(this, VarnMenu::scene(), m_leaving);
}
