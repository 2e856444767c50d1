/*
 * Converts between world space and the pixels of the camera's target. WorldToScreenPoint goes
 * through the view and projection matrices, while ScreenToWorldPoint undoes the projection by hand
 * from the same fields, so a change to one must be matched in the other. ScreenPointToRay is built
 * on the latter.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/math/angles.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"

namespace engine {

int Camera::PixelWidth() const { return targetTexture ? targetTexture->Width() : Screen::Width(); }

int Camera::PixelHeight() const { return targetTexture ? targetTexture->Height() : Screen::Height(); }

Mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // Rigid inverse of the camera's pose; scale is ignored as cameras are not scaled.
    return Mat4::Rotate(t.Rotation().Inverse()) * Mat4::Translate(-t.Position());
}

Mat4 Camera::ProjectionMatrix() const {
    return orthographic ? Mat4::Orthographic(orthographicSize, Aspect(), nearClip, farClip)
                        : Mat4::Perspective(fieldOfView, Aspect(), nearClip, farClip);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    Vec3 nearPoint = ScreenToWorldPoint({pixel.x, pixel.y, nearClip});
    if (orthographic) return {nearPoint, GetTransform().Forward()};
    Vec3 farPoint = ScreenToWorldPoint({pixel.x, pixel.y, farClip});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 view = ViewMatrix().MultiplyPoint3x4(world);
    Vec3 ndc = ProjectionMatrix().MultiplyPoint(view);
    // Returns view.z rather than ndc.z, so the result can be passed straight to
    // ScreenToWorldPoint. An ndc.x of 0 on a 540-pixel-wide target gives 270.
    return {(ndc.x + 1) * 0.5f * PixelWidth(), (ndc.y + 1) * 0.5f * PixelHeight(), view.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 p) const {
    float ndcX = p.x / PixelWidth() * 2 - 1;
    float ndcY = p.y / PixelHeight() * 2 - 1;
    Vec3 view;
    if (orthographic) {
        view = {ndcX * orthographicSize * Aspect(), ndcY * orthographicSize, p.z};
    } else {
        // Half the view height at distance p.z: 90 degrees at distance 10 gives tan(45°) * 10 =
        // 10.
        float halfH = std::tan(fieldOfView * kDegToRad * 0.5f) * p.z;
        view = {ndcX * halfH * Aspect(), ndcY * halfH, p.z};
    }
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * view;
}

}  // namespace engine
