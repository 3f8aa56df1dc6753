#pragma once
// Text: a line (or lines) of text drawn in its rectangle.
//
// Labels default to letting the pointer through: a caption over a button should not decide
// what a tap hits (the button's image does), and a counter over the play area should not
// swallow the joystick's touches.

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextDef {
    std::string text = {};
    /// Height of a line in canvas pixels.
    int fontSize = 36;
    Color color = Color::Black();
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool raycastTarget = false;
};

class Text : public Graphic {
  public:
    using Definition = TextDef;
    explicit Text(TextDef def = {});

    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    [[nodiscard]] int fontSize() const noexcept { return fontSize_; }
    /// Sets the line height in canvas pixels; at least 1.
    void SetFontSize(int size) noexcept { fontSize_ = size < 1 ? 1 : size; }
    [[nodiscard]] TextAlignment alignment() const noexcept { return alignment_; }
    void SetAlignment(TextAlignment alignment) noexcept { alignment_ = alignment; }

  private:
    std::string text_;
    int fontSize_;
    TextAlignment alignment_;
};

} // namespace platform
