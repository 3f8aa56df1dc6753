/*
 * Runs a MoverTurn inside a real engine and compares its rotation with one worked out by hand.
 * Pointer events are queued on the input module and take effect in the next frame, so each step is
 * a queued event followed by a frame of known length. Every case builds its own spinner in the
 * empty scene and destroys it before the next one starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "_Behavioral/MoverTurn.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"

using platform::Vector3;

namespace {

class MoverTurnTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        engine.scenes().Add("Blade", [](platform::Scene&) {});
        engine.Start(0);
        engine.Frame();
    }

    /// A spinner at (1, 2, 3), tilted so that its own axes are not the world's.
    MoverTurn& Spinner(bool yDirection, bool zDirection) {
        auto& object = platform::SceneObject::Create("Spinner");
        object.transform().SetPosition({1, 2, 3});
        object.transform().SetRotation(platform::Math::Euler(30, 45, 0));
        auto& spinner = object.AddComponent<MoverTurn>();
        spinner.speed = 90;
        spinner.yDirection = yDirection;
        spinner.zDirection = zDirection;
        return spinner;
    }

    platform::Engine engine;
    // Declared after the engine because its initializer needs it. The engine owns the module; this
    // reference is for queueing events.
    platform::InputSystem& input = engine.AddModule(std::make_unique<platform::InputSystem>());
};

} // namespace

TEST_F(MoverTurnTest, TurnsAboutItsOwnAxisOnlyWhileThePointerIsHeld) {
    struct Case {
        const char* axis;
        bool yDirection, zDirection;
        Vector3 localAxis;
    };
    // The flags do not match the axes by name: yDirection picks forward, zDirection picks up, and
    // neither picks right. With both set, yDirection is looked at first.
    for (const Case& c : std::vector<Case>{{"forward", true, false, platform::Math::Forward},
                                           {"forward wins over up", true, true, platform::Math::Forward},
                                           {"up", false, true, platform::Math::Up},
                                           {"right", false, false, platform::Math::Right}}) {
        SCOPED_TRACE(c.axis);
        MoverTurn& spinner = Spinner(c.yDirection, c.zDirection);
        platform::Transform& t = spinner.transform();
        const platform::Quaternion start = t.rotation();
        // The local axis carried into world space. Multiplying a turn about it onto start from the
        // left equals a turn about the object's own axis; the tilt makes a turn about the world's
        // axis come out different.
        const Vector3 worldAxis = start * c.localAxis;

        engine.Frame(0.5); // not held: no turn
        EXPECT_LT(platform::Math::Angle(t.rotation(), start), 0.01f);

        input.QueuePointerDown(0.5f, 0.5f);
        engine.Frame(0.5); // 90 °/s for half a second
        const platform::Quaternion turned =
            glm::angleAxis(45.0f * platform::Math::Deg2Rad, worldAxis) * start;
        EXPECT_LT(platform::Math::Angle(t.rotation(), turned), 0.05f);
        EXPECT_LT(glm::length(t.position() - Vector3{1, 2, 3}), 1e-5f);

        input.QueuePointerUp();
        engine.Frame(0.5); // let go in this frame: no turn
        // Still the 45 degrees of the frame before: the release must reach the input state before
        // the spinner updates, or this frame would add another 45.
        EXPECT_NEAR(platform::Math::Angle(t.rotation(), start), 45.0f, 0.05f);
        platform::Destroy(spinner.object());
        engine.Frame();
    }
}
