/*
 * Keeps a floored value and, beside it, the total that temporary changes would give without the
 * floor. Both sums are formed in 64 bits and pinned to int by _saturate.
 */
#include "Classes/GameScene/VarnStatisticValue.h"

#include <algorithm>
#include <limits>

#include "engine/platform/Log.h"

VarnStatisticValue::VarnStatisticValue() { engine::log("VarnStatisticValue"); }

VarnStatisticValue::~VarnStatisticValue() { engine::log("~VarnStatisticValue()"); }

int VarnStatisticValue::_saturate(int64_t value) {
    constexpr int64_t kMin = std::numeric_limits<int>::min();
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    if (value < kMin || value > kMax) {
        engine::log("VarnStatisticValue: %lld out of range", static_cast<long long>(value));
        return static_cast<int>(std::clamp(value, kMin, kMax));
    }
    return static_cast<int>(value);
}

void VarnStatisticValue::setValueChange(int delta) {
    m_value = _saturate(std::max<int64_t>(0, static_cast<int64_t>(m_value) + delta));
}

void VarnStatisticValue::setTempValueChange(int delta) {
    // Zero means nothing is tracked yet, so tracking starts from the present value.
    if (m_unclampedValue == 0) m_unclampedValue = m_value;
    if (delta == 0) return;
    // A rise first pays back what earlier falls could not take off below 0.
    if (delta > 0 && m_unclampedValue < 0) {
        // From 2, a change of -5 leaves value 0 and total -3; the later +5 then adds only 5 - 3 =
        // 2.
        setValueChange(delta + m_unclampedValue);
    } else {
        setValueChange(delta);
    }
    m_unclampedValue = _saturate(static_cast<int64_t>(m_unclampedValue) + delta);
}
