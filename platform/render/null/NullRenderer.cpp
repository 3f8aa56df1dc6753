#include "platform/render/null/NullRenderer.h"

#include "platform/render/Renderer.h"

namespace platform {

void NullRenderer::BeginFrame(int, int) { current_ = {}; }

void NullRenderer::DrawView(const RenderView& view) {
    ++current_.views;
    for (const Renderer* renderer : view.renderers)
        current_.drawCalls += renderer->drawCallCount();
}

void NullRenderer::EndFrame() {
    last_ = current_;
    ++frames_;
}

} // namespace platform
