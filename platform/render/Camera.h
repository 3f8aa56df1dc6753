#pragma once
// Camera: a view of the scene from its object, looking along the object's forward (+z) with
// its up (+y); scale is ignored.
//
// Screen points are in pixels from the top-left corner of the camera's target, x right, y
// down — as the pointer reports them (Input::pointerPosition) — on the screen, or on
// `targetTexture` when set; their z is the distance in world units in front of the camera,
// measured along its forward axis. The overloads without a size use the target's size
// (Input::screenSize for the screen). Projection: vertical field of view in degrees, or
// `orthographicSize` = half the view's height in world units.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Ray.h"

namespace platform {

class RenderTexture;

struct CameraDef {
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;
    /// Cameras draw in rising depth order; a later one draws over an earlier one.
    float depth = 0;
    Color backgroundColor{0.53f, 0.77f, 0.92f, 1};
    /// Layers drawn: bit n for layer n.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    /// Draws into this texture instead of the screen.
    std::shared_ptr<RenderTexture> targetTexture{};
};

class Camera : public Component, public CameraDef {
public:
    /// What AddComponent<Camera>({...}) takes.
    using Definition = CameraDef;

    /// A camera with the default settings, or with `def`.
    Camera() = default;
    explicit Camera(const CameraDef& def) : CameraDef(def) {}

    /// The first enabled camera on an active object tagged "MainCamera" (in the order cameras
    /// were enabled), or null. Valid until that camera is disabled or destroyed.
    [[nodiscard]] static Camera* main() noexcept;
    /// Enabled cameras on active objects, in the order they were enabled.
    [[nodiscard]] static const std::vector<Camera*>& allCameras() noexcept;

    /// Pixel size of the target: `targetTexture`'s, else the screen's.
    [[nodiscard]] int pixelWidth() const noexcept;
    [[nodiscard]] int pixelHeight() const noexcept;

    /// World to camera space (x right, y up, z forward; no scale).
    [[nodiscard]] Matrix4 worldToCameraMatrix() const;
    /// Camera space to clip space, for a view `aspect` = width / height wide. Clip z runs
    /// -1..1 from the near to the far plane (OpenGL's convention).
    [[nodiscard]] Matrix4 projectionMatrix(float aspect) const;

    /// Where `world` lands on a `width` × `height` target; z is its depth in front of the camera.
    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& world, int width, int height) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& world) const {
        return WorldToScreenPoint(world, pixelWidth(), pixelHeight());
    }
    /// The world point under `screen` (x, y in pixels) at depth `screen.z` in front of the camera.
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& screen, int width, int height) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& screen) const {
        return ScreenToWorldPoint(screen, pixelWidth(), pixelHeight());
    }
    /// The ray from the near plane through screen point (x, y), pointing away from the camera.
    [[nodiscard]] Ray ScreenPointToRay(const Vector2& screen, int width, int height) const;
    [[nodiscard]] Ray ScreenPointToRay(const Vector2& screen) const {
        return ScreenPointToRay(screen, pixelWidth(), pixelHeight());
    }

    /// Joins (OnEnable) or leaves (OnDisable) the cameras that draw; final so the list cannot be skipped.
    void OnEnable() final;
    void OnDisable() final;

private:
    /// Half the view's extent at depth 1 (perspective) or in world units (orthographic).
    [[nodiscard]] Vector2 HalfExtent(int width, int height) const noexcept;
};

} // namespace platform
