#pragma once
// A game scene with the stats, a HUD and a character built the way content builds it: child 0
// of the character is the model holder with two variants and a last non-variant child; each
// variant carries its stack point at child 0/0; the blade's child 0 carries the spinner.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/MoverTurn.h"
#include "_Behavioral/PlayerStats.h"
#include "_Behavioral/Upgrades/CharacterUpgrade.h"
#include "_Managers/UIManager.h"
#include "content/hud/HudCanvas.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace statstest {

/// A station that remembers which workers it was asked to place.
class RecordingStation : public CharacterUpgrade {
public:
    void InstantiateWorker(int index) override { placed.push_back(index); }
    std::vector<int> placed;
};

/// The designer values of the tests' stats: every one distinct, so a value written under the
/// wrong key shows.
inline void SetDesignerValues(PlayerStats& stats) {
    stats.characterSpeed = 8.5f;
    stats.sawBladeSize = 1.25f;
    stats.sawBladePower = 360.0f;
    stats.carryingCapacity = 10.0f;
    stats.TotalCoin = 50;
    stats.TotalDiamond = 3;
    stats.workerSpeed = 2;
    stats.carryingCapacityCoinValue = 110;
    stats.characterSpeedCoinValue = 120;
    stats.sawBladePowerCoinValue = 130;
    stats.sawBladeSizeCoinValue = 140;
    stats.johnMoney = 200;
    stats.saraMoney = 300;
    stats.adamMoney = 400;
    stats.greenButterflyDiamond = 5;
    stats.goldButterflyDiamond = 6;
    stats.pinkButterflyDiamond = 7;
    stats.characterSpeedIncreaseValue = 0.5f;
    stats.sawBladeSizeIncreaseValue = 0.25f;
    stats.carryingCapacityIncreaseValue = 2.0f;
}

/// Builds the character under `scene`: Player / Model / {Variant0, Variant1, Shadow}, each
/// variant with Rig / StackPoint, and Player / Blade / Spinner.
inline CharacterController& BuildCharacter(platform::Scene& scene) {
    platform::SceneObject& player = scene.CreateObject("Player");
    auto& character = player.AddComponent<CharacterController>();
    platform::SceneObject& holder = player.AddChild("Model");
    for (const char* name : {"Variant0", "Variant1"}) {
        holder.AddChild(name).AddChild("Rig").AddChild("StackPoint");
    }
    holder.AddChild("Shadow");
    platform::SceneObject& blade = player.AddChild("Blade");
    blade.AddChild("Spinner").AddComponent<MoverTurn>();
    character.sawBlade = blade;
    character.characterUpgrade = player.AddChild("WorkerStation").AddComponent<RecordingStation>();
    return character;
}

/// Log lines that contain `fragment`; the stats' own lines contain "(PlayerStats)".
inline int LinesContaining(const std::string& fragment) {
    int count = 0;
    for (const auto& line : platform::Log::Lines())
        count += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

class StatsTest : public GameTest {
protected:
    /// Starts a game scene with the stats, a HUD and the character; `extra` adds more to it.
    void StartScene(const std::function<void(platform::Scene&, PlayerStats&)>& extra = {}) {
        AddScenes(3, [extra](platform::Scene& scene) {
            BuildHud(scene);
            auto& stats = scene.CreateObject("Stats").AddComponent<PlayerStats>();
            SetDesignerValues(stats);
            BuildCharacter(scene);
            if (extra) extra(scene, stats);
        });
        engine.Start(2);
        engine.Frame();
    }

    [[nodiscard]] PlayerStats& stats() const { return *PlayerStats::instance; }
    [[nodiscard]] CharacterController& character() const { return *stats().character; }
    [[nodiscard]] platform::SceneObject& Find(const std::string& path) const {
        platform::SceneObject* found = engine.scene()->FindPath(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
};

} // namespace statstest
