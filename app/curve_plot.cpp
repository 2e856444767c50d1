/*
 * Paints the level curves into an RGBA image held in memory. DrawCurvePanels sizes one Raster for
 * all panels and has DrawPanel paint each into its own horizontal strip. Shapes and letters alike
 * end in Raster::Blend, which clips at the image's edges and mixes the colour in by coverage.
 * Later shapes cover earlier ones, so the grid comes first, then the target line, then the
 * players' marks.
 */
#include "app/curve_plot.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/math/vec.h"
#include "engine/text/fonts.h"

namespace app {

namespace {

constexpr int kWidth = 1200;
constexpr int kPanelHeight = 380;
// Margins in pixels between a panel's edges and its plot area, which is therefore 1096 wide and
// 294 high.
constexpr float kLeft = 80, kRight = 24, kTop = 46, kBottom = 40;
// The y axis: a band below 0 holds the lost first attempts.
constexpr double kLowest = -0.1, kHighest = 0.9;
// The middle of the band below 0, where the crosses of lost attempts and their label sit.
constexpr double kLostAt = -0.05;
// The share at which the red line is drawn. design_check.h has a constant of the same name and
// value for its check, and the two have to be kept equal by hand.
constexpr double kLeastClockLeft = 0.05;

const engine::Color kInk{0.15f, 0.15f, 0.18f};
const engine::Color kGrid{0.88f, 0.88f, 0.90f};
const engine::Color kTarget{0.55f, 0.55f, 0.58f};
const engine::Color kFloor{0.85f, 0.30f, 0.30f};

// A white RGBA image we paint on with soft one-pixel edges.
class Raster {
public:
    // Filling every byte with 255 gives opaque white. Blend changes only the three colour bytes,
    // so the image stays opaque.
    Raster(int width, int height)
        : width_(width), height_(height), rgba_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255) {}

    void Blend(int x, int y, engine::Color c, float coverage) {
        // The clipping here lets the callers pass boxes and glyphs that reach over the edge.
        // Strokes also count on it to drop coverage of zero or less.
        if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
        float a = std::min(coverage, 1.0f) * c.a;
        std::uint8_t* px = &rgba_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
        const float channels[3] = {c.r, c.g, c.b};
        for (int k = 0; k < 3; ++k)
            px[k] = static_cast<std::uint8_t>(std::lround(px[k] * (1 - a) + channels[k] * 255 * a));
    }

    // Rounds outwards, so a rectangle at fractional coordinates paints each pixel it touches at
    // full strength: y from 10.3 to 11.3 fills rows 10 and 11.
    void FillRect(float x0, float y0, float x1, float y1, engine::Color c) {
        for (int y = static_cast<int>(y0); y < static_cast<int>(std::ceil(y1)); ++y)
            for (int x = static_cast<int>(x0); x < static_cast<int>(std::ceil(x1)); ++x) Blend(x, y, c, 1);
    }

    // A round-ended stroke from a to b; a dot when a == b.
    void Stroke(engine::Vec2 a, engine::Vec2 b, float halfWidth, engine::Color c) {
        // The box around the stroke has a pixel to spare on each side, enough for the soft edge.
        int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - halfWidth - 1));
        int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + halfWidth + 1));
        int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - halfWidth - 1));
        int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + halfWidth + 1));
        engine::Vec2 ab = b - a;
        float length2 = ab.x * ab.x + ab.y * ab.y;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                engine::Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                engine::Vec2 ap = p - a;
                // Position of the point of the segment nearest to the pixel, 0 at a and 1 at b.
                // The clamp makes the ends round, and the length test avoids dividing by zero when
                // a equals b.
                float t = length2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / length2, 0.0f, 1.0f) : 0.0f;
                float distance = engine::Vec2::Distance(p, a + ab * t);
                // Coverage falls from 1 to 0 over one pixel across the edge. With a half width of
                // 2.4, a pixel centre 1.9 away is still full, one at 2.4 gets half and one at 2.9
                // nothing.
                Blend(x, y, c, halfWidth + 0.5f - distance);
            }
    }

    float TextWidth(std::string_view text, int pixels) const {
        const engine::Font& font = engine::Fonts::Get("");
        float width = 0;
        for (char ch : text)
            if (auto choice = font.Find(static_cast<unsigned char>(ch), false))
                width += choice->face->Render(choice->glyphIndex, pixels, false).advance;
        return width;
    }

    // ASCII text with its baseline at y; `align` 0 left, 0.5 centre, 1 right of x.
    void Text(float x, float y, std::string_view text, int pixels, engine::Color c, float align = 0) {
        const engine::Font& font = engine::Fonts::Get("");
        float pen = x - align * TextWidth(text, pixels);
        for (char ch : text) {
            auto choice = font.Find(static_cast<unsigned char>(ch), false);
            // A character the font has no glyph for is skipped and takes no room; TextWidth skips
            // it as well, so alignment holds.
            if (!choice) continue;
            engine::GlyphBitmap glyph = choice->face->Render(choice->glyphIndex, pixels, choice->embolden);
            int left = static_cast<int>(std::lround(pen)) + glyph.bearingX;
            int top = static_cast<int>(std::lround(y)) - glyph.bearingY;
            for (int gy = 0; gy < glyph.height; ++gy)
                for (int gx = 0; gx < glyph.width; ++gx)
                    Blend(left + gx, top + gy, c,
                          glyph.coverage[static_cast<std::size_t>(gy * glyph.width + gx)] / 255.0f);
            pen += glyph.advance;
        }
    }

    // Moves the pixels out, so it can be called only on a raster being given up, as its last use.
    engine::PixelImage Image() && { return {width_, height_, std::move(rgba_)}; }

private:
    int width_, height_;
    std::vector<std::uint8_t> rgba_;
};

void DrawPanel(Raster& raster, const CurvePanel& panel, float top) {
    const float x0 = kLeft, x1 = kWidth - kRight, y0 = top + kTop, y1 = top + kPanelHeight - kBottom;
    std::size_t levels = panel.target.size();
    for (const CurveSeries& s : panel.series) levels = std::max(levels, s.clockLeft.size());
    // At least 2, or the scale in at() would divide by zero for a table of one level.
    const double lastLevel = std::max<double>(static_cast<double>(levels), 2);
    // Maps a level and a share to pixels. Level 1 lands on the left axis and the last level on the
    // right edge. y grows downwards, so kLowest is at the bottom: a share of 0.4 lies halfway up,
    // 147 pixels above it.
    auto at = [&](double level, double share) {
        return engine::Vec2{static_cast<float>(x0 + (x1 - x0) * (level - 1) / (lastLevel - 1)),
                            static_cast<float>(y1 - (y1 - y0) * (share - kLowest) / (kHighest - kLowest))};
    };
    raster.Text(x0, top + 30, panel.title, 22, kInk);
    for (double share : {0.0, 0.25, 0.5, 0.75}) {
        engine::Vec2 p = at(1, share);
        raster.FillRect(x0, p.y, x1, p.y + 1, kGrid);
        raster.Text(x0 - 8, p.y + 5, std::to_string(static_cast<int>(share * 100)) + " %", 14, kInk, 1);
    }
    engine::Vec2 floor = at(1, kLeastClockLeft);
    raster.FillRect(x0, floor.y, x1, floor.y + 1, kFloor);
    raster.Text(x0 - 8, at(1, kLostAt).y + 5, "lost", 14, kFloor, 1);
    for (int level : {1, 50, 100, 150, 200, 250}) {
        if (level > static_cast<int>(lastLevel)) continue;
        engine::Vec2 p = at(level, kLowest);
        raster.FillRect(p.x, y1, p.x + 1, y1 + 5, kInk);
        raster.Text(p.x, y1 + 22, std::to_string(level), 14, kInk, 0.5f);
    }
    raster.FillRect(x0, y0, x0 + 1, y1, kInk);
    raster.FillRect(x0, y1, x1, y1 + 1, kInk);
    for (std::size_t i = 1; i < panel.target.size(); ++i)
        raster.Stroke(at(static_cast<double>(i), panel.target[i - 1]), at(static_cast<double>(i + 1), panel.target[i]),
                      1.0f, kTarget);
    for (const CurveSeries& s : panel.series)
        for (std::size_t i = 0; i < s.clockLeft.size(); ++i) {
            double level = static_cast<double>(i + 1);
            if (s.clockLeft[i] >= 0) {
                // A share above the top of the axis is drawn at the top edge, not over the title.
                engine::Vec2 p = at(level, std::min(s.clockLeft[i], kHighest));
                raster.Stroke(p, p, 2.4f, s.color);
            } else {
                engine::Vec2 p = at(level, kLostAt);
                raster.Stroke({p.x - 3, p.y - 3}, {p.x + 3, p.y + 3}, 1.0f, s.color);
                raster.Stroke({p.x - 3, p.y + 3}, {p.x + 3, p.y - 3}, 1.0f, s.color);
            }
        }
    // The legend, right to left along the title line.
    float right = x1;
    // Places an entry with its text ending at `right`, puts the mark to the left of it, then moves
    // `right` beyond the mark for the next entry.
    auto legend = [&](const std::string& label, engine::Color c, bool line) {
        float w = raster.TextWidth(label, 15);
        raster.Text(right, top + 30, label, 15, kInk, 1);
        engine::Vec2 mark{right - w - 14, top + 25};
        if (line)
            raster.Stroke({mark.x - 8, mark.y}, {mark.x + 6, mark.y}, 1.0f, c);
        else
            raster.Stroke(mark, mark, 3.0f, c);
        right = mark.x - 22;
    };
    legend("target (average)", kTarget, true);
    // Goes backwards because the legend grows to the left, so the series read in their own order
    // from left to right.
    for (auto it = panel.series.rbegin(); it != panel.series.rend(); ++it) legend(it->label, it->color, false);
}

}  // namespace

engine::PixelImage DrawCurvePanels(const std::vector<CurvePanel>& panels) {
    // With no panels the image is one blank panel high instead of empty.
    Raster raster(kWidth, kPanelHeight * static_cast<int>(std::max<std::size_t>(panels.size(), 1)));
    for (std::size_t i = 0; i < panels.size(); ++i) DrawPanel(raster, panels[i], static_cast<float>(i) * kPanelHeight);
    return std::move(raster).Image();
}

}  // namespace app
