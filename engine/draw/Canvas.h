// The render seam: what a drawing backend offers the scene drawer. Every call is in world (design)
// points, y up, as the node tree has them; the backend maps them to its pixels. Headless there is
// no canvas and nothing is drawn; the SDL backend (engine/sdl) is one.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

// Four corners in world points: bottom left, bottom right, top right, top left of the source.
using Quad = std::array<Vec2, 4>;

// A picture of the package and the part of it to show, in the picture's own pixels as the media
// manifest gives them. frameName is set for a sprite frame of a sheet (empty for a whole file).
struct PictureRef {
    std::string file;
    std::string frameName;
    Rect source;
    Size pictureSize;  // the manifest's size of the whole picture
};

enum class FontKind { TRUE_TYPE, BITMAP, ATLAS };

// One line of a label, already measured and placed by the engine: the backend draws the text so
// that it fills the quad (its measured extent), whatever font it has at hand.
struct TextRun {
    std::string text;  // UTF-8
    FontKind kind = FontKind::TRUE_TYPE;
    std::string fontFile;
    float fontSize = 0;  // points, the height the engine measured a line with
    Quad where;
    Color4B color;
    bool stroke = false;
    Color4B strokeColor;
    float strokeSize = 0;
    bool shadow = false;
    Vec2 shadowOffset;  // world points
    uint8_t shadowAlpha = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Clears to the backdrop colour.
    virtual void clear() = 0;
    // A picture (or a visible stand-in when it cannot be shown), modulated by the colour.
    virtual void drawPicture(const PictureRef& picture, const Quad& where, const Color4B& tint) = 0;
    virtual void drawText(const TextRun& run) = 0;
    // A convex or simple polygon filled in one colour.
    virtual void fillPolygon(const std::vector<Vec2>& points, const Color4B& color) = 0;
    // Drawing after a push is limited to the rectangle (intersected with the one in force) until
    // the matching pop.
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;
};

}  // namespace engine
