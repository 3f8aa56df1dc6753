/*
 * Turns a camera's transform and lens settings into view and projection matrices, and converts
 * points between world space and target pixels. The two point conversions do not use the
 * projection matrix; both scale by HalfExtent, so a change to the lens maths must be made there
 * and in projectionMatrix. ScreenPointToRay builds on ScreenToWorldPoint. Enabling or disabling a
 * camera updates the registry that main and allCameras read.
 */
#include "platform/render/Camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/detail/RenderRegistry.h"

namespace platform {

Camera* Camera::main() noexcept {
    for (Camera* camera : detail::RenderRegistry::cameras()) {
        if (camera->object().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() noexcept { return detail::RenderRegistry::cameras(); }

int Camera::pixelWidth() const noexcept {
    return targetTexture ? targetTexture->width() : static_cast<int>(Input::screenSize().x);
}
int Camera::pixelHeight() const noexcept {
    return targetTexture ? targetTexture->height() : static_cast<int>(Input::screenSize().y);
}

Matrix4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Unit scale keeps a scaled object from stretching the view, and matches ScreenToWorldPoint,
    // which applies rotation and position only.
    return glm::inverse(Math::TRS(t.position(), t.rotation(), Math::One));
}

Matrix4 Camera::projectionMatrix(float aspect) const {
    if (orthographic) {
        // Size 5 at aspect 2 gives a box 20 units wide and 10 high.
        const float h = orthographicSize, w = orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * Math::Deg2Rad, aspect, nearClipPlane, farClipPlane);
}

Vector2 Camera::HalfExtent(int width, int height) const noexcept {
    // A height of zero or less counts as 1, so the division stays defined. At 90 degrees on 200 ×
    // 100, the result is (2, 1).
    const float aspect = static_cast<float>(width) / static_cast<float>(height > 0 ? height : 1);
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Math::Deg2Rad);
    return {halfHeight * aspect, halfHeight};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, int width, int height) const {
    const Vector3 p = Vector3(worldToCameraMatrix() * Vector4(world, 1));
    const Vector2 half = HalfExtent(width, height);
    // Perspective divides by depth; a point behind the camera comes out mirrored, as usual.
    const float scale = orthographic ? 1.0f : (std::abs(p.z) > 1e-12f ? 1.0f / p.z : 0.0f);
    // At 90 degrees on a square target, x = 5 at depth 10 gives ndcX 0.5, three quarters across. A
    // point at zero depth has scale 0 and lands in the centre.
    const float ndcX = p.x * scale / half.x, ndcY = p.y * scale / half.y;
    // Screen y runs down from the top, clip y up from the bottom.
    return {(ndcX * 0.5f + 0.5f) * width, (0.5f - ndcY * 0.5f) * height, p.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen, int width, int height) const {
    const Vector2 half = HalfExtent(width, height);
    const float ndcX = screen.x / width * 2.0f - 1.0f, ndcY = 1.0f - screen.y / height * 2.0f;
    // The perspective half extent is for depth 1, so it grows in step with the wanted depth.
    const float scale = orthographic ? 1.0f : screen.z;
    const Vector3 local{ndcX * half.x * scale, ndcY * half.y * scale, screen.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vector2& screen, int width, int height) const {
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}, width, height);
    if (orthographic) return {nearPoint, transform().forward()};
    // Needs a near plane above zero: at zero the near point is the camera position and gives no
    // direction.
    return {nearPoint, glm::normalize(nearPoint - transform().position())};
}

void Camera::OnEnable() { detail::RenderRegistry::Add(*this); }
void Camera::OnDisable() { detail::RenderRegistry::Remove(*this); }

} // namespace platform
