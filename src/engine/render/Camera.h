#pragma once
/// A point of view: where the picture is taken from, how wide, and where it goes.
///
/// A camera looks along its object's +z with its +y up. Cameras with a `target` draw into that texture
/// before the screen's cameras (a mirror's view); the others draw to the screen in `depth` order, the
/// lowest first. Only objects whose layer bit is in `cullingMask` are seen. The projections work without
/// GL, so the game can place things on the screen and pick in the world headless.

#include <cstdint>
#include <memory>

#include "engine/math/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Object.h"

namespace engine {

enum class ClearMode { Sky = 0, Color = 1, DepthOnly = 2, Keep = 3 };

class PostEffects;

class Camera final : public Component {
    ENGINE_COMPONENT(Camera)
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    ClearMode clear = ClearMode::Sky;
    Vec4 clearColor{0.25f, 0.52f, 0.85f, 1.0f};  // sRGB
    int depth = 0;
    std::shared_ptr<RenderTexture> target;
    /// For a camera with a target: draw it every this many frames (the texture keeps the last picture in
    /// between). Cameras that share an interval take turns, so that seven mirrors at 3 cost about two a
    /// frame.
    int refreshInterval = 1;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    /// For a screen camera: full-screen effects kept on another object, used while that object is active
    /// and the component enabled; without it, those on the camera's own object.
    Ref<PostEffects> postEffects;

    bool Sees(int layer) const { return (cullingMask >> (layer & 31)) & 1u; }

    /// World to view, from a pose (scale is ignored: a camera is never stretched).
    static Mat4 ViewMatrix(Vec3 position, Quat rotation);
    /// View to clip for our left-handed view space (+z ahead), depth −1..1.
    static Mat4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;

    /// A world point in screen pixels from the bottom left; z is its distance ahead of the camera
    /// (negative behind it).
    Vec3 WorldToScreen(Vec3 world, Vec2 screenPixels) const;
};

}  // namespace engine
