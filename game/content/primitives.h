#pragma once

#include <vector>

#include "engine/math/vec.h"
#include "game/content/shape.h"

namespace game::content {

// Unit-space building blocks, centred on the origin unless said otherwise.
// Round things carry smooth normals; pass them through Faceted() for facets.

// A box of the given full size with hard, flat faces.
Shape Box(engine::Vec3 size);
// A box of the given full size whose edges and corners are rounded with
// `radius`; `quarterSteps` facets per quarter circle (1 gives a chamfer).
Shape RoundedBox(engine::Vec3 size, float radius, int quarterSteps = 3);
Shape Sphere(float radius, int quarterSteps = 4);
// Along +Y, `length` end to end including the round ends.
Shape Capsule(float radius, float length, int quarterSteps = 3);
// Along +Y, caps at y = ±height / 2.
Shape Cylinder(float radius, float height, int segments = 20);
// Base at y = -height / 2, tip at +height / 2.
Shape Cone(float radius, float height, int segments = 20);
// In the XZ plane around +Y: `major` to the tube's centre, `minor` the tube's radius.
Shape Torus(float major, float minor, int majorSegments = 24, int minorSegments = 10);

// A profile for Lathe(): (radius, height) points from one end to the other.
// Smooth points share a normal across both neighbouring bands; a corner
// starts a new band with its own normal (a crease).
class Profile {
public:
    Profile& Smooth(float radius, float y);
    Profile& Corner(float radius, float y);
    const std::vector<engine::Vec2>& Points() const { return points_; }

private:
    std::vector<engine::Vec2> points_;  // a corner is stored twice
};

// Surface of revolution of the profile about +Y; a part of a turn when the
// angles say so (from +X towards +Z), for striped and panelled things.
Shape Lathe(const Profile& profile, int segments = 24, float fromDeg = 0, float toDeg = 360);

// A round tube along the path with a radius at every point (0 closes it to a
// point); flat caps close ends whose radius is not 0.
Shape Tube(const std::vector<engine::Vec3>& path, const std::vector<float>& radius, int sides = 10);

}  // namespace game::content
