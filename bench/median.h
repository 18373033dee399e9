#pragma once

#include <algorithm>
#include <vector>

// The median of samples (the upper one of an even count); 0 for none.
inline double median(std::vector<double> v) {
    if (v.empty()) {
        return 0;
    }
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}
