#pragma once
// CameraRig: moves the object that carries the main camera to the view of one virtual camera,
// blending when the view changes.
//
// Which view (checked every LateUpdate):
//   1. state views: when the rig's animator layer is in a state listed in `states` and that
//      state's virtual camera is active and enabled, it wins. A view change is then simply a
//      trigger on that animator ("OnBoarding", "Play"); states left out of the list hand the
//      choice to the plain cameras.
//   2. plain views: otherwise the highest-priority active and enabled virtual camera that no
//      state lists, ties going to the one enabled last; showing or hiding a camera object
//      (SetActive) switches the view.
//   With no view at all the object stays where it is.
// A change of view blends from what the rig showed to the new view over the blend found for
// the pair (first matching rule, else `defaultBlend`): position lerp, rotation slerp, field of
// view lerp, along the blend's curve. Both ends keep following their targets during a blend;
// a change during a blend starts from where the rig is. The first view is taken at once.
//
// Wiring, in content (the render side's camera stays on the same object and knows nothing of
// the rig; the rig only moves the Transform and hands over the field of view):
//   auto& states = rigObject.AddComponent<Animator>(cameraController); // states "Play", "OnBoarding"
//   auto& closeUp = closeUpObject.AddComponent<VirtualCamera>(VirtualCamera::Definition{
//       .follow = follower, .followOffset = {0, 6, -5}, .lookAt = follower});
//   mainCameraObject.AddComponent<CameraRig>(CameraRig::Definition{
//       .animator = states, .states = {{"OnBoarding", closeUp}},
//       .defaultBlend = {.duration = 1.0f},
//       .applyFieldOfView = [camera = Ref<Camera>(cam)](float fov) { if (camera) camera->fieldOfView = fov;
//       }});
// The rig applies in LateUpdate, so add it after the components that move the followed
// objects in LateUpdate, or follow objects that move earlier in the frame.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/VirtualCamera.h"

namespace platform {

class Animator;

enum class CameraBlendCurve { Cut, Linear, EaseInOut };

struct CameraBlend {
    /// Seconds; 0 or less cuts.
    float duration = 1.0f;
    CameraBlendCurve curve = CameraBlendCurve::EaseInOut;
};

/// The view an animator state selects.
struct StateCamera {
    std::string state{};
    Ref<VirtualCamera> camera{};
};

/// The blend used from one camera to another, both named by their objects' names; an empty
/// name matches any camera.
struct CameraBlendRule {
    std::string from{};
    std::string to{};
    CameraBlend blend{};
};

class CameraRig : public Component {
public:
    struct Definition {
        Ref<Animator> animator{};
        int layer = 0;
        std::vector<StateCamera> states{};
        CameraBlend defaultBlend{};
        std::vector<CameraBlendRule> blends{};
        /// Receives the field of view (degrees) every LateUpdate; may be empty.
        std::function<void(float)> applyFieldOfView{};
    };

    CameraRig() = default;
    explicit CameraRig(Definition definition);

    /// The animator whose state picks the view, and the layer read.
    Ref<Animator> animator;
    int layer = 0;
    std::vector<StateCamera> states;
    CameraBlend defaultBlend;
    std::vector<CameraBlendRule> blends;
    std::function<void(float)> applyFieldOfView;

    /// The camera shown, or being blended to; null before the first view.
    [[nodiscard]] Ref<VirtualCamera> activeCamera() const noexcept { return live_; }
    [[nodiscard]] bool isBlending() const noexcept { return blendDuration_ > 0; }
    /// The field of view last applied, in degrees.
    [[nodiscard]] float fieldOfView() const noexcept { return output_.fieldOfView; }

    void LateUpdate() override;

private:
    [[nodiscard]] VirtualCamera* Choose() const;
    [[nodiscard]] bool IsStateCamera(const VirtualCamera& camera) const;
    [[nodiscard]] CameraBlend BlendFor(const VirtualCamera* from, const VirtualCamera& to) const;

    Ref<VirtualCamera> live_;
    Ref<VirtualCamera> from_; // the camera a blend leaves, while it still exists
    VirtualCamera::View fromView_;
    VirtualCamera::View output_;
    bool hasOutput_ = false;
    float blendElapsed_ = 0;
    float blendDuration_ = 0;
    CameraBlendCurve curve_ = CameraBlendCurve::Linear;
};

} // namespace platform
