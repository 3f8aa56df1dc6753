#include "platform/render/gl/GlRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/GlFramebuffer.h"
#include "platform/render/gl/GlScenePass.h"
#include "platform/render/gl/GlUiPass.h"
#include "platform/render/gl/Screenshot.h"
#include "platform/render/gl/detail/Gl.h"

namespace platform {

std::unique_ptr<GlRenderer> GlRenderer::Create(GlRendererDef def) {
    auto shaders = GlShaders::Build(def.dialect);
    if (!shaders) {
        Log::Error("the OpenGL back end could not build its shaders");
        return nullptr;
    }
    return std::unique_ptr<GlRenderer>(
        new GlRenderer(std::move(def), std::make_unique<GlDevice>(std::move(shaders))));
}

GlRenderer::GlRenderer(GlRendererDef def, std::unique_ptr<GlDevice> device)
    : def_(std::move(def)), device_(std::move(device)), scene_(std::make_unique<GlScenePass>(*device_)),
      ui_(std::make_unique<GlUiPass>(*device_, def_.font)), frame_(std::make_unique<GlFramebuffer>()) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::BeginFrame(int width, int height) {
    frame_->Resize(width, height);
    frame_->Bind();
    device_->ResetDrawCalls();
    current_ = {};
    screenCleared_ = false;
}

void GlRenderer::DrawView(const RenderView& view) {
    ++current_.views;
    if (view.target) {
        DrawIntoTexture(view);
        return;
    }
    frame_->Bind();
    // The first camera of the frame clears the screen to its background; later ones draw over it.
    scene_->Draw(view, !screenCleared_);
    ui_->DrawWorld(view);
    screenCleared_ = true;
}

void GlRenderer::DrawIntoTexture(const RenderView& view) {
    const std::shared_ptr<RenderTexture>& texture = view.camera ? view.camera->targetTexture : nullptr;
    if (!texture || texture.get() != view.target) return;
    TargetBuffer& target = targets_[texture.get()];
    if (!target.buffer || target.texture.expired()) {
        target.texture = texture;
        target.buffer = std::make_unique<GlFramebuffer>();
    }
    target.buffer->Resize(texture->width(), texture->height());
    target.buffer->Bind();
    RenderView sized = view;
    sized.width = texture->width();
    sized.height = texture->height();
    scene_->Draw(sized, true);
    const int channels = texture->channelCount();
    const auto rgba = target.buffer->Read(4);
    if (channels == 4) {
        texture->SetTexels(rgba);
    } else {
        std::vector<std::uint8_t> red(rgba.size() / 4);
        for (std::size_t i = 0; i < red.size(); ++i)
            red[i] = rgba[i * 4];
        texture->SetTexels(red);
    }
    frame_->Bind();
}

void GlRenderer::EndFrame() {
    frame_->Bind();
    if (!screenCleared_) {
        // No camera drew: a black screen, with the UI on it.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    ui_->Draw(frame_->width(), frame_->height());
    if (def_.present) {
        frame_->BlitToScreen();
        def_.present();
    }
    current_.drawCalls = device_->drawCalls();
    current_.blades = device_->blades();
    last_ = current_;
    ++frames_;

    device_->Sweep();
    scene_->Sweep();
    ui_->Sweep();
    for (auto it = targets_.begin(); it != targets_.end();) {
        it = it->second.texture.expired() ? targets_.erase(it) : std::next(it);
    }
}

std::vector<std::uint8_t> GlRenderer::ReadPixels(int& width, int& height) const {
    if (frames_ == 0) {
        width = height = 0;
        return {};
    }
    width = frame_->width();
    height = frame_->height();
    return frame_->Read(3);
}

bool GlRenderer::SaveScreenshot(const std::filesystem::path& file) const {
    if (frames_ == 0) {
        Log::Error("screenshot " + file.string() + " not written: no frame has been drawn yet");
        return false;
    }
    int width = 0, height = 0;
    const auto pixels = ReadPixels(width, height);
    return Screenshot::WritePng(file, width, height, pixels);
}

} // namespace platform
