/*
 * Checks how a canvas maps its own pixels to screen pixels and how rectangles are placed in them.
 * Canvas coordinates start at the bottom left with y upward, screen coordinates at the top left
 * with y downward, so conversion both scales and flips. The tests change the screen size on the
 * fixture's input and then read sizes and corners straight away, with no frame in between.
 */
#include <gtest/gtest.h>

#include "platform/ui/UI.h"
#include "tests/support/UIFixture.h"

using namespace platform;

using CanvasTest = uitest::UIFixture;

TEST_F(CanvasTest, ScreenAndCanvasPointsConvertBothWays) {
    struct Case {
        Vector2 screenSize;
        CanvasMatch match;
        float scale;
        Vector2 canvasSize;
    };
    // With height matching the scale is 960 / 1920 = 0.5, so a screen 1080 wide shows 1080 / 0.5 =
    // 2160 canvas pixels. With width matching it is 1080 / 1080 = 1.
    for (const Case& c : {Case{{540, 960}, CanvasMatch::Height, 0.5f, {1080, 1920}},
                          Case{{1080, 960}, CanvasMatch::Height, 0.5f, {2160, 1920}},
                          Case{{1080, 960}, CanvasMatch::Width, 1.0f, {1080, 960}}}) {
        input.SetScreenSize(c.screenSize.x, c.screenSize.y);
        auto& object = SceneObject::Create("Other");
        auto& other = object.AddComponent<Canvas>(CanvasDef{.match = c.match});
        EXPECT_FLOAT_EQ(other.scaleFactor(), c.scale);
        EXPECT_EQ(other.size(), c.canvasSize);
        EXPECT_EQ(other.ScreenToCanvas({0, 0}), (Vector2{0, c.canvasSize.y})) << "top left";
        EXPECT_EQ(other.ScreenToCanvas({c.screenSize.x, c.screenSize.y}), (Vector2{c.canvasSize.x, 0}));
        // At scale 0.5 the point (12, 34) becomes (24, 1920 - 68 = 1852) on the canvas and must
        // come back unchanged.
        EXPECT_EQ(other.CanvasToScreen(other.ScreenToCanvas({12, 34})), (Vector2{12, 34}));
        EXPECT_EQ(object.transform().position(), (Vector3{c.canvasSize.x / 2, c.canvasSize.y / 2, 0}))
            << "the canvas object sits mid-screen";
        Destroy(object);
        engine.Frame();
    }
}

TEST_F(CanvasTest, ElementsArePlacedInCanvasPixels) {
    auto& panel = Element("Panel", {0, 0}, {1080, 600});
    EXPECT_EQ(panel.ScreenCenter(), (Vector2{270, 480}));
    auto& child = Element("Child", {100, 50}, {20, 20}, &panel.object());
    EXPECT_EQ(child.CanvasCenter(), (Vector2{640, 1010}));

    // The position is the rectangle's centre in canvas pixels: 600 tall around -600, its top edge
    // is at -300, which is screen y (1920 + 300) * 0.5 = 1110.
    panel.transform().SetPosition({540, -600, 0}); // the upgrade sheet slid out
    for (Vector2 corner : panel.ScreenCorners())
        EXPECT_GT(corner.y, 960) << "below the bottom edge";
    EXPECT_EQ(UI::Raycast({270, 959}), nullptr);

    input.SetScreenSize(1080, 1920); // a bigger window: same canvas, twice the pixels
    panel.SetAnchoredPosition({0, 0});
    EXPECT_EQ(panel.ScreenCenter(), (Vector2{540, 960}));
    // Corner 0 is the bottom left one, so its screen y is larger than the centre's.
    EXPECT_EQ(panel.ScreenCorners()[0], (Vector2{0, 960 + 300}));
}

TEST_F(CanvasTest, PivotAndFillParentShapeTheRectangle) {
    // The offset runs from the parent's centre (540, 960) to the pivot, so (-540, -960) puts the
    // pivot on the canvas origin.
    auto& bar = UIRect::CreateChild(*canvasObject, "Bar", {.size = {200, 40}, .pivot = {0, 0}}, {-540, -960});
    EXPECT_EQ(bar.CanvasCorners()[0], (Vector2{0, 0})) << "pivot at the bottom left corner of the screen";
    EXPECT_EQ(bar.CanvasCenter(), (Vector2{100, 20}));
    auto& backdrop = UIRect::CreateChild(*canvasObject, "Backdrop", {.fillParent = true});
    input.SetScreenSize(1080, 960);
    EXPECT_EQ(backdrop.size(), (Vector2{2160, 1920})) << "covers a wider screen too";
    auto& inner = UIRect::CreateChild(backdrop.object(), "Inner", {.fillParent = true});
    EXPECT_EQ(inner.size(), backdrop.size());
}
