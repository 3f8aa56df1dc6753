#pragma once
// The scene fixture with the frame phases the render model takes part in.

#include "tests/support/SceneFixture.h"

namespace platform::test {

class RenderFixture : public testsupport::SceneFixture {
protected:
    void Frame() {
        scene.RunPendingStarts();
        scene.UpdateAll();
        scene.LateUpdateAll();
        scene.ProcessDestroyQueue();
    }
};

} // namespace platform::test
