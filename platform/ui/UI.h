#pragma once
// UI: questions about the canvases of the loaded scene as a whole — what the pointer hits,
// what is drawn in which order — and the scenario's `click PATH`.
//
// Only screen canvases on root objects are looked at (see Canvas.h); within them, objects are
// visited in hierarchy order, depth first, and later ones are on top. Inactive objects and
// disabled components take no part. World canvases are drawn by the renderer inside the scene
// (DrawList of one canvas) and never hit.

#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Canvas;
class Graphic;
class SceneObject;

class UI {
public:
    /// The topmost element under the screen point (pixels from the top left) that catches the
    /// pointer — a Graphic with `raycastTarget`, or a Joystick's touch area — or null.
    [[nodiscard]] static SceneObject* Raycast(Vector2 screenPoint);
    /// The object a press on `hit` goes to: the nearest from `hit` upward that holds an
    /// active Button or Joystick, else `hit` itself.
    [[nodiscard]] static SceneObject& PointerReceiver(SceneObject& hit);
    /// Taps the button at `path` as a finger would: the pointer is lifted if held, pressed at
    /// the button's centre and released, over the next frames and through the same dispatch
    /// as a finger. False (and nothing queued) when there is no input system, no object at the
    /// path, or it is not a visible, interactable, uncovered button.
    static bool ClickPath(std::string_view path);
    /// Every active graphic of the loaded scene's screen canvases, back to front.
    [[nodiscard]] static std::vector<Graphic*> DrawList();
    /// Every active graphic under `canvas` (a world canvas, say), back to front; empty while
    /// the canvas is disabled or inactive.
    [[nodiscard]] static std::vector<Graphic*> DrawList(const Canvas& canvas);
};

} // namespace platform
