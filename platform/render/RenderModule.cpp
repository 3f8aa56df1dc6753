/*
 * Turns the registered cameras, lights and renderers into one RenderView per camera and passes
 * these to the back end between BeginFrame and EndFrame. The views hold spans over lights_ and the
 * lists in visible_, which are members so that they outlive the loop and can still be read at
 * EndFrame.
 */
#include "platform/render/RenderModule.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/StaticBatch.h"
#include "platform/render/detail/RenderRegistry.h"
#include "platform/render/null/NullRenderer.h"

namespace platform {

// Falling back to NullRenderer keeps backend_ non-null, so the other methods use it unchecked.
RenderModule::RenderModule(std::unique_ptr<RenderBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullRenderer>()) {
    current_ = this;
}

RenderModule::~RenderModule() {
    // If module B was built after A, destroying A must leave Current() pointing at B.
    if (current_ == this) current_ = nullptr;
}

void RenderModule::Render() {
    const Vector2 screen = Input::screenSize();
    backend_->BeginFrame(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // Merged meshes give up the members that moved or went away before anything is gathered.
    if (backend_->drawsPixels()) StaticBatch::RefreshAll();
    std::vector<Camera*> cameras = detail::RenderRegistry::cameras();
    // The stable sort keeps cameras of equal depth in the order the registry gave them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const auto& lights = detail::RenderRegistry::lights();
    lights_.assign(lights.begin(), lights.end());
    if (visible_.size() < cameras.size()) visible_.resize(cameras.size());
    for (std::size_t c = 0; c < cameras.size(); ++c) {
        const Camera* camera = cameras[c];
        auto& visible = visible_[c];
        visible.clear();
        for (const Renderer* renderer : detail::RenderRegistry::renderers()) {
            const int layer = renderer->object().layer();
            // The range test comes first because shifting by a negative or too large count is
            // undefined. With layer 5 and a mask of 32, the shift leaves 1 and the renderer is
            // taken.
            if (layer >= 0 && layer < 32 && (camera->cullingMask >> layer & 1u)) visible.push_back(renderer);
        }
        RenderView view;
        view.camera = camera;
        view.target = camera->targetTexture.get();
        view.width = camera->pixelWidth();
        view.height = camera->pixelHeight();
        view.view = camera->worldToCameraMatrix();
        // A height of 0 divides by 1 instead, so the aspect stays finite; 1920 × 1080 gives about
        // 1.78.
        view.projection = camera->projectionMatrix(static_cast<float>(view.width) / std::max(view.height, 1));
        view.cameraPosition = camera->transform().position();
        view.backgroundColor = camera->backgroundColor;
        view.lights = lights_;
        view.ambientLight = RenderSettings::ambientLight;
        view.renderers = visible;
        backend_->DrawView(view);
    }
    backend_->EndFrame();
}

} // namespace platform
