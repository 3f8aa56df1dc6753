#pragma once
// VirtualCamera: one view the camera rig can show, as a placement rather than a renderer.
//
// A virtual camera sits on its own scene object. Its view is
//   position     the follow target's world position plus `followOffset` (world axes), or,
//                without a follow target, its own object's position;
//   rotation     looking from that position at the look-at target, or, without one (or when
//                the target sits on the position), its own object's rotation;
//   fieldOfView  vertical, in degrees.
// Only active and enabled virtual cameras take part; showing or hiding the object
// (SetActive) is how content switches plain views. Among those that no rig state claims, the
// highest `priority` wins, ties going to the one enabled last. See CameraRig.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class VirtualCamera : public Component {
public:
    /// Where a camera stands and looks.
    struct View {
        Vector3 position{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
        float fieldOfView = 60;
    };
    struct Definition {
        Ref<Transform> follow{};
        Vector3 followOffset{0, 0, 0};
        Ref<Transform> lookAt{};
        float fieldOfView = 60;
        int priority = 10;
    };

    VirtualCamera() = default;
    explicit VirtualCamera(const Definition& definition);
    ~VirtualCamera() override;

    Ref<Transform> follow;
    /// Added to the follow target's position, in world axes.
    Vector3 followOffset{0, 0, 0};
    Ref<Transform> lookAt;
    float fieldOfView = 60;
    int priority = 10;

    /// The view as it stands now (targets read at the call).
    [[nodiscard]] View ComputeView() const;
    /// Grows each time some virtual camera is enabled; the latest of equal priority wins.
    [[nodiscard]] std::uint64_t enabledOrder() const noexcept { return enabledOrder_; }

    /// The virtual cameras that are active and enabled, in the order they were enabled. The
    /// list changes when one is enabled or disabled; do not keep it across such calls.
    [[nodiscard]] static const std::vector<VirtualCamera*>& Enabled() noexcept;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist() noexcept;
    std::uint64_t enabledOrder_ = 0;
};

} // namespace platform
