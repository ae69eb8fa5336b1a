/*
 * Converts between degrees and quaternions, blends rotations and applies them to vectors. The
 * function euler multiplies three angleAxis turns, and eulerAngles reads the angles back from
 * matrix entries derived for that same order, so a change of order in one must be made in the
 * other.
 */
#include "engine/Math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Velmo::Engine {
namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

float normalizeAngle(float deg) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below. A tiny negative angle can round
    // to exactly 360 when 360 is added, which the last test turns into 0.
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

Quaternion Quaternion::angleAxis(float deg, Vector3 axis) {
    const float len = axis.magnitude();
    if (len == 0.0f) return identity();
    const float half = deg * kDegToRad * 0.5f;
    // Dividing by the length lets callers pass an axis that is not normalised. A turn of 90 about
    // z gives (0, 0, 0.707, 0.707).
    const float s = std::sin(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
    const Quaternion qx = angleAxis(xDeg, {1, 0, 0});
    const Quaternion qy = angleAxis(yDeg, {0, 1, 0});
    const Quaternion qz = angleAxis(zDeg, {0, 0, 1});
    // The rightmost factor acts on a vector first: z, then x, then y.
    return qy * qx * qz;
}

Quaternion Quaternion::normalized() const {
    const float len = std::sqrt(dot(*this, *this));
    if (len == 0.0f) return identity();
    return {x / len, y / len, z / len, w / len};
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix entries of R = Ry * Rx * Rz.
    const float r02 = 2.0f * (x * z + w * y);
    const float r22 = 1.0f - 2.0f * (x * x + y * y);
    const float r12 = 2.0f * (y * z - w * x);
    const float r10 = 2.0f * (x * y + w * z);
    const float r11 = 1.0f - 2.0f * (x * x + z * z);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const float sx = std::clamp(-r12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey;
    float ez;
    // Near x = 90 or -90 degrees the arguments of both atan2 calls shrink towards zero and no
    // longer determine y and z separately.
    if (std::fabs(sx) < 0.9999995f) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // Gimbal lock: fold the z turn into y.
        const float r00 = 1.0f - 2.0f * (y * y + z * z);
        const float r20 = 2.0f * (x * z - w * y);
        ey = std::atan2(-r20, r00);
        ez = 0.0f;
    }
    return {normalizeAngle(ex * kRadToDeg), normalizeAngle(ey * kRadToDeg), normalizeAngle(ez * kRadToDeg)};
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float cosTheta = dot(a, b);
    if (cosTheta < 0.0f) {
        // q and -q are the same rotation; negating one picks the shorter arc.
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float wa;
    float wb;
    // For nearly equal rotations sinTheta approaches zero, so linear weights replace the division;
    // normalizing afterwards restores unit length.
    if (cosTheta > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        const float theta = std::acos(cosTheta);
        const float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = q v q^-1, expanded.
    const Vector3 u{x, y, z};
    // This shortcut holds for unit quaternions only, as nothing here divides by the length.
    const Vector3 t = Vector3::cross(u, v) * 2.0f;
    return v + t * w + Vector3::cross(u, t);
}

}  // namespace Velmo::Engine
