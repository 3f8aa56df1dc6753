/*
 * Numbers a frame's views in drawing order and keeps one record per position, so a view is
 * compared with the one last drawn at that position. A match reuses the record's mesh sum, while a
 * mismatch recounts everything and rewrites the record. BeginFrame restarts the numbering and
 * EndFrame publishes the totals, so the views belong between them.
 */
#include "platform/render/null/NullRenderer.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/render/detail/DrawCountRevision.h"
#include "platform/render/detail/RenderRegistry.h"

namespace platform {

void NullRenderer::BeginFrame(int, int) { current_ = {}; }

void NullRenderer::DrawView(const RenderView& view) {
    const auto index = static_cast<std::size_t>(current_.views++);
    if (kept_.size() <= index) kept_.resize(index + 1);
    KeptView& kept = kept_[index];
    // The same pointers with no renderer come or gone in between are the same renderers.
    const bool same = kept.rendererRevision == detail::RenderRegistry::rendererRevision() &&
                      kept.drawCountRevision == detail::DrawCountRevision::current() &&
                      std::equal(view.renderers.begin(), view.renderers.end(), kept.renderers.begin(),
                                 kept.renderers.end());
    if (!same) {
        current_.drawCalls += CountAll(view, kept);
        return;
    }
    current_.drawCalls += kept.meshDrawCalls;
    // The lists just compared equal, so these pointers are also in the current view.
    for (const Renderer* renderer : kept.others)
        current_.drawCalls += renderer->drawCallCount();
}

int NullRenderer::CountAll(const RenderView& view, KeptView& kept) {
    kept.renderers.assign(view.renderers.begin(), view.renderers.end());
    // Kept beside the list because equal pointers alone prove little: a new renderer may reuse a
    // freed one's address.
    kept.rendererRevision = detail::RenderRegistry::rendererRevision();
    kept.drawCountRevision = detail::DrawCountRevision::current();
    kept.meshDrawCalls = 0;
    kept.others.clear();
    int calls = 0;
    for (const Renderer* renderer : view.renderers) {
        const int count = renderer->drawCallCount();
        calls += count;
        if (renderer->kind() == RendererKind::Mesh) {
            kept.meshDrawCalls += count;
        } else {
            kept.others.push_back(renderer);
        }
    }
    return calls;
}

void NullRenderer::EndFrame() {
    last_ = current_;
    ++frames_;
}

} // namespace platform
