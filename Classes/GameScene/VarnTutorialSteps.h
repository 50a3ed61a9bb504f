// A tutorial's store of steps: for each step the title, text and size of its hint window and the
// animated hands that point at what the step explains. A tutorial is a table of steps and a table of
// hands; the store walks them. It decides nothing about when a step comes: its scene advances it,
// takes the window it builds (the caller places, shows and owns it) and asks it to hide the hands.
//
// The hands are sprites on the running scene's touch layer (the layout root's child of tag 10030);
// the store retains them in its markers array and takes them off the screen when the step changes
// and when it is destroyed.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Array;
}

class VarnWindow;

class VarnTutorialSteps {
public:
    struct Step {
        const char* titleKey;
        const char* textKey;
        int width;
        // 0: the window is as tall as its text needs.
        int height;
    };
    // A hand of a step: its centre, scale (-1 mirrors), rotation in degrees, and the bob it repeats
    // for as long as it lives (out by the offset in the time, back in 0.3 s).
    struct Marker {
        int step;
        engine::Point position;
        float scaleX;
        float scaleY;
        float rotation;
        engine::Vec2 offset;
        float time;
    };

    static constexpr const char* kHand = "demotutorial/tutorialhand.png";
    static constexpr const char* kHandShadow = "demotutorial/tutorialhandshadow.png";
    static constexpr int kTagHandShadow = 10;
    static constexpr int kTagTouchLayer = 10030;

    // The titles and texts are translated now. The class name is what the store logs when it is
    // made and destroyed.
    VarnTutorialSteps(const char* className, std::span<const Step> steps, std::span<const Marker> markers);
    virtual ~VarnTutorialSteps();
    VarnTutorialSteps(const VarnTutorialSteps&) = delete;
    VarnTutorialSteps& operator=(const VarnTutorialSteps&) = delete;

    // 0 before the first step, 1 to the number of steps while one is current, one more after the last.
    int getCurrentStepTutorial() const { return m_currentStep; }
    int getStepCount() const { return static_cast<int>(m_titles.size()); }
    // Advances one step (never past the one after the last) and puts up the new step's hands.
    void setNextStepTutorial();
    // A new hint window of the current step; null outside the steps.
    VarnWindow* getWindowTutorial() const;
    // The hands of the current step fade and shrink away; they stay in the array until the step changes.
    void setHideObjectMarker();
    // The hands of the current step.
    engine::Array* getMarkers() const { return m_markers; }

protected:
    bool _isStepCurrent() const { return m_currentStep >= 1 && m_currentStep <= getStepCount(); }
    size_t _stepIndex() const { return static_cast<size_t>(m_currentStep - 1); }
    const std::vector<int>& _heights() const { return m_heights; }

private:
    void _createObjectMarker(const engine::Point& point, float scaleX, float scaleY, float rotation, float dx,
                             float dy, float time);
    void _addObjectToArray();
    void _removeAllObjectInArray();

    std::string m_className;
    std::vector<std::string> m_titles;
    std::vector<std::string> m_texts;
    int m_currentStep = 0;
    engine::Array* m_markers = nullptr;  // retained
    std::vector<int> m_heights;
    std::vector<int> m_widths;
    std::span<const Marker> m_markerTable;
};
