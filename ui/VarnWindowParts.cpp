// The construction steps of VarnWindow: each adds one group of parts at its place.
#include <algorithm>
#include <string>

#include "Classes/GameEffects/VarnArt.h"
#include "data/VarnLocalized.h"
#include "engine/platform/Log.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Text.h"
#include "ui/VarnWindow.h"

namespace {

// Background and shadow stretch this picture by scale alone, so a scale of w gives a width of w
// only while the picture is a single pixel.
constexpr const char* kWhitePoint = "images/whitepoint.png";
constexpr const char* kCornerPicture[] = {"demotutorial/windowcorner0.png", "demotutorial/windowcorner1.png"};
constexpr const char* kShadowCornerPicture = "demotutorial/windowshadowcorner.png";
constexpr const char* kConcedePicture = "demotutorial/widowconcede.png";
constexpr const char* kResumePicture = "demotutorial/widowresume.png";
constexpr const char* kTitleFont = "scene/game/Font/play_100_0.fnt";
constexpr const char* kTextFont = "fonts/Play-Regular.ttf";

constexpr uint8_t kBackgroundOpacity = 200;
constexpr uint8_t kShadowOpacity = 130;
constexpr float kTitleScale = 0.3f;
constexpr float kDialogTitleScale = 0.35f;
constexpr float kCaptionScale = 0.35f;
constexpr float kTextSize = 18;
constexpr float kDialogTextSize = 28;
// The title line sits this far under the top edge; the body box leaves the top 40 pixels to it.
constexpr float kTitleFromTop = 23;
// An icon window's title starts here, right of the icon, whose left edge is at 15.
constexpr float kIconTitleX = 55;
// Free-height hints: the body text is this much narrower than the width asked for.
constexpr float kFreeTextMarginX = 15;

// Mirrors are scale factors: a negative one flips a picture about its anchor, so the picture then
// extends to the other side of its position.
const engine::Vec2 kNoMirror{1, 1};
const engine::Vec2 kMirrorX{-1, 1};
const engine::Vec2 kMirrorY{1, -1};
const engine::Vec2 kMirrorXY{-1, -1};
const engine::Vec2 kTopLeft{0, 1};
const engine::Vec2 kBottomLeft{0, 0};

// Null becomes an empty string, since building a std::string from a null pointer is undefined.
std::string str(const char* text) { return text ? text : ""; }

}  // namespace

// The scale carries the mirror, so a caller that sets its own scale afterwards, as the background
// and the shadow do, replaces it. The part becomes a child of the window; the tag is the way to
// find it again.
engine::ui::ImageView* VarnWindow::_addPicture(const std::string& picture, int tag, int z,
                                               engine::Vec2 anchor, engine::Vec2 position,
                                               engine::Vec2 mirror) {
    auto* part = engine::ui::ImageView::create();
    VarnArt::loadImage(part, picture);
    part->setAnchorPoint(anchor);
    part->setPosition(position);
    part->setScaleX(mirror.x);
    part->setScaleY(mirror.y);
    addChild(part, z, tag);
    return part;
}

// Has to run before the other construction steps, which read the width and height once and do not
// follow a later change. Each side is clamped on its own: -5 x 40 becomes 0 x 40.
void VarnWindow::_setWindowSize(engine::Size size) {
    if (size.width < 0 || size.height < 0) {
        engine::log("VarnWindow: size %.1f x %.1f below zero, taken as 0", size.width, size.height);
        size = engine::Size(std::max(size.width, 0.0f), std::max(size.height, 0.0f));
    }
    // Without this the widget would take the size of its own art instead of the one set next.
    ignoreContentAdaptWithSize(false);
    setSize(size);
}

void VarnWindow::_addWindowCorners() {
    const float w = _width(), h = _height();
    auto* background =
        _addPicture(kWhitePoint, kTagBackground, -1, kBottomLeft, engine::Vec2::ZERO, kNoMirror);
    background->setScaleX(w);
    background->setScaleY(h);
    background->setColor(engine::Color3B::BLACK);
    background->setOpacity(kBackgroundOpacity);
    // The background takes the window's touches; the shadow, which reaches past the window, is
    // left out of them.
    background->setTouchEnabled(true);

    // Hints and dialogues share the second corner picture.
    const std::string corner = kCornerPicture[m_kind == kKindIcon ? 0 : 1];
    const float c = VarnArt::pictureSize(corner).height;
    struct Corner {
        int tag;
        engine::Vec2 anchor, position, mirror;
    };
    // The corners stick out 10 beyond the window. A mirrored picture grows back from its position:
    // with w = 300 the right ones start at x 310 and extend left, and with c = 40 the bottom ones
    // start at y 30 and extend down to -10.
    const Corner corners[] = {
        {kTagCornerTopLeft, kTopLeft, {-10, h + 10}, kNoMirror},
        {kTagCornerTopRight, kTopLeft, {w + 10, h + 10}, kMirrorX},
        {kTagCornerBottomLeft, kBottomLeft, {-10, c - 10}, kMirrorY},
        {kTagCornerBottomRight, kBottomLeft, {w + 10, c - 10}, kMirrorXY},
    };
    for (const Corner& k : corners) _addPicture(corner, k.tag, 1, k.anchor, k.position, k.mirror);
}

engine::ui::TextBMFont* VarnWindow::_createTitleLabel(const std::string& text, float scale) {
    auto* label = engine::ui::TextBMFont::create(text, kTitleFont);
    label->setColor(engine::Color3B::WHITE);
    label->setScale(scale);
    return label;
}

void VarnWindow::_addWindowTitleText(const char* title) {
    const float w = _width(), h = _height();
    auto* label = _createTitleLabel(str(title), m_kind == kKindDialog ? kDialogTitleScale : kTitleScale);
    if (m_kind == kKindIcon) {
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        label->setPosition(engine::Vec2(kIconTitleX, h - kTitleFromTop));
    } else {
        label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        label->setPosition(engine::Vec2(w / 2, h - kTitleFromTop));
    }
    addChild(label, 1, kTagTitle);

    // Icon windows lose 55 on the left to the icon and 10 on the right; a centred title keeps 15
    // on either side.
    const float available = m_kind == kKindIcon ? w - 65 : w - 30;
    // The content size does not include the label's own scale, so it is multiplied in.
    const float shown = label->getContentSize().width * label->getScale();
    // A hint 230 wide has 200 available; a title 800 wide at scale 0.3 shows as 240, so its scale
    // drops to 0.25 and it fills 200. The tests for zero keep an empty title from dividing by zero
    // and a very narrow window from giving a zero or negative scale.
    if (shown > available - 5 && shown > 0 && available > 0)
        label->setScale(label->getScale() * available / shown);
}

void VarnWindow::_addWindowText(const char* text) {
    const float w = _width(), h = _height();
    // For a 300 x 200 window the box is 285 x 157, centred at (152, 81.5), so it spans y 3 to 160
    // and stays under the title line at 177. The clamps keep the box from going negative in small
    // windows.
    const engine::Size box(std::max(w - 15, 0.0f), std::max(h - 43, 0.0f));
    auto* label =
        engine::LabelTTF::create(str(text), kTextFont, m_kind == kKindDialog ? kDialogTextSize : kTextSize,
                                 box, engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    // The window then has no child under kTagText.
    if (!label) return;
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    label->setPosition(engine::Vec2(w / 2 + 2, h / 2 - 18.5f));
    addChild(label, 1, kTagText);
}

engine::LabelTTF* VarnWindow::_getWindowText(const char* text, float width) {
    // A box height of 0 sets no limit, so the label grows as tall as its wrapped lines. The wrap
    // width equals that of _addWindowText, but the font size is kTextSize for every kind, and the
    // label is returned without being added to the window.
    const engine::Size box(std::max(width - kFreeTextMarginX, 0.0f), 0);
    return engine::LabelTTF::create(str(text), kTextFont, kTextSize, box, engine::TextHAlignment::LEFT,
                                    engine::TextVAlignment::CENTER);
}

void VarnWindow::_addWindowIcon(const char* icon) {
    _addPicture("icon/" + str(icon) + ".png", kTagPicture, 1, kTopLeft, {15, _height() - 7}, kNoMirror);
}

void VarnWindow::_addWindowShadow() {
    // Depth -10 puts the shadow behind the background at -1, and the offset moves it 35 right and
    // 35 down.
    auto* shadow = _addPicture(kWhitePoint, kTagShadow, -10, kBottomLeft, {35, -35}, kNoMirror);
    shadow->setScaleX(_width());
    shadow->setScaleY(_height());
    shadow->setColor(engine::Color3B::BLACK);
    shadow->setOpacity(kShadowOpacity);
    shadow->setTouchEnabled(false);
}

void VarnWindow::_addWindowShadowCorner() {
    const float w = _width(), h = _height();
    const float s = VarnArt::pictureSize(kShadowCornerPicture).height;
    struct Corner {
        int tag;
        engine::Vec2 anchor, position, mirror;
    };
    // These follow the shadow, not the window: it covers x 35 to w + 35 and y -35 to h - 35, and
    // each corner sticks out 7 beyond that. Moving the shadow means changing these numbers too.
    const Corner corners[] = {
        {kTagShadowCornerTopLeft, kTopLeft, {28, h - 28}, kNoMirror},
        {kTagShadowCornerTopRight, kTopLeft, {w + 42, h - 28}, kMirrorX},
        {kTagShadowCornerBottomLeft, kBottomLeft, {28, s - 42}, kMirrorY},
        {kTagShadowCornerBottomRight, kBottomLeft, {w + 42, s - 42}, kMirrorXY},
    };
    for (const Corner& k : corners) {
        auto* part = _addPicture(kShadowCornerPicture, k.tag, -10, k.anchor, k.position, k.mirror);
        // Same colour and opacity as the shadow's body, so the corners blend with it.
        part->setColor(engine::Color3B::BLACK);
        part->setOpacity(kShadowOpacity);
    }
}

void VarnWindow::_addWindowButtons() {
    const engine::Size concede = VarnArt::pictureSize(kConcedePicture);
    const engine::Size resume = VarnArt::pictureSize(kResumePicture);
    struct Button {
        int tag;
        const char* picture;
        engine::Vec2 centre;
        const char* captionKey;
        // For those who find the buttons by name, as the runner's scripts do.
        const char* name;
    };
    // Centres are given in window coordinates. With both pictures 120 wide in a window 400 wide,
    // they fall at x 95 and 305, leaving 35 at either side and 15 below.
    const Button buttons[] = {
        {kTagConcede,
         kConcedePicture,
         {concede.width / 2 + 35, concede.height / 2 + 15},
         "MGWB_concede",
         "ButtonWindowConcede"},
        {kTagResume,
         kResumePicture,
         {_width() - concede.width / 2 - 35, resume.height / 2 + 15},
         "MGWB_resume",
         "ButtonWindowResume"},
    };
    for (const Button& b : buttons) {
        auto* button = _addPicture(b.picture, b.tag, 1, engine::Vec2::ANCHOR_MIDDLE, b.centre, kNoMirror);
        button->setName(b.name);
        button->setTouchEnabled(true);
        // Both buttons report to the same method of the window, so it has to tell them apart by
        // the sender.
        button->addTouchEventListener(this, toucheventselector(VarnWindow::_onTouchButton));
        auto* caption = _createTitleLabel(VarnLocalized::getString(b.captionKey), kCaptionScale);
        caption->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        const engine::Size& size = button->getContentSize();
        // Measured from the button's own lower-left corner, since the caption is the button's
        // child and moves with it.
        caption->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        button->addChild(caption, 1, kTagCaption);
    }
}
