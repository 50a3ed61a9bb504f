#include "ui/VarnWindow.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Classes/GameEffects/VarnArt.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kSecondTextFont = "scene/game/Font/play_100_0.fnt";
constexpr float kSecondTextScale = 0.3f;
constexpr float kSecondTextY = 23;
constexpr float kPressedScale = 1.05f;
constexpr float kFullOpacity = 255;
constexpr float kBackgroundMax = 200;
constexpr float kShadowMax = 130;
// A free-height hint is this much wider and taller than its body text.
constexpr float kFreeTextMarginX = 15;
constexpr float kFreeTextMarginY = 45;
// An image window is this much wider and taller than its picture.
constexpr float kImageMarginX = 45;
constexpr float kImageMarginY = 81;

// Which parts follow which level; captions (children of the buttons) follow the face.
struct PartLevel {
    int tag;
    bool shadow;
    bool background;
};
constexpr PartLevel kParts[] = {
    {VarnWindow::kTagBackground, false, true},
    {VarnWindow::kTagCornerTopLeft, false, false},
    {VarnWindow::kTagCornerTopRight, false, false},
    {VarnWindow::kTagCornerBottomLeft, false, false},
    {VarnWindow::kTagCornerBottomRight, false, false},
    {VarnWindow::kTagTitle, false, false},
    {VarnWindow::kTagText, false, false},
    {VarnWindow::kTagSecondText, false, false},
    {VarnWindow::kTagPicture, false, false},
    {VarnWindow::kTagConcede, false, false},
    {VarnWindow::kTagResume, false, false},
    {VarnWindow::kTagShadow, true, false},
    {VarnWindow::kTagShadowCornerTopLeft, true, false},
    {VarnWindow::kTagShadowCornerTopRight, true, false},
    {VarnWindow::kTagShadowCornerBottomLeft, true, false},
    {VarnWindow::kTagShadowCornerBottomRight, true, false},
};

bool isButton(int tag) { return tag == VarnWindow::kTagConcede || tag == VarnWindow::kTagResume; }

float clampOpacity(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, kFullOpacity); }

}  // namespace

VarnWindow::VarnWindow() { engine::log("VarnWindow()"); }

VarnWindow::~VarnWindow() { engine::log("~VarnWindow()"); }

VarnWindow* VarnWindow::create() {
    return engine::finishCreate(new (std::nothrow) VarnWindow(), [](VarnWindow* w) { return w->init(); });
}

template <typename Visit>
void VarnWindow::_forEachPart(Visit visit) {
    for (const PartLevel& part : kParts) {
        engine::Node* node = getChildByTag(part.tag);
        if (!node) continue;
        visit(node, part.shadow ? Level::Shadow : part.background ? Level::Background : Level::Face);
        if (!isButton(part.tag)) continue;
        if (engine::Node* caption = node->getChildByTag(kTagCaption)) visit(caption, Level::Face);
    }
}

void VarnWindow::initWindowHint(const char* text, const char* title, engine::Size size) {
    initWindowHint(text, title, size, true);
}

void VarnWindow::initWindowHint(const char* text, const char* title, engine::Size size, bool withShadow) {
    if (size.height == 0) {
        initWindowHint(text, title, size.width, withShadow);
        return;
    }
    m_kind = kKindHint;
    _setWindowSize(size);
    _addWindowCorners();
    _addWindowTitleText(title);
    _addWindowText(text);
    if (withShadow) {
        _addWindowShadow();
        _addWindowShadowCorner();
    }
}

void VarnWindow::initWindowHint(const char* text, const char* title, float width, bool withShadow) {
    m_kind = kKindHint;
    engine::LabelTTF* label = _getWindowText(text, width);
    const engine::Size textSize = label ? label->getContentSize() : engine::Size::ZERO;
    _setWindowSize(engine::Size(textSize.width + kFreeTextMarginX, textSize.height + kFreeTextMarginY));
    _addWindowCorners();
    _addWindowTitleText(title);
    if (label) {
        label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        label->setPosition(engine::Vec2(textSize.width / 2 + kFreeTextMarginX / 2, textSize.height / 2 + 7));
        addChild(label, 1, kTagText);
    }
    if (withShadow) {
        _addWindowShadow();
        _addWindowShadowCorner();
    }
}

void VarnWindow::initWindowWithDialog(const char* text, const char* title, engine::Size size) {
    m_kind = kKindDialog;
    _setWindowSize(size);
    _addWindowCorners();
    _addWindowTitleText(title);
    _addWindowText(text);
    _addWindowShadow();
    _addWindowButtons();
    _addWindowShadowCorner();
}

void VarnWindow::initWindowWithImage(const char* text, const char* title, const char* image) {
    m_kind = kKindHint;
    auto* picture = engine::ui::ImageView::create();
    VarnArt::loadImage(picture, image ? image : "");
    const engine::Size pictureSize = picture->getContentSize();
    _setWindowSize(engine::Size(pictureSize.width + kImageMarginX, pictureSize.height + kImageMarginY));
    picture->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    picture->setPosition(engine::Vec2(_width() / 2, _height() / 2));
    addChild(picture, 1, kTagPicture);
    _addWindowCorners();
    _addWindowTitleText(title);
    updateWindow2Text(text);
    _addWindowShadow();
    _addWindowShadowCorner();
}

void VarnWindow::initWindowWithIcon(const char* text, const char* title, const char* icon,
                                    engine::Size size) {
    initWindowWithIcon(text, title, icon, size, true);
}

void VarnWindow::initWindowWithIcon(const char* text, const char* title, const char* icon, engine::Size size,
                                    bool withShadow) {
    m_kind = kKindIcon;
    _setWindowSize(size);
    _addWindowCorners();
    _addWindowTitleText(title);
    _addWindowText(text);
    _addWindowIcon(icon);
    if (withShadow) {
        _addWindowShadow();
        _addWindowShadowCorner();
    }
}

void VarnWindow::updateWindow2Text(const char* text) {
    auto* label = dynamic_cast<engine::ui::TextBMFont*>(getChildByTag(kTagSecondText));
    if (!label) {
        label = engine::ui::TextBMFont::create("", kSecondTextFont);
        label->setColor(engine::Color3B::WHITE);
        label->setScale(kSecondTextScale);
        label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        label->setPosition(engine::Vec2(_width() / 2, kSecondTextY));
        addChild(label, 1, kTagSecondText);
    }
    label->setText(text ? text : "");
    const float shown = label->getContentSize().width * label->getScale();
    const float available = _width() - 30;
    if (shown > _width() - 35 && shown > 0 && available > 0)
        label->setScale(label->getScale() * available / shown);
}

void VarnWindow::setWindowOpacity(float value) {
    const float clamped = clampOpacity(value);
    const auto face = static_cast<uint8_t>(clamped);
    const auto background = clamped > kBackgroundMax ? static_cast<uint8_t>(kBackgroundMax) : face;
    const auto shadow = static_cast<uint8_t>(std::min(clamped, kShadowMax));
    _forEachPart([&](engine::Node* part, Level level) {
        part->setOpacity(level == Level::Shadow ? shadow : level == Level::Background ? background : face);
    });
}

void VarnWindow::setWindowFadeTo(float duration, float value, bool removeAfter) {
    const float clamped = clampOpacity(value);
    const auto face = static_cast<uint8_t>(clamped);
    const auto background = clamped > kBackgroundMax ? static_cast<uint8_t>(kBackgroundMax) : face;
    const auto shadow = static_cast<uint8_t>(std::min(clamped, kShadowMax));
    _forEachPart([&](engine::Node* part, Level level) {
        uint8_t target = level == Level::Shadow ? shadow : level == Level::Background ? background : face;
        part->runAction(engine::FadeTo::create(duration, target));
    });
    if (removeAfter) {
        runAction(engine::Sequence::create(engine::DelayTime::create(duration),
                                           engine::RemoveSelf::create(true), nullptr));
    }
}

void VarnWindow::setWindowFlashing(float period) {
    _forEachPart([&](engine::Node* part, Level level) {
        if (isButton(part->getTag()) || part->getTag() == kTagCaption) return;
        const auto peak = static_cast<uint8_t>(level == Level::Shadow ? kShadowMax : kFullOpacity);
        part->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeTo::create(period, peak), engine::FadeTo::create(period, 0), nullptr)));
    });
}

engine::ui::ImageView* VarnWindow::getBackgroundWindow() {
    return dynamic_cast<engine::ui::ImageView*>(getChildByTag(kTagBackground));
}

void VarnWindow::_onTouchButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* button = dynamic_cast<engine::ui::ImageView*>(sender);
    if (!button) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            button->setScale(kPressedScale);
            break;
        case engine::ui::TOUCH_EVENT_CANCELED:
            button->setScale(1);
            break;
        case engine::ui::TOUCH_EVENT_ENDED: {
            button->setScale(1);
            if (!m_callbackTarget || !m_callback) break;
            engine::RefPtr<VarnWindow> keep(this);  // the receiver may close the window
            (m_callbackTarget->*m_callback)(button);
            break;
        }
        case engine::ui::TOUCH_EVENT_MOVED:
            break;
    }
}
