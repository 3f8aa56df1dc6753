#pragma once
// The game scene's HUD: the interface tree under the game canvas, in the child order the
// HUD finds its elements by, with the elements it is given by name, and its UIManager.
// Drawn for a portrait phone at the 1080 × 1920 reference size: counters with icons at the
// top, the level bar under them, the carried-money bar on the left, and the panels that
// slide up from the bottom when the character stands in a station.
//
// Build it after the play canvas: later canvases are on top, so the HUD's buttons take the
// taps that land on them and the joystick gets the rest.

namespace platform {
class Scene;
}
class UIManager;

/// Adds the HUD to `scene` and returns its manager.
UIManager& BuildHud(platform::Scene& scene);
