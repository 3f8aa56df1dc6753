#pragma once
// The parts of the HUD tree, each built under the holder the HUD finds it in.

namespace platform {
class SceneObject;
}
class PlayerStats;
class UIManager;

namespace hud {

/// The panel holder's seven children: upgrade sheet, worker sheet, slide marker, butterfly
/// pop-up, carried-money bar, quest group, butterfly panel and button. The upgrade rows' progress
/// bars become `stats`' fill images when there are stats.
void BuildPanels(platform::SceneObject& inGameParent, UIManager& manager, PlayerStats* stats);
/// The level-end group: the win panel, the lose panel and the unlocked-item holder.
void BuildEndScreens(platform::SceneObject& endGameParent, UIManager& manager);

} // namespace hud
