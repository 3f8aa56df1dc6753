#pragma once
// The few shapes the HUD is drawn with: groups, plates, labels, buttons and icons, placed in
// canvas pixels from their parent's centre at the 1080 × 1920 reference size.

#include <string>

#include "platform/core/Math.h"

namespace platform {
class Button;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace hud {

/// The HUD's colours: a warm cream for sheets, a deep ink for text on them, grass green for
/// buying, and the coin, gem and alert accents.
namespace palette {
inline constexpr platform::Color kSheet{1.0f, 0.97f, 0.90f, 1};
inline constexpr platform::Color kInk{0.20f, 0.20f, 0.27f, 1};
inline constexpr platform::Color kBuy{0.30f, 0.74f, 0.29f, 1};
inline constexpr platform::Color kCoin{1.0f, 0.78f, 0.18f, 1};
inline constexpr platform::Color kGem{0.35f, 0.80f, 0.98f, 1};
inline constexpr platform::Color kAlert{0.93f, 0.29f, 0.25f, 1};
inline constexpr platform::Color kShade{0.08f, 0.10f, 0.16f, 0.55f};
inline constexpr platform::Color kWhite{1, 1, 1, 1};
} // namespace palette

/// An empty element that takes its parent's rectangle: a holder for what lies under it.
platform::SceneObject& Group(platform::SceneObject& parent, const std::string& name, bool active = true);
/// The screen edge a part of the HUD keeps its distance from.
enum class Edge { Top, Bottom };
/// A group as wide as its parent and as tall as the reference screen, pinned to `edge`: what
/// is laid out in it against the reference's centre keeps its distance from that edge on a
/// taller or shorter screen.
platform::SceneObject& Band(platform::SceneObject& parent, const std::string& name, Edge edge,
                            bool active = true);
/// Hangs `element`, laid out against the centre of a parent as tall as the reference screen,
/// from that parent's `edge` instead, at the same place on the reference screen.
void Pin(platform::SceneObject& element, Edge edge);
/// An empty element of `size` at `at`.
platform::SceneObject& Spot(platform::SceneObject& parent, const std::string& name, platform::Vector2 at,
                            platform::Vector2 size = {100, 100});
/// A rounded plate of `color`; `catches` says whether it stops the pointer (sheets do, so a
/// tap on a panel never reaches the joystick under it).
platform::Image& Plate(platform::SceneObject& parent, const std::string& name, platform::Vector2 at,
                       platform::Vector2 size, platform::Color color, float radius, bool catches = false);
/// A line of text centred in a box of `size`.
platform::Text& Label(platform::SceneObject& parent, const std::string& name, const std::string& text,
                      platform::Vector2 at, platform::Vector2 size, int fontSize,
                      platform::Color color = palette::kWhite);
/// A raised rounded button of `color`.
platform::Button& ButtonAt(platform::SceneObject& parent, const std::string& name, platform::Vector2 at,
                           platform::Vector2 size, platform::Color color);
/// A coin icon of `diameter`: a gold disc, a darker rim and a "$".
platform::SceneObject& CoinIcon(platform::SceneObject& parent, const std::string& name, platform::Vector2 at,
                                float diameter);
/// A gem icon of `side`.
platform::SceneObject& GemIcon(platform::SceneObject& parent, const std::string& name, platform::Vector2 at,
                               float side);

} // namespace hud
