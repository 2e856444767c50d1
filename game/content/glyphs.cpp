/*
 * Turns a character into a solid letter in two steps. Strokes looks up the pen lines of the glyph,
 * as open lines and closed loops on a small grid, and GlyphShape thickens each of them into a slab
 * and appends it to one shape. The helpers build those lines from segments and arcs and take out
 * repeated points. Strokes are left overlapping, not merged, which works because they share one
 * width and depth.
 */
#include "game/content/glyphs.h"

#include <vector>

#include "game/content/extrude.h"
#include "game/content/outlines.h"

namespace game::content {

using engine::Vec2;

namespace {

using Line = std::vector<Vec2>;

// Open lines get two free ends. Loops are closed by the stroke itself, so a loop must not repeat
// its first point at the end.
struct Pen {
    std::vector<Line> open;
    std::vector<Line> loops;
};

Line Seg(Vec2 a, Vec2 b) { return {a, b}; }

// Joins pieces into one line, dropping a point the next piece starts on.
Line Join(std::initializer_list<Line> pieces) {
    // Each point is compared with the last one kept, so a repeat inside a piece is dropped too; a
    // repeat would leave a segment of no length, with no direction. In 'S' the upper arc ends at
    // (0.3, 0.5), where the lower one starts, and that point is kept once. Points that differ are
    // linked by a straight run.
    Line out;
    for (const Line& p : pieces)
        for (Vec2 v : p)
            if (out.empty() || (out.back() - v).Length() > 1e-4f) out.push_back(v);
    return out;
}

Line Ring(Vec2 centre, float rx, float ry) {
    // The arc goes a full turn from the top, so its last point falls on its first and is removed
    // below.
    Line l = Arc(centre, rx, ry, 90, 450, 20);
    l.pop_back();
    return l;
}

// The strokes of each glyph on a grid about 0.6 wide and 1 high. Straight
// corners are separate strokes whose round ends overlap; curves are arcs.
Pen Strokes(char c) {
    switch (c) {
        // The slash inside the ring tells zero from the letter O.
        case '0': return {{Seg({0.12f, 0.22f}, {0.48f, 0.78f})}, {Ring({0.3f, 0.5f}, 0.3f, 0.5f)}};
        case '1': return {{Seg({0.32f, 0}, {0.32f, 1}), Seg({0.32f, 1}, {0.1f, 0.8f}), Seg({0.08f, 0}, {0.56f, 0})}, {}};
        // The lone point after the arc draws the diagonal down to the left foot; the base is a
        // stroke of its own.
        case '2': return {{Join({Arc({0.3f, 0.7f}, 0.28f, 0.28f, 160, -40, 10), {{0.02f, 0}}}), Seg({0.02f, 0}, {0.6f, 0})}, {}};
        case '3': return {{Arc({0.3f, 0.76f}, 0.25f, 0.24f, 150, -90, 10), Arc({0.3f, 0.27f}, 0.29f, 0.27f, 90, -150, 10)}, {}};
        case '4': return {{Seg({0.46f, 0}, {0.46f, 1}), Seg({0.46f, 1}, {0, 0.3f}), Seg({0, 0.3f}, {0.62f, 0.3f})}, {}};
        case '5': return {{Seg({0.56f, 1}, {0.08f, 1}), Seg({0.08f, 1}, {0.04f, 0.56f}),
                           Join({{{0.04f, 0.56f}}, Arc({0.3f, 0.32f}, 0.3f, 0.32f, 125, -145, 12)})}, {}};
        // The tail is a quarter ellipse from (0.62, 1) to (0, 0.3), where it meets the left edge
        // of the ring at x 0.31 - 0.31 = 0.
        case '6': return {{Arc({0.62f, 0.3f}, 0.62f, 0.7f, 90, 180, 8)}, {Ring({0.31f, 0.3f}, 0.31f, 0.3f)}};
        case '7': return {{Seg({0, 1}, {0.6f, 1}), Seg({0.6f, 1}, {0.18f, 0})}, {}};
        case '8': return {{}, {Ring({0.3f, 0.76f}, 0.24f, 0.24f), Ring({0.3f, 0.27f}, 0.3f, 0.27f)}};
        // The '6' turned half round: the tail leaves the ring's right edge at (0.6, 0.7) and ends
        // near the bottom left.
        case '9': return {{Arc({-0.02f, 0.7f}, 0.62f, 0.7f, 0, -90, 8)}, {Ring({0.29f, 0.7f}, 0.31f, 0.3f)}};
        case 'A': return {{Seg({0, 0}, {0.32f, 1}), Seg({0.32f, 1}, {0.64f, 0}), Seg({0.13f, 0.36f}, {0.51f, 0.36f})}, {}};
        // The single points before and after an arc make the straight runs to the stem. Both bowls
        // meet it at 0.52, so moving the waist means changing both arcs and these points.
        case 'B': return {{Seg({0, 0}, {0, 1}), Join({{{0, 1}}, Arc({0.3f, 0.76f}, 0.24f, 0.24f, 90, -90, 8), {{0, 0.52f}}}),
                           Join({{{0, 0.52f}}, Arc({0.32f, 0.26f}, 0.28f, 0.26f, 90, -90, 8), {{0, 0}}})}, {}};
        case 'C': return {{Arc({0.34f, 0.5f}, 0.34f, 0.5f, 45, 315, 16)}, {}};
        case 'D': return {{Seg({0, 0}, {0, 1}), Join({{{0, 1}}, Arc({0.18f, 0.5f}, 0.42f, 0.5f, 90, -90, 12), {{0, 0}}})}, {}};
        case 'E': return {{Seg({0.56f, 1}, {0, 1}), Seg({0, 1}, {0, 0}), Seg({0, 0}, {0.56f, 0}), Seg({0, 0.5f}, {0.44f, 0.5f})}, {}};
        case 'F': return {{Seg({0.56f, 1}, {0, 1}), Seg({0, 1}, {0, 0}), Seg({0, 0.52f}, {0.44f, 0.52f})}, {}};
        // The arc stops at 350 degrees, near (0.67, 0.41), so the bar and the spur both start at
        // (0.67, 0.42) to meet it.
        case 'G': return {{Arc({0.34f, 0.5f}, 0.34f, 0.5f, 50, 350, 16), Seg({0.67f, 0.42f}, {0.38f, 0.42f}),
                           Seg({0.67f, 0.42f}, {0.67f, 0.1f})}, {}};
        case 'H': return {{Seg({0, 0}, {0, 1}), Seg({0.6f, 0}, {0.6f, 1}), Seg({0, 0.5f}, {0.6f, 0.5f})}, {}};
        case 'I': return {{Seg({0.3f, 0}, {0.3f, 1}), Seg({0.08f, 1}, {0.52f, 1}), Seg({0.08f, 0}, {0.52f, 0})}, {}};
        case 'J': return {{Join({{{0.52f, 1}}, Arc({0.27f, 0.3f}, 0.25f, 0.3f, 0, -180, 10)})}, {}};
        // The leg starts on the arm, near (0.2, 0.58), not at the stem.
        case 'K': return {{Seg({0, 0}, {0, 1}), Seg({0.58f, 1}, {0.04f, 0.42f}), Seg({0.2f, 0.58f}, {0.62f, 0})}, {}};
        case 'L': return {{Seg({0, 1}, {0, 0}), Seg({0, 0}, {0.54f, 0})}, {}};
        case 'M': return {{Seg({0, 0}, {0, 1}), Seg({0, 1}, {0.36f, 0.38f}), Seg({0.36f, 0.38f}, {0.72f, 1}), Seg({0.72f, 1}, {0.72f, 0})}, {}};
        case 'N': return {{Seg({0, 0}, {0, 1}), Seg({0, 1}, {0.6f, 0}), Seg({0.6f, 0}, {0.6f, 1})}, {}};
        case 'O': return {{}, {Ring({0.47f, 0.5f}, 0.47f, 0.5f)}};
        case 'P': return {{Seg({0, 0}, {0, 1}), Join({{{0, 1}}, Arc({0.3f, 0.73f}, 0.27f, 0.27f, 90, -90, 8), {{0, 0.46f}}})}, {}};
        // The tail drops to y -0.12, below the base line, so this glyph needs room under it.
        case 'Q': return {{Seg({0.5f, 0.22f}, {0.9f, -0.12f})}, {Ring({0.44f, 0.5f}, 0.44f, 0.5f)}};
        case 'R': return {{Seg({0, 0}, {0, 1}), Join({{{0, 1}}, Arc({0.3f, 0.73f}, 0.27f, 0.27f, 90, -90, 8), {{0, 0.46f}}}),
                           Seg({0.26f, 0.46f}, {0.6f, 0})}, {}};
        case 'S': return {{Join({Arc({0.3f, 0.75f}, 0.27f, 0.25f, 25, 270, 10), Arc({0.3f, 0.25f}, 0.3f, 0.25f, 90, -155, 10)})}, {}};
        case 'T': return {{Seg({0, 1}, {0.62f, 1}), Seg({0.31f, 1}, {0.31f, 0})}, {}};
        case 'U': return {{Join({{{0, 1}}, Arc({0.3f, 0.32f}, 0.3f, 0.32f, 180, 360, 10), {{0.6f, 1}}})}, {}};
        case 'V': return {{Seg({0, 1}, {0.31f, 0}), Seg({0.31f, 0}, {0.62f, 1})}, {}};
        case 'W': return {{Seg({0, 1}, {0.2f, 0}), Seg({0.2f, 0}, {0.42f, 0.66f}), Seg({0.42f, 0.66f}, {0.64f, 0}),
                           Seg({0.64f, 0}, {0.84f, 1})}, {}};
        case 'X': return {{Seg({0, 1}, {0.6f, 0}), Seg({0, 0}, {0.6f, 1})}, {}};
        case 'Y': return {{Seg({0, 1}, {0.31f, 0.48f}), Seg({0.62f, 1}, {0.31f, 0.48f}), Seg({0.31f, 0.48f}, {0.31f, 0})}, {}};
        case 'Z': return {{Seg({0, 1}, {0.6f, 1}), Seg({0.6f, 1}, {0, 0}), Seg({0, 0}, {0.6f, 0})}, {}};
        // Lower-case letters, spaces and punctuation end here, with both lists empty.
        default: return {};
    }
}

}  // namespace

// An unknown character leaves both loops with nothing to do, so the result is an empty shape and
// not an error. The caller has to allow for that, and for widths that vary: W reaches x 0.84 and O
// 0.94 before the pen's own width is added.
Shape GlyphShape(char c, float penWidth, float depth) {
    Pen pen = Strokes(c);
    Shape s;
    for (const Line& l : pen.open) s.Append(Stroke(l, penWidth, depth));
    // The last argument closes the line back to its first point.
    for (const Line& l : pen.loops) s.Append(Stroke(l, penWidth, depth, true));
    return s;
}

}  // namespace game::content
