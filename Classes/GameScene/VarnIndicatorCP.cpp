/*
 * Shows a count as a row of lamps, one child per point of the maximum, with the lit ones at full
 * scale and the rest shrunk to nothing. The setters keep the previous and current counts, and the
 * difference between them decides which lamps animate. A new maximum rebuilds the row, then lights
 * it, then fits it to the wanted size, in that order.
 */
#include "Classes/GameScene/VarnIndicatorCP.h"

#include <new>

#include "Classes/GameEffects/VarnArt.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"

namespace {

constexpr int kZLamp = 1;
constexpr engine::Color3B kLampColor{255, 255, 255};
constexpr engine::Color3B kWarningColor{255, 100, 100};

}  // namespace

VarnIndicatorCP::VarnIndicatorCP() { engine::log("VarnIndicatorCP()"); }

VarnIndicatorCP::~VarnIndicatorCP() { engine::log("~VarnIndicatorCP()"); }

VarnIndicatorCP* VarnIndicatorCP::create() {
    VarnIndicatorCP* indicator = engine::finishCreate(new (std::nothrow) VarnIndicatorCP(),
                                                      [](VarnIndicatorCP* node) { return node->init(); });
    if (!indicator) return nullptr;
    indicator->_createIndicator();
    indicator->_updateIndicator();
    indicator->_updateSize();
    return indicator;
}

// Lowering the maximum below the current count cuts the count too: 9 lit of 10 becomes 8 of 8.
void VarnIndicatorCP::setMaximumCP(int maximum) {
    if (maximum == m_maximumCP) return;
    if (maximum < 0) {
        engine::log("VarnIndicatorCP: no maximum %d", maximum);
        return;
    }
    m_maximumCP = maximum;
    if (maximum < m_currentCP) {
        m_previousCP = m_currentCP;
        m_currentCP = maximum;
    }
    _createIndicator();
    _updateIndicator();
    _updateSize();
}

void VarnIndicatorCP::setCurrentCP(int current) {
    if (current < 0 || current == m_currentCP) return;
    m_previousCP = m_currentCP;
    // Stored before setMaximumCP, which then finds the count equal to the new maximum and does not
    // cut it.
    m_currentCP = current;
    if (current > m_maximumCP) {
        setMaximumCP(current);
    } else {
        _updateIndicator();
    }
}

void VarnIndicatorCP::setSizeCP(const engine::Size& size) {
    m_sizeCP = size;
    _updateSize();
}

void VarnIndicatorCP::_createIndicator() {
    removeAllChildren();
    // The new lamps are all dark, so counting from 0 makes _updateIndicator grow every lit one
    // again.
    m_previousCP = 0;
    for (int i = 0; i < m_maximumCP; ++i) {
        engine::Sprite* lamp = VarnArt::createSprite(kLampPicture);
        lamp->setPosition(engine::Vec2(static_cast<float>(i) * (lamp->getContentSize().width + kLampGap), 0));
        lamp->setScale(0);
        addChild(lamp, kZLamp, i + 1);
    }
}

// Plays the step from m_previousCP to m_currentCP; a second call without a change would play it
// again.
void VarnIndicatorCP::_updateIndicator() {
    const engine::Color3B color = m_currentCP < m_warningCP ? kWarningColor : kLampColor;
    int changed = 0;
    for (int i = 0; i < m_maximumCP; ++i) {
        engine::Node* lamp = getChildByTag(i + 1);
        if (!lamp) continue;
        lamp->setColor(color);
        // Stays negative for a lamp whose state does not change.
        float delay = -1;
        float scale = 0;
        if (m_previousCP <= i && i < m_currentCP) {  // gained: left to right
            lamp->setScale(0);
            delay = static_cast<float>(changed) * kLampStagger;
            scale = 1;
        } else if (m_currentCP <= i && i < m_previousCP) {  // spent: right to left
            lamp->setScale(1);
            // From 5 to 2, lamps 2, 3 and 4 wait 3, 2 and 1 staggers, so the rightmost goes first.
            delay = static_cast<float>(m_previousCP - m_currentCP - changed) * kLampStagger;
            scale = 0;
        }
        if (delay < 0) continue;
        ++changed;
        lamp->stopAllActions();
        lamp->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                 engine::ScaleTo::create(kLampScaleTime, scale)));
    }
}

void VarnIndicatorCP::_updateSize() {
    const engine::Node* first = getChildByTag(1);
    const engine::Size lamp = first ? first->getContentSize() : engine::Size();
    // There is one gap fewer than lamps: four lamps 20 wide with gaps of 5 make 25 * 4 - 5 = 95.
    const float rowWidth = (lamp.width + kLampGap) * static_cast<float>(m_maximumCP) - kLampGap;
    // With no lamps the divisions below have no valid divisor, so the old scale stays.
    if (lamp.height <= 0 || rowWidth <= 0) {
        engine::log("VarnIndicatorCP: no lamps to size");
        return;
    }
    setScaleY(m_sizeCP.height / lamp.height);
    setScaleX(m_sizeCP.width / rowWidth);
}
