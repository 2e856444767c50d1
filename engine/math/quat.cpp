/*
 * Builds, reads back and blends rotations held as quaternions, with angles passed in and out in
 * degrees. RotateTowards measures the gap with Angle and hands a fraction of it to Slerp, which
 * falls back to Lerp when its two ends nearly coincide. The blends expect unit quaternions,
 * because Slerp reads the dot product as a cosine and Angle inverts by conjugation.
 */
#include "engine/math/quat.h"

#include <algorithm>

#include "engine/math/angles.h"

namespace engine {

// The half angle goes into the components: 180 degrees about +Y gives (0, 1, 0, 0). The axis may
// have any length but zero.
Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vec3::Up()) * AngleAxis(xDeg, Vec3::Right()) * AngleAxis(zDeg, Vec3::Forward());
}

Vec3 Quat::EulerAngles() const {
    // Rotation matrix entries of R = Ry * Rx * Rz that isolate each angle.
    float r12 = 2.0f * (y * z - w * x);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    float sx = Clamp(-r12, -1.0f, 1.0f);
    float ax = std::asin(sx);
    float ay, az;
    // The limit is reached at about 89.2 degrees of x; beyond it both arguments of each atan2
    // shrink towards zero.
    if (std::fabs(sx) < 0.9999f) {
        float r02 = 2.0f * (x * z + w * y);
        float r22 = 1.0f - 2.0f * (x * x + y * y);
        float r10 = 2.0f * (x * y + w * z);
        float r11 = 1.0f - 2.0f * (x * x + z * z);
        ay = std::atan2(r02, r22);
        az = std::atan2(r10, r11);
    } else {
        // Gimbal lock: z folds into y.
        float r20 = 2.0f * (x * z - w * y);
        float r00 = 1.0f - 2.0f * (y * y + z * z);
        // With z fixed at 0, y carries the combined turn: Euler(90, 30, 10) reads back as about
        // (90, 20, 0).
        ay = std::atan2(-r20, r00);
        az = 0.0f;
    }
    return {WrapAngle360(ax * kRadToDeg), WrapAngle360(ay * kRadToDeg), WrapAngle360(az * kRadToDeg)};
}

Quat Quat::Normalized() const {
    float len = std::sqrt(x * x + y * y + z * z + w * w);
    return len > 1e-12f ? Quat{x / len, y / len, z / len, w / len} : Identity();
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.SqrLength() < 1e-12f) return Identity();
    Vec3 r = Vec3::Cross(up, f);
    if (r.SqrLength() < 1e-12f) {
        // Forward parallel to up: pick any perpendicular right.
        r = Vec3::Cross(std::fabs(f.x) < 0.9f ? Vec3::Right() : Vec3::Forward(), f);
    }
    r = r.Normalized();
    Vec3 u = Vec3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Dividing by the largest component keeps s well away from zero. A half turn about y has trace
    // -1 and m11 = 1, so s = 4 and q = (0, 1, 0, 0).
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.Normalized(), b = to.Normalized();
    float d = Vec3::Dot(a, b);
    // For opposite vectors the cross product and 1 + d both vanish, so use a half turn about some
    // perpendicular axis; Up steps in when a lies along x.
    if (d < -0.999999f) {
        Vec3 axis = Vec3::Cross(Vec3::Right(), a);
        if (axis.SqrLength() < 1e-6f) axis = Vec3::Cross(Vec3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vec3 c = Vec3::Cross(a, b);
    // Normalizing (cross, 1 + cos) halves the angle without trigonometry: Right to Up gives (0, 0,
    // 1, 1), which is 90 degrees about z.
    return Quat{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quat Quat::Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; flipping one takes the shorter way round.
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    float d = Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near d = 1 the sine below tends to zero, and a straight blend is practically the same.
    if (d > 0.9995f) return Lerp(a, b, t);
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

float Quat::Angle(Quat a, Quat b) {
    // atan2 keeps precision for tiny angles, where acos of a dot near 1 does not.
    Quat d = a.Inverse() * b;
    float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The absolute w treats q and -q alike, so the result lies in 0 to 180.
    return 2.0f * std::atan2(v, std::fabs(d.w)) * kRadToDeg;
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle < 1e-6f) return to;
    // A 90 degree gap with a 30 degree step gives t = 1/3; the cap stops it overshooting.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine
