// Whole numbers from the data files' JSON numbers: truncation toward zero, held within the integer
// range, so that no file can make the conversion undefined.
#pragma once

#include <climits>

inline int varnTruncateToInt(double value) {
    if (value != value) return 0;  // NaN
    if (value >= 2147483648.0) return INT_MAX;
    if (value <= -2147483649.0) return INT_MIN;
    return static_cast<int>(value);
}
