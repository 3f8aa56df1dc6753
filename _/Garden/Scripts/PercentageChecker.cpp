#include "Garden/Scripts/PercentageChecker.h"

#include "Garden/Scripts/GrassPatchActivator.h"
#include "Garden/Scripts/ReferenceCutMeasurement.h"
#include "Garden/Scripts/RunningSumCutMeasurement.h"
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/StackManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/render/ComputeShader.h"
#include "platform/render/Material.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

using namespace platform;

void PercentageChecker::Start() {
    if (!SetUp()) measurement_.reset();
}

bool PercentageChecker::Refuse(const std::string& reason) const {
    Log::Error(Describe() + ": " + reason + "; this patch measures nothing");
    return false;
}

bool PercentageChecker::SetUp() {
    character = FindObjectOfType<CharacterController>();

    Renderer* renderer = _meshRenderer.get();
    if (!renderer) return Refuse("no grass renderer");
    // The mask is the canvas's paint texture; one that has not woken yet would leave the slot
    // holding what it is about to replace.
    PaintCanvas::SetUpCanvasesOf(*renderer);
    const auto& materials = renderer->materials();
    if (_matIndex < 0 || _matIndex >= static_cast<int>(materials.size()) ||
        !materials[static_cast<std::size_t>(_matIndex)]) {
        return Refuse("the grass renderer on '" + renderer->object().Path() + "' has no material " +
                      std::to_string(_matIndex));
    }
    _mainMaterial = materials[static_cast<std::size_t>(_matIndex)];
    _txid = Shader::PropertyToID(_mainTexName);

    // Asked only when the shader has the slot, so a wrong shader is this one line, not two.
    _texture = _mainMaterial->HasProperty(_txid) ? _mainMaterial->GetTexture(_txid) : nullptr;
    if (!_texture) {
        return Refuse("no cut mask in slot '" + _mainTexName + "' of material '" + _mainMaterial->name() +
                      "'");
    }
    maskWidth_ = _texture->width();
    maskHeight_ = _texture->height();
    if (maskWidth_ % 8 != 0 || maskHeight_ % 8 != 0) {
        // The kernel runs in 8 × 8 groups, (width / 8, height / 8) of them: the texels past the
        // last whole group would never count.
        return Refuse("cut mask '" + _texture->name() + "' is " + std::to_string(maskWidth_) + " × " +
                      std::to_string(maskHeight_) + " texels; both sides must be multiples of 8");
    }
    if (!GetComponent<GrassPatchActivator>()) return Refuse("no GrassPatchActivator to spawn bundles from");
    if (!(cutCounter > 0)) {
        // Otherwise every measurement would pass the next share and spawn a bundle, forever.
        return Refuse("cutCounter is " + std::to_string(cutCounter) + "; it must be above 0");
    }

    if (measureMode == CutMeasureMode::RunningSum) {
        measurement_ = std::make_unique<RunningSumCutMeasurement>();
        return true;
    }
    if (!_cs) return Refuse("no measurement shader");
    if (!_cs->HasKernel("CSMain")) return Refuse("shader '" + _cs->name() + "' has no kernel CSMain");
    measurement_ = std::make_unique<ReferenceCutMeasurement>(_cs, maskWidth_, maskHeight_);
    return true;
}

void PercentageChecker::FixedUpdate() {
    if (!canMeasure || !measurement_) return;
    canMeasure = false;
    StartRoutine(Measure());
}

void PercentageChecker::OnDisable() {
    // A routine is stopped when its object goes inactive, and the measurement in flight would
    // never hand `canMeasure` back: the patch would stop measuring for good once enabled again.
    // Dropping it here, for a disabled component too, keeps both ways of switching off alike.
    StopAllRoutines();
    canMeasure = true;
}

void PercentageChecker::OnDestroy() { measurement_.reset(); }

Routine PercentageChecker::Measure() {
    co_await Wait(0.005f);
    if (!measurement_) co_return;

    _texture = _mainMaterial->GetTexture(_txid);
    if (!_texture || _texture->width() != maskWidth_ || _texture->height() != maskHeight_) {
        Log::Error(Describe() + ": the cut mask in slot '" + _mainTexName + "' was " +
                   (_texture ? "replaced by one of another size" : "removed") +
                   "; this patch stops measuring");
        measurement_.reset();
        co_return;
    }
    percentage = measurement_->Measure(_texture);

    if (cutCounter * static_cast<float>(multiplier) < percentage) SpawnBundle();

    canMeasure = true;
    if (CharacterController* walker = character.get()) walker->canWalk = percentage != isCuttingValue;
    isCuttingValue = percentage;
}

void PercentageChecker::SpawnBundle() {
    const auto* activator = GetComponent<GrassPatchActivator>();
    if (!activator) return; // taken off since the set-up
    Log::Debug("CIMMM");
    if (!character) character = FindObjectOfType<CharacterController>();
    // Without a character (a scene still being put together) the bundle starts at the patch.
    const Vector3 at = character ? character->transform().position() : transform().position();
    SceneObject& bundle = Instantiate(activator->grass, at, Math::Euler(-90, 0, 0));
    auto* stack = bundle.GetComponent<StackManager>();
    if (stack) stack->transformPoints = baseTransformPoint;
    bundle.transform().SetLocalScale(Math::Zero);
    ++multiplier;
    if (stack) stack->count = multiplier - 2;
}
