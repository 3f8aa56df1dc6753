// Paint mixing: the first pour gives the paint itself, each further one moves the mix 40 % of the
// way toward the new paint; the can tilts before a pour mixes; accepting takes the colour shown,
// paints every wall slot once and opens the wall loader.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "_Behavioral/ColorMix.h"
#include "_Behavioral/FinalColorCalculator.h"
#include "_Behavioral/MaterialHolder.h"
#include "_Behavioral/Quests/WallQuest.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"

using platform::Color;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kSky{0.45f, 0.70f, 0.95f, 1};
constexpr Color kSunflower{1, 0.85f, 0.30f, 1};
constexpr Color kCoral{0.95f, 0.45f, 0.40f, 1};
constexpr Color kMint{0.50f, 0.85f, 0.65f, 1};

void ExpectColor(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

struct Options {
    bool allSwatches = true;
};

class PaintMixTest : public ::testing::Test {
protected:
    void Build(Options options = {}) {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        platform::AddStandardModules(engine);
        engine.scenes().Add("Paint", [this, options](platform::Scene& scene) {
            auto& table = scene.CreateObject("PaintTable");
            can = &table.AddChild("PaintCan");
            level = &table.AddChild("InsidePaint");
            level->transform().SetLocalScale({1, 0.1f, 1});
            stream = &table.AddChild("Stream").AddComponent<platform::ParticleSystem>(
                platform::ParticleSystemDef{.playOnAwake = false});
            camera = &scene.CreateObject("PaintCam");
            loader = &scene.CreateObject("WallLoader");
            loader->transform().SetLocalScale(platform::Vector3(0));
            loader->SetActive(false);
            quest = &scene.CreateObject("Quest").AddComponent<WallQuest>();
            quest->wallLoader = *loader;

            auto& view = scene.CreateObject("PaintCanvas").AddChild("PaintPanel");
            mix = &view.AddComponent<ColorMix>();
            calculator = &view.AddComponent<FinalColorCalculator>();
            calculator->material = preview;
            calculator->colorCanvas = view;
            calculator->paintTable = table;
            calculator->virtualCam = *camera;
            calculator->wallQuest = *quest;
            holder = &view.AddChild("WallPaint").AddComponent<MaterialHolder>();
            holder->wallMat = wallMat;
            for (const char* name : {"Wall_0", "Wall_1", "Wall_2"})
                holder->objects.push_back(scene.CreateObject(name).AddComponent<platform::MeshRenderer>());
            calculator->materialHolder.emplace_back(*holder);

            mix->firstColor = kSky;
            mix->secondColor = kSunflower;
            mix->thirdColor = kCoral;
            mix->fourthColor = kMint;
            for (int i = 0; i < 4; ++i) {
                if (!options.allSwatches && i == 2) continue;
                swatches.push_back(
                    &view.AddChild("Swatch").AddComponent<platform::Image>(platform::ImageDef{}));
            }
            mix->firstImage = *swatches[0];
            mix->secImage = *swatches[1];
            if (options.allSwatches) {
                mix->thirdImage = *swatches[2];
                mix->fourthImage = *swatches[3];
            } else {
                mix->fourthImage = *swatches[2];
            }
            mix->paintCan = *can;
            mix->insidePaint = *level;
            mix->particle = *stream;
            mix->finalColorCalculator = *calculator;
        });
        engine.Start(0);
        engine.Frame();
    }

    void Run(float seconds) {
        for (int i = static_cast<int>(std::lround(seconds * 60)); i > 0; --i)
            engine.Frame();
    }

    platform::Engine engine;
    std::shared_ptr<platform::Material> preview = platform::Material::Create({.name = "Preview"});
    std::shared_ptr<platform::Material> wallMat = platform::Material::Create({.name = "WallPaint"});
    platform::SceneObject* can = nullptr;
    platform::SceneObject* level = nullptr;
    platform::SceneObject* camera = nullptr;
    platform::SceneObject* loader = nullptr;
    platform::ParticleSystem* stream = nullptr;
    WallQuest* quest = nullptr;
    ColorMix* mix = nullptr;
    FinalColorCalculator* calculator = nullptr;
    MaterialHolder* holder = nullptr;
    std::vector<platform::Image*> swatches;
};

} // namespace

TEST_F(PaintMixTest, EachPourMovesTheMixFortyPercentTowardTheNewPaint) {
    const struct {
        const char* what;
        std::vector<Color> pours;
        Color mix;
    } cases[] = {
        {"one paint is the paint itself", {kSky}, kSky},
        {"red then blue", {kRed, kBlue}, {0.6f, 0, 0.4f, 1}},
        {"a third pour of blue", {kRed, kBlue, kBlue}, {0.36f, 0, 0.64f, 1}},
        {"the same paint twice stays", {kCoral, kCoral}, kCoral},
        {"the four paints, sky first",
         {kSky, kSunflower, kCoral, kMint},
         // sky·0.6³ + sunflower·0.4·0.6² + coral·0.4·0.6 + mint·0.4
         {0.45f * 0.216f + 1 * 0.144f + 0.95f * 0.24f + 0.50f * 0.4f,
          0.70f * 0.216f + 0.85f * 0.144f + 0.45f * 0.24f + 0.85f * 0.4f,
          0.95f * 0.216f + 0.30f * 0.144f + 0.40f * 0.24f + 0.65f * 0.4f, 1}},
        {"the four paints, mint first",
         {kMint, kCoral, kSunflower, kSky},
         {0.50f * 0.216f + 0.95f * 0.144f + 1 * 0.24f + 0.45f * 0.4f,
          0.85f * 0.216f + 0.45f * 0.144f + 0.85f * 0.24f + 0.70f * 0.4f,
          0.65f * 0.216f + 0.40f * 0.144f + 0.30f * 0.24f + 0.95f * 0.4f, 1}},
        {"alpha blends too", {{1, 1, 1, 0}, {1, 1, 1, 1}}, {1, 1, 1, 0.4f}},
    };
    Build();
    for (const auto& c : cases) {
        auto& mixer = platform::SceneObject::Create(c.what).AddComponent<FinalColorCalculator>();
        mixer.material = platform::Material::Create();
        for (const Color& paint : c.pours) {
            mixer.CalculateColor(paint);
            Run(0.75f);
        }
        ExpectColor(mixer.colorB, c.mix, c.what);
        ExpectColor(mixer.material->color(), c.mix, c.what);
    }
}

TEST_F(PaintMixTest, ThePreviewBlendsToEachMixAndAcceptingTakesTheColourShown) {
    Build();
    calculator->CalculateColor(kRed);
    ExpectColor(preview->color(), kRed, "the first pour shows at once");
    Run(0.8f);
    calculator->CalculateColor(kBlue);
    Run(0.3f);
    const Color shown = preview->color();
    EXPECT_GT(shown.b, 0.0f);
    EXPECT_LT(shown.b, 0.4f) << "still blending";
    calculator->SelectMat();
    for (const auto& wall : holder->objects)
        EXPECT_EQ(wall->sharedMaterial(), wallMat);
    ExpectColor(wallMat->color(), shown, "the walls take what the preview showed");
    Run(0.8f);
    ExpectColor(preview->color(), {0.6f, 0, 0.4f, 1}, "the preview ends on the mix");
    ExpectColor(wallMat->color(), shown, "the walls keep the accepted colour");
}

TEST_F(PaintMixTest, APourStartedDuringABlendMixesWithTheMixBeforeIt) {
    Build();
    calculator->CalculateColor(kRed);
    Run(0.8f);
    calculator->CalculateColor(kBlue); // red → (0.6, 0, 0.4) over 0.7 s
    Run(0.2f);
    calculator->CalculateColor(kBlue); // still blends with red, the last completed mix
    Run(1.0f);
    ExpectColor(calculator->colorB, {0.6f, 0, 0.4f, 1}, "the later pour's result stays");
    ExpectColor(preview->color(), {0.6f, 0, 0.4f, 1}, "and shows");
}

TEST_F(PaintMixTest, APressTiltsTheCanPoursItsOwnPaintAndSetsTheCanBack) {
    Build();
    for (std::size_t i = 0; i < 4; ++i)
        ExpectColor(swatches[i]->color(), std::vector{kSky, kSunflower, kCoral, kMint}[i], "swatch");
    mix->SelectColor(3);
    mix->SelectColor(1); // a second press before the first pour reached the bucket
    EXPECT_TRUE(calculator->isFirstCalculate) << "nothing is mixed while the can tilts";
    Run(0.55f);
    EXPECT_NEAR(platform::Math::EulerAngles(can->transform().rotation()).x, 300, 0.5f);
    EXPECT_TRUE(stream->isPlaying());
    ExpectColor(calculator->colorA, kSky, "the second press's pour came last");
    ExpectColor(calculator->colorB, kCoral, "the first pour kept its own paint");
    Run(0.8f);
    EXPECT_NEAR(level->transform().localScale().y, 0.8f, 1e-4f);
    EXPECT_FALSE(stream->isPlaying());
    Run(0.6f);
    EXPECT_NEAR(platform::Math::Angle(can->transform().rotation(), platform::Math::Identity()), 0, 0.5f);
    mix->SelectColor(7);
    Run(2.0f);
    ExpectColor(calculator->colorA, kSky, "an unknown paint pours the one before");
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(PaintMixTest, AcceptingPaintsEverySlotFoldsTheViewAndOpensTheLoaderOnce) {
    Build();
    mix->SelectColor(4);
    Run(1.5f);
    calculator->SelectMat();
    ExpectColor(wallMat->color(), kMint, "the accepted colour");
    EXPECT_TRUE(loader->activeSelf());
    EXPECT_FALSE(camera->activeSelf());
    Run(1.1f);
    EXPECT_EQ(loader->transform().localScale(), platform::Vector3(1));
    EXPECT_EQ(calculator->transform().localScale().x, 0);
    EXPECT_EQ(calculator->paintTable->transform().localScale().x, 0);

    // A stray second tap on the folding view neither repaints nor reopens.
    mix->SelectColor(3);
    Run(1.5f);
    loader->SetActive(false);
    calculator->SelectMat();
    EXPECT_FALSE(loader->activeSelf());
    ExpectColor(wallMat->color(), kMint, "the walls keep the first accepted colour");
}

TEST_F(PaintMixTest, AViewMissingAColourSaysSoOnceAndTheOthersStillPour) {
    Build({.allSwatches = false});
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
    EXPECT_NE(platform::Log::Lines().back().text.find("paint 3 has no swatch"), std::string::npos)
        << platform::Log::Lines().back().text;
    EXPECT_NE(platform::Log::Lines().back().text.find("PaintCanvas/PaintPanel"), std::string::npos);
    ExpectColor(swatches[2]->color(), kMint, "the fourth swatch still takes its paint");
    mix->SelectColor(3);
    Run(1.5f);
    ExpectColor(calculator->colorB, kCoral, "the paint without a swatch still pours");
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
}
