/*
 * Runs a frame as OpenGL work: BeginFrame fixes the sizes and the framebuffer, DrawView draws one
 * camera view at a time, and EndFrame brings the 3D picture to full size, adds the UI and
 * presents. The calls must come in that order, because DrawView relies on the sizes BeginFrame
 * stored. Two flags steer the path: direct_ says whether the full-size frame is the window itself,
 * scaled_ whether the views go through the smaller sceneFrame_. screenCleared_ records whether a
 * camera has drawn on screen in this frame.
 */
#include "platform/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/GlFramebuffer.h"
#include "platform/render/gl/GlScenePass.h"
#include "platform/render/gl/GlUiPass.h"
#include "platform/render/gl/GlUiProgram.h"
#include "platform/render/gl/Screenshot.h"
#include "platform/render/gl/detail/Gl.h"

namespace platform {

// Both program sets are built before anything else exists, so a renderer is never made with only
// one of them.
std::unique_ptr<GlRenderer> GlRenderer::Create(GlRendererDef def) {
    auto shaders = GlShaders::Build(def.dialect);
    auto ui = GlUiProgram::Build(def.dialect);
    if (!shaders || !ui) {
        Log::Error("the OpenGL back end could not build its shaders");
        return nullptr;
    }
    return std::unique_ptr<GlRenderer>(
        new GlRenderer(std::move(def), std::make_unique<GlDevice>(std::move(shaders)), std::move(ui)));
}

// The members are initialised in the order the class declares them: device_ comes before the two
// passes that refer to it and is destroyed after them. The font is read from def_, since def has
// been moved from by then. Without a present function direct_ stays false, even when keepFrame is
// off.
GlRenderer::GlRenderer(GlRendererDef def, std::unique_ptr<GlDevice> device, std::unique_ptr<GlUiProgram> ui)
    : def_(std::move(def)), device_(std::move(device)), scene_(std::make_unique<GlScenePass>(*device_)),
      ui_(std::make_unique<GlUiPass>(*device_, std::move(ui), def_.font)),
      frame_(std::make_unique<GlFramebuffer>()), direct_(def_.present && !def_.keepFrame) {}

GlRenderer::~GlRenderer() = default;

// The time is stamped before the setting is looked at, so turning automatic scaling on later
// measures one frame and not the whole time it was off. The first call has no earlier stamp and
// reports 0 seconds.
void GlRenderer::AdaptScale() {
    const auto now = std::chrono::steady_clock::now();
    const bool first = lastBegin_ == std::chrono::steady_clock::time_point{};
    const double frame = first ? 0.0 : std::chrono::duration<double>(now - lastBegin_).count();
    lastBegin_ = now;
    if (!RenderSettings::autoRenderScale) return;
    // A target of 30 frames a second gives a budget of about 33 ms; zero or a negative target
    // counts as 60, about 17 ms.
    const double budget = 1.0 / (Application::targetFrameRate > 0 ? Application::targetFrameRate : 60);
    const float before = RenderSettings::renderScale;
    RenderSettings::renderScale = governor_.Observe(frame, budget, before);
    if (RenderSettings::renderScale == before) return;
    const std::string percent = std::to_string(static_cast<int>(RenderSettings::renderScale * 100 + 0.5));
    if (RenderSettings::renderScale > before) {
        Log::Debug("a smaller 3D view did not make frames faster: it is drawn at " + percent +
                   " % of the window's size again, and stays so");
        return;
    }
    Log::Debug("frames run over their budget of " + std::to_string(static_cast<int>(budget * 1000 + 0.5)) +
               " ms: the 3D view is drawn at " + percent + " % of the window's size");
}

void GlRenderer::BeginFrame(int width, int height) {
    AdaptScale();
    // At least one pixel each way: DrawView divides by these sizes.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    if (!direct_) frame_->Resize(width_, height_);
    // The clamp acts on this local copy and leaves the setting as it is. A 1280 by 720 window at
    // scale 0.5 gives views of 640 by 360.
    const float scale = std::clamp(RenderSettings::renderScale, 0.25f, 1.0f);
    sceneWidth_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(width_) * scale)));
    sceneHeight_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(height_) * scale)));
    // Compares the rounded sizes, not the scale, so a scale just under 1 that rounds to the
    // window's own size skips the extra frame and its stretch.
    scaled_ = sceneWidth_ != width_ || sceneHeight_ != height_;
    if (scaled_) {
        if (!sceneFrame_) sceneFrame_ = std::make_unique<GlFramebuffer>();
        sceneFrame_->Resize(sceneWidth_, sceneHeight_);
    } else {
        sceneFrame_.reset();
    }
    BindFrame();
    device_->ResetDrawCalls();
    current_ = {};
    screenCleared_ = false;
}

void GlRenderer::BindFrame() const {
    if (direct_) {
        GlFramebuffer::BindScreen(width_, height_);
    } else {
        frame_->Bind();
    }
}

void GlRenderer::DrawView(const RenderView& view) {
    ++current_.views;
    // A view into a texture leaves screenCleared_ alone, so the first on-screen camera after it
    // still clears the screen.
    if (view.target) {
        DrawIntoTexture(view);
        return;
    }
    RenderView sized = view;
    if (scaled_) {
        sceneFrame_->Bind();
        // Multiplies before dividing, to keep whole-number precision: a view 640 wide in a 1280
        // window with 640 scene pixels becomes 320.
        sized.width = std::max(1, view.width * sceneWidth_ / width_);
        sized.height = std::max(1, view.height * sceneHeight_ / height_);
    } else {
        BindFrame();
    }
    // The first camera of the frame clears the screen to its background; later ones draw over it.
    scene_->Draw(sized, !screenCleared_);
    ui_->DrawWorld(sized);
    screenCleared_ = true;
}

// The camera's shared pointer has to name the same texture as the view's bare pointer; otherwise
// nothing is drawn, as there is no owner to watch for the texture's end.
void GlRenderer::DrawIntoTexture(const RenderView& view) {
    const std::shared_ptr<RenderTexture>& texture = view.camera ? view.camera->targetTexture : nullptr;
    if (!texture || texture.get() != view.target) return;
    TargetBuffer& target = targets_[texture.get()];
    // The map is keyed by address, and a new texture may get the address of a freed one. The
    // expired weak pointer tells them apart, and the entry starts over.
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
        // Any channel count but four gets the red byte of each pixel: bytes 0, 4, 8 and so on.
        std::vector<std::uint8_t> red(rgba.size() / 4);
        for (std::size_t i = 0; i < red.size(); ++i)
            red[i] = rgba[i * 4];
        texture->SetTexels(red);
    }
    // Puts the on-screen target back, since reading the texture needed its own framebuffer bound.
    if (scaled_) {
        sceneFrame_->Bind();
    } else {
        BindFrame();
    }
}

void GlRenderer::EndFrame() {
    // The stretch below waits for the rasteriser to finish the 3D views; the UI's geometry is
    // worked out on this thread meanwhile.
    ui_->Prepare();
    // Without an on-screen camera sceneFrame_ holds nothing drawn in this frame, so it is not
    // stretched.
    if (scaled_ && screenCleared_) {
        if (direct_) {
            sceneFrame_->StretchToScreen(width_, height_);
        } else {
            sceneFrame_->StretchInto(*frame_);
        }
    }
    BindFrame();
    if (!screenCleared_) {
        // No camera drew: a black screen, with the UI on it.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    ui_->Draw(width_, height_);
    if (def_.present) {
        if (!direct_) frame_->BlitToScreen();
        def_.present();
    }
    // Read after the UI is drawn, so its draws are in the count; last_ then stays unchanged until
    // the next frame ends.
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
    if (frames_ == 0 || direct_) {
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
    // Checked here as well as in ReadPixels, which would only hand back an empty picture without a
    // reason.
    if (direct_) {
        Log::Error("screenshot " + file.string() +
                   " not written: frames go straight to the window, which keeps none of them");
        return false;
    }
    int width = 0, height = 0;
    const auto pixels = ReadPixels(width, height);
    return Screenshot::WritePng(file, width, height, pixels);
}

} // namespace platform
