#pragma once
// The small scene the window test and the render benchmark draw: ground, a red cube, a grass
// patch with a cut stripe down its middle, a light, and a UI canvas with a blue badge and a
// yellow title. Header-only so that bench/ can build the same scene.
//
// Seen from the camera: the patch fills the middle of the screen, the stripe runs away from
// the camera through its centre, the cube stands to the right of the patch, the badge and the
// title sit in the upper part of the screen.

#include <memory>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace gltest {

struct GlSmokeScene {
    platform::Camera* camera = nullptr;
    /// World points: on the ground in the cut stripe and in standing grass, the top of the cube.
    platform::Vector3 stripe{0, 0, 2};
    platform::Vector3 grass{-2.4f, 0, 2};
    platform::Vector3 cube{2.2f, 1.0f, 0};
    platform::UIRect* badge = nullptr;
    platform::UIRect* title = nullptr;
    platform::Color badgeColor{0.1f, 0.3f, 0.9f, 1};
    platform::Color titleColor{1.0f, 0.9f, 0.1f, 1};
    std::shared_ptr<platform::RenderTexture> mask;

    /// Builds the scene in the active scene.
    static GlSmokeScene Build() {
        using namespace platform;
        GlSmokeScene s;

        SceneObject& cameraObject = SceneObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({0, 6, -6});
        cameraObject.transform().SetRotation(Math::LookRotation(Vector3{0, 0, 2} - Vector3{0, 6, -6}));
        s.camera = &cameraObject.AddComponent<Camera>();

        SceneObject& sun = SceneObject::Create("Sun");
        sun.transform().SetRotation(Math::Euler(50, -30, 0));
        sun.AddComponent<Light>();

        SceneObject& ground = SceneObject::Create("Ground");
        ground.AddComponent<MeshFilter>(PrimitiveMesh::Plane(40, 1));
        ground.AddComponent<MeshRenderer>(
            Material::Create({.name = "Soil", .color = Color{0.5f, 0.4f, 0.28f, 1}}));

        // The patch: 8 × 8 units centred on (0, 0, 2); the stripe is u in 0.4..0.6, world x in -0.8..0.8.
        SceneObject& patch = SceneObject::Create("Patch");
        patch.transform().SetPosition({0, 0.02f, 2});
        patch.AddComponent<MeshFilter>(PrimitiveMesh::Plane(8, 8));
        auto lawn = Material::Create({.name = "Lawn", .shader = "Blades"});
        s.mask =
            RenderTexture::Create({.width = 128, .height = 128, .format = TextureFormat::R8}, "Cut mask");
        for (int y = 0; y < 128; ++y) {
            for (int x = 51; x <= 76; ++x)
                s.mask->SetPixel(x, y, Color::White());
        }
        lawn->SetTexture("_CoverMask", s.mask);
        patch.AddComponent<MeshRenderer>(lawn);

        SceneObject& cube = Primitives::Cube(
            {.name = "Crate", .color = Color{0.85f, 0.15f, 0.12f, 1}, .withCollider = false});
        cube.transform().SetPosition({2.2f, 0.5f, 0});

        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        s.badge = &UIRect::CreateChild(canvas, "Badge", {.size = {320, 160}}, {-300, 780});
        s.badge->object().AddComponent<Image>({.color = s.badgeColor});
        s.title = &UIRect::CreateChild(canvas, "Title", {.size = {700, 140}}, {100, 560});
        s.title->object().AddComponent<Text>({.text = "MOWHOUSE", .fontSize = 96, .color = s.titleColor});
        return s;
    }
};

} // namespace gltest
