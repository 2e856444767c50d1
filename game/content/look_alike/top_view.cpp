#include "game/content/look_alike/top_view.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/math/quat.h"
#include "game/content/look_alike/color_difference.h"

namespace game::content {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

// The board's light as the play area sets it: a key light turned (60, -30, 0)
// with the default ambient, shaded as the item material does (half-Lambert
// key, sky-to-ground ambient; highlights and rim left out, they are no
// colour of the thing's own).
struct BoardLight {
    Vec3 toLight;
    Color ambient{0.45f, 0.45f, 0.5f};

    BoardLight() : toLight((engine::Quat::Euler(60, -30, 0) * Vec3::Forward()) * -1.0f) {}

    Color Shade(Color albedo, Vec3 n) const {
        float wrap = Vec3::Dot(n, toLight) * 0.5f + 0.5f;
        float sky = 0.6f + 0.4f * (n.y * 0.5f + 0.5f);
        float key = 0.65f * wrap * wrap;
        return {albedo.r * (ambient.r * 0.7f * sky + key), albedo.g * (ambient.g * 0.7f * sky + key),
                albedo.b * (ambient.b * 0.7f * sky + key)};
    }
};

// A square picture of the model from above, fine enough that the masks
// sampled from it keep their detail.
constexpr int kPicture = 128;

struct Picture {
    Vec2 origin;        // world (x, z) of the picture's lower left corner
    float pixel = 1;    // world size of a pixel
    std::vector<float> height = std::vector<float>(kPicture * kPicture, -std::numeric_limits<float>::infinity());
    std::vector<std::uint8_t> covered = std::vector<std::uint8_t>(kPicture * kPicture, 0);
    std::vector<std::uint32_t> surface = std::vector<std::uint32_t>(kPicture * kPicture);  // index into `lit`
    std::vector<Color> lit;  // the lit colour of each triangle drawn

    bool Covered(int i, int j) const {
        return static_cast<unsigned>(i) < unsigned{kPicture} && static_cast<unsigned>(j) < unsigned{kPicture} &&
               covered[static_cast<std::size_t>(j * kPicture + i)];
    }
};

// A linear function of the picture's pixel coordinates.
struct Plane {
    float at0 = 0, dx = 0, dy = 0;
    float At(float x, float y) const { return at0 + dx * x + dy * y; }
};

// The colour the triangle shows: its corners' colours averaged, lit by its
// corners' mean normal.
Color LitColor(const engine::Mesh& mesh, engine::Quat rest, std::uint32_t ia, std::uint32_t ib, std::uint32_t ic) {
    static const BoardLight light;
    Color albedo = Color::White();
    if (!mesh.colors.empty()) {
        Color ca = mesh.colors[ia], cb = mesh.colors[ib], cc = mesh.colors[ic];
        albedo = {(ca.r + cb.r + cc.r) / 3, (ca.g + cb.g + cc.g) / 3, (ca.b + cb.b + cc.b) / 3};
    }
    Vec3 n = rest * (mesh.normals[ia] + mesh.normals[ib] + mesh.normals[ic]).Normalized();
    return light.Shade(albedo, n);
}

// Every triangle facing up fills the pixels whose centres it covers (a
// closed surface's outline is theirs); the highest surface gives the colour.
Picture Render(const engine::Mesh& mesh, engine::Quat rest) {
    std::vector<Vec3> p(mesh.positions.size());
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = rest * mesh.positions[i];
    Picture pic;
    if (p.empty()) return pic;
    Vec2 lo{p[0].x, p[0].z}, hi = lo;
    for (Vec3 v : p) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.z)};
    }
    float side = std::max({hi.x - lo.x, hi.y - lo.y, 1e-6f});
    pic.pixel = side / (kPicture - 4);
    Vec2 centre = (lo + hi) * 0.5f;
    pic.origin = centre - Vec2{kPicture * 0.5f, kPicture * 0.5f} * pic.pixel;
    auto toPixel = [&pic](Vec3 v) { return Vec2{(v.x - pic.origin.x) / pic.pixel, (v.z - pic.origin.y) / pic.pixel}; };
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        std::uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
        if (Vec3::Cross(p[ib] - p[ia], p[ic] - p[ia]).y <= 0) continue;
        Vec2 a = toPixel(p[ia]), b = toPixel(p[ib]), c = toPixel(p[ic]);
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::abs(area) < 1e-9f) continue;
        // Barycentric weights of a, b and c, and the height, across the picture.
        auto weight = [area](Vec2 from, Vec2 to) {
            return Plane{(from.x * to.y - from.y * to.x) / area, (from.y - to.y) / area, (to.x - from.x) / area};
        };
        Plane wa = weight(b, c), wb = weight(c, a), wc = weight(a, b);
        Plane h{wa.at0 * p[ia].y + wb.at0 * p[ib].y + wc.at0 * p[ic].y, wa.dx * p[ia].y + wb.dx * p[ib].y + wc.dx * p[ic].y,
                wa.dy * p[ia].y + wb.dy * p[ib].y + wc.dy * p[ic].y};
        auto surface = static_cast<std::uint32_t>(pic.lit.size());
        pic.lit.push_back(LitColor(mesh, rest, ia, ib, ic));
        int x0 = std::max(0, static_cast<int>(std::min({a.x, b.x, c.x})));
        int x1 = std::min(kPicture - 1, static_cast<int>(std::max({a.x, b.x, c.x})) + 1);
        int y0 = std::max(0, static_cast<int>(std::min({a.y, b.y, c.y})));
        int y1 = std::min(kPicture - 1, static_cast<int>(std::max({a.y, b.y, c.y})) + 1);
        for (int y = y0; y <= y1; ++y) {
            float py = static_cast<float>(y) + 0.5f, px = static_cast<float>(x0) + 0.5f;
            float ea = wa.At(px, py), eb = wb.At(px, py), ec = wc.At(px, py), eh = h.At(px, py);
            for (int x = x0; x <= x1; ++x, ea += wa.dx, eb += wb.dx, ec += wc.dx, eh += h.dx) {
                if (ea < 0 || eb < 0 || ec < 0) continue;
                std::size_t at = static_cast<std::size_t>(y * kPicture + x);
                if (eh <= pic.height[at]) continue;
                pic.height[at] = eh;
                pic.covered[at] = 1;
                pic.surface[at] = surface;
            }
        }
    }
    return pic;
}

// A mask one row a word, for the work done row by row.
using Rows = std::array<std::uint64_t, TopView::kGrid>;
constexpr std::uint64_t kRowBits = (std::uint64_t{1} << TopView::kGrid) - 1;

// Grown by kTolerance pixels all round (a disc).
Rows Grown(const Rows& m) {
    constexpr int d = TopView::kTolerance;
    Rows out{};
    for (int j = 0; j < TopView::kGrid; ++j)
        for (int dy = -d; dy <= d; ++dy) {
            int from = j + dy;
            if (from < 0 || from >= TopView::kGrid) continue;
            std::uint64_t row = m[static_cast<std::size_t>(from)];
            for (int dx = -d; dx <= d; ++dx)
                if (dx * dx + dy * dy <= d * d) out[static_cast<std::size_t>(j)] |= dx >= 0 ? row << dx : row >> -dx;
        }
    for (std::uint64_t& row : out) row &= kRowBits;
    return out;
}

// The band kTolerance pixels either side of the outline's edge: inside the
// grown outline and inside the grown outside.
Rows Band(const Rows& m) {
    Rows outside;
    for (std::size_t j = 0; j < outside.size(); ++j) outside[j] = ~m[j] & kRowBits;
    Rows grown = Grown(m), grownOutside = Grown(outside), band;
    for (std::size_t j = 0; j < band.size(); ++j) band[j] = grown[j] & grownOutside[j];
    return band;
}

// Rows packed end to end, so that comparing masks touches no unused bits.
TopView::Mask Packed(const Rows& rows) {
    TopView::Mask out{};
    for (std::size_t j = 0; j < rows.size(); ++j)
        for (std::size_t i = 0; i < TopView::kGrid; ++i)
            if ((rows[j] >> i) & 1) {
                std::size_t bit = j * TopView::kGrid + i;
                out[bit / 64] |= std::uint64_t{1} << (bit % 64);
            }
    return out;
}

int Count(const TopView::Mask& m) {
    int n = 0;
    for (std::uint64_t word : m) n += std::popcount(word);
    return n;
}

}  // namespace

TopView ViewFromAbove(const engine::Mesh& mesh, Vec3 restingEuler) {
    Picture pic = Render(mesh, engine::Quat::Euler(restingEuler));
    // Centroid, RMS radius and the area each drawn triangle shows.
    double sx = 0, sy = 0, sxx = 0;
    int n = 0;
    std::vector<int> shown(pic.lit.size(), 0);
    for (int y = 0; y < kPicture; ++y)
        for (int x = 0; x < kPicture; ++x) {
            if (!pic.Covered(x, y)) continue;
            ++n;
            sx += x + 0.5;
            sy += y + 0.5;
            sxx += (x + 0.5) * (x + 0.5) + (y + 0.5) * (y + 0.5);
            ++shown[pic.surface[static_cast<std::size_t>(y * kPicture + x)]];
        }
    TopView view;
    view.masks.assign(2 * TopView::kTurns, TopView::Mask{});
    view.counts.assign(2 * TopView::kTurns, 0);
    if (n == 0) return view;
    // The colour is averaged in CIELAB, where a stripe of white moves the
    // whole about as much as it catches the eye; each eye's colours are
    // averaged apart.
    for (Vision v : kVisions) {
        Lab sum;
        for (std::size_t t = 0; t < shown.size(); ++t) {
            if (shown[t] == 0) continue;
            Lab c = LabFromSrgb(SeenAs(pic.lit[t], v));
            sum.L += c.L * shown[t];
            sum.a += c.a * shown[t];
            sum.b += c.b * shown[t];
        }
        view.seen[static_cast<std::size_t>(v)] = {sum.L / n, sum.a / n, sum.b / n};
    }
    float cx = static_cast<float>(sx / n), cy = static_cast<float>(sy / n);
    float rms = static_cast<float>(std::sqrt(std::max(sxx / n - (sx / n) * (sx / n) - (sy / n) * (sy / n), 1e-6)));
    // Picture pixels per mask pixel.
    float step = rms / TopView::kRmsRadius * 2.0f / TopView::kGrid;
    constexpr float kHalf = TopView::kGrid * 0.5f;
    // Offsets keep the coordinates positive, so truncation is flooring.
    constexpr float kBias = 4 * kPicture;
    for (int turn = 0; turn < TopView::kTurns; ++turn) {
        // Mask pixel (i, j) shows the picture's point turned back by the angle.
        float angle = static_cast<float>(turn) * TopView::kTurnStep * engine::kDegToRad;
        float cs = std::cos(angle) * step, sn = std::sin(angle) * step;
        Rows outline{};
        for (int j = 0; j < TopView::kGrid; ++j) {
            float v = static_cast<float>(j) + 0.5f - kHalf, u = 0.5f - kHalf;
            float x = cx + u * cs + v * sn + kBias, y = cy - u * sn + v * cs + kBias;
            std::uint64_t row = 0;
            for (int i = 0; i < TopView::kGrid; ++i, x += cs, y -= sn)
                if (pic.Covered(static_cast<int>(x) - static_cast<int>(kBias), static_cast<int>(y) - static_cast<int>(kBias)))
                    row |= std::uint64_t{1} << i;
            outline[static_cast<std::size_t>(j)] = row;
        }
        Rows band = Band(outline), flipped;
        // Turned over and turned by the angle is, seen from above, the
        // outline turned the other way and flipped top to bottom.
        std::reverse_copy(band.begin(), band.end(), flipped.begin());
        view.masks[static_cast<std::size_t>(turn)] = Packed(band);
        view.masks[TopView::kTurns + static_cast<std::size_t>((TopView::kTurns - turn) % TopView::kTurns)] = Packed(flipped);
    }
    for (std::size_t k = 0; k < view.masks.size(); ++k) view.counts[k] = Count(view.masks[k]);
    return view;
}

}  // namespace game::content
