#pragma once
// The parts of the HUD tree, each built under the holder the HUD finds it in.

namespace platform {
class SceneObject;
}
class UIManager;

namespace hud {

/// The panel holder's seven children: upgrade sheet, worker sheet, slide marker, butterfly
/// pop-up, carried-money bar, quest group, butterfly panel and button.
void BuildPanels(platform::SceneObject& inGameParent, UIManager& manager);
/// The level-end group: the win panel, the lose panel and the unlocked-item holder.
void BuildEndScreens(platform::SceneObject& endGameParent, UIManager& manager);

} // namespace hud
