/*
 * Builds a bat, a spider, a seahorse and some household things, mostly as flat outlines extruded
 * along z. Details such as eyes are separate extrusions deeper than the body they sit on, so they
 * show on its faces without cutting holes; thinning one below the body's depth would bury it. Left
 * and right halves come from loops over side, which is -1 and then 1.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

void Bat(ModelMesh& m, Color main) {
    // Wings spread, their lower edges scalloped between the fingers.
    Outline wing = {{0, 0.1f}, {0.3f, 0.3f}, {0.6f, 0.36f}, {0.8f, 0.2f}, {0.7f, 0.02f}, {0.6f, -0.1f}, {0.5f, 0.0f}, {0.4f, -0.16f},
                    {0.28f, -0.06f}, {0.16f, -0.18f}, {0, -0.1f}};
    // For side -1 the scale mirrors the wing. ModelMesh::Add then swaps the triangle winding and
    // flips the normals to match, so one outline serves both wings. The body covers the seam at x
    // = 0.
    for (float side : {-1.0f, 1.0f}) m.Add(Extrude(wing, 0.08f, 0.02f), main, {{0, 0, 0}, {}, {side, 1, 1}});
    m.Add(Extrude(Circle(0.16f, 14), 0.14f, 0.04f), main, {{0, 0.02f, 0}, {}, {1, 1.3f, 1}});
    for (float side : {-1.0f, 1.0f}) {
        // The -0.04 is half the triangle's base, which centres the ears on x = ±0.06.
        m.Add(Extrude({{0, 0}, {0.08f, 0}, {0.02f, 0.14f}}, 0.12f), main, {{side * 0.06f - 0.04f, 0.18f, 0}});
        m.Add(Extrude(Circle(0.03f, 8), 0.16f), kYellow.color, {{side * 0.06f, 0.08f, 0}});
    }
}

void Spider(ModelMesh& m, Color main) {
    m.Add(Extrude(Circle(0.26f, 16), 0.2f, 0.06f), main, {{0, -0.1f, 0}, {}, {1, 1.2f, 1}});
    m.Add(Extrude(Circle(0.16f, 14), 0.2f, 0.05f), main, {{0, 0.26f, 0}});
    for (float side : {-1.0f, 1.0f}) {
        for (int k = 0; k < 4; ++k) {
            float y = 0.26f - 0.14f * static_cast<float>(k);
            float reach = 0.7f - 0.05f * static_cast<float>(k);
            // Root, knee and foot of one leg. The root at x = 0.14 is hidden in the body. For k =
            // 0 the heights are 0.26, 0.44 and 0.12, a raised knee; for k = 3 they are -0.16,
            // -0.16 and -0.42, so the hind legs trail downwards.
            m.Add(Stroke({{side * 0.14f, y}, {side * 0.46f, y + 0.18f - 0.06f * static_cast<float>(k)}, {side * reach, y - 0.14f - 0.04f * static_cast<float>(k)}}, 0.05f, 0.06f), main);
        }
        m.Add(Extrude(Circle(0.04f, 8), 0.22f), kWhite.color, {{side * 0.06f, 0.3f, 0}});
    }
    // The thread it hangs from.
    m.Add(Stroke({{0, 0.4f}, {0, 0.8f}}, 0.02f, 0.03f), kWhite.color);
}

void Seahorse(ModelMesh& m, Color main) {
    std::vector<Vec2> spine;
    for (int i = 0; i <= 16; ++i) {
        float t = static_cast<float>(i) / 16.0f;
        // The sine covers 5 radians, a little less than one full wave, which gives the S of the
        // neck and belly.
        spine.push_back({0.16f * std::sin(t * 5.0f), 0.6f - 1.0f * t});
    }
    // Runs clockwise through 300 degrees and stays open. The spine ends at about (-0.15, -0.4),
    // close enough to this ring for the two strokes to merge.
    std::vector<Vec2> curl = Arc({-0.06f, -0.44f}, 0.12f, 0.12f, 0, -300, 10);
    m.Add(Stroke(spine, 0.2f, 0.16f), main);
    m.Add(Stroke(curl, 0.1f, 0.14f), main);
    m.Add(Extrude(Circle(0.17f, 14), 0.18f, 0.05f), main, {{0.02f, 0.56f, 0}});
    m.Add(Extrude(RoundedRect(0.3f, 0.1f, 0.04f), 0.14f), main, {{0.2f, 0.5f, 0}, {0, 0, -20}});
    for (int k = 0; k < 3; ++k) m.Add(Extrude({{0, 0}, {-0.12f, 0.04f}, {-0.04f, 0.1f}}, 0.1f), Shade(main, 0.8f), {{-0.1f, 0.2f - 0.16f * static_cast<float>(k), 0}});
    m.Add(Extrude(Circle(0.035f, 8), 0.2f), kEye, {{0.06f, 0.6f, 0}});
}

void Xylophone(ModelMesh& m, Color main) {
    const Color bars[] = {kRed.color, kOrange.color, kYellow.color, kGreen.color, kBlue.color};
    for (int k = 0; k < 5; ++k) {
        float x = -0.4f + 0.2f * static_cast<float>(k);
        float len = 0.9f - 0.12f * static_cast<float>(k);
        // The centre is 0.55 minus half the length, so the bars share a top edge at 0.55 and
        // shorten from below, from 0.9 down to 0.42. The middle bar takes main so the row's colour
        // appears among the fixed ones.
        m.Add(RoundedBox({0.16f, len, 0.08f}, 0.03f, 1), k == 2 ? main : bars[k], {{x, 0.1f - len * 0.5f + 0.45f, 0}});
    }
    m.Add(Box({1.0f, 0.05f, 0.1f}), kBrown.color, {{0, 0.5f, 0.06f}});
    m.Add(Box({1.0f, 0.05f, 0.1f}), kBrown.color, {{0, -0.12f, 0.06f}});
    m.Add(Capsule(0.025f, 0.7f, 1), kTan.color, {{0.46f, -0.42f, -0.04f}, {0, 0, 60}});
    // The stick is turned 60 degrees, which puts its upper end near (0.16, -0.25); the ball has to
    // move with it.
    m.Add(Sphere(0.06f, 2), main, {{0.18f, -0.24f, -0.04f}});
}

void Hairdryer(ModelMesh& m, Color main) {
    m.Add(Capsule(0.2f, 0.9f, 3), main, {{0, 0.2f, 0}, {0, 0, 90}});
    m.Add(Cylinder(0.16f, 0.1f, 14), kBlack.color, {{-0.44f, 0.2f, 0}, {0, 0, 90}});
    m.Add(Capsule(0.1f, 0.6f, 2), main, {{0.1f, -0.22f, 0}, {0, 0, -12}});
    m.Add(Box({0.06f, 0.12f, 0.22f}), kWhite.color, {{0.06f, -0.08f, 0}});
    std::vector<Vec3> cord = {{0.14f, -0.5f, 0}, {0.3f, -0.6f, 0}, {0.5f, -0.54f, 0}};
    m.Add(Tube(cord, {0.02f, 0.02f, 0.02f}, 4), kBlack.color);
}

void Flag(ModelMesh& m, Color main) {
    m.Add(Cylinder(0.035f, 1.3f, 8), kBrown.color, {{-0.4f, -0.05f, 0}});
    m.Add(Sphere(0.06f, 2), kGold.color, {{-0.4f, 0.62f, 0}});
    std::vector<Vec2> top, bottom;
    for (int i = 0; i <= 10; ++i) {
        float t = static_cast<float>(i) / 10.0f;
        // Both edges use the same wave, so the cloth keeps a constant height of 0.56.
        float wave = 0.06f * std::sin(t * 2 * engine::kPi);
        top.push_back({-0.38f + 0.9f * t, 0.56f + wave});
        bottom.push_back({-0.38f + 0.9f * t, 0.0f + wave});
    }
    Outline cloth = bottom;
    // The top edge is added right to left so the outline goes round the cloth; in its original
    // order the sides would cross.
    for (auto it = top.rbegin(); it != top.rend(); ++it) cloth.push_back(*it);
    m.Add(Extrude(cloth, 0.04f, 0.01f), main);
    m.Add(Extrude(Star(5, 0.14f, 0.06f), 0.06f), kWhite.color, {{0.06f, 0.3f, 0}});
}

}  // namespace

std::vector<Silhouette> NightSilhouettes() {
    return {
        {"bat", Bat, rest::kFaceUp, 0.56f, Finish::Soft, {kBlack, kPurple}},
        {"spider", Spider, rest::kFaceUp, 0.54f, Finish::Glossy, {kBlack}},
        {"seahorse", Seahorse, rest::kFaceUp, 0.48f, Finish::Glossy, {kOrange, kPink}},
        {"xylophone", Xylophone, rest::kFaceUp, 0.54f, Finish::Glossy, {kYellow}},
        {"hairdryer", Hairdryer, rest::kFaceUp, 0.54f, Finish::Plastic, {kPink, kBlack}},
        {"flag", Flag, rest::kFaceUp, 0.54f, Finish::Soft, {kRed, kBlue}},
    };
}

}  // namespace game::content
