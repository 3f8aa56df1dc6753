#pragma once
// A garden in a real engine (input, physics, headless rendering): grass patches with their
// trigger, canvas, activator and measurement, a mower that paints, a character to spawn at.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "Garden/Scripts/CutMeasureKernel.h"
#include "Garden/Scripts/GrassPatchActivator.h"
#include "Garden/Scripts/GrassShader.h"
#include "Garden/Scripts/PercentageChecker.h"
#include "Garden/Scripts/PositionPainter.h"
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/StackManager.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/RenderTexture.h"

namespace gardentest {

/// Patches are 10 × 10 world units; masks 64 × 64 R8 unless a test says otherwise.
inline constexpr float kPatchSize = 10;
inline constexpr int kMaskSize = 64;

inline platform::PaintCanvasDef MaskDef(int width = kMaskSize, int height = kMaskSize,
                                        platform::TextureFormat format = platform::TextureFormat::R8) {
    return {.textureSlot = "_NoGrassTex", .width = width, .height = height, .format = format};
}

/// What a patch is built with; a patch without `mask` has no canvas at all.
struct PatchDef {
    std::string name = "Patch";
    platform::Vector3 position{0, 0, 0};
    std::optional<platform::PaintCanvasDef> mask = MaskDef();
    float cutCounter = 0.1f;
    CutMeasureMode mode = CutMeasureMode::RunningSum;
    /// Whether the measurement is given the grass renderer, and which material it looks in.
    bool withRenderer = true;
    int matIndex = 0;
};

class GardenTest : public GameTest {
protected:
    GardenTest() { platform::AddStandardModules(engine); }

    /// Adds a scene built by `build`, starts it in place of the one running and runs its
    /// first frame (Starts, set-up). Tables of cases start one garden each.
    void StartGarden(const std::function<void(platform::Scene&)>& build) {
        engine.scenes().Add("Garden" + std::to_string(engine.scenes().count()), build);
        engine.Start(engine.scenes().count() - 1);
        engine.Frame();
    }

    /// One grass patch, as a scene sets it up — all on one object:
    ///   MeshFilter     a mesh with texture coordinates (here a 10 × 10 plane)
    ///   MeshRenderer   the grass material (shader "Grass"); sharing one material between patches
    ///                  is fine, each canvas installs its mask in the renderer's own instance
    ///   BoxCollider    a trigger over the grass, tall enough for the mowers' colliders
    ///   PaintCanvas    textureSlot "_NoGrassTex", materialIndex 0, R8, sides multiples of 8
    ///                  (64 here; 256 or 512 for a real lawn), cleared to 0 (nothing cut)
    ///   GrassPatchActivator  _removeCanvas = that canvas; grass = the bundle template (its
    ///                  root carries the StackManager and the bundle's kind as its tag)
    ///   PercentageChecker    _meshRenderer = that renderer, _matIndex 0, _mainTexName left
    ///                  "_NoGrassTex", cutCounter = the share per bundle, baseTransformPoint =
    ///                  the parent of the patch's bundle spots; _cs only for the kernel's way
    /// The scene needs a CharacterController somewhere for the bundles to appear at.
    platform::SceneObject& MakePatch(platform::Scene& scene, const PatchDef& def) {
        using namespace platform;
        SceneObject& patch = scene.CreateObject(def.name);
        patch.transform().SetPosition(def.position);
        patch.AddComponent<MeshFilter>(PrimitiveMesh::Plane(kPatchSize, 4));
        auto& renderer = patch.AddComponent<MeshRenderer>(grassMaterial);
        patch.AddComponent<BoxCollider>({.size = {kPatchSize, 2, kPatchSize}, .isTrigger = true});
        auto& activator = patch.AddComponent<GrassPatchActivator>();
        if (def.mask) activator._removeCanvas = &patch.AddComponent<PaintCanvas>(*def.mask);
        activator.grass = bundle;
        auto& checker = patch.AddComponent<PercentageChecker>();
        if (def.withRenderer) checker._meshRenderer = &renderer;
        checker._matIndex = def.matIndex;
        checker.cutCounter = def.cutCounter;
        checker.measureMode = def.mode;
        if (def.mode == CutMeasureMode::Reference) checker._cs = shader;
        checker.baseTransformPoint = &scene.CreateObject(def.name + " spots").transform();
        return patch;
    }

    /// A mower: a collider that enters patch triggers (with a body, here kinematic), and a
    /// PositionPainter whose brush is the cut — here a hard disc 1 unit wide, Maximum blend,
    /// white, so every texel it covers counts as fully cut.
    platform::SceneObject& MakeMower(platform::Scene& scene, const platform::Vector3& at) {
        using namespace platform;
        SceneObject& mower = scene.CreateObject("Mower");
        mower.transform().SetPosition(at);
        mower.AddComponent<BoxCollider>({.size = {0.5f, 0.5f, 0.5f}});
        mower.AddComponent<Rigidbody>({.useGravity = false, .isKinematic = true});
        mower.AddComponent<PositionPainter>()._removeBrush = {.size = 1, .blend = BlendMode::Maximum};
        return mower;
    }

    /// The character, standing at `at`.
    CharacterController& MakeCharacter(platform::Scene& scene, const platform::Vector3& at) {
        platform::SceneObject& body = scene.CreateObject("Character");
        body.transform().SetPosition(at);
        // Only its place and canWalk matter here; switched off, it skips the start-up that would
        // look for a model, a body and a joystick this garden does not have.
        auto& character = body.AddComponent<CharacterController>();
        character.SetEnabled(false);
        return character;
    }

    /// The mask of the patch called `name`.
    platform::RenderTexture& MaskOf(const std::string& name) const {
        return *engine.scene()->FindPath(name)->GetComponent<platform::PaintCanvas>()->texture();
    }
    PercentageChecker& CheckerOf(const std::string& name) const {
        return *engine.scene()->FindPath(name)->GetComponent<PercentageChecker>();
    }
    /// The bundles spawned so far, in creation order.
    static std::vector<StackManager*> Bundles() { return platform::FindObjectsOfType<StackManager>(); }

    /// Marks the first `rows` rows of `mask` fully cut, the rest intact.
    static void CutRows(platform::Texture& mask, int rows) {
        std::vector<std::uint8_t> texels(mask.texelCount() * mask.channelCount(), 0);
        std::fill_n(texels.begin(), static_cast<std::size_t>(rows) * mask.width() * mask.channelCount(), 255);
        mask.SetTexels(texels);
    }

    std::shared_ptr<platform::Material> grassMaterial =
        platform::Material::Create({.name = "Grass", .shader = GrassShader::Register().name()});
    platform::Template bundle{.name = "GrassBale", .build = [](platform::SceneObject& root) {
                                  root.SetTag("GreenDollar");
                                  root.AddComponent<StackManager>();
                              }};
    std::shared_ptr<platform::ComputeShader> shader = RegisterCutMeasureKernel();
};

} // namespace gardentest
