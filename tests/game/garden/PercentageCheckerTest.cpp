// The mowed-share measurement of a patch and the bundles it spawns, in a running engine, by
// both ways of measuring.

#include <cmath>
#include <random>

#include "Garden/Scripts/ReferenceCutMeasurement.h"
#include "Garden/Scripts/RunningSumCutMeasurement.h"
#include "GardenTestSupport.h"
#include "platform/render/Brush.h"
#include "platform/render/GraphicsBuffer.h"

using namespace platform;
using gardentest::GardenTest;
using gardentest::kMaskSize;
using gardentest::MaskDef;
using gardentest::PatchDef;

namespace {

// The tests compare bundle positions with this by exact equality. 3, 0.5 and −4 are all exact as
// floats, so no rounding enters the comparison.
constexpr Vector3 kCharacterAt{3, 0.5f, -4};

// The tests that loop over both modes start a new garden per mode, so anything fetched from the
// scene (checker, mask, character) has to be fetched again after each start.
class PercentageCheckerTest : public GardenTest {
protected:
    /// One patch "Patch" measured by `mode`, and the character.
    void StartPatch(CutMeasureMode mode) {
        StartGarden([this, mode](Scene& scene) {
            MakePatch(scene, {.mode = mode});
            MakeCharacter(scene, kCharacterAt);
        });
        // Looked up after the garden has started and again on every call, since the character of
        // an earlier garden is not the one in the new scene.
        character = FindObjectOfType<CharacterController>();
    }
    /// Runs frames until `done` holds (at most `frames`), checking that no frame spawns more
    /// than one bundle; returns whether `done` held.
    bool RunUntil(const std::function<bool()>& done, int frames = 60) {
        // `done` is asked before each frame, so a condition that already holds costs no frame. It
        // can be asked once more after the loop, so it must have no side effects.
        for (int i = 0; i < frames && !done(); ++i) {
            const std::size_t before = Bundles().size();
            engine.Frame();
            EXPECT_LE(Bundles().size(), before + 1) << "one bundle per measurement at most";
        }
        // Asked again here because the condition may have come true in the very last frame
        // allowed.
        return done();
    }
    // Matches the whole text of a line, not a part of it, and counts over everything the log
    // holds. A caller that wants a count for one round clears the log first.
    static int CountLines(std::string_view text) {
        int n = 0;
        for (const LogLine& line : Log::Lines())
            n += line.text == text;
        return n;
    }

    // Not owned: the object belongs to the scene. It is set by StartPatch alone, so a test that
    // calls StartGarden itself must not use it.
    CharacterController* character = nullptr;
};

const CutMeasureMode kModes[] = {CutMeasureMode::RunningSum, CutMeasureMode::Reference};

// Labels the trace of a failing round. Anything but Reference reads as "running sum", so a further
// mode would need its own branch.
const char* Name(CutMeasureMode mode) {
    return mode == CutMeasureMode::Reference ? "reference" : "running sum";
}

} // namespace

// The share is measured at once but paid in steps: `percentage` jumps straight to 0.359, while the
// bundles for 0.1, 0.2 and 0.3 follow one measurement at a time. `multiplier` counts the next
// share due, starting at 1.
TEST_F(PercentageCheckerTest, AJumpOverSeveralSharesSpawnsOneBundlePerMeasurement) {
    for (const CutMeasureMode mode : kModes) {
        SCOPED_TRACE(Name(mode));
        Log::Clear();
        StartPatch(mode);
        PercentageChecker& checker = CheckerOf("Patch");

        gardentest::GardenTest::CutRows(MaskOf("Patch"), 23); // 23 / 64 = 0.359: past 0.1, 0.2 and 0.3
        // Stops on the first frame that has a bundle. The position and scale checks below depend
        // on that, because the bundle starts to move and grow in later frames.
        ASSERT_TRUE(RunUntil([&] { return !Bundles().empty(); }));
        EXPECT_EQ(Bundles().size(), 1u) << "the first measurement pays one share, not three";
        EXPECT_NEAR(checker.percentage, 23.0f / 64.0f, 1e-6f);
        EXPECT_TRUE(character->canWalk) << "the share changed since the last measurement";
        {
            // Made at the character, lying down, at scale zero; it moves to its spot and grows
            // on its own afterwards.
            const Transform& t = Bundles()[0]->transform();
            EXPECT_EQ(t.position(), kCharacterAt);
            EXPECT_EQ(t.localScale(), Math::Zero);
            // A quaternion and its negative are the same rotation, so the dot product may be 1 or
            // −1. The absolute value accepts both.
            EXPECT_NEAR(std::abs(glm::dot(t.rotation(), Math::Euler(-90, 0, 0))), 1.0f, 1e-6f);
        }

        // The condition never holds, so all 30 frames run and each is checked for the limit of one
        // bundle. The result is of no use here and is dropped.
        RunUntil([] { return false; }, 30); // catches up, one per measurement, then stops
        auto bundles = Bundles();
        ASSERT_EQ(bundles.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // `count` is the bundle's number from zero, so the three bundles carry 0, 1 and 2 in
            // the order they were paid.
            EXPECT_EQ(bundles[i]->count, i);
            EXPECT_EQ(bundles[i]->transformPoints, checker.baseTransformPoint.get());
        }
        EXPECT_EQ(CountLines("CIMMM"), 3);
        // Three bundles moved it from 1 to 4. The next share is due at 0.4, which 0.359 does not
        // reach, so the payments stop here.
        EXPECT_EQ(checker.multiplier, 4);
        EXPECT_FALSE(character->canWalk) << "nothing changed in the last measurements";

        // Half the mask passes 0.4 but only equals 0.5. A share must be exceeded to be paid, so
        // one bundle comes and not two.
        gardentest::GardenTest::CutRows(MaskOf("Patch"), 32); // 0.5: one more share
        RunUntil([] { return false; }, 30);
        ASSERT_EQ(Bundles().size(), 4u);
        EXPECT_EQ(Bundles().back()->count, 3);
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    }
}

// The whole road: a mower drives lanes over the patch, its stamps cut the mask, the
// measurement reads that same mask and pays the shares at the character.
TEST_F(PercentageCheckerTest, AMowerDrivingOverThePatchEarnsItsShares) {
    for (const CutMeasureMode mode : kModes) {
        SCOPED_TRACE(Name(mode));
        StartGarden([&](Scene& scene) {
            // Shares of 0.05 instead of the larger step used above, so three lanes earn a good
            // number of bundles and a miscount shows.
            MakePatch(scene, {.cutCounter = 0.05f, .mode = mode});
            MakeMower(scene, {-4.5f, 0, -4.5f});
            MakeCharacter(scene, kCharacterAt);
        });
        SceneObject& mower = *engine.scene()->FindPath("Mower");
        for (int lane = 0; lane < 3; ++lane) {
            // 46 positions 0.2 apart take z from −4.5 to 4.5, with one frame at each so that the
            // painter stamps there.
            for (int step = 0; step <= 45; ++step) {
                // Odd lanes run backwards, so changing lanes is a step of 1 unit sideways rather
                // than a leap back across the patch.
                const float z = -4.5f + 0.2f * static_cast<float>(lane % 2 == 0 ? step : 45 - step);
                mower.transform().SetPosition({-4.5f + static_cast<float>(lane), 0, z});
                engine.Frame();
            }
        }
        // Off the patch the mower cuts nothing more, so the mask stands still. The half second
        // after it lets the measurement reach the final mask and pay the shares still owed, one
        // per measurement.
        mower.transform().SetPosition({-20, 0, 0});
        engine.RunFor(0.5);

        const PercentageChecker& checker = CheckerOf("Patch");
        // The mean of the red channel, taken directly from the mask, is the yardstick that does
        // not depend on either way of measuring.
        const double cut = MaskOf("Patch").ChannelMean(0);
        EXPECT_GT(cut, 0.25) << "three lanes of a 1-unit blade over a 10-unit patch";
        EXPECT_NEAR(checker.percentage, cut, 1e-6);
        // Counts the shares strictly below the cut. For 0.31 the quotient is 6.2, rounded up to 7,
        // less one is 6 (0.30 is passed). For exactly 0.25 it is 5 less one, so 4, because a share
        // that is only equalled is not paid. A cut of zero would wrap round, being unsigned.
        const auto shares = static_cast<std::size_t>(std::ceil(cut / 0.05)) - 1; // 0.05 × n < cut
        EXPECT_EQ(Bundles().size(), shares);
        for (const StackManager* bale : Bundles())
            EXPECT_EQ(bale->transform().position(), kCharacterAt);
    }
}

TEST_F(PercentageCheckerTest, ANeverMowedPatchStaysAtZeroAndSpawnsNothing) {
    for (const CutMeasureMode mode : kModes) {
        SCOPED_TRACE(Name(mode));
        StartPatch(mode);
        // Set by hand so that finding it false afterwards proves the measurements cleared it,
        // rather than that it was never set.
        character->canWalk = true;
        engine.RunFor(1.0);
        EXPECT_EQ(CheckerOf("Patch").percentage, 0.0f);
        EXPECT_TRUE(Bundles().empty());
        EXPECT_FALSE(character->canWalk);
        EXPECT_EQ(CheckerOf("Patch").multiplier, 1);
    }
}

TEST_F(PercentageCheckerTest, ThePatchMeasuresAgainAfterBeingSwitchedOffMidMeasurement) {
    StartPatch(CutMeasureMode::RunningSum);
    PercentageChecker& checker = CheckerOf("Patch");
    // `canMeasure` is false while a measurement is under way, so this stops in the middle of one.
    // Without that the switch-off below would test nothing.
    ASSERT_TRUE(RunUntil([&] { return !checker.canMeasure; }));
    checker.object().SetActive(false); // the measurement in flight is stopped with the object
    engine.Frame();
    checker.object().SetActive(true);
    gardentest::GardenTest::CutRows(MaskOf("Patch"), 8); // 0.125
    // Were the flag left false by the stopped measurement, no new one would begin, the frames
    // would run out and this would return false.
    EXPECT_TRUE(RunUntil([] { return !Bundles().empty(); }));
}

TEST_F(PercentageCheckerTest, DestroyingThePatchDisposesTheKernelBuffer) {
    StartPatch(CutMeasureMode::Reference);
    // The cast also checks that the mode really chose the kernel measurement, the one that owns a
    // buffer.
    auto* reference = dynamic_cast<ReferenceCutMeasurement*>(CheckerOf("Patch").measurement());
    ASSERT_NE(reference, nullptr);
    // Holding a shared pointer keeps the buffer object alive after the patch is gone, so it can
    // still be asked whether it was disposed. Mere release of the last reference would not show
    // that.
    const std::shared_ptr<GraphicsBuffer> buffer = reference->sumBuffer();
    ASSERT_TRUE(buffer && buffer->isValid());
    EXPECT_EQ(buffer->count(), kMaskSize * kMaskSize);
    Destroy(*engine.scene()->FindPath("Patch"));
    // The disposal is looked for after a further frame, not within the Destroy call itself.
    engine.Frame();
    EXPECT_FALSE(buffer->isValid());
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
}

TEST_F(PercentageCheckerTest, BadContentIsOneErrorNamingThePatchAndTheGameGoesOn) {
    struct Case {
        const char* name;
        PatchDef patch;
        const char* says;
    };
    // Each case spoils one thing and leaves the rest of the patch at its defaults. 60 / 8 = 7.5
    // and 36 / 8 = 4.5, so each bad size fails on one side only, while its other side of 64 is
    // fine.
    const Case cases[] = {
        {"width not a multiple of 8",
         {.mask = MaskDef(60, 64)},
         "is 60 × 64 texels; both sides must be multiples of 8"},
        {"height not a multiple of 8",
         {.mask = MaskDef(64, 36)},
         "is 64 × 36 texels; both sides must be multiples of 8"},
        {"no mask in the slot", {.mask = std::nullopt}, "no cut mask in slot '_NoGrassTex'"},
        {"no grass renderer", {.withRenderer = false}, "no grass renderer"},
        {"no material 1 on the renderer", {.matIndex = 1}, "has no material 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Clear();
        PatchDef bad = c.patch;
        bad.name = "Bad";
        StartGarden([&](Scene& scene) {
            MakePatch(scene, bad);
            MakePatch(scene, {.name = "Good", .position = {20, 0, 0}});
            MakeCharacter(scene, kCharacterAt);
        });
        // Exactly one error, which must also be the newest line, since its text is read from the
        // end of the log.
        ASSERT_EQ(Log::Count(LogLevel::Error), 1);
        const std::string& line = Log::Lines().back().text;
        EXPECT_NE(line.find("Bad (PercentageChecker)"), std::string::npos) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;

        // The bad patch's mask is cut completely, so if it were measured after all it would pay
        // bundles and fail the count below. The case without a mask has nothing to cut.
        if (bad.mask) gardentest::GardenTest::CutRows(MaskOf("Bad"), bad.mask->height);
        gardentest::GardenTest::CutRows(MaskOf("Good"), 8);
        engine.RunFor(0.5);
        ASSERT_EQ(Bundles().size(), 1u) << "only the good patch pays";
        EXPECT_EQ(CheckerOf("Bad").percentage, 0.0f);
        // Still one error after half a second of running: the complaint is not repeated by later
        // frames.
        EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    }
}

// The game's running sum and the kernel's full path read the same share of a mask painted at
// random with every blend mode (erasing too), in both mask formats and a non-square size.
TEST_F(PercentageCheckerTest, TheRunningSumAgreesWithTheKernelOnRandomPainting) {
    struct Case {
        const char* name;
        PaintCanvasDef mask;
    };
    const Case cases[] = {{"R8 96 × 64", MaskDef(96, 64)},
                          {"RGBA8 64 × 96", MaskDef(64, 96, TextureFormat::RGBA8)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGarden([&](Scene& scene) { MakePatch(scene, {.mask = c.mask}); });
        auto* canvas = engine.scene()->FindPath("Patch")->GetComponent<PaintCanvas>();
        const auto mask = std::static_pointer_cast<Texture>(canvas->texture());
        ReferenceCutMeasurement reference(shader, c.mask.width, c.mask.height);
        // Kept for all ten measurements of a mask, so whatever it carries from one to the next is
        // tested too. A fresh one each time would hide drift.
        RunningSumCutMeasurement runningSum;

        // A fixed seed repeats the same painting on each run. Braced lists are evaluated left to
        // right, so the draws below also come in a set order.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> unit(0, 1);
        const BlendMode blends[] = {BlendMode::AlphaBlend, BlendMode::Additive, BlendMode::Replace,
                                    BlendMode::Maximum};
        float last = 0;
        for (int stamp = 0; stamp < 200; ++stamp) {
            const Brush brush{.size = 0.5f + 3 * unit(random),
                              .rotation = 360 * unit(random),
                              .hardness = unit(random),
                              // Mostly cutting, now and then painting grass back in.
                              .color = {unit(random) < 0.85f ? 0.3f + 0.7f * unit(random) : 0.0f,
                                        unit(random), unit(random), unit(random)},
                              .blend = blends[random() % 4]};
            // Centres from −5 to 5 on both axes span the 10-unit patch, so stamps near the rim
            // hang over the edge of the mask.
            canvas->Paint(brush, {10 * unit(random) - 5, 0, 10 * unit(random) - 5});
            // Measures after stamps 19, 39 and so on to 199, so each measurement has to take in 20
            // stamps at once.
            if (stamp % 20 != 19) continue;
            last = reference.Measure(mask);
            EXPECT_NEAR(runningSum.Measure(mask), last, 1e-6f) << "after stamp " << stamp;
        }
        // Two measurements of an untouched mask would agree at zero, so this makes sure there was
        // something to measure.
        EXPECT_GT(last, 0.1f) << "the painting reached a fair share of the mask";
    }
}
