// One per-side number of the battle state (command points, hand size). Changes never take it below 0;
// a temporary change (an aura's) remembers how far below 0 it would have gone, so that taking the
// change back restores the number the side had, not the floored one.
#pragma once

#include <cstdint>

class VarnStatisticValue {
public:
    VarnStatisticValue();
    virtual ~VarnStatisticValue();

    int getValue() const { return m_value; }
    // Stored as given, without the floor; the pending temporary change is left alone.
    void setValue(int value) { m_value = value; }
    void setValueChange(int delta);
    // A change that the opposite delta undoes later; a delta of 0 only starts the tracking.
    void setTempValueChange(int delta);

private:
    // Sums stay within int: a counter pinned at the limit is logged, never wrapped.
    static int _saturate(int64_t value);

    int m_value = 0;
    // What the temporary changes would have made of the value without the floor; 0 = none pending.
    int m_unclampedValue = 0;
};
