/*
 * Builds desk items, chess pieces and small household things out of extruded, turned and boxed
 * parts, and lists them with pose, finish and colours. The caller's main colour goes to the body,
 * while details such as steel or wax-flame parts keep fixed colours. Where a detail could vanish
 * against the body, the knight and the gift box compare main with red and switch to another
 * colour. Parts overlap slightly so that no gap opens between them.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

constexpr Color kSteel = kSilver.color;

void Scissors(ModelMesh& m, Color main) {
    for (float side : {-1.0f, 1.0f}) {
        m.Add(Extrude({{0, 0.02f}, {side * 0.05f, 0.7f}, {side * 0.12f, 0.02f}}, 0.05f, 0.01f), kSteel, {{side * -0.02f, 0, 0}, {0, 0, side * -12.0f}});
        // Each ring reaches 0.17 + 0.04 = 0.21 from its centre at x = 0.22, so a gap of about 0.02
        // stays between the two handles.
        m.Add(Stroke(Circle(0.17f, 16, {side * 0.22f, -0.3f}), 0.08f, 0.1f, true), main);
        m.Add(Stroke({{side * 0.02f, 0}, {side * 0.14f, -0.16f}}, 0.08f, 0.1f), main);
    }
    m.Add(Extrude(Circle(0.05f, 8), 0.12f), kSteel);
}

void Pushpin(ModelMesh& m, Color main) {
    Profile head;
    head.Corner(0, 0.3f).Corner(0.36f, 0.3f).Smooth(0.36f, 0.4f).Corner(0.16f, 0.46f).Corner(0.16f, 0.7f).Corner(0.3f, 0.74f).Smooth(0.3f, 0.82f).Smooth(0, 0.86f);
    m.Add(Lathe(head, 18), main);
    m.Add(Cone(0.04f, 0.34f, 8), kSteel, {{0, 0.12f, 0}, {180, 0, 0}});
}

// A jigsaw piece: a square with knobs out on two sides and sockets in on two.
Outline PuzzlePiece() {
    Outline o;
    // Each side from corner to corner, counter-clockwise; `out` puts the
    // knob outside the square, otherwise it is a socket cut in.
    auto side = [&o](Vec2 from, Vec2 to, bool out) {
        // from and to must differ, since their distance is the divisor. For the bottom side d is
        // (1, 0) and n is (0, -1); n points outward only while the sides run counter-clockwise.
        Vec2 d = (to - from) / (to - from).Length(), n{d.y, -d.x};  // n points out
        Vec2 mid = (from + to) * 0.5f;
        float s = out ? 1.0f : -1.0f;
        o.push_back(from);
        // The arc lies in the side's own frame, x along d and y along n. Its ends fall almost on
        // the side, at x of about -0.1 and 0.1, leaving a neck narrower than the 0.28 wide circle.
        // Both forms run from negative to positive x, so the outline keeps its order, and reach
        // 0.24 out or in.
        std::vector<Vec2> knob = out ? Arc({0, 0.1f}, 0.14f, 0.14f, 226, -46, 12) : Arc({0, -0.1f}, 0.14f, 0.14f, 134, 406, 12);
        (void)s;
        for (Vec2 p : knob) o.push_back(mid + d * p.x + n * p.y);
    };
    // Each call adds its starting corner but not its end, so the four sides must follow one
    // another and return to the first corner.
    side({-0.4f, -0.4f}, {0.4f, -0.4f}, false);
    side({0.4f, -0.4f}, {0.4f, 0.4f}, true);
    side({0.4f, 0.4f}, {-0.4f, 0.4f}, true);
    side({-0.4f, 0.4f}, {-0.4f, -0.4f}, false);
    return o;
}

void Puzzle(ModelMesh& m, Color main) { m.Add(Extrude(PuzzlePiece(), 0.16f, 0.04f), main); }

void Knight(ModelMesh& m, Color main) {
    m.Add(Lathe(Profile().Corner(0, 0).Corner(0.36f, 0).Smooth(0.36f, 0.08f).Corner(0.24f, 0.16f).Corner(0.24f, 0.22f).Corner(0, 0.22f), 18), main);
    Outline head = {{-0.22f, 0.2f}, {0.26f, 0.2f}, {0.22f, 0.5f}, {0.36f, 0.62f}, {0.34f, 0.76f}, {0.14f, 0.9f}, {0.02f, 1.0f},
                    {-0.08f, 0.94f}, {-0.2f, 0.72f}};
    m.Add(Extrude(head, 0.26f, 0.06f), main);
    // The eye is centred on the head's front face, z = -0.13, so half of it stands out.
    m.Add(Sphere(0.035f, 2), kRed.color == main ? kWhite.color : kRed.color, {{0.18f, 0.8f, -0.13f}});
}

void Rook(ModelMesh& m, Color main) {
    m.Add(Lathe(Profile().Corner(0, 0).Corner(0.34f, 0).Smooth(0.34f, 0.08f).Corner(0.22f, 0.18f).Corner(0.2f, 0.62f).Corner(0.3f, 0.7f)
                    .Corner(0.3f, 0.82f).Corner(0, 0.82f), 18),
          main);
    for (int k = 0; k < 4; ++k)
        m.Add(Box({0.12f, 0.14f, 0.12f}), main, {{-0.24f + 0.16f * static_cast<float>(k), 0.89f, 0}});
}

void Candle(ModelMesh& m, Color main) {
    m.Add(Cylinder(0.18f, 0.8f, 14), main, {{0, 0.4f, 0}});
    m.Add(Cylinder(0.02f, 0.1f, 4), kBlack.color, {{0, 0.84f, 0}});
    m.Add(Extrude({{0, 0}, {0.1f, 0.14f}, {0.06f, 0.3f}, {0, 0.42f}, {-0.06f, 0.3f}, {-0.1f, 0.14f}}, 0.08f, 0.02f), kOrange.color, {{0, 0.86f, 0}});
    // Moved forward by 0.01, the inner flame spans z = -0.055 to 0.035: it shows in front of the
    // outer flame's -0.04 and stays buried at the back.
    m.Add(Extrude({{0, 0}, {0.05f, 0.1f}, {0, 0.22f}, {-0.05f, 0.1f}}, 0.09f), kYellow.color, {{0, 0.88f, -0.01f}});
    m.Add(Lathe(Profile().Corner(0, 0).Corner(0.34f, 0).Smooth(0.36f, 0.04f).Corner(0.3f, 0.06f).Corner(0, 0.06f), 16), kGold.color);
    m.Add(Torus(0.1f, 0.03f, 10, 4), kGold.color, {{0.4f, 0.04f, 0}, {90, 0, 0}});
}

void GiftBox(ModelMesh& m, Color main) {
    m.Add(Box({0.7f, 0.56f, 0.7f}), main, {{0, 0.28f, 0}});
    m.Add(Box({0.76f, 0.14f, 0.76f}), main, {{0, 0.6f, 0}});
    Color ribbon = kRed.color == main ? kYellow.color : kWhite.color;
    // The ribbon rises to 0.7, just over the lid's top at 0.67, and is 0.01 deeper than the lid on
    // both faces.
    m.Add(Box({0.12f, 0.7f, 0.78f}), ribbon, {{0, 0.35f, 0}});
    for (float side : {-1.0f, 1.0f})
        m.Add(Torus(0.14f, 0.05f, 12, 5), ribbon, {{side * 0.14f, 0.76f, 0}, {90, 0, side * 40.0f}, {1, 1, 0.7f}});
}

}  // namespace

std::vector<Silhouette> DeskSilhouettes() {
    return {
        {"scissors", Scissors, rest::kFaceUp, 0.52f, Finish::Plastic, {kRed, kBlue}},
        {"pushpin", Pushpin, rest::kFaceUp, 0.46f, Finish::Glossy, {kRed, kBlue, kYellow, kWhite}},
        {"puzzle", Puzzle, rest::kFaceUp, 0.48f, Finish::Plastic, {kRed, kBlue, kYellow}},
        {"knight", Knight, rest::kFaceUp, 0.5f, Finish::Glossy, {kWhite}},
        {"rook", Rook, rest::kFaceUp, 0.48f, Finish::Glossy, {kWhite, kBlack}},
        {"candle", Candle, rest::kFaceUp, 0.5f, Finish::Soft, {kRed, kWhite, kBlue}},
        {"gift", GiftBox, rest::kTipped, 0.48f, Finish::Plastic, {kBlue}},
    };
}

}  // namespace game::content
