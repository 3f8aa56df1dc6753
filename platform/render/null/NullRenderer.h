#pragma once
// NullRenderer: the headless back end. It draws nothing and counts what a real back end would
// draw: views and draw calls (as each renderer's drawCallCount() gives them). Merged meshes are
// counted as they were built: members that moved or went away since are not taken out of them
// in a headless run, which draws nothing.
//
// A headless frame should cost the game's logic and little else, so the count is kept from frame
// to frame: while a view lists the same renderers as last frame (none joined or left the drawn
// set in between) and no mesh renderer's count can have changed, only the other renderers
// (sprites, lines, particles, terrain, whose counts follow fields they own) are asked again.

#include <cstdint>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace platform {

class NullRenderer final : public RenderBackend {
public:
    [[nodiscard]] std::string_view name() const noexcept override { return "null"; }
    /// Counts views and each renderer's draw calls; draws nothing.
    void BeginFrame(int width, int height) override;
    void DrawView(const RenderView& view) override;
    void EndFrame() override;
    [[nodiscard]] RenderStats lastFrame() const noexcept override { return last_; }
    [[nodiscard]] bool drawsPixels() const noexcept override { return false; }
    /// Frames finished since it was made.
    [[nodiscard]] int frameCount() const noexcept { return frames_; }

private:
    // What the view in one place of the frame's order counted last time.
    struct KeptView {
        std::vector<const Renderer*> renderers;
        std::uint64_t rendererRevision = 0;
        std::uint64_t drawCountRevision = 0;
        int meshDrawCalls = 0;
        std::vector<const Renderer*> others; // counted every frame
    };
    [[nodiscard]] static int CountAll(const RenderView& view, KeptView& kept);

    RenderStats current_;
    RenderStats last_;
    int frames_ = 0;
    std::vector<KeptView> kept_;
};

} // namespace platform
