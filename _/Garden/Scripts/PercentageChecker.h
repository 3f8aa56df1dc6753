#pragma once
// PercentageChecker: one per grass patch, next to its GrassPatchActivator. It measures, over and
// over, which share of the patch's cut mask has been mowed, and each time that share passes
// another multiple of `cutCounter` it spawns one grass bundle at the character. It also tells
// the character whether mowing is making progress (`canWalk`).
//
// Sequence: set-up at Start (step A); on every physics step with `canMeasure` set, a measurement
// starts (step B) and clears it: a short wait (in practice until the next frame), the
// measurement, at most one bundle, then `canMeasure` again. So at most one measurement per patch
// is in flight, and a jump over several shares is paid one bundle per measurement.
//
// The measurement itself is a CutMeasurement: the mask's running sum by default, or the
// kernel's copy / dispatch / read-back path (`measureMode`); both give the same share.
//
// Bad content — no renderer or material, no mask in the slot, mask sides that are not
// multiples of 8, no GrassPatchActivator beside it, a `cutCounter` that is not positive, or (for
// the kernel path) no shader with kernel "CSMain" — is one error line naming the object at
// set-up; that patch then measures nothing and the rest of the game goes on.

#include <memory>
#include <string>

#include "Garden/Scripts/CutMeasurement.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class ComputeShader;
class Material;
class Renderer;
class Texture;
class Transform;
} // namespace platform
class CharacterController;

class PercentageChecker : public platform::Component {
public:
    /// The measurement shader with kernel "CSMain" (see CutMeasureKernel.h); needed by the
    /// Reference mode only.
    std::shared_ptr<platform::ComputeShader> _cs;
    /// The patch's grass renderer, and which of its material instances holds the mask.
    platform::Ref<platform::Renderer> _meshRenderer;
    int _matIndex = 0;
    /// The material slot of the cut mask.
    std::string _mainTexName = "_NoGrassTex";
    /// Property id of `_mainTexName`, looked up at set-up.
    int _txid = 0;
    /// The material instance found at set-up.
    std::shared_ptr<platform::Material> _mainMaterial;
    /// The mask as last read from the material.
    std::shared_ptr<platform::Texture> _texture;
    /// The mowed share from the last measurement, 0..1.
    float percentage = 0;
    /// No measurement is in flight; the next physics step may start one.
    bool canMeasure = true;
    /// The mowed share each bundle stands for (set on the scene object; must be above 0).
    float cutCounter = 0;
    /// Number of the next bundle to spawn; the first is 1.
    int multiplier = 1;
    /// The parent of the patch's bundle spots, handed to every bundle spawned.
    platform::Ref<platform::Transform> baseTransformPoint;
    /// The player character, found at set-up.
    platform::Ref<CharacterController> character;
    /// The share from the previous measurement.
    float isCuttingValue = 0;
    /// How the share is measured; the running sum unless a test or benchmark asks otherwise.
    CutMeasureMode measureMode = CutMeasureMode::RunningSum;

    /// Set-up (step A): finds the character, the material instance, the mask and its size.
    void Start() override;
    /// Starts a measurement when none is in flight.
    void FixedUpdate() override;
    /// A measurement cut short by disabling is dropped, so the next enable measures afresh.
    void OnDisable() override;
    /// Disposes the measurement's buffer.
    void OnDestroy() override;

    /// One measurement (step B): wait 0.005 s, measure, spawn at most one bundle, report to the
    /// character. Started by FixedUpdate.
    platform::Routine Measure();

    /// The way this patch measures; null before set-up, after a failed one and once destroyed.
    [[nodiscard]] CutMeasurement* measurement() const noexcept { return measurement_.get(); }

private:
    /// Logs why this patch cannot measure, naming it; always false.
    bool Refuse(const std::string& reason) const;
    /// Checks the content and makes the measurement; false (after one error line) when it cannot.
    bool SetUp();
    /// One bundle at the character, for share number `multiplier`.
    void SpawnBundle();

    std::unique_ptr<CutMeasurement> measurement_;
    int maskWidth_ = 0;
    int maskHeight_ = 0;
};
