// The wall quest as the player sees it in the game scene: drawn through the OpenGL back end into
// a hidden window and looked at pixel by pixel, with the paint view open over the table's
// close-up, and the walls grown in the accepted colour from the game camera.
#include <string>
#include <vector>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/FloorChooser.h"
#include "_Behavioral/Quests/TrashQuest.h"
#include "_Behavioral/Quests/WallQuest.h"
#include "_Behavioral/WallSort.h"
#include "_Statics/EventManager.h"
#include "content/BuildList.h"
#include "content/renovation/PaintView.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/ui/Button.h"
#include "tests/platform/render/gl/GlTestSupport.h"

using namespace platform;

namespace {

constexpr int kWidth = 540, kHeight = 960;

class GlWallSet : public gltest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped() || !Open({.hidden = true})) return;
        Log::SetEcho(false);
        Log::Clear();
        EventManager::ClearAll();
        auto backend = GlRenderer::Create({});
        ASSERT_NE(backend, nullptr);
        renderer = backend.get();
        engine = std::make_unique<Engine>();
        AddStandardModules(*engine, std::move(backend)).input.SetScreenSize(kWidth, kHeight);
        AddBuildScenes(engine->scenes());
        engine->Start(2);
        engine->RunFor(1.0); // the first level places the cottage by itself
        character = FindObjectOfType<CharacterController>();
        quest = FindObjectOfType<WallQuest>();
        ASSERT_NE(character, nullptr);
        ASSERT_NE(quest, nullptr);
        // The lawn and the trash are done by the time the walls go up: the mower is away, so the
        // character's own box is what the house's rooms see (the roof hides, the front walls
        // turn see-through), and the house stands open.
        character->FinishGrassQuest();
        if (auto* trash = FindObjectOfType<TrashQuest>()) {
            if (Collider* blocker = trash->houseCollider.get()) blocker->object().SetActive(false);
        }
    }
    void TearDown() override {
        engine.reset();
        EventManager::ClearAll();
        WindowFixture::TearDown();
    }

    void StandAt(const Transform& point, double seconds) {
        Vector3 at = point.position();
        at.y = 0;
        character->transform().SetPosition(at);
        engine->RunFor(seconds);
    }

    gltest::Png Shoot(const char* name) {
        engine->Frame();
        const auto file = gltest::TempFile(name);
        EXPECT_TRUE(renderer->SaveScreenshot(file));
        return gltest::LoadPng(file);
    }

    [[nodiscard]] Color Seen(const gltest::Png& png, const Vector3& world) const {
        const auto* camera = engine->scene()->FindPath("Main Camera")->GetComponent<Camera>();
        const Vector3 p = camera->WorldToScreenPoint(world, kWidth, kHeight);
        return png.Mean(static_cast<int>(p.x), static_cast<int>(p.y), 3);
    }

    std::unique_ptr<Engine> engine;
    GlRenderer* renderer = nullptr;
    CharacterController* character = nullptr;
    WallQuest* quest = nullptr;
};

} // namespace

TEST_F(GlWallSet, ThePaintViewShowsItsPaintsAndTheWallsGrowInTheAcceptedColour) {
    if (!engine) return;
    quest->StartQuest();
    auto* pad = FindObjectOfType<FloorChooser>();
    ASSERT_NE(pad, nullptr);
    character->transform().SetPosition(pad->transform().position() + Vector3{0.5f, 0.3f, -2.5f});
    engine->RunFor(1.2);
    Shoot("table.png");
    SceneObject& panel = *pad->paintCanvas;
    StandAt(pad->transform(), 1.2);
    const gltest::Png open = Shoot("view.png");

    // The four swatches sit in a row 400 reference pixels above the bottom, half size on this screen.
    for (std::size_t i = 0; i < 4; ++i) {
        const int x = kWidth / 2 + static_cast<int>((-345.0f + 230.0f * static_cast<float>(i)) * 0.5f);
        const Color seen = open.Mean(x, kHeight - 200, 4);
        EXPECT_LT(gltest::Difference(seen, renovation::kPaints[i].color), 0.12f)
            << renovation::kPaints[i].name << " " << seen.r << " " << seen.g << " " << seen.b;
    }
    const Color accept = open.Mean(kWidth / 2, kHeight - 85, 4);
    EXPECT_GT(accept.g, accept.r + 0.2f) << "the green accept button";

    panel.transform().Find("Paint_1")->object().GetComponent<Button>()->Click();
    engine->RunFor(0.8);
    Shoot("pouring.png");
    engine->RunFor(1.0);
    const gltest::Png poured = Shoot("poured.png");
    const Transform& bucket = *quest->paintTable->transform().Find("Bucket");
    const Color paint = Seen(poured, bucket.position() + Vector3{0, 0.42f, 0});
    EXPECT_GT(paint.b, paint.r + 0.15f)
        << "the sky paint in the bucket " << paint.r << " " << paint.g << " " << paint.b;
    panel.transform().Find("AcceptButton")->object().GetComponent<Button>()->Click();
    engine->RunFor(1.2);
    character->transform().SetPosition(quest->wallParent->transform().position() +
                                       Vector3{-1.5f, 0.3f, -1.5f});
    engine->RunFor(0.5);
    Shoot("loader.png");
    StandAt(quest->wallParent->transform(), 1.5);
    std::vector<WallSort*> slots = FindObjectsOfType<WallSort>();
    ASSERT_EQ(slots.size(), 6u);
    StandAt(slots[0]->transform(), 0.3);
    StandAt(slots[1]->transform(), 0.3);
    Shoot("growing.png");
    for (std::size_t i = 2; i < slots.size(); ++i)
        StandAt(slots[i]->transform(), 0.3);
    StandAt(slots[1]->transform(), 1.0);
    const gltest::Png built = Shoot("walls.png");

    // The walls show in the sky paint, lit: blue above red.
    const Transform& panelOf = slots[0]->transform().GetChild(0).GetChild(0); // beside the character
    const Color wall = Seen(built, panelOf.position() + Vector3{0, 0.4f, 0});
    EXPECT_GT(wall.b, wall.r + 0.15f) << wall.r << " " << wall.g << " " << wall.b;
    EXPECT_EQ(Log::Count(LogLevel::Error), 0) << (Log::Lines().empty() ? "" : Log::Lines().back().text);
}
