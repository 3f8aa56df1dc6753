#include "RenderFixture.h"

#include "platform/core/Time.h"
#include "platform/render/Brush.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/PaintableSurface.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

using namespace platform;

namespace {

class PaintableSurfaceFixture : public platform::test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Time::deltaTime = 0.06f;
        SceneObject& wall = SceneObject::Create("Wall");
        wall.AddComponent<MeshFilter>(PrimitiveMesh::Plane(10, 1));
        wall.AddComponent<MeshRenderer>(Material::Create());
        canvas = &wall.AddComponent<PaintCanvas>(
            PaintCanvasDef{.width = 20, .height = 10, .clearColor = {0.45f, 0.35f, 0.2f, 1}}); // dirt
        surface = &wall.AddComponent<PaintableSurface>(PaintableSurfaceDef{.interval = 0.2f});
    }
    PaintCanvas* canvas = nullptr;
    PaintableSurface* surface = nullptr;
};

} // namespace

TEST_F(PaintableSurfaceFixture, CountsDirtyTexelsAgainstTheCleanTarget) {
    Frame();
    EXPECT_EQ(surface->examinedCount(), 200);
    EXPECT_EQ(surface->differentCount(), 200);

    // A square brush over the left half of the wall (world x -10..0) wipes texels 0..9 of each row.
    auto solid = Texture2D::Create(1, 1, TextureFormat::R8);
    solid->Fill(Color::White());
    ASSERT_TRUE(canvas->Paint(Brush{.texture = solid, .size = 10, .blend = BlendMode::Replace}, {-5, 0, 0}));
    surface->Count();
    EXPECT_EQ(surface->differentCount(), 100);
}

TEST_F(PaintableSurfaceFixture, ReportsOnItsScheduleOnly) {
    Frame(); // Start counts
    canvas->texture()->Fill(Color::White());
    Frame();
    Frame();
    EXPECT_EQ(surface->differentCount(), 200) << "0.18 s: the last count stands";
    Frame();
    EXPECT_EQ(surface->differentCount(), 0) << "0.24 s: counted again";
}

TEST_F(PaintableSurfaceFixture, ToleranceAndSampleStepDecideWhatCounts) {
    surface->targetColor = {0.5f, 0.35f, 0.2f, 1};
    surface->tolerance = 0.1f;
    surface->sampleStep = 2;
    surface->Count();
    EXPECT_EQ(surface->examinedCount(), 50);
    EXPECT_EQ(surface->differentCount(), 0) << "0.05 away in red is within tolerance";
    surface->tolerance = 0.01f;
    surface->Count();
    EXPECT_EQ(surface->differentCount(), 50);
}
