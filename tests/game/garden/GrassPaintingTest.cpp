// Which mask a mower paints: the trigger hand-over of GrassPatchActivator and the per-frame
// stamp of PositionPainter, with real triggers and real painting.

#include "GardenTestSupport.h"

using namespace platform;
using gardentest::GardenTest;
using gardentest::PatchDef;

namespace {

class GrassPainting : public GardenTest {
protected:
    /// Patch "A" over x −5..5 and patch "B" over x 1..11 (they overlap on x 1..5), the mower
    /// far outside both.
    void StartTwoPatches() {
        StartGarden([this](Scene& scene) {
            MakePatch(scene, {.name = "A", .position = {0, 0, 0}});
            MakePatch(scene, {.name = "B", .position = {6, 0, 0}});
            MakeMower(scene, {-20, 0, 0});
        });
        mower = engine.scene()->FindPath("Mower");
        painter = mower->GetComponent<PositionPainter>();
    }
    /// Puts the mower at `at` and runs long enough for the triggers to notice (several steps).
    void MoveTo(const Vector3& at) {
        mower->transform().SetPosition(at);
        engine.RunFor(0.1);
    }
    std::uint64_t Cut(const char* patch) const { return MaskOf(patch).ChannelSum(0); }

    SceneObject* mower = nullptr;
    PositionPainter* painter = nullptr;
};

} // namespace

TEST_F(GrassPainting, EnteringAPatchPaintsItsMaskUnderTheMower) {
    StartTwoPatches();
    EXPECT_FALSE(painter->_isPainting);
    MoveTo({-2, 0, 1.5f});
    EXPECT_TRUE(painter->_isPainting);
    EXPECT_EQ(painter->_removeCanvas, engine.scene()->FindPath("A")->GetComponent<PaintCanvas>());
    // The texel under the mower is cut: u runs with world x, v with world z over the 10-unit patch.
    const Texture& mask = MaskOf("A");
    const int x = static_cast<int>((-2 + 5) / 10.0f * mask.width());
    const int y = static_cast<int>((1.5f + 5) / 10.0f * mask.height());
    EXPECT_EQ(mask.GetPixel(x, y).r, 1.0f);
    EXPECT_EQ(Cut("B"), 0u);
}

TEST_F(GrassPainting, OverlappingPatchesPaintOnlyTheLastEnteredAndLeavingOneGoesOnInTheOther) {
    StartTwoPatches();
    MoveTo({-2, 0, 0}); // in A only
    MoveTo({3, 0, 0});  // into the overlap: B entered last
    const std::uint64_t a = Cut("A"), b = Cut("B");
    MoveTo({3, 0, 2});
    MoveTo({4, 0, -2});
    EXPECT_EQ(Cut("A"), a) << "A was entered first";
    EXPECT_GT(Cut("B"), b);

    // Back out of B, still inside A: A is cut again.
    MoveTo({-2, 0, 2});
    EXPECT_TRUE(painter->_isPainting);
    EXPECT_EQ(painter->_removeCanvas, engine.scene()->FindPath("A")->GetComponent<PaintCanvas>());
    const std::uint64_t back = Cut("A");
    MoveTo({-3, 0, -2});
    EXPECT_GT(Cut("A"), back);

    // Crossing through into B: A's leave comes after B's enter, as it does between a garden's
    // touching patches, and must not stop the cutting of B.
    MoveTo({3, 0, 0});
    MoveTo({8, 0, 0});
    EXPECT_TRUE(painter->_isPainting);
    const std::uint64_t crossed = Cut("B");
    MoveTo({8, 0, 3});
    EXPECT_GT(Cut("B"), crossed) << "the mower in B goes on cutting B";

    MoveTo({-20, 0, 0}); // out of both
    EXPECT_FALSE(painter->_isPainting);
}

TEST_F(GrassPainting, APainterOutsideEveryPatchPaintsNothing) {
    StartTwoPatches();
    MoveTo({-2, 0, 0});
    MoveTo({-2, 6, 0}); // straight up, out of A's trigger: the canvas is still held
    const std::uint64_t a = Cut("A");
    ASSERT_TRUE(painter->_removeCanvas);
    MoveTo({0, 6, 3});
    MoveTo({-3, 6, -3});
    EXPECT_EQ(Cut("A"), a);

    // A body without a painter passing through the patch changes nothing.
    SceneObject& rock = engine.scene()->CreateObject("Rock");
    rock.transform().SetPosition({-1, 0, -1});
    rock.AddComponent<BoxCollider>();
    rock.AddComponent<Rigidbody>({.useGravity = false, .isKinematic = true});
    engine.RunFor(0.1);
    EXPECT_FALSE(painter->_isPainting);
    EXPECT_EQ(Cut("A"), a);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(GrassPainting, ASlowFrameCutsTheWholeWayTheMowerWentButNotAJump) {
    StartTwoPatches();
    const Texture& mask = MaskOf("A");
    const auto cutAt = [&](float x, float z) {
        return mask
            .GetPixel(static_cast<int>((x + 5) / 10.0f * mask.width()),
                      static_cast<int>((z + 5) / 10.0f * mask.height()))
            .r;
    };
    const struct {
        Vector3 from, to, between;
        bool cut;
    } cases[] = {
        {{-4, 0, -3}, {-1, 0, -3}, {-2.5f, 0, -3}, true},  // 3 units in one frame: a whole track
        {{-4, 0, 3}, {0.5f, 0, 3}, {-1.75f, 0, 3}, false}, // 4.5 units: put there, not driven
    };
    for (const auto& c : cases) {
        MoveTo(c.from);
        ASSERT_TRUE(painter->_isPainting);
        mower->transform().SetPosition(c.to);
        engine.Frame();
        EXPECT_EQ(cutAt(c.between.x, c.between.z), c.cut ? 1.0f : 0.0f) << c.between.x;
        EXPECT_EQ(cutAt(c.to.x, c.to.z), 1.0f);
    }
}
