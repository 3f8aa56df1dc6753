#pragma once
// GlRenderer: the OpenGL back end of the render model (see RenderBackend.h).
//
// A frame is the camera views in the order the render module hands them over, then the UI
// canvases on top. A renderer that keeps its frames (GlRendererDef::keepFrame, the default)
// draws them off screen and copies each to the window when it ends, so the last frame can be
// read back and saved at any time until the next one (screenshots); one that does not draws
// straight into the window's buffer, which saves a copy of every pixel a frame — on a software
// rasteriser a pass over the whole screen. Views of cameras with a target texture are drawn
// into a framebuffer of their own and read back into that texture, which stays the one copy
// the rest of the engine sees.
//
// The 3D views drawn on screen go into a frame of their own at RenderSettings::renderScale of
// the window's size, stretched over the full-size frame (or the window) with linear filtering
// when the frame ends; the UI is drawn on top at full size. While RenderSettings::autoRenderScale is on, the
// time between frames goes to a RenderScaleGovernor against the budget of the target frame
// rate (60 frames a second without one), which lowers the scale while frames stay slow and
// takes back a step that did not make them faster; one debug line says so each time.
//
// Programs are built when the renderer is made, in the GL context current then; it must be
// destroyed while that context is still current. Draw calls are counted as GL is asked for
// them: one per mesh and material, two for a grass patch (ground and blades), one per sprite,
// line and particle system, one per run of UI elements that share a texture.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/RenderScaleGovernor.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/TextRasterizer.h"

namespace platform {

class GlDevice;
class GlFramebuffer;
class GlScenePass;
class GlUiPass;
class GlUiProgram;

struct GlRendererDef {
    GlslDialect dialect = GlslDialect::Glsl330;
    /// Shows the finished frame on screen (the window's buffer swap); none draws off screen only.
    std::function<void()> present{};
    /// Keeps each finished frame off screen until the next one, for ReadPixels and screenshots.
    /// Without it (and with `present`) frames go straight into the window's buffer, which must
    /// then have a depth buffer, and none can be read back.
    bool keepFrame = true;
    /// The font texts are drawn in.
    std::filesystem::path font = TextRasterizer::kDefaultFont;
};

class GlRenderer final : public RenderBackend {
public:
    /// Builds the back end in the current GL context; null (after the shader compiler's error
    /// lines) when its programs do not build.
    [[nodiscard]] static std::unique_ptr<GlRenderer> Create(GlRendererDef def = {});
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    [[nodiscard]] std::string_view name() const noexcept override { return "gl"; }
    void BeginFrame(int width, int height) override;
    void DrawView(const RenderView& view) override;
    void EndFrame() override;
    [[nodiscard]] RenderStats lastFrame() const noexcept override { return last_; }

    /// The size the 3D views were last drawn at (the window's size at scale 1).
    [[nodiscard]] int sceneWidth() const noexcept { return sceneWidth_; }
    [[nodiscard]] int sceneHeight() const noexcept { return sceneHeight_; }
    /// Frames finished since it was made.
    [[nodiscard]] int frameCount() const noexcept { return frames_; }
    /// The last finished frame: RGB, rows bottom up, with its size; empty before the first frame
    /// and when frames are not kept.
    [[nodiscard]] std::vector<std::uint8_t> ReadPixels(int& width, int& height) const;
    /// Writes the last finished frame as a PNG; false after one error line naming the file
    /// (or saying that no frame was drawn yet, or none is kept).
    bool SaveScreenshot(const std::filesystem::path& file) const;

private:
    GlRenderer(GlRendererDef def, std::unique_ptr<GlDevice> device, std::unique_ptr<GlUiProgram> ui);
    void DrawIntoTexture(const RenderView& view);
    /// Draws into the full-size frame from now on: the kept frame, or the window's buffer.
    void BindFrame() const;
    void AdaptScale();

    GlRendererDef def_;
    std::unique_ptr<GlDevice> device_;
    std::unique_ptr<GlScenePass> scene_;
    std::unique_ptr<GlUiPass> ui_;
    // The kept frame; unused when frames go straight to the window.
    std::unique_ptr<GlFramebuffer> frame_;
    bool direct_ = false;
    int width_ = 1;
    int height_ = 1;
    // The 3D views when they are drawn smaller than the frame; unused at scale 1.
    std::unique_ptr<GlFramebuffer> sceneFrame_;
    bool scaled_ = false;
    int sceneWidth_ = 0;
    int sceneHeight_ = 0;
    std::chrono::steady_clock::time_point lastBegin_{};
    RenderScaleGovernor governor_;
    struct TargetBuffer {
        std::weak_ptr<RenderTexture> texture;
        std::unique_ptr<GlFramebuffer> buffer;
    };
    std::unordered_map<const RenderTexture*, TargetBuffer> targets_;
    RenderStats current_;
    RenderStats last_;
    bool screenCleared_ = false;
    int frames_ = 0;
};

} // namespace platform
