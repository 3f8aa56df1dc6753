#pragma once
// GlUiPass: the loaded scene's UI canvases, drawn over the finished 3D views.
//
// Elements are drawn back to front in the order UI::DrawList gives. An image is its filled
// shape (Image::FilledShape) in its colour, times its sprite when it has one; a text is its
// glyphs from the rasterizer's atlas at the size it shows on screen, tinted by its colour (the
// layout is kept while the text is drawn unchanged; a new text rasterises only glyphs the atlas
// lacks). Neighbours that share a texture go to GL as one draw: plain images, texts and small
// sprites all sample the rasterizer's atlas (sprites too big for it keep their own texture).
// Everything is drawn with the UI's own short program (GlUiProgram), not the scene's.
//
// World canvases (Canvas.h) are drawn by DrawWorld inside each camera's view, after the scene
// and against its depth, with the same shapes placed at the elements' world corners.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/gl/GlVertex.h"
#include "platform/render/gl/TextRasterizer.h"

namespace platform {

class GlDevice;
class GlUiProgram;
class Graphic;
class Image;
struct RenderView;
class Text;
class Texture;
class Texture2D;

class GlUiPass {
public:
    /// Draws with `program` (GlUiProgram::Build). `packSprites` false keeps every sprite in its
    /// own texture (the atlas then holds glyphs only): for comparing the two ways, and for
    /// looking at a sprite on its own.
    GlUiPass(GlDevice& device, std::unique_ptr<GlUiProgram> program, std::filesystem::path font,
             bool packSprites = true);
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    /// Works out the shapes and texts of the screen canvases for the next Draw, without a GL
    /// call: done while the rasteriser is still busy with the 3D views (before they are
    /// stretched over the window), the two overlap. Draw does it itself when it was not called.
    void Prepare();
    /// Draws every screen canvas over the bound framebuffer of `width` × `height` pixels, as
    /// Prepare found them.
    void Draw(int width, int height);
    /// Draws the world canvases that `view`'s camera sees into the bound framebuffer, after the
    /// scene pass drew that view (its depth is still there).
    void DrawWorld(const RenderView& view);
    /// Drops the bitmaps of texts not drawn for a few seconds; once a frame.
    void Sweep();

private:
    struct TextEntry {
        TextLayout layout;
        std::uint64_t lastUsed = 0;
    };
    void AddGraphic(const Graphic& graphic, bool world);
    /// `corners`: bottom left, top left, top right, bottom right, in the space drawn in.
    void AddImage(const Image& image, const std::array<Vector3, 4>& corners);
    /// `corners`: the text's rectangle, as for AddImage.
    void AddText(const Text& text, const std::array<Vector3, 4>& corners, bool world);
    // Neighbours that sample one texture: one draw.
    struct Run {
        std::shared_ptr<const Texture> texture;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    struct Batches {
        std::vector<GlVertex> vertices;
        std::vector<Run> runs;
        void Clear() {
            vertices.clear();
            runs.clear();
        }
    };
    /// Null `texture`: untextured. Textures are looked up (and uploaded) only when the runs are
    /// submitted, so an atlas that gains glyphs and sprites over a frame goes to GL once.
    void Emit(const std::shared_ptr<const Texture>& texture, const std::vector<GlVertex>& triangles);
    /// Draws `batches`' runs with the program in use and empties them.
    void Submit(Batches& batches);
    /// The text's glyphs at that size and width; null when nothing shows. Valid until the next call.
    [[nodiscard]] const TextLayout* LaidOut(const Text& text, int pixelSize, int wrapWidth);

    GlDevice& device_;
    std::unique_ptr<GlUiProgram> program_;
    TextRasterizer rasterizer_;
    std::unordered_map<std::string, TextEntry> texts_;
    std::string key_;
    Batches screen_;
    Batches world_;
    Batches* collecting_ = &screen_;
    bool prepared_ = false;
    std::vector<GlVertex> shape_;
    bool packSprites_ = true;
    std::uint64_t frame_ = 0;
};

} // namespace platform
