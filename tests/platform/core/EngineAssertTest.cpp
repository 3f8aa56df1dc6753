/*
 * Checks how a refused layer number is reported, once straight from SetLayer and once from inside
 * a component's Update. Called directly, the failure reaches the caller as an AssertionFailure
 * whose text gives the source file, the value and the object. Thrown from Update during UpdateAll,
 * it ends as one error line in the log, and the next frame still runs.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/support/SceneFixture.h"

#include "platform/core/EngineAssert.h"
#include "platform/core/SceneObject.h"

using namespace platform;

namespace {

struct LayerSetter : Component {
    int layer = 0;
    bool after = false;
    void Update() override {
        object().SetLayer(layer);
        after = true;
    }
};

class EngineAssertTest : public testsupport::SceneFixture {};

} // namespace

TEST_F(EngineAssertTest, ALayerOutsideTheMaskIsRefusedAtOnce) {
    auto& object = SceneObject::Create("Crate");
    // 31 is the highest layer accepted, so it doubles as the value that must survive each refusal
    // below.
    object.SetLayer(31);
    for (const int layer : {-1, 32, std::numeric_limits<int>::max()}) {
        try {
            object.SetLayer(layer);
            ADD_FAILURE() << "layer " << layer << " was taken";
        } catch (const AssertionFailure& failure) {
            const std::string what = failure.what();
            EXPECT_EQ(what.rfind("SceneObject.cpp:", 0), 0u) << "names where it was refused: " << what;
            EXPECT_NE(what.find(": layer " + std::to_string(layer) + " for 'Crate' is outside 0..31"),
                      std::string::npos)
                << what;
        }
        EXPECT_EQ(object.layer(), 31) << "the object stays where it was";
    }
}

TEST_F(EngineAssertTest, AFailedAssertionInACallbackIsOneErrorLineAndTheFrameGoesOn) {
    auto& setter = SceneObject::Create("Setter").AddComponent<LayerSetter>();
    setter.layer = 40;
    scene.RunPendingStarts();
    scene.UpdateAll();
    EXPECT_FALSE(setter.after) << "the call stopped there";
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains("Setter (LayerSetter) Update: SceneObject.cpp:", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("layer 40 for 'Setter' is outside 0..31", LogLevel::Error));
    // A valid layer on the same component shows that the earlier failure has not switched it off:
    // Update is called again.
    setter.layer = 3;
    scene.UpdateAll();
    EXPECT_EQ(setter.object().layer(), 3);
}
