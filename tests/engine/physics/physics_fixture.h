#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/loop/engine.h"
#include "engine/loop/headless_driver.h"
#include "engine/physics/physics_world.h"
#include "engine/time/clock.h"
#include "tests/engine/physics/item_pile.h"

namespace engine::physics_test {

// A real engine driven frame by frame with one physics step per frame.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { driver.SetFrameSeconds(TimeState::kFixedStep); }

    Scene& GetScene() { return engine.GetScene(); }
    void Steps(int count) { driver.RunFrames(count); }
    void Seconds(double seconds) { driver.RunSeconds(seconds); }

    // A dynamic box on the default layer.
    SceneObject& DynamicBox(std::string name, Vec3 position, Vec3 size = {0.4f, 0.4f, 0.4f}) {
        SceneObject& object = GetScene().CreateObject(std::move(name));
        object.GetTransform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetSize(size);
        object.AddComponent<Rigidbody>();
        return object;
    }

    // World height of the object's lowest mesh vertex: where the drawn surface ends.
    static float LowestVertex(const SceneObject& object, const Mesh& mesh) {
        float lowest = std::numeric_limits<float>::infinity();
        for (Vec3 p : mesh.positions) lowest = std::min(lowest, object.GetTransform().TransformPoint(p).y);
        return lowest;
    }

    ManualClock clock;
    Engine engine{&clock};
    PhysicsWorld world{engine};
    HeadlessDriver driver{engine, clock};
};

}  // namespace engine::physics_test
