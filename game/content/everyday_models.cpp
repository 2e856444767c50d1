/*
 * Builds a hand, a cat and an owl from overlapping slabs, strokes and small spheres, and lists
 * them with pose, finish and colours. Slab thickness decides what shows: the slabs share the
 * middle plane z = 0, so the thicker one stands out on both faces, while the cat's eyes and nose
 * are set on the front alone.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

void Hand(ModelMesh& m, Color main) {
    m.Add(Extrude(RoundedRect(0.56f, 0.56f, 0.16f), 0.18f, 0.05f), main, {{0, -0.2f, 0}});
    // Each row is centre x, centre y and length. The first finger starts at 0.22 - 0.19 = 0.03,
    // below the palm's top edge at 0.08, so it joins without a gap.
    const float fingers[][3] = {{-0.2f, 0.22f, 0.38f}, {-0.06f, 0.28f, 0.46f}, {0.08f, 0.26f, 0.44f}, {0.21f, 0.2f, 0.36f}};
    for (const auto& f : fingers) m.Add(Extrude(RoundedRect(0.12f, f[2], 0.05f), 0.16f, 0.04f), main, {{f[0], f[1], 0}});
    m.Add(Extrude(RoundedRect(0.13f, 0.34f, 0.05f), 0.16f, 0.04f), main, {{-0.34f, -0.14f, 0}, {0, 0, 40}});
}

void Cat(ModelMesh& m, Color main) {
    // Sitting, seen from the front: ears up, tail curled round the side.
    m.Add(Extrude(Circle(0.3f, 18), 0.2f, 0.06f), main, {{0, 0.36f, 0}});
    // The triangle's base runs from 0 to 0.18, hence the unequal shifts: the bases land at -0.28
    // to -0.1 and 0.1 to 0.28.
    for (float side : {-1.0f, 1.0f}) m.Add(Extrude({{0, 0}, {0.18f, 0}, {0.04f, 0.22f}}, 0.2f, 0.03f), main, {{side * 0.24f - (side > 0 ? 0.14f : 0.04f), 0.54f, 0}, {}, {1, 1, 1}});
    m.Add(Extrude({{-0.3f, -0.6f}, {0.3f, -0.6f}, {0.22f, 0.1f}, {-0.22f, 0.1f}}, 0.22f, 0.06f), main);
    std::vector<Vec2> tail = Arc({0.36f, -0.36f}, 0.16f, 0.22f, -90, 150, 10);
    m.Add(Stroke(tail, 0.09f, 0.1f), main);
    for (float side : {-1.0f, 1.0f}) m.Add(Sphere(0.045f, 2), kYellow.color == main ? kEye : kYellow.color, {{side * 0.11f, 0.4f, -0.1f}});
    m.Add(Sphere(0.035f, 2), kPink.color, {{0, 0.3f, -0.1f}});
}

void Owl(ModelMesh& m, Color main) {
    Outline body = Arc({0, -0.1f}, 0.4f, 0.5f, -180, 0, 14);
    body.insert(body.end(), {{0.4f, 0.3f}, {0.36f, 0.62f}, {0.16f, 0.42f}, {-0.16f, 0.42f}, {-0.36f, 0.62f}, {-0.4f, 0.3f}});
    m.Add(Extrude(body, 0.24f, 0.07f), main);
    for (float side : {-1.0f, 1.0f}) {
        m.Add(Extrude(Circle(0.14f, 14), 0.26f, 0.03f), kWhite.color, {{side * 0.16f, 0.2f, 0}});
        // Thickness grows from body 0.24 to disc 0.26 to pupil 0.28, so each layer stands 0.01
        // proud of the last.
        m.Add(Extrude(Circle(0.06f, 10), 0.28f), kEye, {{side * 0.16f, 0.2f, 0}});
    }
    m.Add(Extrude({{-0.06f, 0.06f}, {0.06f, 0.06f}, {0, -0.06f}}, 0.28f), kOrange.color);
    m.Add(Extrude(Circle(0.22f, 14), 0.26f, 0.03f), Shade(main, 1.35f), {{0, -0.3f, 0}, {}, {1, 0.9f, 1}});
}

}  // namespace

std::vector<Silhouette> EverydaySilhouettes() {
    return {
        {"hand", Hand, rest::kFaceUp, 0.48f, Finish::Soft, {kBlue}},
        {"cat", Cat, rest::kFaceUp, 0.5f, Finish::Soft, {kOrange, kBlack, kWhite}},
        {"owl", Owl, rest::kFaceUp, 0.5f, Finish::Soft, {kBrown}},
    };
}

}  // namespace game::content
