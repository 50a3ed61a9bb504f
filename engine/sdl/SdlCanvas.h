// The canvas on an SDL renderer (a window's or an offscreen surface's): pictures from the package's
// PNG files, text in the package's TrueType font (or the configured fallback font when the package's
// is a placeholder), polygons, rectangular clips. The design space is scaled to the renderer's
// output size. A picture that cannot be loaded is drawn as a marked stand-in and logged once; a
// frame of a placeholder sheet (listed in the package's "placeholders.txt") is drawn readable: its
// kind's colour, a frame and the frame's own name.
//
// The canvas owns the textures and fonts it loads and frees them before the renderer it was given,
// which the caller owns and keeps alive for the canvas's life.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/draw/Canvas.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlCanvas : public Canvas {
public:
    static constexpr const char* kPlaceholderList = "placeholders.txt";
    static constexpr const char* kDefaultFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    SdlCanvas(SDL_Renderer* renderer, const Size& designSize);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    void clear() override;
    void drawPicture(const PictureRef& picture, const Quad& where, const Color4B& tint) override;
    void drawText(const TextRun& run) override;
    void fillPolygon(const std::vector<Vec2>& points, const Color4B& color) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;

private:
    struct Picture {
        SDL_Texture* texture = nullptr;  // null: cannot be shown
        int width = 0, height = 0;
    };
    struct TextKey {
        std::string font;
        int pixels;
        std::string text;
        bool operator<(const TextKey& o) const;
    };

    void loadSettings();
    Vec2 toPixels(const Vec2& world) const;
    void updateScale();
    const Picture& picture(const std::string& file);
    void drawTextured(SDL_Texture* texture, const Rect& uv, const Quad& where, const Color4B& tint);
    void drawStandIn(const std::string& label, const Quad& where, const Color3B& fill, const Color3B& frame,
                     uint8_t alpha, bool crossed);
    void outline(const Quad& where, float width, const Color4B& color);
    // A line of text filling the quad; nothing when no font can be had.
    void drawLine(const std::string& text, const std::string& fontFile, const Quad& where,
                  const Color4B& color);
    TTF_Font* font(const std::string& file, int pixels, std::string& key);
    SDL_Texture* textTexture(TTF_Font* font, const std::string& key, int pixels, const std::string& text);
    void applyClip();

    SDL_Renderer* renderer_;
    Size design_;
    float scaleX_ = 1, scaleY_ = 1, outputHeight_ = 0;
    std::map<std::string, Picture> pictures_;
    std::set<std::string> placeholders_;
    std::map<std::string, TTF_Font*> fonts_;        // by file and pixel size; null: not a font
    std::map<TextKey, SDL_Texture*> textTextures_;  // white text, tinted when drawn
    std::string fallbackFont_;
    bool fontMissingTold_ = false;
    bool settingsLoaded_ = false;
    std::vector<Rect> clips_;  // in pixels
};

}  // namespace engine
