/*
 * Draws pictures, text and polygons through an SDL renderer, turning world-space points, whose y
 * runs up, into output pixels, whose y runs down. clear() begins a frame: it loads the settings
 * once, measures the output and drops old clips, so it must come before the other drawing calls,
 * which depend on that state. Pictures, fonts and text textures are made on first use and kept in
 * maps; a failure is kept too, as a null entry, so it is not tried again while the entry stays.
 * Textures reach the screen through drawTextured, plain shapes as untextured geometry.
 */
#include "engine/sdl/SdlCanvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>

#include "engine/draw/PictureKind.h"
#include "engine/platform/Config.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr Color4B kBackdrop{16, 16, 20, 255};
constexpr Color3B kMissingFill{255, 0, 160};
constexpr Color3B kMissingFrame{255, 255, 255};
constexpr float kLineToFontSize = 1.2f;  // a line is 1.2 font sizes high (as the engine measures)
// Used in two ways: drawLine raises smaller sizes to this, while drawStandIn leaves the name out
// when its size falls below it.
constexpr int kSmallestFont = 4;
constexpr int kLargestFont = 160;
constexpr int kLargestNameFont = 12;
constexpr float kNameShare = 0.28f;  // of a stand-in's height its name may take
constexpr float kNameWidth = 0.9f;
constexpr float kNameMargin = 3;  // pixels from the top left corner
constexpr float kFrameWidth = 2;  // pixels
// Reaching this count empties the whole text cache, see textTexture.
constexpr size_t kMostTextTextures = 2048;

Vec2 lerp(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }

// The part of a quad between the fractions u0..u1 along its bottom and v0..v1 up its side.
Quad subQuad(const Quad& q, float u0, float v0, float u1, float v1) {
    // Goes along the bottom and the top edge by u, then between those two points by v, so rotated
    // and skewed quads work as well. at(0.5, 1) is the middle of the top edge, from q[3] to q[2].
    auto at = [&q](float u, float v) { return lerp(lerp(q[0], q[1], u), lerp(q[3], q[2], u), v); };
    return {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
}

Quad shifted(const Quad& q, const Vec2& by) { return {q[0] + by, q[1] + by, q[2] + by, q[3] + by}; }

float distance(const Vec2& a, const Vec2& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// "images/cardface/bae_drone.png" -> "bae_drone": what a reader needs to tell pictures apart.
std::string shortName(const std::string& name) {
    std::string base =
        name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    // Only the last extension goes, so "a.b.png" gives "a.b"; a name whose only dot comes first is
    // kept whole.
    if (auto dot = base.rfind('.'); dot != std::string::npos && dot > 0) base.resize(dot);
    return base;
}

SDL_Vertex vertex(const Vec2& p, const Color4B& c, float u, float v) {
    return {{p.x, p.y}, {c.r, c.g, c.b, c.a}, {u, v}};
}

}  // namespace

// All three fields take part, so a texture is shared only by runs with the same font key, size and
// text. Colour is left out because the tint supplies it at drawing.
bool SdlCanvas::TextKey::operator<(const TextKey& o) const {
    return std::tie(font, pixels, text) < std::tie(o.font, o.pixels, o.text);
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const Size& designSize)
    : renderer_(renderer), design_(designSize) {
    // Geometry without a texture blends by the renderer's own mode; without this, translucent
    // fills and outlines would overwrite what lies beneath.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    updateScale();
}

// At the first drawing, not before: a canvas may be made before the app sets up its package.
void SdlCanvas::loadSettings() {
    if (settingsLoaded_) return;
    // Set before the reading, so a missing list is not looked for again each frame.
    settingsLoaded_ = true;
    fallbackFont_ = Config::shared().getString("render.font", kDefaultFallbackFont);
    if (auto list = FileUtils::getInstance()->readFile(kPlaceholderList)) {
        std::istringstream lines(*list);
        for (std::string line; std::getline(lines, line);) {
            // drawPicture looks up PictureRef::file in this set, so a line has to match that name
            // exactly.
            if (!line.empty()) placeholders_.insert(line);
        }
    }
}

// The renderer must still be alive here, since SDL frees a renderer's textures with it, and
// SDL_ttf must still be running for its fonts to be closed.
SdlCanvas::~SdlCanvas() {
    for (auto& [key, texture] : textTextures_) SDL_DestroyTexture(texture);
    for (auto& [file, picture] : pictures_) {
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    }
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
}

// Runs at each clear(), so a resized output is followed from the next frame on. The axes scale
// apart: a 960x640 design on a 1920x960 output gets 2 and 1.5, which stretches the picture rather
// than adding bars.
void SdlCanvas::updateScale() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    scaleX_ = design_.width > 0 ? static_cast<float>(w) / design_.width : 1;
    scaleY_ = design_.height > 0 ? static_cast<float>(h) / design_.height : 1;
    outputHeight_ = static_cast<float>(h);
}

Vec2 SdlCanvas::toPixels(const Vec2& world) const {
    // World y 0 is the bottom edge of the output. With both scales 2 and an output 1280 high,
    // world (10, 20) becomes pixel (20, 1240).
    return {world.x * scaleX_, outputHeight_ - world.y * scaleY_};
}

void SdlCanvas::clear() {
    loadSettings();
    updateScale();
    // Clips are kept in the pixels of the frame that pushed them; a clip left unpopped must not
    // reach into this frame or be read at a new scale.
    clips_.clear();
    applyClip();
    SDL_SetRenderDrawColor(renderer_, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    SDL_RenderClear(renderer_);
}

const SdlCanvas::Picture& SdlCanvas::picture(const std::string& file) {
    auto found = pictures_.find(file);
    if (found != pictures_.end()) return found->second;
    Picture loaded;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    // An empty path means the file was not found, and SDL_image is then not asked at all.
    if (SDL_Surface* surface = path.empty() ? nullptr : IMG_Load(path.c_str())) {
        loaded.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        loaded.width = surface->w;
        loaded.height = surface->h;
        SDL_FreeSurface(surface);
    }
    if (loaded.texture) {
        SDL_SetTextureBlendMode(loaded.texture, SDL_BLENDMODE_BLEND);
    } else {
        // IMG_GetError reads SDL's common error text, so it also tells why making the texture
        // failed after the file itself had loaded.
        log("render: cannot show the picture \"%s\" (%s); a stand-in is drawn", file.c_str(),
            path.empty() ? "no such file" : IMG_GetError());
    }
    // The entry is stored even without a texture, which is what keeps the log to one line per
    // file. A std::map does not move its entries as it grows, so the returned reference stays good
    // through later loads.
    return pictures_.emplace(file, loaded).first->second;
}

void SdlCanvas::drawTextured(SDL_Texture* texture, const Rect& uv, const Quad& where, const Color4B& tint) {
    // applyClip turns SDL's clipping off for an empty clip, so the drawing has to stop here or it
    // would show everywhere.
    if (!clips_.empty() && (clips_.back().size.width <= 0 || clips_.back().size.height <= 0)) return;
    // The quad's corners show the source's bottom left, bottom right, top right and top left; the
    // source's y runs down the picture.
    const SDL_Vertex v[4] = {
        vertex(toPixels(where[0]), tint, uv.getMinX(), uv.getMaxY()),
        vertex(toPixels(where[1]), tint, uv.getMaxX(), uv.getMaxY()),
        vertex(toPixels(where[2]), tint, uv.getMaxX(), uv.getMinY()),
        vertex(toPixels(where[3]), tint, uv.getMinX(), uv.getMinY()),
    };
    // Two triangles that share the diagonal from bottom left to top right.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void SdlCanvas::drawPicture(const PictureRef& ref, const Quad& where, const Color4B& tint) {
    // A fully transparent picture is not even loaded.
    if (tint.a == 0) return;
    // Decided before picture() is called, so a placeholder sheet is not loaded from its file here.
    if (placeholders_.count(ref.file)) {
        const std::string& name = ref.frameName.empty() ? ref.file : ref.frameName;
        const PictureKind kind = pictureKindOf(name);
        const Color3B fill = placeholderFill(kind);
        // The tint scales each channel as it would a texture's: a fill of 200 under a tint of 128
        // gives 200 * 128 / 255 = 100, and 255 leaves it unchanged. The products are computed as
        // int, so they do not overflow a byte.
        const Color3B tinted{static_cast<uint8_t>(fill.r * tint.r / 255),
                             static_cast<uint8_t>(fill.g * tint.g / 255),
                             static_cast<uint8_t>(fill.b * tint.b / 255)};
        drawStandIn(shortName(name), where, tinted, placeholderFrame(kind), tint.a, false);
        return;
    }
    const Picture& loaded = picture(ref.file);
    if (!loaded.texture) {
        drawStandIn(shortName(ref.frameName.empty() ? ref.file : ref.frameName), where, kMissingFill,
                    kMissingFrame, tint.a, true);
        return;
    }
    // The source is in the manifest's pixels; the file may be drawn at another size.
    const float kx =
        ref.pictureSize.width > 0 ? 1 / ref.pictureSize.width : 1.0f / static_cast<float>(loaded.width);
    const float ky =
        ref.pictureSize.height > 0 ? 1 / ref.pictureSize.height : 1.0f / static_cast<float>(loaded.height);
    // A source at (100, 50) sized 200x100 in a 1000x500 picture gives the fractions (0.1, 0.1) and
    // 0.2x0.2, whatever the size of the loaded file.
    Rect uv(ref.source.getMinX() * kx, ref.source.getMinY() * ky, ref.source.size.width * kx,
            ref.source.size.height * ky);
    // A source without an area stands for the whole picture.
    if (ref.source.size.width <= 0 || ref.source.size.height <= 0) uv = Rect(0, 0, 1, 1);
    drawTextured(loaded.texture, uv, where, tint);
}

// Draws each edge as its own thin rectangle centred on the edge. The width is in output pixels, so
// it stays the same at any scale.
void SdlCanvas::outline(const Quad& q, float width, const Color4B& color) {
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 a = toPixels(q[i]), b = toPixels(q[(i + 1) % 4]);
        const float length = distance(a, b);
        // Keeps the division below from a zero length. drawStandIn relies on it for its cross: a
        // quad of two doubled corners loses its two empty edges and leaves the diagonal.
        if (length <= 0) continue;
        // Perpendicular to the edge and half the width long: for an edge from (0, 0) to (10, 0)
        // and width 2 it is (0, 1), one pixel to either side.
        const Vec2 side = Vec2(-(b.y - a.y), b.x - a.x) * (width / 2 / length);
        const SDL_Vertex v[4] = {vertex(a - side, color, 0, 0), vertex(b - side, color, 0, 0),
                                 vertex(b + side, color, 0, 0), vertex(a + side, color, 0, 0)};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
    }
}

void SdlCanvas::drawStandIn(const std::string& label, const Quad& where, const Color3B& fill,
                            const Color3B& frame, uint8_t alpha, bool crossed) {
    fillPolygon({where.begin(), where.end()}, {fill.r, fill.g, fill.b, alpha});
    const Color4B frameColor{frame.r, frame.g, frame.b, alpha};
    outline(where, kFrameWidth, frameColor);
    if (crossed) {
        outline({where[0], where[0], where[2], where[2]}, kFrameWidth, frameColor);
        outline({where[1], where[1], where[3], where[3]}, kFrameWidth, frameColor);
    }
    // The name in the top left corner, small, so the labels over the picture stay readable.
    const float width = distance(toPixels(where[0]), toPixels(where[1]));
    const float height = distance(toPixels(where[0]), toPixels(where[3]));
    // A quad 30 pixels high gives 30 * 0.28 = 8; from 43 pixels on the limit of 12 holds; at 14
    // the result is 3 and the name is left out.
    const int pixels = std::min(kLargestNameFont, static_cast<int>(height * kNameShare));
    if (label.empty() || pixels < kSmallestFont || width < kSmallestFont) return;
    std::string key;
    // An empty file name goes straight to the fallback font.
    TTF_Font* f = font("", pixels, key);
    SDL_Texture* text = f ? textTexture(f, key, pixels, label) : nullptr;
    if (!text) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(text, nullptr, nullptr, &tw, &th);
    // Shrinks a name that is too wide and never enlarges one: a text 180 wide in a quad 100 wide
    // gets 90 / 180 = 0.5. Width and height share the factor, so the letters keep their shape.
    const float fit = std::min(1.0f, width * kNameWidth / static_cast<float>(std::max(tw, 1)));
    const float u = static_cast<float>(tw) * fit / width, v = static_cast<float>(th) * fit / height;
    const float mu = kNameMargin / width, mv = kNameMargin / height;
    // Fractions run up from the bottom, so the name hangs below 1 - mv. In a 100x50 quad a 40x10
    // text covers 0.03 to 0.43 across and 0.74 to 0.94 up.
    drawTextured(text, Rect(0, 0, 1, 1), subQuad(where, mu, 1 - mv - v, mu + u, 1 - mv),
                 {frame.r, frame.g, frame.b, alpha});
}

TTF_Font* SdlCanvas::font(const std::string& file, int pixels, std::string& key) {
    // The package's font when it is a real one, else the fallback; each tried once per size.
    const std::string packaged = file.empty() ? "" : FileUtils::getInstance()->fullPathForFilename(file);
    for (const std::string& path : {packaged, fallbackFont_}) {
        if (path.empty()) continue;
        // The key goes back to the caller and names the font really used, so textTexture keeps
        // packaged and fallback renderings apart.
        key = path + "@" + std::to_string(pixels);
        auto found = fonts_.find(key);
        // A file that does not open is stored as null; the loop then moves on to the fallback, now
        // and at later calls.
        if (found == fonts_.end()) found = fonts_.emplace(key, TTF_OpenFont(path.c_str(), pixels)).first;
        if (found->second) return found->second;
    }
    if (!fontMissingTold_) {
        log("render: no font to draw text with (the package's is no font, and \"%s\" is none)",
            fallbackFont_.c_str());
    }
    fontMissingTold_ = true;
    return nullptr;
}

SDL_Texture* SdlCanvas::textTexture(TTF_Font* f, const std::string& key, int pixels,
                                    const std::string& text) {
    TextKey wanted{key, pixels, text};
    if (auto found = textTextures_.find(wanted); found != textTextures_.end()) return found->second;
    // A full cache is emptied at once, not entry by entry. A returned texture is therefore good
    // only until the next call here, and callers must draw it straight away.
    if (textTextures_.size() >= kMostTextTextures) {
        for (auto& [k, texture] : textTextures_) SDL_DestroyTexture(texture);
        textTextures_.clear();
    }
    // White multiplied by the vertex colour gives that colour, so one texture can serve shadow,
    // stroke and face.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textTextures_.emplace(std::move(wanted), texture);
    return texture;
}

void SdlCanvas::drawLine(const std::string& text, const std::string& fontFile, const Quad& where,
                         const Color4B& color) {
    const float height = distance(toPixels(where[0]), toPixels(where[3]));
    const int pixels =
        std::clamp(static_cast<int>(std::lround(height / kLineToFontSize)), kSmallestFont, kLargestFont);
    std::string key;
    TTF_Font* f = font(fontFile, pixels, key);
    if (SDL_Texture* texture = f ? textTexture(f, key, pixels, text) : nullptr) {
        drawTextured(texture, Rect(0, 0, 1, 1), where, color);
    }
}

void SdlCanvas::drawText(const TextRun& run) {
    // The face's alpha decides for the whole run: at 0 neither shadow nor stroke is drawn.
    if (run.color.a == 0 || run.text.empty()) return;
    // Bitmap and atlas fonts have no glyph pictures in the package: they are drawn in a TrueType font.
    const std::string fontFile = run.kind == FontKind::TRUE_TYPE ? run.fontFile : "";
    // Shadow, stroke and face are drawn in this order, as each one covers the one before.
    if (run.shadow && run.shadowAlpha > 0) {
        drawLine(run.text, fontFile, shifted(run.where, run.shadowOffset), {0, 0, 0, run.shadowAlpha});
    }
    if (run.stroke && run.strokeSize > 0) {
        const float s = run.strokeSize;
        // The stroke is made of four copies moved left, right, down and up by its size in world
        // units; the face then covers their middle.
        for (const Vec2& by : {Vec2(-s, 0), Vec2(s, 0), Vec2(0, -s), Vec2(0, s)}) {
            drawLine(run.text, fontFile, shifted(run.where, by), run.strokeColor);
        }
    }
    drawLine(run.text, fontFile, run.where, run.color);
}

void SdlCanvas::fillPolygon(const std::vector<Vec2>& points, const Color4B& color) {
    if (points.size() < 3 || color.a == 0) return;
    if (!clips_.empty() && (clips_.back().size.width <= 0 || clips_.back().size.height <= 0)) return;
    std::vector<SDL_Vertex> v;
    v.reserve(points.size());
    for (const Vec2& p : points) v.push_back(vertex(toPixels(p), color, 0, 0));
    std::vector<int> indices;
    // A fan around point 0: five points give 0-1-2, 0-2-3 and 0-3-4. It fills the right area for
    // convex polygons; a hollow one may be filled outside its outline.
    for (size_t i = 1; i + 1 < points.size(); ++i)
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlCanvas::pushClip(const Rect& worldRect) {
    // The world's top edge has the larger y but the smaller pixel y, so the corners are taken top
    // left and bottom right to keep the size positive.
    const Vec2 a = toPixels({worldRect.getMinX(), worldRect.getMaxY()});
    const Vec2 b = toPixels({worldRect.getMaxX(), worldRect.getMinY()});
    Rect clip(a.x, a.y, b.x - a.x, b.y - a.y);
    if (!clips_.empty()) {
        // The top of the stack is already cut by the clips under it, so cutting against it alone
        // is enough.
        const Rect& outer = clips_.back();
        const float x0 = std::max(clip.getMinX(), outer.getMinX()),
                    y0 = std::max(clip.getMinY(), outer.getMinY());
        const float x1 = std::min(clip.getMaxX(), outer.getMaxX()),
                    y1 = std::min(clip.getMaxY(), outer.getMaxY());
        // Clips that do not meet get size 0 instead of a negative one, and are still pushed so
        // that each popClip matches its pushClip.
        clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    clips_.push_back(clip);
    applyClip();
}

void SdlCanvas::popClip() {
    // A pop on an empty stack changes nothing, and clipping stays off.
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlCanvas::applyClip() {
    if (clips_.empty() || clips_.back().size.width <= 0 || clips_.back().size.height <= 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    const SDL_Rect r{static_cast<int>(std::floor(c.getMinX())), static_cast<int>(std::floor(c.getMinY())),
                     static_cast<int>(std::ceil(c.size.width)), static_cast<int>(std::ceil(c.size.height))};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine
