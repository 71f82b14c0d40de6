/*
 * Builds view and projection matrices and chains them to place a world point on the screen.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 Camera::ViewMatrix(Vec3 position, Quat rotation) {
    // The pose inverted: move first, then turn back. The conjugate is the inverse only for a unit
    // quaternion.
    return glm::mat4_cast(glm::conjugate(rotation)) * glm::translate(Mat4(1.0f), -position);
}

Mat4 Camera::Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
    return glm::perspectiveLH_NO(fovDegrees * kDegToRad, aspect, nearPlane, farPlane);
}

Mat4 Camera::ViewMatrix() const {
    return ViewMatrix(transform().position(), transform().rotation());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    return Perspective(fieldOfView, aspect, nearClip, farClip);
}

Vec3 Camera::WorldToScreen(Vec3 world, Vec2 screen) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = ProjectionMatrix(screen.x / screen.y) * view;
    if (std::abs(clip.w) < 1e-12f) return {screen * 0.5f, view.z};
    const Vec2 ndc = Vec2(clip) / clip.w;
    // Across 800 pixels, ndc 0.5 lands at 600. Behind the camera w is negative and mirrors the
    // point.
    return {(ndc * 0.5f + 0.5f) * screen, view.z};
}

}  // namespace engine
