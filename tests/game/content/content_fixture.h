/*
 * Provides a test suite with the complete game content in one scene, together with helpers that
 * reach into an item's object tree. The content is built before the suite's first test and shared
 * by its tests, so a test that adds objects to the scene should remove them again.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/content/content_library.h"
#include "game/content/item_template.h"

namespace game::content::testing {

// The whole content, built once for the test suite.
class ContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scene_ = std::make_unique<engine::Scene>();
        library_ = std::make_unique<ContentLibrary>(BuildContent(*scene_));
    }
    static void TearDownTestSuite() {
        // The library goes before the scene it was built in, as it holds plain pointers to that
        // scene's objects.
        library_.reset();
        scene_.reset();
    }

    static const ContentLibrary& Library() { return *library_; }
    static engine::Scene& GetScene() { return *scene_; }

    static engine::SceneObject* Body(const engine::SceneObject& root) {
        engine::Transform* t = root.GetTransform().FindChild(kItemBodyName);
        return t ? &t->GetObject() : nullptr;
    }
    // Null when the body or its mesh filter is missing, so callers check before dereferencing.
    // Returning the shared pointer itself lets a test compare identity as well as contents.
    static std::shared_ptr<const engine::Mesh> MeshOf(const engine::SceneObject& root) {
        engine::SceneObject* body = Body(root);
        auto* filter = body ? body->GetComponent<engine::MeshFilter>() : nullptr;
        return filter ? filter->mesh : nullptr;
    }
    // Tests pair this list with PropModels() by index, so the order matters.
    static std::vector<engine::SceneObject*> PropList() {
        const PropTemplates& p = Library().props;
        return {p.freeze, p.addTime, p.star, p.reset, p.treasure, p.magnet};
    }

private:
    static inline std::unique_ptr<engine::Scene> scene_;
    static inline std::unique_ptr<ContentLibrary> library_;
};

}  // namespace game::content::testing
