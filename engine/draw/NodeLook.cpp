/*
 * Draws a single node by offering it to a table of kind functions until one claims it. A kind
 * function tests the node's type with a dynamic_cast, returns false on a mismatch, and returns
 * true once the type fits, even if it then had nothing to show. Drawing itself follows one path: a
 * picture source is resolved to a PictureRef, the content box goes through the node's transform to
 * a Quad, and the canvas gets both with a tint. Labels are sent line by line, and shapes and
 * particle dots as filled polygons. No state is kept between calls, so the only order that matters
 * is that of the table.
 */
#include "engine/draw/NodeLook.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Canvas.h"
#include "engine/nodes/Layer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/MediaManifest.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The sides of the polygon that stands for a round dot, so its corners are 30 degrees apart.
constexpr int kParticleDotSides = 12;
// A diameter in the node's own units, applied before the transform, so a scaled-down node can
// still show a smaller dot.
constexpr float kMinimumParticleSize = 8;
constexpr float kOpaque = 255;

// The corners follow the order Quad fixes, and each is transformed by itself, so rotation, skew
// and mirroring survive. drawSprite swaps entries by index and relies on this order.
Quad quadOf(const Rect& r, const AffineTransform& t) {
    return {t.apply({r.getMinX(), r.getMinY()}), t.apply({r.getMaxX(), r.getMinY()}),
            t.apply({r.getMaxX(), r.getMaxY()}), t.apply({r.getMinX(), r.getMaxY()})};
}

// The move is applied before t, so the offset is in t's local units and is scaled and rotated
// along with the owner.
AffineTransform translated(const AffineTransform& t, const Vec2& by) {
    AffineTransform move;
    move.tx = by.x;
    move.ty = by.y;
    return t.concat(move);
}

// The product is taken as int, so 255 * 255 cannot overflow, and the division rounds down: 128
// with 128 gives 16384 / 255 = 64. A factor of 255 leaves the other value unchanged.
uint8_t times(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }

// Takes the node's displayed colour and opacity, not its own set values; drawKeptLabel does the
// opposite for labels outside the tree.
Color4B tintOf(const Node& node) {
    const Color3B c = node.getDisplayedColor();
    return {c.r, c.g, c.b, node.getDisplayedOpacity()};
}

// Multiplies channel by channel, alpha included, so white at full opacity is neutral and a zero in
// either colour wins.
Color4B modulate(const Color4B& a, const Color4B& b) {
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

// Clamping comes first because converting a float outside the range of uint8_t is undefined. The
// result is rounded to the nearest: 0.5 becomes 127.5 and then 128, while 1.2 becomes 255.
Color4B fromFloat(const Color4F& c) {
    auto channel = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * kOpaque));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// A file the manifest does not know gives a zero size rather than a failure, so the picture still
// reaches the canvas with its source rectangle.
Size pictureSize(const std::string& file) {
    return MediaManifest::getInstance()->findImageSize(file).value_or(Size::ZERO);
}

// A picture a widget names: a sheet's frame or a whole file. False when nothing is loaded.
bool pictureOf(const ui::ImageSource& image, PictureRef& out) {
    // On either false path out is left untouched, so callers must test the result before using it.
    if (image.empty()) return false;
    if (image.type == ui::TextureResType::PLIST) {
        const SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(image.name);
        if (!frame) return false;
        out = {frame->getTextureFile(), frame->getName(), frame->getRect(),
               pictureSize(frame->getTextureFile())};
        return true;
    }
    // A whole file is shown from its origin over the size the image source carries; the manifest's
    // size goes along separately.
    out = {image.name, "", Rect(Vec2::ZERO, image.size), pictureSize(image.name)};
    return true;
}

// The part [from, to] (fractions of the width) of a picture, drawn over the same part of the box.
void drawPart(Canvas& canvas, PictureRef picture, const Rect& box, float from, float to,
              const AffineTransform& t, const Color4B& tint) {
    // An empty or reversed range draws nothing, which is how a bar at 0 percent disappears.
    if (to <= from) return;
    Rect& src = picture.source;
    Rect dst(box.getMinX() + box.size.width * from, box.getMinY(), box.size.width * (to - from),
             box.size.height);
    // Source and box are cut by the same fractions, so the picture is cropped and not squeezed.
    // For 0.7 to 1, a box 200 wide is drawn from 140 over 60, and a source 50 wide is read from 35
    // over 15. The picture parameter is a copy, so the caller's source stays whole.
    src = Rect(src.getMinX() + src.size.width * from, src.getMinY(), src.size.width * (to - from),
               src.size.height);
    canvas.drawPicture(picture, quadOf(dst, t), tint);
}

// What a sprite shows: its frame of a sheet or its whole picture. False when it shows none.
bool pictureOf(const Sprite& sprite, PictureRef& out) {
    // The frame is asked for before the texture, so that a sprite with both keeps its frame name
    // in the PictureRef.
    if (const SpriteFrame* frame = sprite.getSpriteFrame()) {
        // The rectangle comes from the sprite and not from the frame, so a part chosen on the
        // sprite itself is respected.
        out = {frame->getTextureFile(), frame->getName(), sprite.getTextureRect(),
               pictureSize(frame->getTextureFile())};
        return true;
    }
    if (const Texture2D* texture = sprite.getTexture()) {
        out = {texture->getPath(), "", sprite.getTextureRect(), texture->getContentSize()};
        return true;
    }
    return false;
}

// Stretches the picture over the whole box; an empty or unresolved source is skipped silently, so
// widgets can pass optional images without a test.
void drawImage(Canvas& canvas, const ui::ImageSource& image, const Rect& box, const AffineTransform& t,
               const Color4B& tint) {
    PictureRef picture;
    if (pictureOf(image, picture)) canvas.drawPicture(picture, quadOf(box, t), tint);
}

// Local space starts at the content's lower left corner, so the box begins at zero and anchor and
// position must already be in the transform.
Rect contentBox(const Node& node) { return Rect(Vec2::ZERO, node.getContentSize()); }

// Writes file only for a label class it recognises. A plain Label leaves it as the caller had it,
// which is empty for the fresh TextRun of drawLabel.
FontKind fontKindOf(const Label& label, std::string& file) {
    if (const auto* bm = dynamic_cast<const LabelBMFont*>(&label)) {
        file = bm->getFntFile();
        return FontKind::BITMAP;
    }
    if (const auto* atlas = dynamic_cast<const LabelAtlas*>(&label)) {
        file = atlas->getCharMapFile();
        return FontKind::ATLAS;
    }
    if (const auto* ttf = dynamic_cast<const LabelTTF*>(&label)) file = ttf->getFontName();
    return FontKind::TRUE_TYPE;
}

// With a box of 100 and 60 used, the offsets are 0, 20 and 40. Content larger than the box gives
// negative offsets, so it overhangs both sides when centred and the start side when aligned to the
// end.
float alignedOffset(float box, float used, int alignment) {
    // 0: start, 1: centre, 2: end; the same for both axes' enums.
    return alignment == 0 ? 0 : alignment == 1 ? (box - used) / 2 : box - used;
}

// Each measured line over its extent in the label's box, with the label's effects.
void drawLabel(Canvas& canvas, const Label& label, const AffineTransform& t, const Color4B& tint) {
    const TextLayout& layout = label.getTextLayout();
    // Also keeps the division below from meaning zero lines.
    if (layout.lines.empty() || layout.size.height <= 0) return;
    TextRun run;
    run.kind = fontKindOf(label, run.fontFile);
    // All lines share one height, so a layout 40 high with two lines gives 20 for each, and that
    // is the font size the backend gets.
    const float lineHeight = layout.size.height / static_cast<float>(layout.lines.size());
    run.fontSize = lineHeight;
    run.color = tint;
    run.stroke = label.isStrokeEnabled();
    const Color3B stroke = label.getStrokeColor();
    // Stroke and shadow take the label's alpha, so they fade together with the text.
    run.strokeColor = {stroke.r, stroke.g, stroke.b, tint.a};
    run.strokeSize = label.getStrokeSize();
    run.shadow = label.isShadowEnabled();
    run.shadowOffset = {label.getShadowOffset().width, label.getShadowOffset().height};
    run.shadowAlpha =
        times(static_cast<uint8_t>(std::clamp(label.getShadowOpacity(), 0.0f, 1.0f) * kOpaque), tint.a);
    const Size box = label.getContentSize();
    // The block is placed from its top edge, since lines run downwards while y grows upwards. In a
    // box 100 high, a centred block of 40 has an offset of 30, so top is 70.
    const float top = box.height - alignedOffset(box.height, layout.size.height,
                                                 static_cast<int>(label.getVerticalAlignment()));
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        // An empty line is not drawn but keeps its slot, because y depends on the index and not on
        // the lines drawn so far.
        if (line.text.empty() || line.width <= 0) continue;
        const float x =
            alignedOffset(box.width, line.width, static_cast<int>(label.getHorizontalAlignment()));
        // The rectangle starts at the line's bottom edge, hence i + 1: with top 70 and height 20,
        // the first line sits at 50 and the second at 30.
        const float y = top - static_cast<float>(i + 1) * lineHeight;
        // One run serves all lines; only the text and the quad change from here on.
        run.text = label.getLine(i);
        run.where = quadOf(Rect(x, y, line.width, lineHeight), t);
        canvas.drawText(run);
    }
}

// A label a widget keeps (not a child), centred in the widget's box.
void drawKeptLabel(Canvas& canvas, const Label* label, const Node& owner, const AffineTransform& t,
                   const Color4B& ownerTint) {
    // The tree walk does not reach this label, so its visibility has to be tested here.
    if (!label || !label->isVisible() || label->getString().empty()) return;
    const Size outer = owner.getContentSize(), inner = label->getContentSize();
    const Color3B c = label->getColor();
    // The label's own colour and opacity are multiplied by the owner's tint, so a fading widget
    // takes its text with it: an owner at 128 and a label at 128 give 64.
    const Color4B tint = modulate(ownerTint, {c.r, c.g, c.b, label->getOpacity()});
    drawLabel(canvas, *label,
              translated(t, {(outer.width - inner.width) / 2, (outer.height - inner.height) / 2}), tint);
}

// --- the kinds ------------------------------------------------------------------------------------

bool drawSprite(Canvas& canvas, const Node& node, const AffineTransform& t) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite) return false;
    PictureRef picture;
    // A sprite without a picture is still claimed, which keeps the later kinds from being tried.
    if (!pictureOf(*sprite, picture)) return true;
    Quad q = quadOf(contentBox(node), t);
    // Flipping swaps the destination corners and leaves the source alone. The second swap works on
    // the result of the first, so both flips together give a half turn.
    if (sprite->isFlippedX()) q = {q[1], q[0], q[3], q[2]};
    if (sprite->isFlippedY()) q = {q[3], q[2], q[1], q[0]};
    canvas.drawPicture(picture, q, tintOf(node));
    return true;
}

// Draws only the shown rectangle of the box. At zero percent, or without a sprite, the node is
// claimed but left blank.
bool drawProgressTimer(Canvas& canvas, const Node& node, const AffineTransform& t) {
    const auto* timer = dynamic_cast<const ProgressTimer*>(&node);
    if (!timer) return false;
    const Sprite* sprite = timer->getSprite();
    if (!sprite || timer->getPercentage() <= 0) return true;
    const Rect shown = timer->getShownRect();
    const Size size = node.getContentSize();
    // The content size is a divisor below, so an empty box must leave here.
    if (size.width <= 0 || size.height <= 0) return true;
    PictureRef picture;
    if (!pictureOf(*sprite, picture)) return true;
    // The shown part of the box shows the same part of the picture (y up in the box, down in the picture).
    Rect& src = picture.source;
    // Source pixels per unit of the box. With a source 50 high and a box 100 high, fy is 0.5;
    // showing the bottom 25 units reads from (100 - 25) * 0.5 = 37.5 over 12.5 pixels, the bottom
    // quarter of the picture.
    const float fx = src.size.width / size.width, fy = src.size.height / size.height;
    src = Rect(src.getMinX() + shown.getMinX() * fx, src.getMinY() + (size.height - shown.getMaxY()) * fy,
               shown.size.width * fx, shown.size.height * fy);
    canvas.drawPicture(picture, quadOf(shown, t), tintOf(node));
    return true;
}

// The layer's colour is its displayed colour, so the tint alone is the fill.
bool drawLayerColor(Canvas& canvas, const Node& node, const AffineTransform& t) {
    if (!dynamic_cast<const LayerColor*>(&node)) return false;
    const Quad q = quadOf(contentBox(node), t);
    canvas.fillPolygon({q.begin(), q.end()}, tintOf(node));
    return true;
}

bool drawLabelNode(Canvas& canvas, const Node& node, const AffineTransform& t) {
    const auto* label = dynamic_cast<const Label*>(&node);
    if (!label) return false;
    drawLabel(canvas, *label, t, tintOf(node));
    return true;
}

// Turns each shape into a world polygon. Points are computed in local space and transformed last,
// so dots and segment widths follow the node's scale and skew.
bool drawShapes(Canvas& canvas, const Node& node, const AffineTransform& t) {
    const auto* shapes = dynamic_cast<const DrawNode*>(&node);
    if (!shapes) return false;
    const uint8_t alpha = node.getDisplayedOpacity();
    // Fades alpha only; the node's displayed colour does not tint the shapes.
    auto faded = [alpha](const Color4F& c) {
        Color4B b = fromFloat(c);
        b.a = times(b.a, alpha);
        return b;
    };
    for (const DrawNode::Shape& shape : shapes->getShapes()) {
        std::vector<Vec2> points;
        if (shape.kind == DrawNode::Kind::POLYGON) {
            for (const Vec2& p : shape.points) points.push_back(t.apply(p));
        } else if (shape.kind == DrawNode::Kind::DOT && !shape.points.empty()) {
            for (int i = 0; i < kParticleDotSides; ++i) {
                const float a = 2 * static_cast<float>(M_PI) * static_cast<float>(i) / kParticleDotSides;
                points.push_back(t.apply(shape.points[0] + Vec2(std::cos(a), std::sin(a)) * shape.radius));
            }
        } else if (shape.kind == DrawNode::Kind::SEGMENT && shape.points.size() >= 2) {
            const Vec2 d = shape.points[1] - shape.points[0];
            const float length = std::hypot(d.x, d.y);
            // A segment without length has no direction, and the division below would be by zero.
            if (length <= 0) continue;
            // A vector across the segment, as long as the radius. From (0, 0) to (10, 0) with
            // radius 2 it is (0, 2), so the bar covers y from -2 to 2 and has flat ends.
            const Vec2 side = Vec2(-d.y, d.x) * (shape.radius / length);
            points = {t.apply(shape.points[0] - side), t.apply(shape.points[1] - side),
                      t.apply(shape.points[1] + side), t.apply(shape.points[0] + side)};
        }
        // A shape with too few points for its kind leaves the list short and is dropped here.
        if (points.size() >= 3) canvas.fillPolygon(points, faded(shape.fill));
    }
    return true;
}

// No particle is simulated headless: an emitting system shows as a soft dot of its start colour.
bool drawParticles(Canvas& canvas, const Node& node, const AffineTransform& t) {
    const auto* system = dynamic_cast<const ParticleSystem*>(&node);
    if (!system) return false;
    if (!system->isActive()) return true;
    // The start size is a diameter: 20 gives a radius of 10, and sizes below 8 give 4. The dot is
    // centred on the node's local origin.
    const float radius = std::max(system->getStartSize(), kMinimumParticleSize) / 2;
    std::vector<Vec2> points;
    for (int i = 0; i < kParticleDotSides; ++i) {
        const float a = 2 * static_cast<float>(M_PI) * static_cast<float>(i) / kParticleDotSides;
        points.push_back(t.apply(Vec2(std::cos(a), std::sin(a)) * radius));
    }
    Color4B c = fromFloat(system->getStartColor());
    c.a = times(c.a, node.getDisplayedOpacity());
    canvas.fillPolygon(points, c);
    return true;
}

// The title is drawn after the image so that it lies on top.
bool drawButton(Canvas& canvas, const Node& node, const AffineTransform& t) {
    const auto* button = dynamic_cast<const ui::Button*>(&node);
    if (!button) return false;
    const Color4B tint = tintOf(node);
    drawImage(canvas, button->getShownImage(), contentBox(node), t, tint);
    drawKeptLabel(canvas, button->getTitleRenderer(), node, t, tint);
    return true;
}

bool drawImageView(Canvas& canvas, const Node& node, const AffineTransform& t) {
    const auto* view = dynamic_cast<const ui::ImageView*>(&node);
    if (!view) return false;
    drawImage(canvas, view->getImage(), contentBox(node), t, tintOf(node));
    return true;
}

// The colour goes under the image. It takes only alpha from the node's tint, while the image is
// modulated by the whole tint.
bool drawPanel(Canvas& canvas, const Node& node, const AffineTransform& t) {
    const auto* panel = dynamic_cast<const ui::Layout*>(&node);
    if (!panel) return false;
    const Color4B tint = tintOf(node);
    if (panel->getBackGroundColorType() != ui::LayoutBackGroundColorType::NONE) {
        const Color3B c = panel->getBackGroundColor();
        const Quad q = quadOf(contentBox(node), t);
        canvas.fillPolygon({q.begin(), q.end()},
                           {c.r, c.g, c.b, times(panel->getBackGroundColorOpacity(), tint.a)});
    }
    drawImage(canvas, panel->getBackGroundImage(), contentBox(node), t, tint);
    return true;
}

// The bar grows from the side it is anchored to: at 30 percent the range is 0 to 0.3 from the
// left, otherwise 0.7 to 1.
bool drawLoadingBar(Canvas& canvas, const Node& node, const AffineTransform& t) {
    const auto* bar = dynamic_cast<const ui::LoadingBar*>(&node);
    if (!bar) return false;
    PictureRef picture;
    if (!pictureOf(bar->getImage(), picture)) return true;
    const float shown = bar->getPercent() / 100.0f;
    const bool fromLeft = bar->getDirection() == ui::LoadingBarType::LEFT;
    drawPart(canvas, picture, contentBox(node), fromLeft ? 0 : 1 - shown, fromLeft ? shown : 1, t,
             tintOf(node));
    return true;
}

// Layers bar, progress and ball in that order, so the ball covers the end of the progress part.
bool drawSlider(Canvas& canvas, const Node& node, const AffineTransform& t) {
    const auto* slider = dynamic_cast<const ui::Slider*>(&node);
    if (!slider) return false;
    const Color4B tint = tintOf(node);
    const Rect box = contentBox(node);
    const float shown = static_cast<float>(slider->getPercent()) / 100.0f;
    drawImage(canvas, slider->getBarImage(), box, t, tint);
    PictureRef progress;
    if (pictureOf(slider->getProgressImage(), progress)) drawPart(canvas, progress, box, 0, shown, t, tint);
    const Size ball = slider->getBallImage().size;
    // The ball's centre marks the value, so half of it overhangs the bar at 0 and 100. With a box
    // 200 wide, 25 percent and a ball of 20, it starts at 50 - 10 = 40.
    const Rect ballBox(box.size.width * shown - ball.width / 2, (box.size.height - ball.height) / 2,
                       ball.width, ball.height);
    drawImage(canvas, slider->getBallImage(), ballBox, t, tint);
    return true;
}

// A selected box without a picture for that state falls back to the normal one, and the cross goes
// on top.
bool drawCheckBox(Canvas& canvas, const Node& node, const AffineTransform& t) {
    const auto* box = dynamic_cast<const ui::CheckBox*>(&node);
    if (!box) return false;
    const Color4B tint = tintOf(node);
    const bool selected = box->getSelectedState();
    const ui::ImageSource& back =
        selected && !box->getBoxSelectedImage().empty() ? box->getBoxSelectedImage() : box->getBoxImage();
    drawImage(canvas, back, contentBox(node), t, tint);
    if (selected) drawImage(canvas, box->getCrossImage(), contentBox(node), t, tint);
    return true;
}

// The text lives in a label the widget keeps, so it is drawn through drawKeptLabel and not as a
// child.
bool drawTextWidget(Canvas& canvas, const Node& node, const AffineTransform& t) {
    const auto* text = dynamic_cast<const ui::TextBase*>(&node);
    if (!text) return false;
    drawKeptLabel(canvas, text->getVirtualRenderer(), node, t, tintOf(node));
    return true;
}

using DrawKind = bool (*)(Canvas&, const Node&, const AffineTransform&);

// The more derived kinds first: a skin is a sprite, a scroll view a panel, a text field a text.
constexpr DrawKind kKinds[] = {
    drawProgressTimer, drawSprite,     drawLayerColor, drawLabelNode,  drawShapes,
    drawParticles,     drawButton,     drawImageView,  drawLoadingBar, drawSlider,
    drawCheckBox,      drawTextWidget, drawPanel,
};

}  // namespace

// The first match ends the search, so a new kind must stand before any kind whose cast would also
// accept it. True means the type was known, not that something was drawn.
bool drawNodeContent(Canvas& canvas, const Node& node, const AffineTransform& toWorld) {
    for (DrawKind kind : kKinds) {
        if (kind(canvas, node, toWorld)) return true;
    }
    return false;
}

// Minimum and maximum are taken over all four corners, since rotation or a negative scale can put
// any of them outermost. A 10 by 10 box turned 45 degrees gives a rectangle about 14.1 wide and
// high.
Rect worldRect(const Node& node, const AffineTransform& toWorld) {
    const Quad q = quadOf(contentBox(node), toWorld);
    float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
    for (const Vec2& p : q) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
