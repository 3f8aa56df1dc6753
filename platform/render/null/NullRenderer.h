#pragma once
// NullRenderer: the headless back end. It draws nothing and counts what a real back end would
// draw: views and draw calls (as each renderer's drawCallCount() gives them). Merged meshes are
// counted as they were built: members that moved or went away since are not taken out of them
// in a headless run, which draws nothing.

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
    RenderStats current_;
    RenderStats last_;
    int frames_ = 0;
};

} // namespace platform
