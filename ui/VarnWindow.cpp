/*
 * Assembles a framed window from child nodes (background, corners, title, body, and optionally
 * shadow, picture, icon or buttons) and then fades, blinks or removes it as one. The initWindow
 * methods differ in where the size comes from and which parts they add; the size is set before
 * parts are placed by it. Later calls find the parts by tag and skip those a window lacks, so one
 * opacity path serves all kinds. Touches on a button end in the callback held by the window.
 */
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

// How bright a part gets when the window's opacity is set.
enum class Level { Face, Background, Shadow };

// Every part that fades with the window; the captions (children of the buttons) follow the face.
struct Part {
    int tag;
    Level level;
};
// Opacity, fading and flashing reach a part through this table; a new child with its own tag needs
// an entry here, or it stays as it is while the rest fades.
constexpr Part kParts[] = {
    {VarnWindow::kTagBackground, Level::Background},
    {VarnWindow::kTagCornerTopLeft, Level::Face},
    {VarnWindow::kTagCornerTopRight, Level::Face},
    {VarnWindow::kTagCornerBottomLeft, Level::Face},
    {VarnWindow::kTagCornerBottomRight, Level::Face},
    {VarnWindow::kTagTitle, Level::Face},
    {VarnWindow::kTagText, Level::Face},
    {VarnWindow::kTagSecondText, Level::Face},
    {VarnWindow::kTagPicture, Level::Face},
    {VarnWindow::kTagConcede, Level::Face},
    {VarnWindow::kTagResume, Level::Face},
    {VarnWindow::kTagShadow, Level::Shadow},
    {VarnWindow::kTagShadowCornerTopLeft, Level::Shadow},
    {VarnWindow::kTagShadowCornerTopRight, Level::Shadow},
    {VarnWindow::kTagShadowCornerBottomLeft, Level::Shadow},
    {VarnWindow::kTagShadowCornerBottomRight, Level::Shadow},
};

bool isButton(int tag) { return tag == VarnWindow::kTagConcede || tag == VarnWindow::kTagResume; }

// Calls visit on every present part with the level its opacity follows.
template <typename Visit>
void forEachPart(VarnWindow* window, Visit visit) {
    for (const Part& part : kParts) {
        engine::Node* node = window->getChildByTag(part.tag);
        if (!node) continue;
        visit(node, part.level);
        if (!isButton(part.tag)) continue;
        // The caption is a child of the button, so getChildByTag on the window would not find it;
        // it is visited on its own after its button.
        if (engine::Node* caption = node->getChildByTag(VarnWindow::kTagCaption)) visit(caption, Level::Face);
    }
}

// The opacity of each level for one window opacity: clamped to 0..255, the background capped at
// 200 and the shadow at 130.
uint8_t opacityFor(float value, Level level) {
    // NaN is caught first because std::clamp would hand it through, and converting it to uint8_t
    // is undefined. Example: 150 gives 150 for face and background but 130 for the shadow; 255
    // gives 255, 200 and 130.
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, kFullOpacity);
    switch (level) {
        case Level::Background:
            return static_cast<uint8_t>(std::min(clamped, kBackgroundMax));
        case Level::Shadow:
            return static_cast<uint8_t>(std::min(clamped, kShadowMax));
        case Level::Face:
            break;
    }
    return static_cast<uint8_t>(clamped);
}

}  // namespace

VarnWindow::VarnWindow() { engine::log("VarnWindow()"); }

VarnWindow::~VarnWindow() { engine::log("~VarnWindow()"); }

VarnWindow* VarnWindow::create() {
    return engine::finishCreate(new (std::nothrow) VarnWindow(), [](VarnWindow* w) { return w->init(); });
}

void VarnWindow::initWindowHint(const char* text, const char* title, engine::Size size) {
    initWindowHint(text, title, size, true);
}

void VarnWindow::initWindowHint(const char* text, const char* title, engine::Size size, bool withShadow) {
    // A height of exactly 0 asks for a window as tall as its text: {300, 0} goes to the overload
    // that takes a width and measures the label.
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

// The window is sized from the measured label, not from width, which is just passed on to build
// the label. A text of 200 x 60 gives a window of 215 x 105. Without a label the window is 15 x
// 45, with frame and title alone.
void VarnWindow::initWindowHint(const char* text, const char* title, float width, bool withShadow) {
    m_kind = kKindHint;
    engine::LabelTTF* label = _getWindowText(text, width);
    const engine::Size textSize = label ? label->getContentSize() : engine::Size::ZERO;
    _setWindowSize(engine::Size(textSize.width + kFreeTextMarginX, textSize.height + kFreeTextMarginY));
    _addWindowCorners();
    _addWindowTitleText(title);
    if (label) {
        label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        // Centres the label across the window and leaves 7 below it, so that 38 of the extra 45
        // are above the text, where the title has room. For a text 60 high the centre is at y 37.
        label->setPosition(engine::Vec2(textSize.width / 2 + kFreeTextMarginX / 2, textSize.height / 2 + 7));
        addChild(label, 1, kTagText);
    }
    if (withShadow) {
        _addWindowShadow();
        _addWindowShadowCorner();
    }
}

// Takes the size as given, so a height of 0 is not replaced by a measured one here. Shadow and
// buttons are part of the dialog and cannot be left out.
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
    // Read after loading, since the window takes its size from the picture: 300 x 200 gives 345 x
    // 281. Centred, the picture leaves 40.5 free at the bottom, and the second text at y 23 falls
    // into that strip.
    const engine::Size pictureSize = picture->getContentSize();
    _setWindowSize(engine::Size(pictureSize.width + kImageMarginX, pictureSize.height + kImageMarginY));
    picture->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    picture->setPosition(engine::Vec2(_width() / 2, _height() / 2));
    addChild(picture, 1, kTagPicture);
    _addWindowCorners();
    _addWindowTitleText(title);
    // Needs the window size, as the label is centred on it and shrunk to fit it.
    updateWindow2Text(text);
    _addWindowShadow();
    _addWindowShadowCorner();
}

void VarnWindow::initWindowWithIcon(const char* text, const char* title, const char* icon,
                                    engine::Size size) {
    initWindowWithIcon(text, title, icon, size, true);
}

// Built like a hint of fixed size with an icon added; a height of 0 has no special meaning here.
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
    // The label is created on the first call and found again by its tag on later ones, so updating
    // changes the string and does not stack labels.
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
    // In a window 300 wide, a text 1000 wide at scale 0.3 shows as 300, which is more than 265, so
    // the scale becomes 0.3 * 270 / 300 = 0.27 and the text 270 wide. The checks for more than 0
    // avoid a division by zero and, in windows of 30 or less, a zero or negative scale.
    const float shown = label->getContentSize().width * label->getScale();
    const float available = _width() - 30;
    if (shown > _width() - 35 && shown > 0 && available > 0)
        label->setScale(label->getScale() * available / shown);
}

// Any value may be passed; opacityFor limits it for the level of the part.
void VarnWindow::setWindowOpacity(float value) {
    forEachPart(this, [&](engine::Node* part, Level level) { part->setOpacity(opacityFor(value, level)); });
}

// Each part gets its own fade to the target of its level, so fading to 255 ends at 200 for the
// background and 130 for the shadows.
void VarnWindow::setWindowFadeTo(float duration, float value, bool removeAfter) {
    forEachPart(this, [&](engine::Node* part, Level level) {
        part->runAction(engine::FadeTo::create(duration, opacityFor(value, level)));
    });
    if (removeAfter) {
        // The removal waits on the window itself for the same duration as the fades, so the window
        // goes when they are over.
        runAction(engine::Sequence::create(engine::DelayTime::create(duration),
                                           engine::RemoveSelf::create(true), nullptr));
    }
}

// The background blinks up to full opacity too; only the shadows stay at their 130.
void VarnWindow::setWindowFlashing(float period) {
    forEachPart(this, [&](engine::Node* part, Level level) {
        // Buttons and their captions keep steady while the rest blinks.
        if (isButton(part->getTag()) || part->getTag() == kTagCaption) return;
        const auto peak = static_cast<uint8_t>(level == Level::Shadow ? kShadowMax : kFullOpacity);
        // The period is the time of one direction: 0.5 means half a second up and half a second
        // down, repeated until the part's actions are stopped.
        part->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeTo::create(period, peak), engine::FadeTo::create(period, 0), nullptr)));
    });
}

// Null as long as no background has been added, so check the result.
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
            // Scales are set to fixed values and not multiplied, so repeated or cancelled touches
            // cannot make a button drift in size.
            button->setScale(1);
            break;
        case engine::ui::TOUCH_EVENT_ENDED: {
            button->setScale(1);
            // A button without both receiver and method just springs back. The callback gets the
            // button, whose tag tells the receiver which one was touched.
            if (!m_callbackTarget || !m_callback) break;
            engine::RefPtr<VarnWindow> keep(this);  // the receiver may close the window
            (m_callbackTarget->*m_callback)(button);
            break;
        }
        case engine::ui::TOUCH_EVENT_MOVED:
            break;
    }
}
