#pragma once
// RenderModule: the frame's rendering phase. At Render it gathers every enabled camera (in
// rising depth order) with the lights and the renderers its culling mask takes, and hands
// each view to the back end. With no camera, the back end gets an empty frame.
//
// Game code reaches the module through Current(), like the other facilities; it is set while
// the module lives.

#include <memory>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/render/RenderBackend.h"

namespace platform {

class RenderModule final : public EngineModule {
public:
    /// Draws through `backend`; a null one gets the headless NullRenderer.
    explicit RenderModule(std::unique_ptr<RenderBackend> backend = nullptr);
    ~RenderModule() override;
    RenderModule(const RenderModule&) = delete;
    RenderModule& operator=(const RenderModule&) = delete;

    /// The module of the running engine, or null.
    [[nodiscard]] static RenderModule* Current() noexcept { return current_; }
    [[nodiscard]] RenderBackend& backend() noexcept { return *backend_; }
    /// What the last frame drew.
    [[nodiscard]] RenderStats lastFrame() const noexcept { return backend_->lastFrame(); }

    /// Phase 8: hands every camera's view to the back end.
    void Render() override;

private:
    static inline RenderModule* current_ = nullptr;
    std::unique_ptr<RenderBackend> backend_;
    // One list per view, kept until the next frame so a back end may draw views late.
    std::vector<std::vector<const Renderer*>> visible_;
    std::vector<const Light*> lights_;
};

} // namespace platform
