#include "Classes/GameEffects/VarnZoomAnimate.h"

#include <algorithm>
#include <array>
#include <new>

#include "Classes/GameEffects/VarnArt.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"

namespace {

constexpr float kZoomScale = 1.3f;
// The drift that keeps the grown picture over the window: half the growth, in single precision.
constexpr float kDrift = kZoomScale - 1.0f;
constexpr int kPictureZ = 1;
// The window is this much narrower than the picture.
constexpr float kWindowInset = 2;

struct Drift {
    float x;  // in half widths of the picture
    float y;  // in half heights
};

// Indexed by direction; any other direction does not drift.
constexpr std::array<Drift, 9> kDrifts = {{
    {0, 0},
    {-1, 0},
    {+1, 0},
    {0, +1},
    {0, -1},
    {-1, +1},
    {-1, -1},
    {+1, +1},
    {+1, -1},
}};

}  // namespace

VarnZoomAnimate::VarnZoomAnimate() { engine::log("VarnZoomAnimate()"); }

// A node with running actions is held by the action manager, so none can be running here; the
// children go with the node.
VarnZoomAnimate::~VarnZoomAnimate() { engine::log("~VarnZoomAnimate()"); }

VarnZoomAnimate* VarnZoomAnimate::create(const char* picture, int direction) {
    return create(picture, direction, kDefaultDuration);
}

VarnZoomAnimate* VarnZoomAnimate::create(const char* picture, int direction, float duration) {
    auto* view = engine::finishCreate(new (std::nothrow) VarnZoomAnimate(),
                                      [](VarnZoomAnimate* v) { return v->init(); });
    if (!view) return nullptr;

    auto* image = engine::ui::ImageView::create();
    VarnArt::loadImage(image, picture ? picture : "");
    engine::Size size = image->getContentSize();
    image->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    image->setPosition(engine::Vec2(size.width / 2, size.height / 2));

    view->setTouchEnabled(true);
    view->setBounceEnabled(true);
    view->setDirection(engine::ui::SCROLLVIEW_DIR_NONE);
    engine::Size window(std::max(size.width - kWindowInset, 0.0f), size.height);
    view->setSize(window);
    view->setInnerContainerSize(window);
    view->setContentSize(window);
    view->addChild(image, kPictureZ, kTagPicture);

    view->setZoomDuration(duration);
    view->_zoomChangeScale();
    view->_zoomChangeShift(direction);
    return view;
}

engine::Node* VarnZoomAnimate::_picture() const { return getChildByTag(kTagPicture); }

void VarnZoomAnimate::_zoomChangeScale() {
    engine::Node* picture = _picture();
    if (!picture) return;
    picture->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(m_zoomDuration, kZoomScale),
                                 engine::ScaleTo::create(m_zoomDuration, 1.0f), nullptr)));
}

void VarnZoomAnimate::_zoomChangeShift(int direction) {
    engine::Node* picture = _picture();
    if (!picture) return;
    Drift drift =
        direction >= 0 && direction < static_cast<int>(kDrifts.size()) ? kDrifts[direction] : kDrifts[0];
    const engine::Size& size = picture->getContentSize();
    engine::Vec2 delta(drift.x * (size.width / 2 * kDrift), drift.y * (size.height / 2 * kDrift));
    picture->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(m_zoomDuration, delta),
                                 engine::MoveBy::create(m_zoomDuration, -delta), nullptr)));
}

void VarnZoomAnimate::setAnimateOpacity(float opacity) {
    if (engine::Node* picture = _picture()) {
        picture->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
    }
}
