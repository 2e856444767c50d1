/*
 * Turns the resting rotations of all models into text, one row each with the model table first and
 * the props after it, and writes that text to a file.
 */
#include "game/content/rotation_config.h"

#include <cmath>
#include <sstream>

#include "engine/store/file_io.h"
#include "game/content/model_table.h"
#include "game/content/prop_models.h"

namespace game::content {

namespace {

std::string Row(const ModelRecipe& m) {
    std::ostringstream line;
    // lround goes to the nearest degree, with halves away from zero: 22.5 becomes 23 and -22.5
    // becomes -23.
    line << "{n:" << m.name << ",x:" << std::lround(m.rest.x) << ",y:" << std::lround(m.rest.y)
         << ",z:" << std::lround(m.rest.z) << "}\n";
    return line.str();
}

}  // namespace

std::string RotationConfigText() {
    std::string out;
    for (const ModelRecipe& m : ModelTable()) out += Row(m);
    for (const ModelRecipe& m : PropModels()) out += Row(m);
    return out;
}

bool WriteRotationConfig(const std::filesystem::path& assetsDir) {
    return engine::WriteFileAtomic(assetsDir / kRotationConfigFile, RotationConfigText());
}

}  // namespace game::content
