// The one window widget of the game: hints, warnings, tutorial bubbles, ability explanations and the
// concede dialogue. A dark, semi-transparent rectangle with decorated corners, a soft drop shadow, a
// title, a body text and, by kind, a picture, an icon or two buttons. The window's origin is its
// lower-left corner. Callers place it, add it to a touch layer, fade it in and out, and receive the
// button presses through the stored target and member (the target is not owned). Texts arrive
// already localised; only the two button captions are looked up here.
#pragma once

#include "engine/ui/ImageView.h"

namespace engine {
class LabelTTF;
namespace ui {
class TextBMFont;
}
}  // namespace engine

class VarnWindow : public engine::ui::ImageView {
public:
    using SEL_WindowButton = void (engine::Ref::*)(engine::ui::ImageView* button);

    enum Kind { kKindIcon = 0, kKindHint = 1, kKindDialog = 2 };
    enum PartTag {
        kTagBackground = 3,
        kTagCornerTopLeft = 4,
        kTagCornerTopRight = 5,
        kTagCornerBottomLeft = 6,
        kTagCornerBottomRight = 7,
        kTagShadowCornerTopLeft = 8,
        kTagShadowCornerTopRight = 9,
        kTagShadowCornerBottomLeft = 10,
        kTagShadowCornerBottomRight = 11,
        kTagTitle = 12,
        kTagText = 13,
        kTagSecondText = 14,
        kTagPicture = 15,
        kTagShadow = 16,
        kTagConcede = 17,
        kTagResume = 18,
        kTagCaption = 19,
    };

    // Autoreleased and empty until one init operation runs; null when the widget cannot be made.
    static VarnWindow* create();
    ~VarnWindow() override;

    // The first text is the body, the second the title. A height of exactly 0 makes the window as
    // tall as the body text wrapped to the width.
    void initWindowHint(const char* text, const char* title, engine::Size size, bool withShadow);
    void initWindowHint(const char* text, const char* title, engine::Size size);
    void initWindowHint(const char* text, const char* title, float width, bool withShadow);
    void initWindowWithDialog(const char* text, const char* title, engine::Size size);
    // The picture is sized from its art; the text goes to the second text line.
    void initWindowWithImage(const char* text, const char* title, const char* image);
    void initWindowWithIcon(const char* text, const char* title, const char* icon, engine::Size size,
                            bool withShadow);
    void initWindowWithIcon(const char* text, const char* title, const char* icon, engine::Size size);

    // The line under the body, made on first use and fitted to the window's width.
    void updateWindow2Text(const char* text);
    // Clamped to 0..255; the background stays at most 200 and the shadow at most 130.
    void setWindowOpacity(float value);
    void setWindowFadeTo(float duration, float value, bool removeAfter);
    void setWindowFlashing(float period);
    engine::ui::ImageView* getBackgroundWindow();

    void _onTouchButton(engine::Ref* sender, engine::ui::TouchEventType event);

    int m_kind = kKindIcon;
    // Written by the owner after initialising a dialogue.
    SEL_WindowButton m_callback = nullptr;
    engine::Ref* m_callbackTarget = nullptr;

protected:
    VarnWindow();

private:
    void _setWindowSize(engine::Size size);
    void _addWindowCorners();
    void _addWindowTitleText(const char* title);
    void _addWindowText(const char* text);
    engine::LabelTTF* _getWindowText(const char* text, float width);
    void _addWindowIcon(const char* icon);
    void _addWindowShadow();
    void _addWindowButtons();
    void _addWindowShadowCorner();

    engine::ui::ImageView* _addPicture(const std::string& picture, int tag, int z, engine::Vec2 anchor,
                                       engine::Vec2 position, engine::Vec2 mirror);
    engine::ui::TextBMFont* _createTitleLabel(const std::string& text, float scale);
    float _width() const { return getContentSize().width; }
    float _height() const { return getContentSize().height; }
};
