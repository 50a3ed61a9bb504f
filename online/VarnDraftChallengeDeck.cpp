// The draft lobby's views of the draft deck: the deck tile of the left panel (card back, name and
// count), the detail view that unfolds a strip of the deck's cards with their command-point curve,
// and the shared zoom view of a card of that strip, which any tap closes once it has grown.
#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "collection/VarnCardZoom.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/render/LabelBMFont.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchGroup.h"
#include "online/VarnDraftChallenge.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnBuilderCardSprite.h"
#include "ui/VarnBuilderDeckConteiner.h"
#include "ui/VarnBuilderManaCurve.h"
#include "ui/VarnCardArt.h"
#include "ui/VarnDeckHalves.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnScreenLookup.h"

namespace {

constexpr const char* kDeckStripName = "ScrollViewCenter";
constexpr const char* kTitleKey = "MM_draft";
constexpr const char* kDeckBack = "Cardback_UEF";
constexpr const char* kNameFont = "fonts/play_48_0.fnt";
constexpr float kNameScale = 0.9f;
const engine::Color3B kCountShort{255, 0, 0};
const engine::Color3B kCountFull{255, 255, 255};

constexpr int kZDimLayer = 2;
constexpr int kZHalves = 2;
constexpr int kZPart = 1;
constexpr float kHalfLeftX = 90;
constexpr float kHalfRightX = 1190;
constexpr float kHalfRise = 30;

constexpr float kFirstX = 0.7f;
constexpr float kTileStep = 1.2f;
constexpr float kTileRaise = 35;
constexpr float kStripGap = 0.2f;
constexpr int kStripThreshold = 5;
constexpr float kGrowSeconds = 0.5f;

constexpr float kSwitchSeconds = 0.2f;
constexpr float kDeckPanelY = 315;
constexpr float kDeckPanelAwayY = -300;
const engine::Vec2 kCentreAway{0, -655};
const engine::Vec2 kLeftAway{-300, 0};

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

engine::Node* halfNode(engine::Node* root, int tag) {
    return VarnDeckHalves::half(root, VarnDraftChallenge::kTagHalvesNode, tag);
}

}  // namespace

engine::ui::ScrollView* VarnDraftChallenge::_deckStrip() const {
    return dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagDeckNode, kDeckStripName));
}

void VarnDraftChallenge::_addDeckNodes() {
    engine::Node* root = _root();
    VarnCardZoom::addOverlay(root, kZDimLayer);
    VarnDeckHalves::add(root, kTagHalvesNode, kZHalves);
    if (engine::Node* right = halfNode(root, kTagHalfRight)) m_containerPosition = right->getPosition();

    if (engine::ui::Widget* plate = _getWidget(kTagDeckNode, "ImageViewName"))
        if (engine::LabelBMFont* name =
                engine::LabelBMFont::create(VarnLocalized::getString(kTitleKey), kNameFont)) {
            name->setScale(kNameScale);
            name->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
            plate->addNode(name, kZPart, 1);
        }
    if (engine::Node* zoom = root->getChildByTag(kTagZoomNode)) {
        zoom->setVisible(false);
        if (auto* touches =
                dynamic_cast<engine::ui::TouchGroup*>(varn_screen::regionLayer(root, kTagZoomNode)))
            touches->setTouchEnabled(false);
    }
    if (engine::ui::Widget* panel = _getWidget(kTagZoomNode, "Panel_Zoom")) panel->setTouchEnabled(false);
    if (engine::ui::Widget* tile = _getWidget(kTagLeftNode, "ImageViewDeckContainer")) {
        tile->setTouchEnabled(true);
        tile->addTouchEventListener(this, toucheventselector(VarnDraftChallenge::_onTouchPackButton));
    }
    for (const char* name : {"ButtonDeckLeft", "ButtonDeckRight"})
        if (engine::ui::Widget* arrow = _getWidget(kTagDeckNode, name))
            arrow->addTouchEventListener(this,
                                         toucheventselector(VarnDraftChallenge::_onTouchScroolViewButton));
}

void VarnDraftChallenge::_loadDraftDeck() {
    VarnWorkingDB::CardList rows;
    VarnWorkingDB().loadDeckCardForDraftChallenge(rows);
    int total = 0;
    for (const auto& row : rows) total += row.second;

    engine::ui::ScrollView* strip = deckStrip();
    if (strip) {
        strip->setInertiaScrollEnabled(false);
        strip->removeAllChildren();
        int i = 0;
        float width = 0;
        for (const auto& [name, count] : rows) {
            VarnBuilderCardSprite* tile = VarnBuilderCardSprite::create(name.c_str(), count);
            if (!tile) continue;
            const engine::Size size = tile->getContentSize();
            width = size.width;
            tile->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
            tile->setPosition({kFirstX * size.width + kTileStep * size.width * static_cast<float>(i),
                               size.height / 2 + kTileRaise});
            tile->setTouchEnabled(true);
            tile->addTouchEventListener(this, toucheventselector(VarnDraftChallenge::_scrollEventCard));
            strip->addChild(tile, kZPart, i++);
            tile->setScale(0);
            tile->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kGrowSeconds, 1)));
        }
        if (i > kStripThreshold)
            strip->setInnerContainerSize({kStripGap * width + kTileStep * width * static_cast<float>(i),
                                          strip->getContentSize().height});
        else
            strip->setInnerContainerSize(strip->getContentSize());
    }
    const engine::Color3B colour = total < VarnBuilderDeckConteiner::kFullDeck ? kCountShort : kCountFull;
    if (engine::ui::Widget* label = _getWidget(kTagLeftNode, "LabelBMFontCardCount")) {
        setText(label, std::to_string(total));
        label->setColor(colour);
    }
    VarnDeckHalves::showCount(_root(), kTagHalvesNode, total);
    setText(_getWidget(kTagLeftNode, "LabelBMFontDeckName"), VarnLocalized::getString(kTitleKey));
    if (engine::ui::Widget* tile = _getWidget(kTagLeftNode, "ImageViewDeckContainer")) {
        if (engine::Node* old = tile->getChildByTag(kTagDeckTileBack)) old->removeFromParent();
        auto* back = engine::ui::ImageView::create();
        VarnArt::loadImage(back, VarnCardArt::backPicture(kDeckBack));
        back->setPosition({tile->getContentSize().width / 2, tile->getContentSize().height / 2});
        tile->addChild(back, kZPart, kTagDeckTileBack);
    }
    m_curve->updateAllColumnManaCurve(kTagDeckNode, kTagDetailNode);
}

void VarnDraftChallenge::_onTouchPackButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* tile = dynamic_cast<engine::ui::Widget*>(sender);
    if (!tile || tile->getOpacity() == kOpacityOff || m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) engine::log("Touch Tag = %d", tile->getTag());
    if (varn_screen::pressFeedback(tile, event)) _setViewModeDetail(true);
}

void VarnDraftChallenge::_setViewModeDetail(bool open) {
    if (open == m_detailOpen) return;
    engine::Node* root = _root();
    engine::Node* up = _region(kTagUpNode);
    engine::Node* detail = _region(kTagDetailNode);
    engine::Node* centre = _region(kTagCenterNode);
    engine::Node* deck = _region(kTagDeckNode);
    engine::Node* left = _region(kTagLeftNode);
    engine::Node* halfLeft = halfNode(root, kTagHalfLeft);
    engine::Node* halfRight = halfNode(root, kTagHalfRight);
    engine::Node* count = halfRight ? halfRight->getChildByTag(kTagHalfCount) : nullptr;
    engine::ui::Widget* tile = _getWidget(kTagLeftNode, "ImageViewDeckContainer");
    if (!up || !detail || !centre || !deck || !left || !halfLeft || !halfRight || !tile) {
        engine::log("VarnDraftChallenge: the layout lacks a panel of the detail view");
        return;
    }
    m_detailOpen = open;
    const float rootScale = root->getScaleX() != 0 ? root->getScaleX() : 1;
    const float t = tile->getWorldPosition().x / rootScale;
    const float tw = tile->getContentSize().width;
    const engine::Vec2 upAt = up->getPosition();
    const engine::Vec2 detailAt = detail->getPosition();
    auto fade = [](engine::Node* node, bool in) {
        return engine::TargetedAction::create(
            node, in ? static_cast<engine::FiniteTimeAction*>(engine::FadeIn::create(kSwitchSeconds))
                     : engine::FadeOut::create(kSwitchSeconds));
    };
    std::vector<engine::FiniteTimeAction*> halves{fade(halfLeft, open), fade(halfRight, open)};
    if (count) halves.push_back(fade(count, open));
    if (open) {
        VarnSoundPlayer::playSound(VarnSound::kElementMove);
        const float homeX = deck->getPositionX();
        deck->setPosition({t, kDeckPanelY});
        deck->setScaleX(0);
        halfLeft->setPosition({t - tw / 2, m_containerPosition.y});
        halfRight->setPosition({t + tw / 2, m_containerPosition.y});
        halves.push_back(engine::TargetedAction::create(
            halfLeft,
            engine::MoveTo::create(kSwitchSeconds, {kHalfLeftX, m_containerPosition.y + kHalfRise})));
        halves.push_back(engine::TargetedAction::create(
            halfRight,
            engine::MoveTo::create(kSwitchSeconds, {kHalfRightX, m_containerPosition.y + kHalfRise})));
        runAction(engine::Sequence::create(
            engine::Spawn::create(
                engine::TargetedAction::create(up, engine::MoveTo::create(kSwitchSeconds, detailAt)),
                engine::TargetedAction::create(centre, engine::MoveBy::create(kSwitchSeconds, kCentreAway)),
                nullptr),
            engine::Spawn::create(
                engine::TargetedAction::create(deck, engine::ScaleTo::create(kSwitchSeconds, 1, 1)),
                engine::TargetedAction::create(deck,
                                               engine::MoveTo::create(kSwitchSeconds, {homeX, kDeckPanelY})),
                engine::TargetedAction::create(left, engine::Place::create(left->getPosition() + kLeftAway)),
                engine::Spawn::create(halves), nullptr),
            engine::TargetedAction::create(detail, engine::MoveTo::create(kSwitchSeconds, upAt)),
            engine::CallFunc::create(this, callfunc_selector(VarnDraftChallenge::_callbackViewModeDetail)),
            nullptr));
        return;
    }
    halves.push_back(engine::TargetedAction::create(
        halfLeft, engine::MoveTo::create(kSwitchSeconds, {t - tw / 2, m_containerPosition.y})));
    halves.push_back(engine::TargetedAction::create(
        halfRight, engine::MoveTo::create(kSwitchSeconds, {t + tw / 2, m_containerPosition.y})));
    const float homeX = deck->getPositionX();
    runAction(engine::Sequence::create(
        engine::TargetedAction::create(detail, engine::MoveTo::create(kSwitchSeconds, upAt)),
        engine::Spawn::create(
            engine::TargetedAction::create(
                deck, engine::Sequence::create(
                          engine::Spawn::create(
                              engine::ScaleTo::create(kSwitchSeconds, 0, 1),
                              engine::MoveTo::create(kSwitchSeconds, {t, deck->getPositionY()}), nullptr),
                          engine::Place::create({homeX, kDeckPanelAwayY}), nullptr)),
            engine::Spawn::create(halves), nullptr),
        engine::TargetedAction::create(left, engine::Place::create(left->getPosition() - kLeftAway)),
        engine::Spawn::create(
            engine::TargetedAction::create(up, engine::MoveTo::create(kSwitchSeconds, detailAt)),
            engine::TargetedAction::create(
                centre, engine::MoveBy::create(kSwitchSeconds, engine::Vec2() - kCentreAway)),
            nullptr),
        engine::CallFunc::create(this, callfunc_selector(VarnDraftChallenge::_callbackViewModeDetail)),
        nullptr));
}

void VarnDraftChallenge::_callbackViewModeDetail() { engine::log("_callbackViewModeDetail"); }

void VarnDraftChallenge::_scrollEventCard(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* tile = dynamic_cast<VarnBuilderCardSprite*>(sender);
    if (!tile || m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) engine::log("TOUCH_EVENT_BEGAN");
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    engine::log("TOUCH_EVENT_ENDED");
    m_zoom->show(tile, VarnCardZoom::designPoint(tile->getTouchEndPos()));
}

bool VarnDraftChallenge::onTouchBegan(engine::Touch*, engine::Event*) { return m_zoom->claimTouch(); }

void VarnDraftChallenge::onTouchMoved(engine::Touch*, engine::Event*) {}

void VarnDraftChallenge::onTouchEnded(engine::Touch*, engine::Event*) {
    m_zoom->hide();
    m_zoom->releaseTouch();
}

void VarnDraftChallenge::onTouchCancelled(engine::Touch*, engine::Event*) { m_zoom->releaseTouch(); }
