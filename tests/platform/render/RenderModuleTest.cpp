#include "RenderFixture.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/null/NullRenderer.h"

using namespace platform;

namespace {

// Records the views it is handed.
class RecordingBackend final : public RenderBackend {
public:
    std::string_view name() const noexcept override { return "recording"; }
    void BeginFrame(int, int) override { views.clear(); }
    void DrawView(const RenderView& view) override {
        views.push_back({view.camera, std::vector<const Renderer*>(view.renderers.begin(), view.renderers.end()),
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

class RenderModuleFixture : public platform::test::RenderFixture {
protected:
    SceneObject& MakeCamera(const std::string& name, CameraDef def = {}) {
        SceneObject& object = SceneObject::Create(name);
        object.AddComponent<Camera>(def);
        return object;
    }
};

} // namespace

TEST_F(RenderModuleFixture, NullRendererCountsWhatWouldBeDrawn) {
    RenderModule module;
    ASSERT_EQ(RenderModule::Current(), &module);
    EXPECT_EQ(module.backend().name(), "null");
    module.Render();
    EXPECT_EQ(module.lastFrame().views, 0) << "no camera, nothing drawn";

    MakeCamera("Main");
    SceneObject& cube = Primitives::Cube();                                            // 1
    SceneObject& twoPart = SceneObject::Create("House");
    auto mesh = Mesh::Create("House");
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 1}, 1);
    twoPart.AddComponent<MeshFilter>(mesh);
    twoPart.AddComponent<MeshRenderer>().SetSharedMaterials({Material::Default(), Material::Default()}); // 2
    SceneObject::Create("Icon").AddComponent<SpriteRenderer>(
        Sprite::Create({.texture = Texture2D::Create(4, 4)}));                        // 1
    SceneObject::Create("Guide").AddComponent<LineRenderer>().SetPositionCount(1);    // one point: nothing
    SceneObject& hidden = Primitives::Cube({.name = "Hidden"});
    hidden.SetActive(false);                                                          // inactive: nothing
    Primitives::Cube({.name = "Off"}).GetComponent<MeshRenderer>()->SetEnabled(false); // disabled: nothing
    module.Render();
    EXPECT_EQ(module.lastFrame().views, 1);
    EXPECT_EQ(module.lastFrame().drawCalls, 4);

    Destroy(cube);
    Frame();
    module.Render();
    EXPECT_EQ(module.lastFrame().drawCalls, 3);
}

TEST_F(RenderModuleFixture, ViewsFollowDepthAndCullingMask) {
    auto backend = std::make_unique<RecordingBackend>();
    RecordingBackend& record = *backend;
    RenderModule module(std::move(backend));
    MakeCamera("Overlay", {.depth = 1, .cullingMask = 1u << 5});
    MakeCamera("Main", {.depth = 0});
    SceneObject::Create("Sun").AddComponent<Light>();
    SceneObject& ground = Primitives::Cube({.name = "Ground"});
    SceneObject& badge = Primitives::Cube({.name = "Badge"});
    badge.SetLayer(5);

    module.Render();
    ASSERT_EQ(record.views.size(), 2u);
    EXPECT_EQ(record.views[0].camera->object().name(), "Main");
    EXPECT_EQ(record.views[0].renderers.size(), 2u);
    EXPECT_EQ(record.views[1].camera->object().name(), "Overlay");
    ASSERT_EQ(record.views[1].renderers.size(), 1u);
    EXPECT_EQ(&record.views[1].renderers[0]->object(), &badge);
    EXPECT_EQ(record.views[0].lights, 1u);
    (void)ground;
}

TEST_F(RenderModuleFixture, NothingOfAnUnloadedSceneStaysRegistered) {
    MakeCamera("Main").SetTag("MainCamera");
    SceneObject::Create("Sun").AddComponent<Light>();
    Primitives::Cube();
    ASSERT_NE(Camera::main(), nullptr);
    scene.reset();
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
    EXPECT_TRUE(Light::allLights().empty());
    RenderModule module;
    module.Render();
    EXPECT_EQ(module.lastFrame().drawCalls, 0);
}
