#pragma once
// GridManager: the merge grid of power cubes. Its buy buttons put a level-1 cube of a kind on the
// first free cell for that kind's price, which then rises by 1500; the primary pointer, cast
// through the main camera against the "GridCell" layer, picks the cube on the cell under the
// finger and drags it (the character stands still meanwhile); the merge panel shows while the
// character stands in front of the grid.
//
// The cells' cubes (kind and level), and the upgrades of level-3 cubes still in flight, are
// kept by the automatic save under one record and come back on every load; a saved cell that
// names no cell of the grid, or a kind or level no cube has, is skipped with one warning.

#include <string_view>
#include <vector>

#include "_Behavioral/CubeFeature.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/physics/LayerMask.h"
#include "platform/routine/Routine.h"

namespace platform {
class SceneObject;
class Text;
class Transform;
} // namespace platform

class CharacterController;
class CubeController;
class GridCell;

class GridManager : public platform::Component {
public:
    /// The layer the cells' colliders sit on.
    static constexpr std::string_view kCellLayer = "GridCell";
    /// The automatic save's key of the grid's record; no scene path starts with '#'.
    static constexpr std::string_view kSaveKey = "#MergeGrid";
    /// The registered instance: the first living one.
    static inline platform::Ref<GridManager> Instance;

    /// The grid, searched in this order for a free cell.
    std::vector<platform::Ref<GridCell>> cells;
    /// A level-1 cube of each kind.
    platform::Template mowPowerObject, speedObject, carryingCapacityObject;
    /// Price labels of the three buy buttons.
    platform::Ref<platform::Text> mowText, speedText, carryText;
    /// Cubes of each kind bought in this scene.
    int speedCounter = 0, mowCounter = 0, capacityCounter = 0;
    /// The result of the last free-cell search.
    platform::Ref<GridCell> emptyCell;
    /// The panel with the buy buttons; shown while the character stands in the panel area.
    platform::Ref<platform::SceneObject> mergePanel;
    /// Where a player stands to use the grid: a rectangle on the ground, its centre in the
    /// grid's own space and its size along the grid's x and z. It must not reach into a station's
    /// zone, whose own panel shows in the same place on the screen.
    platform::Vector3 panelAreaCentre{0, 0, -3};
    platform::Vector2 panelAreaSize{5, 3};

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    /// Buy a cube of that kind (the merge panel's buttons); nothing without a free cell or money.
    void IncreaseMow();
    void IncreaseSpeed();
    void IncreaseCapacity();
    /// The first free cell of `cells`, or null.
    GridCell* CheckCell();
    /// Places a new level-1 cube of kind `val` (0 mow, 1 speed, 2 capacity) on `cell`.
    void ChoosePower(int val, platform::Transform& cell);
    /// Writes the three price labels.
    void SetPricesOnStart();

    /// The mask of the cells' layer for ray casts.
    [[nodiscard]] static platform::LayerMask CellMask();
    /// A cell's cube changed: the saved record is rewritten at the end of the frame.
    static void GridChanged();
    /// A level-3 cube of `kind` has left its cell and owes its upgrade.
    static void OweUpgrade(CubeFeature kind);
    /// Grants the upgrade of `kind` (through PlayerStats) and settles what was owed for it.
    static void PayOwedUpgrade(CubeFeature kind);

private:
    void Buy(CubeFeature kind);
    void RestoreSaved();
    void SaveGrid();
    void UpdateDrag();
    void HoldCharacter(bool hold);
    void ShowPanelNearCharacter();
    platform::Routine WritePricesLater();
    platform::Routine PayRestoredUpgrades();

    platform::Ref<CubeController> dragged_;
    platform::Ref<CharacterController> character_;
    bool closedInput_ = false;
    bool changed_ = false;
    std::vector<CubeFeature> owed_;
    std::vector<CubeFeature> restoredOwed_;
};
