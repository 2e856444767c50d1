#include "game/content/content_library.h"

#include "game/content/item_template.h"
#include "game/content/model_meshes.h"
#include "game/content/model_table.h"
#include "game/content/prop_models.h"

namespace game::content {

namespace {

constexpr std::size_t kGuideModelCount = 3;

// The poles sit on the magnet's root, beside its body; the body is not
// turned, so mesh space is root space.
void AddMagnetPoles(engine::Scene& scene, engine::SceneObject& magnet, const Fit& fit) {
    // The magnet flies in upside down (turned half round about Z), which
    // swaps the sides: the pole at +x ends up on the left of the screen.
    engine::Vec3 tip = fit.Apply(kMagnetPoleTip);
    scene.CreateObject("Left", &magnet.GetTransform()).GetTransform().SetLocalPosition(tip);
    engine::Vec3 other = fit.Apply({-kMagnetPoleTip.x, kMagnetPoleTip.y, kMagnetPoleTip.z});
    scene.CreateObject("Right", &magnet.GetTransform()).GetTransform().SetLocalPosition(other);
}

}  // namespace

ContentLibrary BuildContent(engine::Scene& scene) {
    ContentLibrary lib;
    lib.itemMaterials = MakeItemMaterials();
    for (const ModelRecipe& recipe : ModelTable()) {
        BuiltModel built = BuildModelMesh(recipe);
        // Lying in its resting pose, an unturned instance (the guided level's)
        // already shows its best side.
        lib.chessModels.push_back(
            &MakeItemTemplate(scene, recipe.name, built.mesh, MaterialFor(lib.itemMaterials, recipe.finish), recipe.rest));
    }
    lib.guideModels.assign(lib.chessModels.begin(), lib.chessModels.begin() + kGuideModelCount);

    engine::SceneObject** slots[] = {&lib.props.freeze, &lib.props.addTime, &lib.props.star,
                                     &lib.props.reset,  &lib.props.treasure, &lib.props.magnet};
    std::vector<ModelRecipe> props = PropModels();
    for (std::size_t i = 0; i < props.size(); ++i) {
        BuiltModel built = BuildModelMesh(props[i]);
        bool magnet = slots[i] == &lib.props.magnet;
        // The magnet's body stays upright, poles up, so that flying in turned
        // upside down it holds its poles over the board.
        engine::Vec3 pose = magnet ? engine::Vec3{} : props[i].rest;
        *slots[i] = &MakeItemTemplate(scene, props[i].name, built.mesh, MaterialFor(lib.itemMaterials, props[i].finish), pose);
        if (magnet) AddMagnetPoles(scene, **slots[i], built.fit);
    }
    lib.playArea = MakePlayArea(scene);
    lib.tray = MakeTray(scene);
    return lib;
}

}  // namespace game::content
