/*
 * Builds the actions that move a card pack and its lid during a deal. lidOpen adds a hidden loose
 * lid to the root at once and returns the movement that shows it; the caller keeps that node and
 * passes it to lidClose, which runs the same scale and offset backwards and removes it. The lid
 * image is a child of the shadow, so showing, scaling or removing the shadow carries the image
 * along.
 */
#include "Classes/GameScene/VarnPackLid.h"

#include <vector>

#include "Classes/GameScene/VarnGameTags.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/render/Sprite.h"

using namespace varn_game;

namespace varn_pack {

namespace {

constexpr const char* kLidImage = "mg_lid.png";
constexpr const char* kLidShadowImage = "mg_lidShadow.png";
constexpr int kZLidImage = 1;
// Where the packs rest while cards fly, as parts of their panel's height.
constexpr float kPlayerPeekPart = 0.3f;
constexpr float kOpponentPeekPart = 0.7f;

// An empty sprite stands in for a missing frame, so callers can use the result without a null
// check.
engine::Sprite* frameSprite(const char* frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

engine::FiniteTimeAction* lidOpen(engine::Node* root, engine::Node* pack, const engine::Point& home,
                                  const engine::Size& size, engine::Node* ownLid, engine::Node*& looseLid) {
    // Cleared before the early return, so that lidClose gets null and not a stale pointer when
    // nothing was built.
    looseLid = nullptr;
    if (!root || !pack) return nullptr;
    engine::Sprite* shadow = frameSprite(kLidShadowImage);
    shadow->setOpacity(kLidShadowOpacity);
    shadow->setPosition(home.x + size.width / 2, home.y + size.height / 2);
    shadow->setVisible(false);
    engine::Sprite* image = frameSprite(kLidImage);
    image->setPosition(shadow->getContentSize().width / 2, shadow->getContentSize().height / 2);
    shadow->addChild(image, kZLidImage);
    root->addChild(shadow, kZLidShadow);
    looseLid = shadow;

    std::vector<engine::FiniteTimeAction*> parts = {
        engine::TargetedAction::create(pack, engine::MoveTo::create(kPackSlideSeconds, home)),
        engine::TargetedAction::create(
            shadow, engine::Sequence::create(engine::Show::create(),
                                             engine::ScaleTo::create(kPackSlideSeconds, kLidShadowScale))),
        engine::TargetedAction::create(
            image, engine::MoveBy::create(kPackSlideSeconds, engine::Vec2(-kLidOffset, kLidOffset))),
    };
    // As a part of the spawn this starts together with the Show above, so the loose lid takes over
    // from the pack's own without a gap.
    if (ownLid) parts.push_back(engine::TargetedAction::create(ownLid, engine::Hide::create()));
    return engine::Spawn::create(parts);
}

engine::FiniteTimeAction* lidClose(engine::Node* looseLid, engine::Node* ownLid) {
    // front() needs at least one child; the lid image is the one lidOpen added.
    if (!looseLid || looseLid->getChildren().empty()) return nullptr;
    engine::Node* image = looseLid->getChildren().front();
    // MoveBy is relative: the image ends centred on its shadow only if lidOpen's move has finished
    // first. RemoveSelf ends the sequence, and looseLid must not be used after it.
    engine::FiniteTimeAction* close = engine::Spawn::create(
        engine::TargetedAction::create(
            image, engine::MoveBy::create(kPackSlideSeconds, engine::Vec2(kLidOffset, -kLidOffset))),
        engine::TargetedAction::create(looseLid,
                                       engine::Sequence::create(engine::ScaleTo::create(kPackSlideSeconds, 1),
                                                                engine::RemoveSelf::create(), nullptr)),
        nullptr);
    if (!ownLid) return close;
    return engine::Sequence::create(close, engine::TargetedAction::create(ownLid, engine::Show::create()),
                                    nullptr);
}

engine::FiniteTimeAction* slideAway(engine::Node* pack, const engine::Point& home, float height,
                                    bool player) {
    if (!pack) return nullptr;
    // For a pack 200 high and placed by its lower edge, the player's rests at -60 and the
    // opponent's at 768 - 140 = 628, so both show 140 of their height.
    const float peekY =
        player ? -kPlayerPeekPart * height : engine::Director::kDesignHeight - kOpponentPeekPart * height;
    const float goneY = player ? -height : engine::Director::kDesignHeight;
    return engine::TargetedAction::create(
        pack, engine::Sequence::create(engine::MoveTo::create(kPackSlideSeconds, engine::Vec2(home.x, peekY)),
                                       engine::DelayTime::create(kPackStaySeconds),
                                       engine::MoveTo::create(kPackHideSeconds, engine::Vec2(home.x, goneY)),
                                       nullptr));
}

}  // namespace varn_pack
