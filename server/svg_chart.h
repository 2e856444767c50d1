#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace server {

// A bar chart drawn as inline SVG: one group of bars per category, one bar
// per series, a value axis from 0 with round ticks, a legend. No script.
struct BarChart {
    struct Series {
        std::string name;
        std::string color;  // CSS colour
        std::vector<std::int64_t> values;  // one per category
    };
    std::string title;  // for screen readers
    std::vector<std::string> categories;
    std::vector<Series> series;
    int height = 260;
    int minWidth = 480;

    std::string Svg() const;
};

}  // namespace server
