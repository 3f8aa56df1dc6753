#pragma once
// A game scene with the scene flow, the stats (the designers' first-run values, wallet 0) and
// the HUD as content builds it, started and run for one frame. `extra` adds to the scene
// before the HUD, `adjust` changes the built HUD tree before it binds.

#include <functional>
#include <string>

#include "../GameTestSupport.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/UIManager.h"
#include "content/hud/HudCanvas.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hudtest {

inline void DesignerValues(PlayerStats& stats) {
    stats.characterSpeed = 8;
    stats.sawBladeSize = 1;
    stats.sawBladePower = 540;
    stats.carryingCapacity = 10;
    stats.characterSpeedIncreaseValue = 1;
    stats.sawBladeSizeIncreaseValue = 0.15f;
    stats.carryingCapacityIncreaseValue = 4;
    stats.characterSpeedCoinValue = 100;
    stats.sawBladeSizeCoinValue = 150;
    stats.sawBladePowerCoinValue = 100;
    stats.carryingCapacityCoinValue = 100;
    stats.greenButterflyDiamond = 2;
    stats.goldButterflyDiamond = 4;
    stats.pinkButterflyDiamond = 7;
    stats.johnMoney = 300;
    stats.saraMoney = 600;
    stats.adamMoney = 900;
}

class HudTest : public GameTest {
protected:
    using Build = std::function<void(platform::Scene&)>;

    void StartHud(SceneTypes type = SceneTypes::Game, const Build& extra = {}, const Build& adjust = {}) {
        AddScenes(3, [type, extra, adjust](platform::Scene& scene) {
            scene.CreateObject("SceneSystem").AddComponent<SceneSystem>().sceneType = type;
            scene.CreateObject("PreferenceManager").AddComponent<PreferenceManager>();
            DesignerValues(scene.CreateObject("PlayerStats").AddComponent<PlayerStats>());
            if (extra) extra(scene);
            BuildHud(scene);
            if (adjust) adjust(scene);
        });
        engine.Start(2);
        engine.Frame();
    }

    [[nodiscard]] UIManager& hud() const { return *UIManager::instance; }
    [[nodiscard]] PlayerStats& stats() const { return *PlayerStats::instance; }

    /// The text at `path` below `from`.
    [[nodiscard]] static std::string TextAt(const platform::Component& from, const char* path) {
        return TextAt(from.transform(), path);
    }
    [[nodiscard]] static std::string TextAt(const platform::Transform& from, const char* path) {
        platform::Transform* at = from.Find(path);
        platform::Text* text = at ? at->object().GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "<no text at " + std::string(path) + ">";
    }

    /// Gives the wallet `coins` and the pouch `diamonds` exactly.
    void SetWallet(int coins, int diamonds = 0) {
        stats().IncreaseMoney(coins - stats().TotalCoin);
        stats().IncreaseDiamond(diamonds - stats().TotalDiamond);
    }
};

} // namespace hudtest
