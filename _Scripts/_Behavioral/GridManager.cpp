/*
 * Runs the merge grid from three directions: buying, dragging and saving. A purchase finds a free
 * cell, takes the price, raises it and places a new cube; each frame the pointer state starts,
 * moves or ends a drag, and the character's position switches the panel. Changes to cells or owed
 * upgrades only set a flag, which LateUpdate turns into one saved record. On load, Start puts that
 * record back into the cells' fields before their delayed start shows any cube, and pays the
 * outstanding upgrades a second later. Only the registered instance does this work.
 */
#include "_Behavioral/GridManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/CubeController.h"
#include "_Behavioral/FloatingJoystick.h"
#include "_Behavioral/GridCell.h"
#include "_Behavioral/PlayerStats.h"
#include "_Statics/UpgradeManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Joystick.h"
#include "platform/input/PointerEvent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/store/AutoSave.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

using nlohmann::json;
using platform::Vector3;

namespace {

constexpr float kPriceDelay = 0.5f;
constexpr int kPriceRise = 1500;
// The cells show their saved cubes after a second; owed upgrades are paid with them.
constexpr float kRestoreDelay = 1.0f;

// What buying a cube of one kind reads and writes.
struct Purchase {
    // Pointers to members, so one Buy body can serve all three kinds: the price in use, the calls
    // that raise and read the stored price, the label and the purchase counter.
    int PlayerStats::*price;
    void (*raisePrice)(int);
    int (*storedPrice)();
    platform::Ref<platform::Text> GridManager::*label;
    int GridManager::*counter;
};

Purchase PurchaseOf(CubeFeature kind) {
    switch (kind) {
    case CubeFeature::MowPower:
        return {&PlayerStats::sawBladePowerCoinValue, &UpgradeManager::IncreaseSawBladePowerMoney,
                &UpgradeManager::GetSawBladePowerMoney, &GridManager::mowText, &GridManager::mowCounter};
    case CubeFeature::Speed:
        return {&PlayerStats::characterSpeedCoinValue, &UpgradeManager::IncreaseCharacterSpeedMoney,
                &UpgradeManager::GetCharacterSpeedMoney, &GridManager::speedText, &GridManager::speedCounter};
    // CarryingCapacity lands here, and so would None, so the function always returns a complete
    // row.
    default:
        return {&PlayerStats::carryingCapacityCoinValue, &UpgradeManager::IncreaseCarryingCapacityMoney,
                &UpgradeManager::GetCarryingCapacityMoney, &GridManager::carryText,
                &GridManager::capacityCounter};
    }
}

void ShowPrice(const platform::Ref<platform::Text>& label, int price) {
    // The float cast keeps the fraction that integer division would drop: 1500 shows as "1.5K",
    // while 3000 shows as "3K" because the format omits a zero decimal.
    if (platform::Text* text = label.get())
        text->SetText(platform::Format::Number(static_cast<float>(price) / 1000.0f, "0.#") + "K");
}

// A press belongs to the world when no control took it: nothing under the finger, or only the
// joystick's full-screen touch area.
bool PressReachesWorld() {
    const platform::InputSystem* input = platform::InputSystem::Current();
    // Without an input system there is no telling what took the press, so it counts as taken.
    if (!input) return false;
    const platform::SceneObject* pressed = input->pressedObject();
    return !pressed || pressed->GetComponent<platform::Joystick>();
}

platform::PointerEvent PointerNow() {
    platform::PointerEvent event;
    event.position = platform::Input::pointerPosition();
    if (const platform::InputSystem* input = platform::InputSystem::Current())
        event.delta = input->pointerDelta();
    return event;
}

} // namespace

void GridManager::Awake() {
    // A second grid destroys its own object and leaves the registration alone. The same instance
    // test in Start, Update and LateUpdate keeps such a duplicate from acting while it still
    // exists.
    if (Instance && Instance.get() != this) {
        platform::Destroy(object());
        return;
    }
    Instance = this;
}

void GridManager::Start() {
    if (Instance.get() != this) return;
    character_ = platform::FindObjectOfType<CharacterController>();
    // Runs at once rather than in a routine: the cells read their kind and level one second after
    // their own start, and must find the restored values by then.
    RestoreSaved();
    StartRoutine(WritePricesLater());
    StartRoutine(PayRestoredUpgrades());
    if (platform::SceneObject* panel = mergePanel.get()) panel->SetActive(false);
}

platform::Routine GridManager::WritePricesLater() {
    co_await platform::Wait(kPriceDelay);
    SetPricesOnStart();
}

void GridManager::SetPricesOnStart() {
    const PlayerStats* stats = PlayerStats::instance.get();
    if (!stats) return;
    ShowPrice(mowText, stats->sawBladePowerCoinValue);
    ShowPrice(speedText, stats->characterSpeedCoinValue);
    ShowPrice(carryText, stats->carryingCapacityCoinValue);
}

// --- buying ---------------------------------------------------------------------------------

void GridManager::IncreaseMow() { Buy(CubeFeature::MowPower); }
void GridManager::IncreaseSpeed() { Buy(CubeFeature::Speed); }
void GridManager::IncreaseCapacity() { Buy(CubeFeature::CarryingCapacity); }

// All refusals come before the first change, so a full grid, missing stats or too little money
// leaves coins, price and counter as they were.
void GridManager::Buy(CubeFeature kind) {
    const Purchase purchase = PurchaseOf(kind);
    GridCell* cell = CheckCell();
    PlayerStats* stats = PlayerStats::instance.get();
    if (!cell || !stats) return;
    const int price = stats->*purchase.price;
    // Having exactly the price is enough: at a price of 3000, a total of 3000 buys and 2999 does
    // not.
    if (stats->TotalCoin < price) return;
    stats->IncreaseMoney(-price);
    purchase.raisePrice(kPriceRise);
    // The raised price is read back from the store instead of being added up here, so the price in
    // use and the label follow the stored one.
    stats->*purchase.price = purchase.storedPrice();
    ShowPrice(this->*purchase.label, stats->*purchase.price);
    // The kind's numeric value is the `val` that ChoosePower expects, so the enum order and the 0,
    // 1, 2 there must stay in step.
    ChoosePower(static_cast<int>(kind), cell->transform());
    ++(this->*purchase.counter);
}

GridCell* GridManager::CheckCell() {
    // Cleared first, so that after a search of a full grid no cell from an earlier search remains.
    emptyCell.Reset();
    for (const platform::Ref<GridCell>& cell : cells) {
        if (GridCell* c = cell.get(); c && c->IsEmpty()) {
            emptyCell = c;
            return c;
        }
    }
    return nullptr;
}

// Any `val` outside 0 to 2, a template that cannot be built or a transform without a GridCell
// places nothing.
void GridManager::ChoosePower(int val, platform::Transform& cell) {
    const platform::Template* cube = val == 0   ? &mowPowerObject
                                     : val == 1 ? &speedObject
                                     : val == 2 ? &carryingCapacityObject
                                                : nullptr;
    if (!cube || !cube->build) return;
    GridCell* gridCell = cell.object().GetComponent<GridCell>();
    if (!gridCell) return;
    platform::SceneObject& made = platform::Instantiate(*cube, cell.position() + CubeController::kRestOffset,
                                                        platform::Math::Identity(), &cell);
    CubeController* controller = made.GetComponent<CubeController>();
    if (!controller) {
        platform::Log::Error(Describe() + ": the cube template " + made.name() + " has no CubeController");
        platform::Destroy(made);
        return;
    }
    // SetFeature fills only the cell's side of the link; the line after it gives the cube its way
    // back to the cell. Both sides are needed, since the cell's Merge asks its cube to leave
    // through RemoveCurrentGridCell.
    gridCell->SetFeature(*controller);
    controller->currentGridCell = gridCell;
}

// --- the finger ------------------------------------------------------------------------------

void GridManager::Update() {
    if (Instance.get() != this) return;
    UpdateDrag();
    ShowPanelNearCharacter();
}

// One call handles one frame of the drag. The frame of the press only picks a cube and returns;
// later frames move it, and the frame in which the pointer is up drops it. The cube is kept as a
// Ref, so one destroyed in between reads as null and ends the drag.
void GridManager::UpdateDrag() {
    if (platform::Input::GetPointerDown()) {
        if (!PressReachesWorld()) return;
        const platform::Camera* camera = platform::Camera::main();
        if (!camera) return;
        const platform::Ray ray = camera->ScreenPointToRay(platform::Input::pointerPosition());
        platform::RaycastHit hit;
        // The mask limits the ray to cell colliders, so cubes or scenery on other layers in front
        // of a cell do not block the pick.
        if (!platform::Physics::Raycast(ray.origin, ray.direction, hit, platform::Physics::kInfinity,
                                        CellMask()))
            return;
        const platform::Transform* t = hit.transform();
        GridCell* cell = t ? t->object().GetComponent<GridCell>() : nullptr;
        CubeController* cube = cell ? cell->currentFeature.get() : nullptr;
        // An empty cell gives nothing to drag, and a cube already flying off can no longer be
        // picked up.
        if (!cube || cube->flying()) return;
        dragged_ = cube;
        platform::PointerEvent event = PointerNow();
        cube->OnPointerDown(event);
        HoldCharacter(true);
        return;
    }
    CubeController* cube = dragged_.get();
    if (!cube) {
        // The cube went away under the finger (a scene switch, a merge elsewhere).
        HoldCharacter(false);
        return;
    }
    platform::PointerEvent event = PointerNow();
    if (event.delta != platform::Vector2{0, 0}) cube->OnDrag(event);
    // The second test ends the drag even when the frame that reported the release was not seen
    // here, for example because the pointer is simply no longer held.
    if (platform::Input::GetPointerUp() || !platform::Input::GetPointer()) {
        // The drag is forgotten before the cube handles its drop, so whatever the drop does to the
        // cube, the next frame no longer moves it.
        dragged_.Reset();
        cube->OnPointerUp(event);
        HoldCharacter(false);
    }
}

// closedInput_ remembers whether this grid closed the input, and only then does letting go open it
// again. That makes the call with false harmless in every frame without a drag. Repeated holds are
// harmless too, because input that is already closed is not claimed.
void GridManager::HoldCharacter(bool hold) {
    CharacterController* c = character_.get();
    if (!hold) {
        if (closedInput_ && c) c->OpenInput();
        closedInput_ = false;
        return;
    }
    if (!c) return;
    // Input another part of the game closed (the level's start) stays closed after the drag.
    if (c->inputOpen) {
        c->CloseInput();
        closedInput_ = true;
    }
    // The finger that drags a cube is not steering: the joystick ring stays out of the way.
    if (FloatingJoystick* stick = c->joystick.get()) {
        if (platform::UIRect* ring = stick->background.get()) ring->object().SetActive(false);
    }
}

void GridManager::ShowPanelNearCharacter() {
    platform::SceneObject* panel = mergePanel.get();
    const CharacterController* c = character_.get();
    if (!panel || !c) return;
    // Measured in the grid's own space, so the area turns and moves with the grid. The y of
    // panelAreaSize is the extent along z, and height is ignored. With centre (0, 0, -3) and size
    // (5, 3), a character at local (2, 0, -4) is offset by 2 and -1, within 2.5 and 1.5, so the
    // panel shows; at z -5 the offset is -2 and it hides.
    const Vector3 at = transform().InverseTransformPoint(c->transform().position()) - panelAreaCentre;
    const bool inArea = std::abs(at.x) <= panelAreaSize.x * 0.5f && std::abs(at.z) <= panelAreaSize.y * 0.5f;
    // The panel is switched only when its state differs, not in every frame.
    if (panel->activeSelf() != inArea) panel->SetActive(inArea);
}

// --- the saved grid --------------------------------------------------------------------------

platform::LayerMask GridManager::CellMask() { return platform::LayerMask::GetMask({kCellLayer}); }

// Only raises a flag, so several changes in one frame, such as a cube leaving one cell and landing
// on another, cost a single save. Without a registered grid the call does nothing.
void GridManager::GridChanged() {
    if (GridManager* grid = Instance.get()) grid->changed_ = true;
}

void GridManager::OweUpgrade(CubeFeature kind) {
    if (GridManager* grid = Instance.get()) {
        // The list may hold the same kind more than once, one entry for each upgrade owed.
        grid->owed_.push_back(kind);
        grid->changed_ = true;
    }
}

void GridManager::PayOwedUpgrade(CubeFeature kind) {
    if (GridManager* grid = Instance.get()) {
        // Settles a single entry: with two Speed upgrades owed, one payment leaves the other on
        // record. A kind that is not listed still gets its upgrade below.
        if (auto it = std::find(grid->owed_.begin(), grid->owed_.end(), kind); it != grid->owed_.end()) {
            grid->owed_.erase(it);
            grid->changed_ = true;
        }
    }
    PlayerStats* stats = PlayerStats::instance.get();
    if (!stats) return;
    switch (kind) {
    case CubeFeature::CarryingCapacity:
        stats->UpgradeCarryingCapacity();
        break;
    case CubeFeature::Speed:
        stats->UpgradeCharacterSpeed();
        break;
    case CubeFeature::MowPower:
        stats->UpgradeBladePower();
        break;
    case CubeFeature::None:
        break;
    }
}

void GridManager::LateUpdate() {
    if (!changed_ || Instance.get() != this) return;
    // Lowered before saving, so a change reported during the save would still be written in the
    // next frame.
    changed_ = false;
    SaveGrid();
}

void GridManager::SaveGrid() {
    json saved = json::array();
    for (const platform::Ref<GridCell>& ref : cells) {
        const GridCell* cell = ref.get();
        if (!cell || cell->IsEmpty() || cell->cubeFeature == CubeFeature::None) continue;
        // Cells are recorded by object name, not by position in the list, so reordering `cells`
        // does not move saved cubes. Renaming a cell orphans its entry. Free cells are left out,
        // and the restore reads their absence as empty.
        saved.push_back({{"cell", cell->object().name()},
                         {"kind", std::string(CubeFeatureName(cell->cubeFeature))},
                         {"level", cell->level}});
    }
    json owed = json::array();
    for (CubeFeature kind : owed_)
        owed.push_back(std::string(CubeFeatureName(kind)));
    platform::AutoSave::Put(kSaveKey, {{"cells", saved}, {"owed", owed}});
}

void GridManager::RestoreSaved() {
    const std::optional<json> record = platform::AutoSave::Get(kSaveKey);
    // With no record yet, the designer's starting cubes stay in place.
    if (!record) return;
    const auto skip = [this](const std::string& what) {
        platform::Log::Warning(Describe() + ": the saved merge grid " + what + "; skipped");
    };
    if (!record->is_object()) {
        skip("is not a record of cells");
        return;
    }
    // The saved grid replaces what the cells would show on a first run, empty cells included.
    for (const platform::Ref<GridCell>& ref : cells) {
        if (GridCell* cell = ref.get()) {
            cell->cubeFeature = CubeFeature::None;
            cell->level = 0;
        }
    }
    const json savedCells = record->value("cells", json::array());
    for (const json& entry : savedCells.is_array() ? savedCells : json::array()) {
        const std::string text = entry.dump();
        const json* name = entry.is_object() && entry.contains("cell") ? &entry["cell"] : nullptr;
        GridCell* cell = nullptr;
        if (name && name->is_string()) {
            for (const platform::Ref<GridCell>& ref : cells) {
                // The search runs on after a match, so if two cells share a name, the later one in
                // the list gets the cube.
                if (ref && ref->object().name() == name->get<std::string>()) cell = ref.get();
            }
        }
        if (!cell) {
            skip("names no cell of the grid in " + text);
            continue;
        }
        const json& kindName = entry.value("kind", json());
        const std::optional<CubeFeature> kind =
            kindName.is_string() ? CubeFeatureNamed(kindName.get<std::string>()) : std::nullopt;
        if (!kind || *kind == CubeFeature::None) {
            skip("names no cube kind in " + text);
            continue;
        }
        const json& level = entry.value("level", json());
        // The type is tested before the number is read. Levels from 1 up to and including
        // kTopLevel pass; a cube restored at the top flies off as soon as its cell shows it.
        if (!level.is_number_integer() || level.get<int>() < 1 ||
            level.get<int>() > CubeController::kTopLevel) {
            skip("names no cube level in " + text);
            continue;
        }
        // Only the fields are set here; the cell's own delayed start makes the cube. If two
        // entries name the same cell, the later one wins.
        cell->cubeFeature = *kind;
        cell->level = level.get<int>();
    }
    const json owed = record->value("owed", json::array());
    for (const json& entry : owed.is_array() ? owed : json::array()) {
        const std::optional<CubeFeature> kind =
            entry.is_string() ? CubeFeatureNamed(entry.get<std::string>()) : std::nullopt;
        if (!kind || *kind == CubeFeature::None) {
            skip("owes an upgrade of no cube kind: " + entry.dump());
            continue;
        }
        // Each debt goes into two lists: restoredOwed_ says what to pay after the delay, while
        // owed_ is what gets saved. A save within that first second therefore still contains the
        // unpaid upgrades.
        restoredOwed_.push_back(*kind);
        owed_.push_back(*kind);
    }
}

platform::Routine GridManager::PayRestoredUpgrades() {
    co_await platform::Wait(kRestoreDelay);
    // The list is taken out before paying, so no entry can be paid from it twice; the clear gives
    // the moved-from vector a definite empty state. Each payment also removes its matching entry
    // from owed_.
    const std::vector<CubeFeature> pay = std::move(restoredOwed_);
    restoredOwed_.clear();
    for (CubeFeature kind : pay)
        PayOwedUpgrade(kind);
}
