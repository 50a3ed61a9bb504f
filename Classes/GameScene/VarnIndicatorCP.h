// The row of command-point lamps beside a side's command-point number: one lamp per point of the
// maximum, lit up to the points still free, reddish below a warning level. Gained lamps pop in from
// the left and spent lamps shrink away from the right, one after the other. The battle scene owns
// one per side; the lamps are its children by tag (lamp i has tag i + 1).
#pragma once

#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

class VarnIndicatorCP : public engine::Node {
public:
    static constexpr const char* kLampPicture = "images/mg_pointCP.png";
    static constexpr int kDefaultMaximum = 10;
    static constexpr float kLampGap = 5;
    // Between two lamps' starts, and each lamp's own scale change.
    static constexpr float kLampStagger = 0.03f;
    static constexpr float kLampScaleTime = 0.05f;

    // Autoreleased: 10 unlit lamps sized to 230 × 12; null when the node cannot be initialised.
    static VarnIndicatorCP* create();
    ~VarnIndicatorCP() override;

    // A lower maximum also lowers the current points; every change of the maximum rebuilds the row.
    void setMaximumCP(int maximum);
    int getMaximumCP() const { return m_maximumCP; }
    // Negative values are ignored; a value above the maximum raises the maximum.
    void setCurrentCP(int current);
    int getCurrentCP() const { return m_currentCP; }
    // Applies from the next change on.
    void setWarningCP(int warning) { m_warningCP = warning; }
    int getWarningCP() const { return m_warningCP; }
    void setSizeCP(const engine::Size& size);
    const engine::Size& getSizeCP() const { return m_sizeCP; }

protected:
    VarnIndicatorCP();

private:
    void _createIndicator();
    void _updateIndicator();
    void _updateSize();

    int m_maximumCP = kDefaultMaximum;
    int m_currentCP = 0;
    int m_previousCP = 0;
    int m_warningCP = 0;
    engine::Size m_sizeCP{230, 12};
};
