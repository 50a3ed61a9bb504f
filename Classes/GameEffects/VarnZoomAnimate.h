// The moving background of most screens: a picture in a window two pixels narrower than itself that
// slowly grows to 1.3 times its size and drifts in one of eight directions, and back, for ever. The
// window is a scroll view that takes touches and bounces but never scrolls.
#pragma once

#include "engine/ui/ScrollView.h"

class VarnZoomAnimate : public engine::ui::ScrollView {
public:
    static constexpr int kTagPicture = 9;
    static constexpr float kDefaultDuration = 40;

    // Autoreleased; null when the view cannot be initialised. A missing picture is logged and the
    // window is then empty.
    static VarnZoomAnimate* create(const char* picture, int direction, float duration);
    static VarnZoomAnimate* create(const char* picture, int direction);
    ~VarnZoomAnimate() override;

    // Governs only the animations started afterwards.
    void setZoomDuration(float duration) { m_zoomDuration = duration; }
    void setAnimateOpacity(float opacity);

    void _zoomChangeScale();
    void _zoomChangeShift(int direction);

protected:
    VarnZoomAnimate();

private:
    engine::Node* _picture() const;

    float m_zoomDuration = kDefaultDuration;
};
