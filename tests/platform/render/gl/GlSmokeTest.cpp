// The window smoke test: a small scene drawn by the OpenGL back end into a hidden window, saved
// as a PNG and looked at pixel by pixel — on desktop GL and on GL ES, whose shaders differ only
// in their header.

#include <array>

#include "GlSmokeScene.h"
#include "GlTestSupport.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/detail/Gl.h"

using namespace platform;

namespace {

class GlSmoke : public gltest::WindowFixture, public ::testing::WithParamInterface<GlslDialect> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped()) return;
        // With a depth buffer of its own, for frames drawn straight into it.
        if (!Open({.hidden = true, .gles = GetParam() == GlslDialect::Es300, .depthBuffer = true})) return;
    }
    void TearDown() override {
        engine.reset(); // GL objects go while the context is still there
        WindowFixture::TearDown();
    }

    /// Starts an engine drawing the smoke scene through the GL back end.
    bool Start(GlRendererDef def = {}) {
        if (!window) return false;
        def.dialect = GetParam();
        auto backend = GlRenderer::Create(std::move(def));
        if (!backend) return false;
        renderer = backend.get();
        engine = std::make_unique<Engine>();
        engine->AddModule(std::make_unique<InputSystem>()).SetScreenSize(540, 960);
        engine->AddModule(std::make_unique<RenderModule>(std::move(backend)));
        engine->scenes().Add("Smoke", [](Scene&) {});
        engine->Start(0);
        scene = gltest::GlSmokeScene::Build();
        return true;
    }

    /// Draws `frames` frames and reads the PNG of the last one back.
    gltest::Png Shoot(int frames = 3) {
        for (int i = 0; i < frames; ++i)
            engine->Frame();
        const auto file = gltest::TempFile("smoke.png");
        EXPECT_TRUE(renderer->SaveScreenshot(file));
        return gltest::LoadPng(file);
    }

    /// The PNG pixel (rows from the top, as screen points count them) under a world point.
    [[nodiscard]] std::array<int, 2> PixelOf(const Vector3& world) const {
        const Vector3 p = scene.camera->WorldToScreenPoint(world);
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }
    /// Pixels inside a UI rect (its screen corners, unturned) close to `colour`.
    static int CountNear(const gltest::Png& png, const UIRect& rect, const Color& colour, int& area) {
        const auto corners = rect.ScreenCorners();
        int n = 0;
        area = 0;
        for (int y = static_cast<int>(corners[1].y); y < static_cast<int>(corners[0].y); ++y) {
            for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[3].x); ++x) {
                ++area;
                if (gltest::Difference(png.At(x, y), colour) < 0.3f) ++n;
            }
        }
        return n;
    }

    std::unique_ptr<Engine> engine;
    GlRenderer* renderer = nullptr;
    gltest::GlSmokeScene scene;
};

TEST_P(GlSmoke, DrawsTheSceneTheStripeTheCubeAndTheInterface) {
    ASSERT_TRUE(Start());
    const gltest::Png png = Shoot();
    ASSERT_EQ(png.width, 540);
    ASSERT_EQ(png.height, 960);
    EXPECT_GT(png.ColourCount(), 200u) << "a lit scene, not one flat colour";

    const auto [sx, sy] = PixelOf(scene.stripe);
    const auto [gx, gy] = PixelOf(scene.grass);
    const Color stripe = png.Mean(sx, sy, 3), grass = png.Mean(gx, gy, 3);
    EXPECT_GT(gltest::Difference(stripe, grass), 0.25f)
        << "the cut stripe (" << stripe.r << ", " << stripe.g << ", " << stripe.b
        << ") must differ from the grass (" << grass.r << ", " << grass.g << ", " << grass.b << ")";
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(grass.g, grass.b);

    const auto [cx, cy] = PixelOf(scene.cube);
    const Color cube = png.Mean(cx, cy, 2);
    EXPECT_GT(cube.r, cube.g + 0.2f) << "the red cube";
    EXPECT_GT(cube.r, cube.b + 0.2f);

    const Vector2 badge = scene.badge->ScreenCenter();
    EXPECT_LT(
        gltest::Difference(png.At(static_cast<int>(badge.x), static_cast<int>(badge.y)), scene.badgeColor),
        0.05f);

    int area = 0;
    const int lettering = CountNear(png, *scene.title, scene.titleColor, area);
    EXPECT_GT(lettering, 300) << "the title's letters in its colour";
    EXPECT_LT(lettering, area / 2) << "letters, not a filled box";

    EXPECT_EQ(renderer->lastFrame().views, 1);
    Log::Clear();
}

TEST_P(GlSmoke, PaintingTheMaskCutsTheGrassInTheNextFrame) {
    ASSERT_TRUE(Start());
    const gltest::Png before = Shoot(1);
    // Cut the rest of the patch's left half: the standing grass there gives way to mowed ground.
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 51; ++x)
            scene.mask->SetPixel(x, y, Color::White());
    }
    const gltest::Png after = Shoot(1);
    const auto [gx, gy] = PixelOf(scene.grass);
    const auto [sx, sy] = PixelOf(scene.stripe);
    EXPECT_GT(gltest::Difference(before.Mean(gx, gy, 3), after.Mean(gx, gy, 3)), 0.25f);
    EXPECT_LT(gltest::Difference(after.Mean(gx, gy, 3), after.Mean(sx, sy, 3)), 0.15f)
        << "freshly cut grass looks like the stripe";
}

TEST_P(GlSmoke, AFullyCutPatchSendsNoBlades) {
    ASSERT_TRUE(Start());
    Shoot(1);
    const RenderStats standing = renderer->lastFrame();
    EXPECT_GT(standing.blades, 1000);
    scene.mask->Fill(Color::White());
    Shoot(1);
    EXPECT_EQ(renderer->lastFrame().blades, 0);
    EXPECT_LT(renderer->lastFrame().drawCalls, standing.drawCalls) << "not even an empty draw";
}

TEST_P(GlSmoke, AMaskNothingIsPaintedOnLetsEveryBladeStandUntilItsFirstStroke) {
    ASSERT_TRUE(Start());
    // Nothing painted: the field is drawn without reading its mask, the stripe grown back over.
    scene.mask->Fill(Color::Clear());
    const gltest::Png whole = Shoot(1);
    const int standing = renderer->lastFrame().blades;
    const auto [sx, sy] = PixelOf(scene.stripe);
    const auto [gx, gy] = PixelOf(scene.grass);
    EXPECT_LT(gltest::Difference(whole.Mean(sx, sy, 3), whole.Mean(gx, gy, 3)), 0.15f)
        << "blades stand in the stripe too";
    // The first stroke cuts at once, and only where it lies.
    for (int y = 0; y < 128; ++y) {
        for (int x = 51; x <= 76; ++x)
            scene.mask->SetPixel(x, y, Color::White());
    }
    const gltest::Png cut = Shoot(1);
    EXPECT_GT(gltest::Difference(cut.Mean(sx, sy, 3), cut.Mean(gx, gy, 3)), 0.25f) << "the stripe is mowed";
    EXPECT_LT(gltest::Difference(cut.Mean(gx, gy, 3), whole.Mean(gx, gy, 3)), 0.1f)
        << "the rest still stands";
    EXPECT_EQ(renderer->lastFrame().blades, standing) << "a partly cut tile is still sent whole";
}

TEST_P(GlSmoke, BladesOnABallStandOutOfItAndAreLitByTheirOwnSlope) {
    ASSERT_TRUE(Start());
    const Vector3 centre{-2.5f, 1.2f, 6};
    SceneObject& ball = SceneObject::Create("Ball");
    ball.transform().SetPosition(centre);
    ball.AddComponent<MeshFilter>(PrimitiveMesh::Sphere(8, 12, 1));
    auto tufts = Material::Create({.name = "Tufts", .shader = "Blades"});
    tufts->SetFloat("_BladeHeight", 0.4f);
    ball.AddComponent<MeshRenderer>(tufts);
    const gltest::Png png = Shoot(1);
    // Just above the ball's top on screen, where the ground behind it would show.
    const auto [tx, ty] = PixelOf(centre + Vector3{0, 1.15f, 0});
    const Color above = png.Mean(tx, ty, 1);
    EXPECT_GT(above.g, above.r + 0.1f) << "blades over the ball's outline";
    // The sun is high and to the right: blades on the ball's upper right are lit more than those
    // on its lower left, which a field lit once for all its blades would not show.
    const auto [ux, uy] = PixelOf(centre + Vector3{0.5f, 0.6f, -0.6f});
    const auto [wx, wy] = PixelOf(centre + Vector3{-0.6f, -0.3f, -0.7f});
    const Color top = png.Mean(ux, uy, 6), side = png.Mean(wx, wy, 6);
    EXPECT_GT(top.g, side.g + 0.15f) << "each blade lit by the slope it stands on";
}

TEST_P(GlSmoke, ASeeThroughPaneOverTheGrassTintsIt) {
    ASSERT_TRUE(Start());
    const auto [gx, gy] = PixelOf(scene.grass);
    const Color grass = Shoot(1).Mean(gx, gy, 3);
    // Drawn after the blades, in a program of its own once theirs was current.
    SceneObject& pane = Primitives::Cube({.name = "Pane", .withCollider = false});
    pane.transform().SetPosition(scene.grass + Vector3{0, 0.6f, 0});
    pane.transform().SetLocalScale({3, 0.05f, 3});
    pane.GetComponent<MeshRenderer>()->SetSharedMaterial(
        Material::Create({.name = "Glass", .shader = "Transparent", .color = Color{0.1f, 0.2f, 1.0f, 0.5f}}));
    const Color tinted = Shoot(1).Mean(gx, gy, 3);
    EXPECT_GT(tinted.b, grass.b + 0.2f) << "(" << tinted.r << ", " << tinted.g << ", " << tinted.b << ")";
    EXPECT_GT(tinted.g, 0.5f * grass.g) << "the grass shows through";
}

TEST_P(GlSmoke, AModelScaledToNothingCostsNoDraw) {
    ASSERT_TRUE(Start());
    Shoot(1);
    const int before = renderer->lastFrame().drawCalls;
    engine->scene()->FindPath("Crate")->transform().SetLocalScale({0, 0, 0});
    Shoot(1);
    EXPECT_EQ(renderer->lastFrame().drawCalls, before - 1);
}

/// Puts the render scale settings back as a test found them.
struct KeptRenderScale {
    float scale = RenderSettings::renderScale;
    bool automatic = RenderSettings::autoRenderScale;
    ~KeptRenderScale() {
        RenderSettings::renderScale = scale;
        RenderSettings::autoRenderScale = automatic;
    }
};

TEST_P(GlSmoke, AScaledSceneIsStretchedOverTheWindowUnderAFullSizeInterface) {
    const KeptRenderScale keep;
    RenderSettings::renderScale = 0.5f;
    RenderSettings::autoRenderScale = false;
    ASSERT_TRUE(Start());
    const gltest::Png png = Shoot();

    EXPECT_EQ(renderer->sceneWidth(), 270);
    EXPECT_EQ(renderer->sceneHeight(), 480);
    ASSERT_EQ(png.width, 540) << "the frame and its screenshot keep the window's size";
    ASSERT_EQ(png.height, 960);
    const auto [cx, cy] = PixelOf(scene.cube);
    const Color cube = png.Mean(cx, cy, 2);
    EXPECT_GT(cube.r, cube.g + 0.2f) << "the red cube where it stands at full size";
    const Vector2 badge = scene.badge->ScreenCenter();
    EXPECT_LT(
        gltest::Difference(png.At(static_cast<int>(badge.x), static_cast<int>(badge.y)), scene.badgeColor),
        0.05f);
    int area = 0;
    EXPECT_GT(CountNear(png, *scene.title, scene.titleColor, area), 300)
        << "crisp letters, drawn at full size";
}

TEST_P(GlSmoke, CopiesDrawnAlikeGoInOneDrawEachInItsPlace) {
    ASSERT_TRUE(Start());
    Shoot(1);
    const int alone = renderer->lastFrame().drawCalls;
    // Three more crates like the first, each with a material of its own as content makes them,
    // and one in another colour.
    const Color red{0.85f, 0.15f, 0.12f, 1}, blue{0.1f, 0.2f, 0.9f, 1};
    const struct {
        Vector3 at;
        Color color;
    } crates[] = {
        {{-2.2f, 0.5f, 0}, red}, {{-2.2f, 0.5f, 3.5f}, red}, {{2.2f, 0.5f, 3.5f}, red}, {{0, 2.5f, 0}, blue}};
    for (const auto& c : crates) {
        Primitives::Cube({.name = "Crate", .color = c.color, .withCollider = false})
            .transform()
            .SetPosition(c.at);
    }
    const gltest::Png png = Shoot(1);
    EXPECT_EQ(renderer->lastFrame().drawCalls, alone + 1)
        << "the red crates in one draw, the blue in one more";
    for (const auto& c : crates) {
        const auto [x, y] = PixelOf(c.at + Vector3{0, 0, -0.5f});
        SCOPED_TRACE(testing::Message() << "crate at " << c.at.x << ", " << c.at.y << ", " << c.at.z);
        EXPECT_LT(gltest::Difference(png.Mean(x, y, 1), c.color), 0.35f);
    }
    // A copy that moves is drawn where it went, not where it was.
    SceneObject* moved = engine->scene()->FindPath("Crate");
    ASSERT_NE(moved, nullptr);
    const auto [ox, oy] = PixelOf({2.2f, 0.5f, -0.5f});
    moved->transform().SetPosition({0, 0.5f, -2.5f});
    const gltest::Png after = Shoot(1);
    const auto [nx, ny] = PixelOf({0, 0.5f, -3.0f});
    EXPECT_LT(gltest::Difference(after.Mean(nx, ny, 1), red), 0.35f);
    EXPECT_GT(gltest::Difference(after.Mean(ox, oy, 1), red), 0.35f);
}

// What the window's own buffer holds just before it is shown, as a picture.
gltest::Png WindowBuffer(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    gltest::Png png{width, height, {}};
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
            png.rgb.insert(png.rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
        }
    }
    return png;
}

TEST_P(GlSmoke, AFrameNotKeptIsDrawnStraightIntoTheWindowAtAnyScale) {
    const KeptRenderScale keep;
    RenderSettings::autoRenderScale = false;
    gltest::Png shown;
    ASSERT_TRUE(Start({.present = [&] { shown = WindowBuffer(540, 960); }, .keepFrame = false}));
    for (const float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        RenderSettings::renderScale = scale;
        for (int i = 0; i < 3; ++i)
            engine->Frame();
        ASSERT_EQ(shown.width, 540);
        const auto [cx, cy] = PixelOf(scene.cube);
        const Color cube = shown.Mean(cx, cy, 2);
        EXPECT_GT(cube.r, cube.g + 0.2f) << "the red cube, in the window's buffer";
        const auto [sx, sy] = PixelOf(scene.stripe);
        const auto [gx, gy] = PixelOf(scene.grass);
        EXPECT_GT(gltest::Difference(shown.Mean(sx, sy, 3), shown.Mean(gx, gy, 3)), 0.25f)
            << "the blades stand where they are not cut, hidden by nothing drawn after them";
        const Vector2 badge = scene.badge->ScreenCenter();
        EXPECT_LT(gltest::Difference(shown.At(static_cast<int>(badge.x), static_cast<int>(badge.y)),
                                     scene.badgeColor),
                  0.05f);
    }
    Log::Clear();
    EXPECT_FALSE(renderer->SaveScreenshot(gltest::TempFile("none.png")));
    EXPECT_EQ(Log::Count(LogLevel::Error), 1) << "no frame is kept to write";
    int width = 1, height = 1;
    EXPECT_TRUE(renderer->ReadPixels(width, height).empty());
    Log::Clear();
}

TEST_P(GlSmoke, MissingFontIsOneLineAndTheRestIsDrawn) {
    ASSERT_TRUE(Start({.font = "/nonexistent/fonts/Missing.ttf"}));
    const gltest::Png png = Shoot(3);
    ASSERT_EQ(png.width, 540);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains("/nonexistent/fonts/Missing.ttf", LogLevel::Error));
    const Vector2 badge = scene.badge->ScreenCenter();
    EXPECT_LT(
        gltest::Difference(png.At(static_cast<int>(badge.x), static_cast<int>(badge.y)), scene.badgeColor),
        0.05f);
    int area = 0;
    EXPECT_EQ(CountNear(png, *scene.title, scene.titleColor, area), 0) << "no text without a font";
}

INSTANTIATE_TEST_SUITE_P(Dialects, GlSmoke, ::testing::Values(GlslDialect::Glsl330, GlslDialect::Es300),
                         [](const auto& info) {
                             return info.param == GlslDialect::Es300 ? "Es300" : "Glsl330";
                         });

} // namespace
