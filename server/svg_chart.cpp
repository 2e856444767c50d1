/*
 * Turns the chart's categories and series into one SVG string, with no state kept between calls.
 * The largest value fixes the tick step and the top of the axis, the category and series counts
 * fix the width, and the later coordinates follow from those. SVG paints in document order, so the
 * tick lines come first, then the bars with their labels, then the baseline and the legend. Text
 * and colours from the caller go through HtmlEscaped before they enter the markup.
 */
#include "server/svg_chart.h"

#include <algorithm>
#include <cmath>

#include "server/html_text.h"

namespace server {

namespace {

constexpr int kLeft = 48, kRight = 12, kTop = 28, kBottom = 44;
constexpr int kBarWidth = 10, kGroupGap = 8;

// 1, 2 or 5 times a power of ten, so that at most four ticks reach the top.
std::int64_t TickStep(std::int64_t top) {
    // Tries 1, 2, 5, 10, 20, 50 and so on and returns the first that fits: for a top of 37, 5 * 4
    // = 20 is too small and 10 * 4 = 40 is enough, so the step is 10.
    for (std::int64_t power = 1;; power *= 10)
        for (std::int64_t m : {1, 2, 5})
            if (power * m * 4 >= top) return power * m;
}

std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

}  // namespace

std::string BarChart::Svg() const {
    // Starting at 1 keeps axisTop above zero, so y() does not divide by zero when there are no
    // values or all are 0.
    std::int64_t top = 1;
    for (const Series& s : series)
        for (std::int64_t v : s.values) top = std::max(top, v);
    const std::int64_t step = TickStep(top);
    // Rounds up to a whole number of steps: 37 with a step of 10 gives 46 / 10 * 10 = 40.
    const std::int64_t axisTop = (top + step - 1) / step * step;

    const int bars = std::max<int>(1, static_cast<int>(series.size()));
    const int groupWidth = bars * kBarWidth + kGroupGap;
    // Two series make groups of 28 pixels: 15 categories just fill the default 420, and 20 widen
    // the plot to 560.
    const int plotWidth = std::max(minWidth - kLeft - kRight, static_cast<int>(categories.size()) * groupWidth);
    const int width = kLeft + plotWidth + kRight;
    const int plotHeight = height - kTop - kBottom;
    const double slot = categories.empty() ? plotWidth : static_cast<double>(plotWidth) / categories.size();
    auto y = [&](std::int64_t v) { return kTop + plotHeight - static_cast<double>(v) / axisTop * plotHeight; };

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" width=\"" + std::to_string(width) +
                      "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " +
                      std::to_string(height) + "\" font-family=\"sans-serif\" font-size=\"11\"><title>" +
                      HtmlEscaped(title) + "</title>";
    for (std::int64_t tick = 0; tick <= axisTop; tick += step) {
        const std::string ty = Num(y(tick));
        svg += "<line x1=\"" + std::to_string(kLeft) + "\" x2=\"" + std::to_string(kLeft + plotWidth) + "\" y1=\"" + ty +
               "\" y2=\"" + ty + "\" stroke=\"#ddd\"/>";
        svg += "<text x=\"" + std::to_string(kLeft - 6) + "\" y=\"" + Num(y(tick) + 4) + "\" text-anchor=\"end\">" +
               std::to_string(tick) + "</text>";
    }
    // Every label when they fit; otherwise every n-th.
    const int labelEvery = std::max(1, static_cast<int>(std::ceil(36.0 / slot)));
    for (std::size_t c = 0; c < categories.size(); ++c) {
        const double x0 = kLeft + c * slot + (slot - bars * kBarWidth) / 2;
        for (std::size_t s = 0; s < series.size(); ++s) {
            // A series shorter than the categories counts as 0 there, which still draws a bar of
            // no height with its tooltip.
            const std::int64_t v = c < series[s].values.size() ? series[s].values[c] : 0;
            svg += "<rect x=\"" + Num(x0 + s * kBarWidth) + "\" y=\"" + Num(y(v)) + "\" width=\"" +
                   std::to_string(kBarWidth - 1) + "\" height=\"" + Num(y(0) - y(v)) + "\" fill=\"" +
                   HtmlEscaped(series[s].color) + "\"><title>" + HtmlEscaped(categories[c]) + " " +
                   HtmlEscaped(series[s].name) + ": " + std::to_string(v) + "</title></rect>";
        }
        if (c % static_cast<std::size_t>(labelEvery) == 0)
            svg += "<text x=\"" + Num(kLeft + (c + 0.5) * slot) + "\" y=\"" + std::to_string(kTop + plotHeight + 16) +
                   "\" text-anchor=\"middle\">" + HtmlEscaped(categories[c]) + "</text>";
    }
    svg += "<line x1=\"" + std::to_string(kLeft) + "\" x2=\"" + std::to_string(kLeft + plotWidth) + "\" y1=\"" +
           Num(y(0)) + "\" y2=\"" + Num(y(0)) + "\" stroke=\"#333\"/>";
    int legendX = kLeft;
    for (const Series& s : series) {
        svg += "<rect x=\"" + std::to_string(legendX) + "\" y=\"8\" width=\"10\" height=\"10\" fill=\"" +
               HtmlEscaped(s.color) + "\"/><text x=\"" + std::to_string(legendX + 14) + "\" y=\"17\">" +
               HtmlEscaped(s.name) + "</text>";
        // The text width is estimated at 7 pixels per byte of the name, as nothing here measures
        // the font.
        legendX += 24 + static_cast<int>(s.name.size()) * 7;
    }
    return svg + "</svg>";
}

}  // namespace server
