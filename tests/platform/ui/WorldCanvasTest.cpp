// World canvases: flat UI in the scene (a station's ground ring). They are placed by their
// transform, never by the screen, take no pointer, and the renderer finds them in one list.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/UI.h"
#include "tests/support/UIFixture.h"

using namespace platform;

namespace {

// Sets up a station at (10, 0, 5) with a world canvas as its child, next to the screen canvas that
// the base fixture makes. The base SetUp has to run first, since it starts the engine whose scene
// receives the new objects.
class WorldCanvasTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        station = &SceneObject::Create("Station");
        station->transform().SetPosition({10, 0, 5});
        ringObject = &station->AddChild("RingCanvas");
        ring = &ringObject->AddComponent<Canvas>(
            CanvasDef{.referenceResolution = {200, 200}, .renderMode = CanvasRenderMode::WorldSpace});
        ringObject->transform().SetLocalRotation(Math::Euler(90, 0, 0));
        // 200 canvas pixels times 0.01 make 2 world units, so the ring reaches one unit to each
        // side of the station.
        ringObject->transform().SetLocalScale(Vector3(0.01f));
        fill = &UIRect::CreateChild(*ringObject, "Fill", {.fillParent = true});
        fill->object().AddComponent<Image>();
    }
    static bool Listed(const Canvas* canvas) {
        const auto& list = Canvas::WorldCanvases();
        return std::find(list.begin(), list.end(), canvas) != list.end();
    }
    SceneObject* station = nullptr;
    SceneObject* ringObject = nullptr;
    Canvas* ring = nullptr;
    UIRect* fill = nullptr;
};

} // namespace

TEST_F(WorldCanvasTest, ElementsLieWhereTheCanvasTransformPutsThem) {
    EXPECT_EQ(ringObject->transform().position(), (Vector3{10, 0, 5})) << "the canvas does not move itself";
    EXPECT_EQ(ring->size(), (Vector2{200, 200}));
    EXPECT_EQ(fill->size(), (Vector2{200, 200})) << "a filling child takes the canvas's own size";
    input.SetScreenSize(1080, 960);
    EXPECT_EQ(ring->size(), (Vector2{200, 200})) << "the screen's shape does not change it";
    // Corner 0 is (-100, -100) from the canvas's middle, scaled to (-1, -1), turned to (-1, 0, -1)
    // and moved by the station to (9, 0, 4).
    const auto c = fill->WorldCorners();
    // Turned 90° about x: the canvas's up runs north (+z), its right east (+x), flat on the ground.
    for (auto [corner, expected] : {std::pair{0, Vector3{9, 0, 4}},
                                    {1, Vector3{9, 0, 6}},
                                    {2, Vector3{11, 0, 6}},
                                    {3, Vector3{11, 0, 4}}}) {
        // The rotation is computed in floats, so the corners are compared with a tolerance.
        EXPECT_NEAR(c[corner].x, expected.x, 1e-4f) << corner;
        EXPECT_NEAR(c[corner].y, expected.y, 1e-4f) << corner;
        EXPECT_NEAR(c[corner].z, expected.z, 1e-4f) << corner;
    }
}

TEST_F(WorldCanvasTest, TakesNoPointerAndStaysOutOfTheScreenDrawList) {
    // A root world canvas right where a screen canvas would put its elements.
    SceneObject& root = SceneObject::Create("WorldRoot");
    root.AddComponent<Canvas>(CanvasDef{.renderMode = CanvasRenderMode::WorldSpace});
    root.transform().SetPosition({540, 960, 0});
    UIRect::CreateChild(root, "Sign", {.size = {400, 400}}).object().AddComponent<Image>();
    // kMiddle is (540, 960), the same numbers as the root canvas's position, so a raycast that
    // took world units for canvas pixels would hit the 400 wide sign.
    EXPECT_EQ(UI::Raycast(canvas->CanvasToScreen(kMiddle)), nullptr);
    EXPECT_TRUE(UI::DrawList().empty());
    EXPECT_EQ(UI::DrawList(*ring).size(), 1u);
    EXPECT_EQ(UI::DrawList(*ring).front(), fill->object().GetComponent<Image>());
}

TEST_F(WorldCanvasTest, TheRendererListFollowsEnablingAndDestruction) {
    EXPECT_TRUE(Listed(ring));
    EXPECT_FALSE(Listed(canvas)) << "screen canvases are not on it";
    // The station is switched off, not the canvas's own object, so the list must also follow an
    // inactive parent.
    station->SetActive(false);
    EXPECT_FALSE(Listed(ring));
    EXPECT_TRUE(UI::DrawList(*ring).empty());
    station->SetActive(true);
    EXPECT_TRUE(Listed(ring));
    ring->SetEnabled(false);
    EXPECT_FALSE(Listed(ring));
    // Enabled again first, so that the empty list below comes from the destruction and not from
    // the disabled canvas.
    ring->SetEnabled(true);
    Destroy(*station);
    engine.Frame();
    EXPECT_TRUE(Canvas::WorldCanvases().empty());
}
