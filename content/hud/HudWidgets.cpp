/*
 * Builds the HUD's basic elements, each as a new UIRect child of the parent passed in. Plate,
 * Label and ButtonAt return the component they add, so the caller can go on to set it up; the
 * other builders return the scene object. Band and Pin both turn a layout made against the centre
 * of a 1920-pixel-high screen into one measured from its top or bottom edge: Band for a whole
 * group, Pin for one element already placed.
 */
#include "content/hud/HudWidgets.h"

#include "content/art/GeneratedSprites.h"
#include "content/hud/HudArt.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace hud {

using platform::UIRect;

platform::SceneObject& Group(platform::SceneObject& parent, const std::string& name, bool active) {
    platform::SceneObject& group = UIRect::CreateChild(parent, name, {.fillParent = true}).object();
    group.SetActive(active);
    return group;
}

namespace {
// Half the reference screen's height, in canvas pixels.
constexpr float kHalfReference = 960;
} // namespace

// The edge's y serves as the pivot and both anchors, so the band's own edge lies on the parent's.
// The zero width adds nothing to the stretch between anchors 0 and 1. On a parent 2400 pixels
// high, a top band's centre sits 240 above the parent's centre, so an element at y 800 stays 160
// below the top edge.
platform::SceneObject& Band(platform::SceneObject& parent, const std::string& name, Edge edge, bool active) {
    const float y = edge == Edge::Top ? 1.0f : 0.0f;
    platform::SceneObject& band =
        UIRect::CreateChild(
            parent, name,
            {.size = {0, 2 * kHalfReference}, .pivot = {0.5f, y}, .anchorMin = {0, y}, .anchorMax = {1, y}})
            .object();
    band.SetActive(active);
    return band;
}

void Pin(platform::SceneObject& element, Edge edge) {
    auto* rect = element.GetComponent<UIRect>();
    if (!rect) return;
    const float y = edge == Edge::Top ? 1.0f : 0.0f;
    const platform::Vector2 at = rect->anchoredPosition();
    rect->SetAnchors({0.5f, y}, {0.5f, y});
    // The reference centre lies 960 from either edge: y 800 pinned to the top becomes -160, and y
    // -700 pinned to the bottom becomes 260. Pinning the same element again would shift it by
    // another 960.
    rect->SetAnchoredPosition({at.x, at.y + (edge == Edge::Top ? -kHalfReference : kHalfReference)});
}

platform::SceneObject& Spot(platform::SceneObject& parent, const std::string& name, platform::Vector2 at,
                            platform::Vector2 size) {
    return UIRect::CreateChild(parent, name, {.size = size}, at).object();
}

platform::Image& Plate(platform::SceneObject& parent, const std::string& name, platform::Vector2 at,
                       platform::Vector2 size, platform::Color color, float radius, bool catches) {
    auto& rect = UIRect::CreateChild(parent, name, {.size = size}, at);
    return rect.object().AddComponent<platform::Image>(
        {.color = color, .sprite = RoundedBox(size, radius), .raycastTarget = catches});
}

platform::Text& Label(platform::SceneObject& parent, const std::string& name, const std::string& text,
                      platform::Vector2 at, platform::Vector2 size, int fontSize, platform::Color color) {
    auto& rect = UIRect::CreateChild(parent, name, {.size = size}, at);
    return rect.object().AddComponent<platform::Text>({.text = text, .fontSize = fontSize, .color = color});
}

platform::Button& ButtonAt(platform::SceneObject& parent, const std::string& name, platform::Vector2 at,
                           platform::Vector2 size, platform::Color color) {
    auto& rect = UIRect::CreateChild(parent, name, {.size = size}, at);
    // The face is white and the button's state colours it: its own colour while it can be
    // bought, a flat grey when it cannot, so an unaffordable price reads at a glance.
    rect.object().AddComponent<platform::Image>(
        {.color = palette::kWhite, .sprite = ButtonFace(size, size.y * 0.3f), .raycastTarget = true});
    return rect.object().AddComponent<platform::Button>(
        {.normalColor = color, .disabledColor = {0.62f, 0.63f, 0.66f, 1}});
}

platform::SceneObject& CoinIcon(platform::SceneObject& parent, const std::string& name, platform::Vector2 at,
                                float diameter) {
    auto& coin = UIRect::CreateChild(parent, name, {.size = {diameter, diameter}}, at);
    coin.object().AddComponent<platform::Image>(
        {.color = {0.85f, 0.56f, 0.08f, 1}, .sprite = art::Disc(), .raycastTarget = false});
    // The face covers 82% of the coin, so a diameter of 100 leaves a rim 9 wide. Face and sign are
    // children of the coin, so moving or hiding the returned object takes the whole icon along.
    auto& face = UIRect::CreateChild(coin.object(), "Face", {.size = {diameter * 0.82f, diameter * 0.82f}});
    face.object().AddComponent<platform::Image>(
        {.color = palette::kCoin, .sprite = art::Disc(), .raycastTarget = false});
    Label(coin.object(), "Sign", "$", {0, 0}, {diameter, diameter}, static_cast<int>(diameter * 0.6f),
          {0.80f, 0.50f, 0.05f, 1});
    return coin.object();
}

platform::SceneObject& GemIcon(platform::SceneObject& parent, const std::string& name, platform::Vector2 at,
                               float side) {
    auto& gem = UIRect::CreateChild(parent, name, {.size = {side, side}}, at);
    gem.object().AddComponent<platform::Image>(
        {.color = palette::kGem, .sprite = Gem(), .raycastTarget = false});
    return gem.object();
}

} // namespace hud
