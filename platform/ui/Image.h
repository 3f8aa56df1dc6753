#pragma once
// Image: a rectangle of colour, optionally showing a sprite, that can be partly filled.
//
// The fill is always in effect; at the default amount of 1 the whole image shows.
//   Horizontal  origin 0 left, 1 right: the shown part grows from that side.
//   Vertical    origin 0 bottom, 1 top.
//   Radial360   origin 0 bottom, 1 right, 2 top, 3 left: a sweep around the centre that
//               starts pointing at that side and turns clockwise (or not).
// `fillCenter` is kept for bordered sprites (whether the middle is drawn) and for the saved
// record of the image; it does not change the filled shape.

#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct ImageDef {
    Color color = Color::White();
    Sprite sprite = {};
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool raycastTarget = true;
};

class Image : public Graphic {
  public:
    using Definition = ImageDef;
    explicit Image(ImageDef def = {});

    [[nodiscard]] const Sprite& sprite() const noexcept { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

    /// The shown share, always within 0..1.
    [[nodiscard]] float fillAmount() const noexcept { return fillAmount_; }
    /// Sets the shown share, clamped to 0..1 (a value that is not a number counts as 0).
    void SetFillAmount(float amount) noexcept;
    [[nodiscard]] FillMethod fillMethod() const noexcept { return fillMethod_; }
    void SetFillMethod(FillMethod method) noexcept { fillMethod_ = method; }
    /// The side the fill starts from (see the table above); out-of-range values count as 0.
    [[nodiscard]] int fillOrigin() const noexcept { return fillOrigin_; }
    void SetFillOrigin(int origin) noexcept { fillOrigin_ = origin; }
    [[nodiscard]] bool fillClockwise() const noexcept { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) noexcept { fillClockwise_ = clockwise; }
    [[nodiscard]] bool fillCenter() const noexcept { return fillCenter_; }
    void SetFillCenter(bool fill) noexcept { fillCenter_ = fill; }

    /// The shown part of the image as a polygon in 0..1 of its rectangle (x right, y up), to
    /// be drawn as a triangle fan around its first point; empty when nothing shows.
    [[nodiscard]] std::vector<Vector2> FilledShape() const;

  private:
    Sprite sprite_;
    float fillAmount_ = 1;
    FillMethod fillMethod_;
    int fillOrigin_;
    bool fillClockwise_;
    bool fillCenter_;
};

} // namespace platform
