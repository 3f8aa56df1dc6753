// A world canvas drawn into a hidden window: a station's ring lying on the ground, filled a
// quarter from its north side clockwise, seen by a camera looking north and down at it.

#include <array>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"
#include "tests/platform/ui/GlUiTestSupport.h"

using namespace platform;

namespace {

// Far from the grey of the ground, so that a colour comparison can tell the two apart.
const Color kRing{0.95f, 0.85f, 0.1f, 1};

// Builds the camera, light, ground and station that the tests share. The pointers refer to objects
// in the scene and stay null when there is no engine, so a test must check the engine before using
// them.
class GlWorldCanvas : public uitest::GlUiFixture {
protected:
    void SetUp() override {
        GlUiFixture::SetUp();
        if (!engine) return;
        SceneObject& cameraObject = SceneObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({0, 6, -4});
        // The direction is target minus position: (0, -6, 6), which looks north and 45 degrees
        // down at the station's place (0, 0, 2).
        cameraObject.transform().SetRotation(Math::LookRotation(Vector3{0, 0, 2} - Vector3{0, 6, -4}));
        camera = &cameraObject.AddComponent<Camera>();
        SceneObject::Create("Sun").AddComponent<Light>();
        SceneObject& ground = SceneObject::Create("Ground");
        ground.AddComponent<MeshFilter>(PrimitiveMesh::Plane(40, 40));
        ground.AddComponent<MeshRenderer>(
            Material::Create({.name = "Soil", .color = Color{0.3f, 0.3f, 0.3f, 1}}));

        // As a station's content makes it: root/1/0/2 is the fill.
        station = &SceneObject::Create("Station");
        station->transform().SetPosition({0, 0, 2});
        // An empty first child, there to give the ring's canvas index 1, which the tests use to
        // find it.
        station->AddChild("Zone");
        SceneObject& ringCanvas = station->AddChild("RingCanvas");
        // 200 canvas pixels at the scale of 0.01 set below make a square 2 units wide: x from -1
        // to 1 and z from 1 to 3 around the station.
        ringCanvas.AddComponent<Canvas>(
            CanvasDef{.referenceResolution = {200, 200}, .renderMode = CanvasRenderMode::WorldSpace});
        // Slightly above the ground plane; at the same height the two surfaces would compete in
        // the depth test.
        ringCanvas.transform().SetLocalPosition({0, 0.03f, 0});
        // A quarter turn about x lays the canvas flat with its top edge pointing north, so a fill
        // that starts at the top starts at the north side.
        ringCanvas.transform().SetLocalRotation(Math::Euler(90, 0, 0));
        ringCanvas.transform().SetLocalScale(Vector3(0.01f));
        SceneObject& holder = UIRect::CreateChild(ringCanvas, "Ring", {.fillParent = true}).object();
        // Track and Frame carry no graphic; they only take indices 0 and 1 so that Fill is child
        // 2.
        UIRect::CreateChild(holder, "Track", {.fillParent = true});
        UIRect::CreateChild(holder, "Frame", {.fillParent = true});
        fill = &UIRect::CreateChild(holder, "Fill", {.fillParent = true})
                    .object()
                    .AddComponent<Image>({.color = kRing,
                                          .fillAmount = 0.25f,
                                          .fillMethod = FillMethod::Radial360,
                                          .fillOrigin = 2,
                                          .fillClockwise = true});
    }
    // Draws and reads the saved picture back, so the checks judge finished pixels. A failed save
    // is reported here but does not stop the test.
    gltest::Png Shoot() {
        for (int i = 0; i < 2; ++i)
            engine->Frame();
        const auto file = gltest::TempFile("ring.png");
        EXPECT_TRUE(renderer->SaveScreenshot(file));
        return gltest::LoadPng(file);
    }
    /// Whether the pixel under the ground point (x, z) shows the ring's colour.
    bool RingAt(const gltest::Png& png, float x, float z) const {
        // The point is projected at the ring's usual height of 0.03, even while a test has moved
        // the ring elsewhere.
        const Vector3 p = camera->WorldToScreenPoint({x, 0.03f, z});
        return gltest::Difference(png.Mean(static_cast<int>(p.x), static_cast<int>(p.y), 2), kRing) < 0.2f;
    }

    Camera* camera = nullptr;
    SceneObject* station = nullptr;
    Image* fill = nullptr;
};

} // namespace

TEST_F(GlWorldCanvas, ARingLiesOnTheGroundAndFillsClockwiseFromItsNorthSide) {
    if (!engine) return;
    // Each "#n" picks a child by index: the ring canvas, its holder, then the fill.
    ASSERT_EQ(station->transform().Find("#1/#0/#2")->object().GetComponent<Image>(), fill);
    const gltest::Png quarter = Shoot();
    // The picture must be as wide as the window, since screen points are used directly as pixel
    // positions.
    ASSERT_EQ(quarter.width, 540);
    // The sample lies 0.4 east and 0.4 north of the station's centre at (0, 2). The other samples
    // mirror it into the neighbouring quarters, and x = 1.4 is past the edge at 1.
    EXPECT_TRUE(RingAt(quarter, 0.4f, 2.4f)) << "north-east: the first quarter of a clockwise sweep";
    EXPECT_FALSE(RingAt(quarter, 0.4f, 1.6f)) << "south-east";
    EXPECT_FALSE(RingAt(quarter, -0.4f, 2.4f)) << "north-west";
    EXPECT_FALSE(RingAt(quarter, 1.4f, 2.4f)) << "beside the ring";

    fill->SetFillClockwise(false);
    const gltest::Png other = Shoot();
    EXPECT_TRUE(RingAt(other, -0.4f, 2.4f)) << "counter-clockwise starts north-west";
    EXPECT_FALSE(RingAt(other, 0.4f, 2.4f));

    fill->SetFillAmount(1);
    const gltest::Png full = Shoot();
    // One point in each quarter, 0.6 from the centre on both axes, so a gap anywhere in the full
    // turn is likely to show.
    for (auto [x, z] : {std::pair{0.6f, 2.6f}, {0.6f, 1.4f}, {-0.6f, 1.4f}, {-0.6f, 2.6f}})
        EXPECT_TRUE(RingAt(full, x, z)) << x << ", " << z;
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(GlWorldCanvas, TheSceneHidesItAndCamerasCanLeaveItOut) {
    if (!engine) return;
    // Completely filled, so a missing colour below can only come from the canvas being hidden and
    // not from the sweep.
    fill->SetFillAmount(1);
    Transform& ring = station->transform().GetChild(1);
    // The line of sight through the sample meets this lower height near z = 2.75, still within the
    // ring. Only the ground in front of it can hide it.
    ring.SetLocalPosition({0, -0.3f, 0}); // under the ground
    EXPECT_FALSE(RingAt(Shoot(), 0.4f, 2.4f)) << "depth-tested against the scene";

    ring.SetLocalPosition({0, 0.03f, 0});
    ring.object().SetLayer(5);
    // Clears bit 5 alone, so the camera goes on drawing the ground and everything else outside
    // that layer.
    camera->cullingMask = ~(1u << 5);
    EXPECT_FALSE(RingAt(Shoot(), 0.4f, 2.4f)) << "a camera that does not take its layer";
    camera->cullingMask = ~0u;
    // Seeing the ring again shows that the mask hid it, and gives the inactive check below a
    // visible starting point.
    EXPECT_TRUE(RingAt(Shoot(), 0.4f, 2.4f));

    ring.object().SetActive(false);
    EXPECT_FALSE(RingAt(Shoot(), 0.4f, 2.4f)) << "an inactive canvas";
}
