#include "platform/render/gl/GlUiPass.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <optional>
#include <span>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/GlUiProgram.h"
#include "platform/render/gl/detail/Gl.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIRect.h"

namespace platform {

namespace {

// Corners of a rectangle (bottom left, top left, top right, bottom right) in the space it is
// drawn in — screen pixels, or the world for a world canvas — and the point at (u, v) in 0..1
// of it, x right and y up.
struct Quad {
    std::array<Vector3, 4> corners;
    [[nodiscard]] Vector3 At(float u, float v) const {
        return corners[0] + (corners[3] - corners[0]) * u + (corners[1] - corners[0]) * v;
    }
    // Scaled to nothing along a side (a panel waiting to pop in, a hidden sheet's rows): it
    // covers no pixel, so it costs neither a layout nor vertices.
    [[nodiscard]] bool Flat() const {
        const Vector3 across = corners[3] - corners[0], upward = corners[1] - corners[0];
        return glm::dot(across, across) < 1e-10f || glm::dot(upward, upward) < 1e-10f;
    }
};

Quad ScreenQuad(const UIRect& rect) {
    const auto c = rect.ScreenCorners();
    return {{Vector3{c[0], 0}, Vector3{c[1], 0}, Vector3{c[2], 0}, Vector3{c[3], 0}}};
}

Quad WorldQuad(const UIRect& rect) { return {rect.WorldCorners()}; }

TextJustify JustifyOf(TextAlignment a) {
    switch (a) {
    case TextAlignment::UpperLeft:
    case TextAlignment::MiddleLeft:
    case TextAlignment::LowerLeft:
        return TextJustify::Left;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight:
        return TextJustify::Right;
    default:
        return TextJustify::Center;
    }
}

// Where the text block starts in its rectangle, as a share of the room left over: 0 left or
// bottom, 0.5 centred, 1 right or top.
Vector2 PlacementOf(TextAlignment a) {
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

constexpr std::uint64_t kIdleFrames = 180;

} // namespace

GlUiPass::GlUiPass(GlDevice& device, std::unique_ptr<GlUiProgram> program, std::filesystem::path font,
                   bool packSprites)
    : device_(device), program_(std::move(program)), rasterizer_(std::move(font)), packSprites_(packSprites) {
}

GlUiPass::~GlUiPass() = default;

void GlUiPass::DrawWorld(const RenderView& view) {
    const std::vector<Canvas*>& canvases = Canvas::WorldCanvases();
    if (canvases.empty() || !view.camera) return;
    collecting_ = &world_;
    world_.Clear();
    for (const Canvas* canvas : canvases) {
        const int layer = canvas->object().layer();
        if (layer < 0 || layer >= 32 || !(view.camera->cullingMask >> layer & 1u)) continue;
        const std::vector<Graphic*> graphics = UI::DrawList(*canvas);
        if (!graphics.empty()) rasterizer_.PrepareAtlas();
        for (const Graphic* graphic : graphics)
            AddGraphic(*graphic, true);
    }
    if (world_.runs.empty()) return;
    // Inside the scene: hidden behind what stands in front, without hiding anything itself
    // (rings are flat and see-through at their edges).
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->Use(view.projection * view.view);
    Submit(world_);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

void GlUiPass::AddGraphic(const Graphic& graphic, bool world) {
    const Quad quad = world ? WorldQuad(*graphic.rect()) : ScreenQuad(*graphic.rect());
    if (quad.Flat()) return;
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        AddImage(*image, quad.corners);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        AddText(*text, quad.corners, world);
    }
}

void GlUiPass::Prepare() {
    ++frame_;
    prepared_ = true;
    collecting_ = &screen_;
    screen_.Clear();
    const std::vector<Graphic*> graphics = UI::DrawList();
    if (graphics.empty()) return;
    rasterizer_.PrepareAtlas();
    for (const Graphic* graphic : graphics)
        AddGraphic(*graphic, false);
}

void GlUiPass::Draw(int width, int height) {
    if (!prepared_) Prepare();
    prepared_ = false;
    if (screen_.runs.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Screen pixels from the top left, as the canvas reports its corners.
    const Matrix4 pixels =
        glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, -1.0f, 1.0f);
    program_->Use(pixels);
    Submit(screen_);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

void GlUiPass::AddImage(const Image& image, const std::array<Vector3, 4>& corners) {
    const Quad quad{corners};
    const Color color = image.drawColor();
    if (color.a <= 0) return;
    const std::vector<Vector2> shape = image.FilledShape();
    if (shape.size() < 3) return;
    const Sprite& sprite = image.sprite();
    // A plain image samples the atlas's white spot, and a small sprite its copy in the atlas, so
    // both batch with the texts around them.
    std::shared_ptr<const Texture> texture = rasterizer_.atlas();
    Vector4 uv{TextRasterizer::WhiteUv(), 0, 0};
    if (sprite.texture) {
        const std::optional<Vector4> packed =
            packSprites_ ? rasterizer_.SpriteRect(sprite.texture) : std::nullopt;
        if (packed) {
            texture = rasterizer_.atlas(); // SpriteRect may have started a fresh one
            uv = {Vector2{*packed} + Vector2{sprite.uvRect} * Vector2{packed->z, packed->w},
                  Vector2{sprite.uvRect.z, sprite.uvRect.w} * Vector2{packed->z, packed->w}};
        } else {
            texture = sprite.texture;
            uv = sprite.uvRect;
        }
    }
    auto vertex = [&](Vector2 p) {
        return GlVertex{quad.At(p.x, p.y), {0, 0, 1}, {uv.x + p.x * uv.z, uv.y + p.y * uv.w}, color};
    };
    // The shape is a fan around its first point.
    shape_.clear();
    for (std::size_t i = 1; i + 1 < shape.size(); ++i) {
        shape_.insert(shape_.end(), {vertex(shape[0]), vertex(shape[i]), vertex(shape[i + 1])});
    }
    Emit(texture, shape_);
}

const TextLayout* GlUiPass::LaidOut(const Text& text, int pixelSize, int wrapWidth) {
    const TextJustify justify = JustifyOf(text.alignment());
    key_.clear();
    key_.append(std::to_string(pixelSize)).append("/").append(std::to_string(wrapWidth)).append("/");
    key_.append(std::to_string(static_cast<int>(justify))).append("/").append(text.text());
    auto found = texts_.find(key_);
    if (found == texts_.end()) {
        found = texts_.emplace(key_, TextEntry{}).first;
        found->second.layout = rasterizer_.Layout(text.text(), pixelSize, wrapWidth, justify);
    } else if (found->second.layout.generation != rasterizer_.atlasGeneration()) {
        // The atlas started over since: the glyphs moved.
        found->second.layout = rasterizer_.Layout(text.text(), pixelSize, wrapWidth, justify);
    }
    found->second.lastUsed = frame_;
    return found->second.layout.empty() ? nullptr : &found->second.layout;
}

void GlUiPass::AddText(const Text& text, const std::array<Vector3, 4>& corners, bool world) {
    const Quad quad{corners};
    const Color color = text.drawColor();
    if (color.a <= 0 || text.text().empty()) return;
    const UIRect* rect = text.rect();
    const Canvas* canvas = Canvas::Of(text.object());
    if (!canvas) return;
    // A world canvas's text is laid out at its size in canvas pixels and scaled with it.
    const float scale = world ? 1.0f : canvas->scaleFactor();
    const Vector2 room =
        rect->size() * scale; // the rectangle in screen pixels, before the element's own scale
    if (room.x <= 0 || room.y <= 0) return;
    // Text taller than the atlas takes is laid out smaller and magnified (a 4K tablet's title).
    const int pixelSize = static_cast<int>(std::lround(text.fontSize() * scale));
    const int laidSize = std::min(pixelSize, TextRasterizer::kLargestPixelSize);
    const float magnify = static_cast<float>(pixelSize) / static_cast<float>(std::max(laidSize, 1));
    const TextLayout* layout = LaidOut(text, laidSize, static_cast<int>(std::floor(room.x / magnify)));
    if (!layout) return;

    const float laidW = static_cast<float>(layout->width), laidH = static_cast<float>(layout->height);
    const float w = laidW * magnify, h = laidH * magnify;
    const Vector2 share{w / room.x, h / room.y};
    const Vector2 place = PlacementOf(text.alignment());
    const Vector2 lo = (Vector2{1, 1} - share) * place;
    const Vector2 hi = lo + share;
    // The block the glyphs are placed in.
    Quad block{{quad.At(lo.x, lo.y), quad.At(lo.x, hi.y), quad.At(hi.x, hi.y), quad.At(hi.x, lo.y)}};
    // Unturned and unscaled on screen (the usual case): whole pixels keep the glyphs sharp.
    const Vector3 across = quad.corners[3] - quad.corners[0], upward = quad.corners[1] - quad.corners[0];
    if (!world && std::abs(across.y) < 1e-3f && std::abs(upward.x) < 1e-3f &&
        std::abs(across.x - room.x) < 0.5f && std::abs(-upward.y - room.y) < 0.5f) {
        const Vector3 topLeft = block.corners[1];
        const Vector3 snapped{std::round(topLeft.x), std::round(topLeft.y), 0};
        block.corners = {snapped + Vector3{0, h, 0}, snapped, snapped + Vector3{w, 0, 0},
                         snapped + Vector3{w, h, 0}};
    }
    shape_.clear();
    for (const TextGlyph& g : layout->glyphs) {
        // Glyph boxes run y down from the block's top; the block's (u, v) run y up.
        const float u0 = g.min.x / laidW, u1 = g.max.x / laidW, v0 = 1 - g.max.y / laidH,
                    v1 = 1 - g.min.y / laidH;
        const GlVertex bl{block.At(u0, v0), {0, 0, 1}, {g.uvMin.x, g.uvMax.y}, color},
            tl{block.At(u0, v1), {0, 0, 1}, {g.uvMin.x, g.uvMin.y}, color},
            tr{block.At(u1, v1), {0, 0, 1}, {g.uvMax.x, g.uvMin.y}, color},
            br{block.At(u1, v0), {0, 0, 1}, {g.uvMax.x, g.uvMax.y}, color};
        shape_.insert(shape_.end(), {bl, tl, tr, bl, tr, br});
    }
    Emit(rasterizer_.atlas(), shape_);
}

void GlUiPass::Emit(const std::shared_ptr<const Texture>& texture, const std::vector<GlVertex>& triangles) {
    if (triangles.empty()) return;
    Batches& into = *collecting_;
    if (into.runs.empty() || into.runs.back().texture != texture)
        into.runs.push_back({texture, into.vertices.size(), 0});
    into.vertices.insert(into.vertices.end(), triangles.begin(), triangles.end());
    into.runs.back().count += triangles.size();
}

void GlUiPass::Submit(Batches& batches) {
    GlTextureCache& textures = device_.textures();
    for (const Run& run : batches.runs) {
        program_->BindTexture(textures.Get(run.texture, textures.white()));
        device_.stream().DrawTriangles(std::span(batches.vertices).subspan(run.first, run.count));
        device_.CountDraw();
    }
    batches.Clear();
}

void GlUiPass::Sweep() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        it = frame_ - it->second.lastUsed > kIdleFrames ? texts_.erase(it) : std::next(it);
    }
}

} // namespace platform
