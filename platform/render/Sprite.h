#pragma once
// Sprite: a rectangle of a texture with a pivot, drawn as a flat picture by sprite renderers
// (and UI images). Its world size is its pixel size over `pixelsPerUnit`.

#include <memory>
#include <string>

#include "platform/render/Rect.h"

namespace platform {

class Texture2D;

struct SpriteDef {
    std::string name = "Sprite";
    std::shared_ptr<Texture2D> texture{};
    /// Pixels of the texture shown; an empty rect means the whole texture.
    Rect rect{};
    /// Where the object's origin sits, as a fraction of the rect (0.5, 0.5 is the centre).
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

class Sprite {
public:
    /// See Create; an empty rect becomes the whole texture.
    explicit Sprite(SpriteDef def);
    [[nodiscard]] static std::shared_ptr<Sprite> Create(SpriteDef def);

    [[nodiscard]] const std::string& name() const noexcept { return def_.name; }
    [[nodiscard]] const std::shared_ptr<Texture2D>& texture() const noexcept { return def_.texture; }
    [[nodiscard]] const Rect& rect() const noexcept { return def_.rect; }
    [[nodiscard]] Vector2 pivot() const noexcept { return def_.pivot; }
    [[nodiscard]] float pixelsPerUnit() const noexcept { return def_.pixelsPerUnit; }
    /// Size in world units.
    [[nodiscard]] Vector2 size() const noexcept { return def_.rect.size() / def_.pixelsPerUnit; }
    /// The rect in texture coordinates (0..1).
    [[nodiscard]] Rect uvRect() const noexcept;

private:
    SpriteDef def_;
};

} // namespace platform
