// The frame update's zoom step: the zoom view opens when the battle state gets a zoomed card and
// closes when it is cleared; the update fills "Panel_Zoom" with the card's big face or back first.
#include <cstdio>

#include "Classes/GameEffects/VarnZoomAnimate.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/actions/ActionCallFunc.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"

using namespace varn_game;

namespace {

constexpr int kTagZoomPicture = 1;
// Shares the value 1 with the picture's tag without a clash: the picture is looked up among the
// panel's children, the frame among the picture's own.
constexpr int kTagZoomFrame = 1;
constexpr int kTagZoomNamePlate = 2;
constexpr const char* kFacePattern = "%s%s_zoom.png";
constexpr const char* kFaceFolder = "images/cardfacezoom/";
constexpr const char* kFramePattern = "%sCardframe_%s_zoom.png";
constexpr const char* kFrameFolder = "images/cardframezoom/";
constexpr const char* kNamePlatePattern = "%sbgname_%s.png";
constexpr const char* kNamePlateFolder = "images/";
constexpr const char* kBackPattern = "%sCardback_%s_zoom.png";
constexpr const char* kBackFolder = "images/cardbackzoom/";
constexpr engine::Point kFacePosition{51, 27};
// Together with the frame's lower-left anchor this puts the frame one unit left of and below the
// face's origin.
constexpr engine::Point kFramePosition{-1, -1};
constexpr engine::Point kNamePlatePosition{50, 647};
constexpr engine::Point kBackPosition{322, 387};

// The pattern must hold two %s, folder first: the face pattern with the name "abc" gives
// "images/cardfacezoom/abc_zoom.png". A path over 255 characters is cut short.
std::string format(const char* pattern, const char* folder, const char* name) {
    char path[256];
    std::snprintf(path, sizeof path, pattern, folder, name);
    return path;
}

}  // namespace

engine::Node* VarnGame::_getZoomCard() {
    engine::Node* card = statistics_->getZoomCardId();
    // Only the pointer is compared until the card is known to be in play: a removed card may be gone.
    if (card && (!_isCardInPlay(card) || !dynamic_cast<VarnCard*>(card))) {
        engine::log("VarnGame: the zoomed card has left play");
        // With the state cleared, the null returned here sends _updateZoom into its closing branch
        // in the same call.
        statistics_->setZoomCardId(nullptr);
        return nullptr;
    }
    return card;
}

// Compares the wanted state, a zoomed card or none, with the view's visibility and starts at most
// one change per call. Other code only has to set or clear the card. A card set while the view is
// open is not drawn into it; the fill happens only when opening from hidden.
void VarnGame::_updateZoom() {
    engine::Node* zoom = _getRoot()->getChildByTag(kTagZoom);
    engine::ui::Widget* panel = _getZoomPanel();
    if (!zoom || !panel) return;
    engine::Node* card = _getZoomCard();
    // An opening or closing under way is not started again on the frames it lasts.
    const bool busy =
        isZoomChanging_ || _isPlayPassAnimation(kTagPanelPlayer1) || _isPlayPassAnimation(kTagPanelPlayer2);
    if (!card) {
        if (zoom->isVisible() && !busy) {
            _stopZoomText();
            // The picture stays on screen while it shrinks, so its touch goes off first.
            if (auto* picture = dynamic_cast<engine::ui::Widget*>(panel->getChildByTag(kTagZoomPicture)))
                picture->setTouchEnabled(false);
            // getShowZoom raises isZoomChanging_, and only the callback at the end lowers it. That
            // is why the callback runs even when no action comes back: without it the view would
            // count as busy from then on.
            engine::FiniteTimeAction* close = getShowZoom(false);
            engine::FiniteTimeAction* done =
                engine::CallFuncN::create([this](engine::Node* node) { _callbackHideZoom(node); });
            zoom->runAction(close ? engine::Sequence::create(close, done, nullptr) : done);
            for (int& state : zoomState_) state = 0;
        }
        // Reached on any frame without a zoomed card, even during a closing. Both flags are
        // cleared, so one touch hides the panel once.
        if (isEmotionTouch_ && statistics_->isTouch() && _isEmotionPanelShown()) {
            isEmotionTouch_ = false;
            statistics_->setTouch(false);
            _hideEmotionPanel();
        }
        return;
    }
    if (zoom->isVisible() || busy) return;
    // Filled before getShowZoom, which makes the view visible and starts its slide.
    _showZoomCard(card, panel);
    engine::FiniteTimeAction* open = getShowZoom(true);
    engine::FiniteTimeAction* done = engine::CallFunc::create([this] { _callbackShowZoom(); });
    zoom->runAction(open ? engine::Sequence::create(open, done, nullptr) : done);
}

void VarnGame::_showZoomCard(engine::Node* node, engine::ui::Widget* panel) {
    // The node must be a VarnCard that is in play; _getZoomCard has checked both for the caller.
    auto* card = static_cast<VarnCard*>(node);
    const VarnCardData* record = card->getCardData();
    auto* target = dynamic_cast<engine::Armature*>(panel->getChildByTag(kTagTargetZoom));
    if (target) {
        // The armature stays in the panel between openings, so the last card's animation is ended
        // here. A card back, or a face with target type 0, leaves it hidden.
        target->getAnimation()->stop();
        target->setVisible(false);
    }
    // A picture left by a closing that never ended would stand under the new one.
    if (engine::Node* old = panel->getChildByTag(kTagZoomPicture)) old->removeFromParent();
    const auto onTouch = static_cast<engine::ui::SEL_TouchEvent>(&VarnGame::_onTouchZoom);
    const bool face = card->isCardFace();
    if (face) {
        const std::string picture = format(kFacePattern, kFaceFolder, record->getName());
        if (VarnZoomAnimate* view =
                VarnZoomAnimate::create(picture.c_str(), engine::PresentationRandom::next() % kBackgroundDirections)) {
            view->setPosition(kFacePosition);
            view->setTouchEnabled(true);
            view->addTouchEventListener(this, onTouch);
            // The tag is how the closing finds the picture, to turn off its touch and later to
            // remove it. The frame and name plate are its children and go with it.
            panel->addChild(view, 0, kTagZoomPicture);
            if (engine::Sprite* frame =
                    engine::Sprite::create(format(kFramePattern, kFrameFolder, record->getCardFraction()))) {
                frame->setAnchorPoint(engine::Point(0, 0));
                frame->setPosition(kFramePosition);
                view->addChild(frame, 1, kTagZoomFrame);
            }
            if (engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName(
                    format(kNamePlatePattern, kNamePlateFolder, record->getCardFraction()))) {
                // Anchored at the middle of its left edge, so the y of kNamePlatePosition is the
                // plate's mid-height.
                plate->setAnchorPoint(engine::Point(0, 0.5f));
                plate->setPosition(kNamePlatePosition);
                view->addChild(plate, 1, kTagZoomNamePlate);
            }
        }
        const int targetType = card->getCardTargetAnimateType();
        if (target && targetType != 0) {
            // Types count from 1 and animations from 0: type 3 plays index 2, and type 0 means no
            // marker.
            target->getAnimation()->playWithIndex(targetType - 1);
            target->setVisible(true);
        }
    } else if (engine::ui::ImageView* back = engine::ui::ImageView::create(
                   format(kBackPattern, kBackFolder, record->getCardFraction()))) {
        back->setPosition(kBackPosition);
        back->setTouchEnabled(true);
        back->addTouchEventListener(this, onTouch);
        // The back takes the same tag as a face, so closing handles both alike, and it is the one
        // child left visible when a face-down card is shown.
        panel->addChild(back, 0, kTagZoomPicture);
    }
    // The target marker keeps what was decided above: shown only while it plays the card's lighting.
    for (engine::Node* child : panel->getChildren())
        if (child != target) child->setVisible(face || child->getTag() == kTagZoomPicture);
    // After the children are shown, so that an action card's unit mark stays hidden.
    if (face) _updateZoomCardText(card);
}
