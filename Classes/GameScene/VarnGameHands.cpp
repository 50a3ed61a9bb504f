// The two hand panels slide out of view, with the cards in them, while the cards on the table act,
// and back when the action phase is over.
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "engine/actions/ActionCallFunc.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"

using namespace varn_game;

namespace {

constexpr float kHandSlideSeconds = 0.15f;
constexpr float kHandDistance = 70;
constexpr int kTagHandSlide = 100;
constexpr int kPlayerHand = 4;
constexpr int kOpponentHand = 5;

}  // namespace

void VarnGame::_setHideHands(bool hide) {
    engine::log("Hide %d", hide ? 1 : 0);
    engine::Node* root = _getRoot();
    engine::Node* low = root->getChildByTag(kTagPanelLow);
    engine::Node* top = root->getChildByTag(kTagPanelTop);
    if (!low || !top) return;
    const float y = low->getPositionY();
    // Each slide answers the one before: the hands never go further out, or back in, twice.
    if (hide == areHandsHidden_ || (hide && y < 0) || (!hide && y > 0)) return;
    areHandsHidden_ = hide;
    const float distance = hide ? y + kHandDistance : -kHandDistance;

    std::vector<engine::FiniteTimeAction*> moves{
        engine::TargetedAction::create(low,
                                       engine::MoveBy::create(kHandSlideSeconds, engine::Vec2(0, -distance))),
        engine::TargetedAction::create(top,
                                       engine::MoveBy::create(kHandSlideSeconds, engine::Vec2(0, distance)))};
    if (arrayCards_) {
        for (engine::Ref* object : *arrayCards_) {
            auto* card = dynamic_cast<VarnCard*>(object);
            const int area = card ? card->getArea() : 0;
            if (area != kPlayerHand && area != kOpponentHand) continue;
            const float dy = area == kPlayerHand ? -distance : distance;
            moves.push_back(engine::TargetedAction::create(
                card, engine::MoveBy::create(kHandSlideSeconds, engine::Vec2(0, dy))));
        }
    }
    isHandsMoving_ = true;
    engine::Action* slide = engine::Sequence::create(
        engine::Spawn::create(moves),
        engine::CallFunc::create(this, callfunc_selector(VarnGame::_callbackMoveHand)));
    slide->setTag(kTagHandSlide);
    runAction(slide);
}

void VarnGame::_callbackMoveHand() { isHandsMoving_ = false; }
