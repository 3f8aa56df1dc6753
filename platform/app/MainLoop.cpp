#include "platform/app/MainLoop.h"

#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace {

struct Loop {
    std::function<bool()> step;
    std::function<void()> done;
};

#ifdef __EMSCRIPTEN__
void PageFrame(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (loop->step()) return;
    emscripten_cancel_main_loop();
    const std::unique_ptr<Loop> finished(loop);
    finished->done();
}
#endif

} // namespace

bool MainLoop::DrivenByPage() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({ return typeof window == 'object' && typeof requestAnimationFrame == 'function'; }) !=
           0;
#else
    return false;
#endif
}

void MainLoop::Run(std::function<bool()> step, std::function<void()> done) {
#ifdef __EMSCRIPTEN__
    if (DrivenByPage()) {
        // fps 0: one step per animation frame; no simulated infinite loop, so this returns and
        // the loop owns everything the run needs.
        emscripten_set_main_loop_arg(PageFrame, new Loop{std::move(step), std::move(done)}, 0, 0);
        return;
    }
#endif
    while (step()) {
    }
    done();
}

} // namespace platform
