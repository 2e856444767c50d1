#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/color.h"
#include "engine/math/mat4.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

// Looks along its transform's +Z. Screen points are pixels from the lower left
// of its target (the render texture when set, else the screen).
class Camera : public Component {
public:
    enum class Clear { SolidColor, DepthOnly, Nothing };

    bool orthographic = false;
    float fieldOfView = 60.0f;       // vertical, degrees
    float orthographicSize = 5.0f;   // half the view height, world units
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Clear clearFlags = Clear::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // layers drawn
    float depth = 0;                           // lower draws first
    std::shared_ptr<Texture> targetTexture;

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    Ray ScreenPointToRay(Vec2 pixel) const;
    // x, y in pixels; z the distance in front of the camera along its forward.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The inverse: a pixel and a distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 pixelAndDepth) const;
};

}  // namespace engine
