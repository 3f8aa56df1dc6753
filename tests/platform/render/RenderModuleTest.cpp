/*
 * Runs whole engine frames and checks what the render module hands to its back end. Scenes are
 * registered as builder functions, loaded by index and stepped with Frame. The results are read
 * from the module's lastFrame counts under the null back end, or from a back end that stores each
 * view it is given. The tests cover what draws and what does not, changes made between frames, and
 * the order and layer filtering of cameras.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"

using namespace platform;

namespace {

// Records the views it is handed.
class RecordingBackend final : public RenderBackend {
public:
    std::string_view name() const noexcept override { return "recording"; }
    // Cleared here and not in EndFrame, so the views of the last frame can still be read once
    // Frame returns.
    void BeginFrame(int, int) override { views.clear(); }
    void DrawView(const RenderView& view) override {
        // The list of renderers is copied, but the pointers in it and the camera are borrowed:
        // they are good only while the scene's objects live.
        views.push_back({view.camera,
                         std::vector<const Renderer*>(view.renderers.begin(), view.renderers.end()),
                         view.lights.size()});
    }
    void EndFrame() override {}
    RenderStats lastFrame() const noexcept override { return {}; }

    struct View {
        const Camera* camera;
        std::vector<const Renderer*> renderers;
        std::size_t lights;
    };
    std::vector<View> views;
};

void AddCamera(Scene& scene, const std::string& name, const CameraDef& def = {}) {
    scene.CreateObject(name).AddComponent<Camera>(def);
}

class RenderModuleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is shared by the whole process, so each test starts by dropping what earlier
        // ones wrote.
        Log::SetEcho(false);
        Log::Clear();
    }
    Engine engine;
};

} // namespace

TEST_F(RenderModuleFixture, NullRendererCountsWhatWouldBeDrawnEachFrame) {
    auto& module = engine.AddModule(std::make_unique<RenderModule>());
    ASSERT_EQ(RenderModule::Current(), &module);
    EXPECT_EQ(module.backend().name(), "null");
    // Scene 0 is empty, which gives Start(0) a frame without a camera and lets a later load of it
    // unload the garden.
    engine.scenes().Add("Empty", [](Scene&) {});
    engine.scenes().Add("Garden", [](Scene& scene) {
        AddCamera(scene, "Main");
        Primitives::Cube(); // 1
        auto mesh = Mesh::Create("House");
        mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
        // Two submeshes of one triangle each, with a material for each, are what make the house
        // two draws.
        mesh->SetSubMeshCount(2);
        mesh->SetTriangles({0, 1, 2}, 0);
        mesh->SetTriangles({0, 2, 1}, 1);
        SceneObject& house = scene.CreateObject("House");
        house.AddComponent<MeshFilter>(mesh);
        house.AddComponent<MeshRenderer>().SetSharedMaterials(
            {Material::Default(), Material::Default()}); // 2
        scene.CreateObject("Icon").AddComponent<SpriteRenderer>(
            Sprite{.name = "Icon", .texture = Texture2D::Create(4, 4)});
        scene.CreateObject("Guide").AddComponent<LineRenderer>().SetPositionCount(1); // one point: nothing
        Primitives::Cube({.name = "Hidden"}).SetActive(false);                        // inactive: nothing
        Primitives::Cube({.name = "Off"}).GetComponent<MeshRenderer>()->SetEnabled(false);
        scene.CreateObject("Smoke").AddComponent<ParticleSystem>(
            {.rateOverTime = 30}); // 1 once it has particles
    });
    engine.Start(0);
    engine.Frame();
    EXPECT_EQ(module.lastFrame().views, 0) << "no camera, nothing drawn";

    engine.scenes().LoadNow(1);
    engine.Frame();
    EXPECT_EQ(module.lastFrame().views, 1);
    // The cube gives 1, the house 2 and the icon 1; the smoke has no particles to show yet.
    EXPECT_EQ(module.lastFrame().drawCalls, 4);
    for (int i = 0; i < 10; ++i)
        engine.Frame();
    EXPECT_EQ(module.lastFrame().drawCalls, 5) << "the particles simulate in the frame and show";

    // Destroy only queues the cube, which goes at the end of the next frame, so a second frame is
    // run before the count is read: 5 - 1 = 4.
    Destroy(*engine.scene()->FindPath("Cube"));
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(module.lastFrame().drawCalls, 4);

    // The load takes effect at once: the camera list is checked before another frame runs.
    engine.scenes().LoadNow(0);
    EXPECT_TRUE(Camera::allCameras().empty()) << "nothing of an unloaded scene stays registered";
    engine.Frame();
    EXPECT_EQ(module.lastFrame().drawCalls, 0);
}

TEST_F(RenderModuleFixture, ViewsFollowDepthAndCullingMask) {
    auto backend = std::make_unique<RecordingBackend>();
    // The module takes over the back end in the move below, so the reference is taken first; it
    // stays good as long as the engine holds the module.
    RecordingBackend& record = *backend;
    engine.AddModule(std::make_unique<RenderModule>(std::move(backend)));
    engine.scenes().Add("Layers", [](Scene& scene) {
        // The overlay is created first but has the greater depth, so only sorting by depth can put
        // Main ahead of it in the recorded views.
        AddCamera(scene, "Overlay", {.depth = 1, .cullingMask = 1u << 5});
        AddCamera(scene, "Main", {.depth = 0});
        scene.CreateObject("Sun").AddComponent<Light>();
        Primitives::Cube({.name = "Ground"});
        Primitives::Cube({.name = "Badge"}).SetLayer(5);
    });
    engine.Start(0);
    engine.Frame();
    ASSERT_EQ(record.views.size(), 2u);
    EXPECT_EQ(record.views[0].camera->object().name(), "Main");
    // Main keeps the default mask and sees both cubes; the overlay's mask lets through layer 5
    // alone, which holds only the badge.
    EXPECT_EQ(record.views[0].renderers.size(), 2u);
    EXPECT_EQ(record.views[0].lights, 1u);
    EXPECT_EQ(record.views[1].camera->object().name(), "Overlay");
    ASSERT_EQ(record.views[1].renderers.size(), 1u);
    EXPECT_EQ(record.views[1].renderers[0]->object().name(), "Badge");
}

// The headless count is kept from frame to frame; each kind of change to what a mesh renderer
// draws, made after a frame has counted it, must show in the next frame's count.
TEST_F(RenderModuleFixture, NullRendererCountFollowsEveryChangeAfterItWasKept) {
    // Each call makes a new mesh, so a case that empties or shrinks its mesh does not change the
    // one the next case starts from.
    const auto twoParts = [] {
        auto mesh = Mesh::Create("Shed");
        mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
        mesh->SetSubMeshCount(2);
        mesh->SetTriangles({0, 1, 2}, 0);
        mesh->SetTriangles({0, 2, 1}, 1);
        return mesh;
    };
    struct Case {
        const char* change;
        // False leaves the shed without a mesh at first, so the count before the change is 1, the
        // cube alone.
        bool startsWithFilter;
        std::function<void(SceneObject&)> apply;
        int drawCalls; // after the change: the shed's, plus 1 for the cube beside it
    };
    // Both parts and the cube make 2 + 1 = 3; a lost part leaves 2, and a shed that does not draw
    // at all leaves 1.
    const Case cases[] = {
        {"nothing", true, [](SceneObject&) {}, 3},
        {"another mesh", true,
         [](SceneObject& o) { o.GetComponent<MeshFilter>()->SetMesh(PrimitiveMesh::Cube()); }, 2},
        {"a part emptied", true,
         [](SceneObject& o) { o.GetComponent<MeshFilter>()->mesh()->SetTriangles({}, 1); }, 2},
        {"fewer parts", true,
         [](SceneObject& o) { o.GetComponent<MeshFilter>()->mesh()->SetSubMeshCount(1); }, 2},
        {"the mesh cleared", true, [](SceneObject& o) { o.GetComponent<MeshFilter>()->mesh()->Clear(); }, 1},
        {"vertices the triangles point past", true,
         [](SceneObject& o) {
             // One vertex is left while both triangles still use indices 1 and 2, so neither part
             // may be drawn.
             o.GetComponent<MeshFilter>()->mesh()->SetVertices({{0, 0, 0}});
         },
         1},
        {"a material slot emptied", true,
         [](SceneObject& o) {
             // There are still two slots, but the part whose material is null is not drawn: 1 + 1
             // = 2.
             o.GetComponent<MeshRenderer>()->SetSharedMaterials({Material::Default(), nullptr});
         },
         2},
        {"the filter destroyed", true, [](SceneObject& o) { Destroy(*o.GetComponent<MeshFilter>()); }, 1},
        {"a filter added", false, [&](SceneObject& o) { o.AddComponent<MeshFilter>(twoParts()); }, 3},
        {"moved off the camera's layers", true, [](SceneObject& o) { o.SetLayer(5); }, 1},
        {"the renderer disabled", true,
         [](SceneObject& o) { o.GetComponent<MeshRenderer>()->SetEnabled(false); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new engine for each case, so no scene or kept count carries over from the one before.
        Engine run;
        auto& module = run.AddModule(std::make_unique<RenderModule>());
        run.scenes().Add("Yard", [&](Scene& scene) {
            // The mask holds every layer but 5, the one a case below moves the shed to.
            AddCamera(scene, "Main", {.cullingMask = ~(1u << 5)});
            Primitives::Cube();
            SceneObject& shed = scene.CreateObject("Shed");
            if (c.startsWithFilter) shed.AddComponent<MeshFilter>(twoParts());
            shed.AddComponent<MeshRenderer>().SetSharedMaterials({Material::Default(), Material::Default()});
        });
        run.Start(0);
        // The second frame runs with nothing changed, so a count from the first can be in use by
        // the time the change comes.
        run.Frame();
        run.Frame();
        EXPECT_EQ(module.lastFrame().drawCalls, c.startsWithFilter ? 3 : 1);
        c.apply(*run.scene()->FindPath("Shed"));
        run.Frame(); // a destroyed filter goes at the end of this frame
        run.Frame();
        EXPECT_EQ(module.lastFrame().drawCalls, c.drawCalls);
    }
}
