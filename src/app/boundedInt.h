#pragma once

#include <climits>

// int(value), truncated toward zero, for a value that may lie outside int's
// range: kept within [lowest, highest]; NaN gives lowest.
inline int boundedInt(double value, int lowest = INT_MIN, int highest = INT_MAX)
{
    if (!(value >= lowest))
        return lowest;
    if (value >= highest)
        return highest;
    return int(value);
}
