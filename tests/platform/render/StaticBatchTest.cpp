// Merged static meshes: one draw per look, the same triangles where the members stood, and a
// member that moves, goes away or changes leaves its batch and draws itself again.
#include <gtest/gtest.h>

#include <functional>

#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderModule.h"
#include "platform/render/StaticBatch.h"

using namespace platform;

namespace {

// Counts draw calls as the null back end does, but as one that draws: batches keep up with
// their members each frame.
class CountingBackend final : public RenderBackend {
public:
    std::string_view name() const noexcept override { return "counting"; }
    void BeginFrame(int, int) override { drawing_ = {}; }
    void DrawView(const RenderView& view) override {
        ++drawing_.views;
        for (const Renderer* renderer : view.renderers)
            drawing_.drawCalls += renderer->drawCallCount();
    }
    void EndFrame() override { last_ = drawing_; }
    RenderStats lastFrame() const noexcept override { return last_; }

private:
    RenderStats drawing_, last_;
};

constexpr Color kWhiteFence{0.95f, 0.93f, 0.88f, 1};
constexpr Color kRedRoof{0.78f, 0.33f, 0.26f, 1};

// A camera and a "Props" root with three fence posts of one colour (each its own material, as
// content makes them), a roof of another and, optionally, a blade field that never batches;
// Combine runs while the scene is built, as content calls it.
class StaticBatchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        render = &engine.AddModule(std::make_unique<RenderModule>(std::make_unique<CountingBackend>()));
    }

    /// Builds the scene afresh (the first time with `extra` added to the props).
    void Build(const std::function<void(SceneObject& props)>& extra = {}) {
        if (started) {
            engine.scenes().LoadNow(0);
            engine.Frame();
            return;
        }
        started = true;
        engine.scenes().Add("Props", [this, extra](Scene& scene) {
            scene.CreateObject("Main").AddComponent<Camera>();
            SceneObject& props = scene.CreateObject("Props");
            props.transform().SetPosition({0, 0, 10});
            for (float x : {-2.0f, 0.0f, 2.0f}) {
                auto& post = Primitives::Cube({.name = "Post",
                                               .color = kWhiteFence,
                                               .parent = &props.transform(),
                                               .withCollider = false});
                post.transform().SetLocalPosition({x, 0.5f, 0});
            }
            Primitives::Cube(
                {.name = "Roof", .color = kRedRoof, .parent = &props.transform(), .withCollider = false});
            if (extra) extra(props);
            made = StaticBatch::Combine(props);
        });
        engine.Start(0);
        engine.Frame();
    }

    [[nodiscard]] SceneObject& Post(int i) const { return props().transform().GetChild(i).object(); }
    [[nodiscard]] SceneObject& props() const { return *engine.scene()->FindPath("Props"); }
    [[nodiscard]] const StaticBatch* FenceBatch() const {
        const Transform* holder = props().transform().Find("Combined Mesh (Cube Material)");
        return holder ? holder->object().GetComponent<StaticBatch>() : nullptr;
    }
    [[nodiscard]] int DrawCalls() {
        engine.Frame();
        return render->lastFrame().drawCalls;
    }

    Engine engine;
    RenderModule* render = nullptr;
    int made = 0;
    bool started = false;
};

} // namespace

TEST_F(StaticBatchFixture, PartsOfOneLookAreOneDrawWithEveryTriangleWhereItStood) {
    Build();
    EXPECT_EQ(made, 1) << "three posts batch; the lone roof stays as it is";
    ASSERT_NE(FenceBatch(), nullptr);
    EXPECT_EQ(FenceBatch()->memberCount(), 3);
    EXPECT_EQ(DrawCalls(), 2) << "the posts' batch and the roof";
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Post(i).GetComponent<MeshRenderer>()->isBatched());

    const Mesh& cube = *Post(0).GetComponent<MeshRenderer>()->mesh();
    const Mesh& merged = *FenceBatch()->GetComponent<MeshRenderer>()->mesh();
    EXPECT_EQ(merged.triangleCount(), 3 * cube.triangleCount());
    // In the root's space: the middle post's box spans x -0.5..0.5, the outer ones ±2 from it.
    EXPECT_NEAR(merged.bounds().min().x, -2.5f, 1e-4f);
    EXPECT_NEAR(merged.bounds().max().x, 2.5f, 1e-4f);
    EXPECT_NEAR(merged.bounds().min().y, 0.0f, 1e-4f);
    EXPECT_NEAR(FenceBatch()->GetComponent<MeshRenderer>()->bounds().center.z, 10.0f, 1e-4f)
        << "drawn where the root stands";
}

TEST_F(StaticBatchFixture, AMemberThatMovesGoesAwayOrChangesLeavesAndDrawsItself) {
    const struct {
        const char* what;
        std::function<void(SceneObject& post)> change;
        int drawCalls; // after the change: batch + roof + the member on its own, if it still shows
    } cases[] = {
        {"moved",
         [](SceneObject& post) {
             post.transform().SetLocalPosition({5, 0.5f, 0});
         },
         3},
        {"deactivated", [](SceneObject& post) { post.SetActive(false); }, 2},
        {"renderer disabled", [](SceneObject& post) { post.GetComponent<MeshRenderer>()->SetEnabled(false); },
         2},
        {"destroyed", [](SceneObject& post) { Destroy(post); }, 2},
        {"recoloured",
         [](SceneObject& post) {
             post.GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create({}));
         },
         3},
        {"given another mesh",
         [](SceneObject& post) { post.GetComponent<MeshFilter>()->SetMesh(Mesh::Create()); },
         2}, // an empty mesh draws nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        const Ref<MeshRenderer> leaving = Post(1).GetComponent<MeshRenderer>();
        c.change(Post(1));
        engine.Frame(); // a destruction is carried out at the end of the frame
        EXPECT_EQ(DrawCalls(), c.drawCalls);
        ASSERT_NE(FenceBatch(), nullptr);
        EXPECT_EQ(FenceBatch()->memberCount(), 2);
        EXPECT_EQ(FenceBatch()->GetComponent<MeshRenderer>()->mesh()->triangleCount(),
                  2 * Post(0).GetComponent<MeshRenderer>()->mesh()->triangleCount());
        if (MeshRenderer* left = leaving.get()) {
            EXPECT_FALSE(left->isBatched());
        }
    }
}

TEST_F(StaticBatchFixture, MovingTheRootCarriesItsBatchesAlong) {
    Build();
    props().transform().SetPosition({3, 0, 10});
    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_EQ(FenceBatch()->memberCount(), 3) << "the posts moved with their root, not within it";
    EXPECT_NEAR(FenceBatch()->GetComponent<MeshRenderer>()->bounds().center.x, 3.0f, 1e-4f);
}

TEST_F(StaticBatchFixture, AHeadlessRunCountsTheBatchesAsBuilt) {
    Engine headless;
    auto& null = headless.AddModule(std::make_unique<RenderModule>());
    headless.scenes().Add("Props", [](Scene& scene) {
        scene.CreateObject("Main").AddComponent<Camera>();
        SceneObject& props = scene.CreateObject("Props");
        for (int i = 0; i < 3; ++i)
            Primitives::Cube({.color = kWhiteFence, .parent = &props.transform(), .withCollider = false});
        StaticBatch::Combine(props);
    });
    headless.Start(0);
    headless.Frame();
    EXPECT_EQ(null.lastFrame().drawCalls, 1);
    headless.scene()->FindPath("Props/#0")->transform().SetPosition({4, 0, 0});
    headless.Frame();
    EXPECT_EQ(null.lastFrame().drawCalls, 1) << "no upkeep for pixels nobody sees";
}

TEST_F(StaticBatchFixture, BladeFieldsTransparentAndMultiMaterialMeshesStayOnTheirOwn) {
    Build([](SceneObject& props) {
        for (const char* shader : {"Blades", "Transparent"}) {
            for (int i = 0; i < 2; ++i) {
                SceneObject& part = props.AddChild(shader);
                part.AddComponent<MeshFilter>(PrimitiveMesh::Plane(1, 1));
                part.AddComponent<MeshRenderer>(Material::Create({.shader = shader}));
            }
        }
    });
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(props().transform().Find("Blades")->object().GetComponent<MeshRenderer>()->isBatched());
    EXPECT_FALSE(props().transform().Find("Transparent")->object().GetComponent<MeshRenderer>()->isBatched());
}
