// The aiming arrow of the acting card: a clipped panel on the card's parent that stretches from the
// card to the finger, its body segments crawling towards the head and swelling in the middle.
#include <cmath>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameScene/VarnCard.h"
#include "engine/actions/Actions.h"
#include "engine/base/Selectors.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kArrowHead = "images/arrowhead.png";
constexpr const char* kArrowBody = "images/arrowbody.png";
constexpr const char* kArrowPoint = "images/arrowpoint.png";
constexpr int kTagArrow = 11071;
constexpr int kZArrow = 1000;
constexpr int kZArrowHead = 1;
constexpr int kZArrowBody = 0;
constexpr int kZArrowPoint = 1000;
constexpr uint8_t kHeadOpacity = 200;
constexpr uint8_t kBodyOpacity = 150;
constexpr uint8_t kPointOpacity = 200;

constexpr int kBodySegments = 30;
constexpr float kBodyStart = 1.2f;     // head widths before the first segment
constexpr float kBodySpacing = 1.18f;  // segment widths from one to the next
constexpr float kBodyCrawlTime = 1.5f;
constexpr float kBodySwell = 0.4f;
constexpr float kBodySwellShift = 40;

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kArrowTurn = 180;

}  // namespace

// Looks the panel up afresh on each call instead of keeping a pointer. A card without a parent or
// without an arrow gets null, and the callers test for it.
engine::ui::ScrollView* VarnCard::_getArrowPanel() const {
    engine::Node* parent = getParent();
    return parent ? dynamic_cast<engine::ui::ScrollView*>(parent->getChildByTag(kTagArrow)) : nullptr;
}

void VarnCard::_addArrowImage() {
    engine::Node* parent = getParent();
    // The point on the card marks an arrow already built, so a second call adds nothing.
    if (!parent || _child(kTagArrowPoint)) return;
    auto* head = VarnArt::createSprite(kArrowHead);
    const engine::Size headSize = head->getContentSize();
    head->setPosition(engine::Vec2(headSize.width / 2, headSize.height / 2));
    head->setOpacity(kHeadOpacity);

    engine::ui::ScrollView* panel = engine::ui::ScrollView::create();
    panel->setDirection(engine::ui::ScrollViewDir::NONE);
    panel->setBounceEnabled(true);
    panel->setClippingEnabled(true);
    panel->setTouchEnabled(false);
    panel->setSize(engine::Size(1, headSize.height));
    // The panel lies to the left of its anchor with the head at its far left end. Anchored at the
    // middle of its right edge and placed on the card, it turns about the card while its left end
    // reaches the finger.
    panel->setAnchorPoint(engine::Vec2(1, 0.5f));
    panel->setPosition(getPosition());
    panel->addChild(head, kZArrowHead);
    for (int i = 0; i < kBodySegments; ++i) {
        auto* segment = VarnArt::createSprite(kArrowBody);
        const float width = segment->getContentSize().width;
        // The crawl covers exactly the gap between two segments, so the jump back home is not
        // seen. With a head 50 wide and segments 20 wide, segment 0 starts at 60 and segment 1 at
        // 83.6, and after 1.5 seconds segment 1 has reached 60.
        const engine::Vec2 home(kBodyStart * headSize.width + kBodySpacing * static_cast<float>(i) * width,
                                headSize.height / 2);
        segment->setPosition(home);
        segment->setOpacity(kBodyOpacity);
        segment->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(kBodyCrawlTime, engine::Vec2(-kBodySpacing * width, 0)),
            engine::Place::create(home))));
        // The index is the tag by which updateArrowBodys finds the segment.
        panel->addChild(segment, kZArrowBody, i);
    }
    parent->addChild(panel, kZArrow, kTagArrow);

    auto* point = VarnArt::createSprite(kArrowPoint);
    const engine::Size& size = getContentSize();
    point->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    point->setOpacity(kPointOpacity);
    addChild(point, kZArrowPoint, kTagArrowPoint);
    schedule(schedule_selector(VarnCard::updateArrowBodys));
}

// The touch must be in the parent's coordinates, as the panel's position is.
void VarnCard::_setArrowTarget(const engine::Point& touch) {
    engine::ui::ScrollView* panel = _getArrowPanel();
    if (!panel) return;
    const float dx = touch.x - panel->getPositionX();
    const float dy = touch.y - panel->getPositionY();
    const float r = std::sqrt(dx * dx + dy * dy);
    // On the origin itself there is no direction: the arrow keeps its last one.
    if (r <= 0) return;
    // acos gives only 0 to 180 degrees, so the sign of dy picks the half plane. The unturned panel
    // points left, hence the half turn: a finger straight to the right gives 180 - 0, one straight
    // up 180 - 90 = 90.
    const float s = dy > 0 ? 1.0f : -1.0f;
    panel->setRotation(kArrowTurn - s * std::acos(dx / r) * kDegreesPerRadian);
    const float height = panel->getInnerContainerSize().height;
    panel->setSize(engine::Size(r, height));
    panel->setInnerContainerSize(engine::Size(r, height));
}

void VarnCard::updateArrowBodys(float) {
    engine::ui::ScrollView* panel = _getArrowPanel();
    if (!panel) return;
    const float half = panel->getContentSize().width / 2;
    if (half <= 0) return;
    engine::Node* body = panel->getInnerContainer();
    for (int i = 0; i < kBodySegments; ++i) {
        engine::Node* segment = body->getChildByTag(i);
        if (!segment) continue;
        const float x = segment->getPositionX();
        // The swell peaks 40 units past the middle, on the card's side. With half at 200, x 240
        // gives a swell of 200 and scale 1.4, x 40 gives 0 and scale 1, x 400 gives 40 and scale
        // 1.08.
        const float swell = std::trunc(std::fabs(half - std::fabs(half - x + kBodySwellShift)));
        segment->setScale(1 + kBodySwell * swell / half);
    }
}

void VarnCard::_removeArrowImage() {
    if (!_child(kTagArrowPoint)) return;
    unschedule(schedule_selector(VarnCard::updateArrowBodys));
    if (engine::ui::ScrollView* panel = _getArrowPanel()) panel->removeFromParent();
    // The point has to go too: while it stays, _addArrowImage takes the arrow as present.
    _removeChildIfPresent(kTagArrowPoint);
}
