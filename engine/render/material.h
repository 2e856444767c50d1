#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace engine {

class Texture;

// How a surface is drawn: a name (game code reads it), a base colour, an
// optional texture and named float/colour parameters for the shader.
struct Material {
    enum class Shading {
        Lit,   // per pixel: light, rim, highlight and soft shadows
        Flat,  // for large flat surfaces (a floor): light and sheen per vertex,
               // exact on a plane; one filtered shadow tap per pixel, no rim
    };

    std::string name;
    Shading shading = Shading::Lit;
    Color color = Color::White();
    std::shared_ptr<Texture> texture;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;

    float GetFloat(const std::string& key, float fallback = 0) const {
        auto it = floats.find(key);
        return it == floats.end() ? fallback : it->second;
    }
    void SetFloat(const std::string& key, float value) { floats[key] = value; }
    Color GetColor(const std::string& key, Color fallback = Color::White()) const {
        auto it = colors.find(key);
        return it == colors.end() ? fallback : it->second;
    }
    void SetColor(const std::string& key, Color value) { colors[key] = value; }
};

}  // namespace engine
