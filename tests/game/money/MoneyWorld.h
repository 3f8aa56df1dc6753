#pragma once
// MoneyWorld: the character world of the character tests with what the money loop adds: a
// carrying capacity of 10, bundles made the way content makes them, and stations with their
// zone (child 0, tagged "BaseElement") and ring image (child 1/0/2) that the character walks
// into through the physics step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Behavioral/StackManager.h"
#include "_Behavioral/Upgrades/BehaviorClass.h"
#include "_Behavioral/Upgrades/CharacterUpgrade.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "tests/support/CharacterWorld.h"

namespace moneytest {

/// A station behaviour that counts the calls of the character's dwell.
class CountingZone : public BehaviorClass {
public:
    void EnterBehavior() override { ++enters; }
    void CurrentBehavior() override { ++currents; }
    void ExitBehavior() override { ++exits; }
    int enters = 0, currents = 0, exits = 0;
};

struct Station {
    platform::SceneObject* root = nullptr;
    platform::SceneObject* zone = nullptr;
    platform::Image* ring = nullptr;
};

class MoneyWorld : public charactertest::CharacterWorld {
public:
    MoneyWorld() {
        Begin();
        stats->carryingCapacity = 10;
        // Away from every zone the tests build.
        characterObject->transform().SetPosition({-20, 0, 0});
        mowerBox->object().SetTag("Mower");
    }

    /// `count` bundles of `tag` worth `coinValue` each, made the way content makes them and
    /// run until they are pickable.
    std::vector<StackManager*> Bundles(int count, const std::string& tag = "GreenDollar",
                                       int coinValue = 25) {
        std::vector<StackManager*> made;
        for (int i = 0; i < count; ++i) {
            auto& o = platform::SceneObject::Create(tag);
            o.SetTag(tag);
            o.AddComponent<platform::BoxCollider>({.isTrigger = true, .enabled = false});
            auto& stack = o.AddComponent<StackManager>();
            stack.coinValue = coinValue;
            stack.multiplierAmount = 5;
            o.transform().SetLocalScale({0, 0, 0});
            made.push_back(&stack);
        }
        Run(0.25);
        return made;
    }
    StackManager& Bundle(const std::string& tag = "GreenDollar", int coinValue = 25) {
        return *Bundles(1, tag, coinValue)[0];
    }

    /// Touches `bundle` with the character's mower.
    void Pick(StackManager& bundle) { bundle.OnTriggerEnter(*mowerBox); }

    /// Picks `count` fresh bundles of `tag`.
    std::vector<StackManager*> PickMany(int count, const std::string& tag = "GreenDollar",
                                        int coinValue = 25) {
        std::vector<StackManager*> picked = Bundles(count, tag, coinValue);
        for (StackManager* bundle : picked)
            Pick(*bundle);
        return picked;
    }

    /// A station at `at` whose zone carries `T`; without `withRing` it has no ring image.
    template <typename T> Station BuildStation(platform::Vector3 at, T*& behaviour, bool withRing = true) {
        Station s;
        s.root = &platform::SceneObject::Create("Station");
        s.root->transform().SetPosition(at);
        s.zone = &s.root->AddChild("Zone");
        s.zone->SetTag("BaseElement");
        s.zone->AddComponent<platform::BoxCollider>(
            {.center = {0, 1, 0}, .size = {2.2f, 2, 2.2f}, .isTrigger = true});
        behaviour = &s.zone->AddComponent<T>();
        if (withRing) {
            auto& images = s.root->AddChild("Ring").AddChild("Images");
            images.AddChild("Track");
            images.AddChild("Glow");
            s.ring = &images.AddChild("Fill").AddComponent<platform::Image>({.fillAmount = 0});
        }
        return s;
    }

    /// Puts the character at `at`; the physics step sees it there from the next step on.
    void StandAt(platform::Vector3 at) { characterObject->transform().SetPosition(at); }
    void StepAway() { StandAt({-20, 0, 0}); }

    [[nodiscard]] int Coins() const { return platform::Preferences::GetInt("TotalCoin", 0); }
    [[nodiscard]] int Pile() const { return static_cast<int>(character->stackedObjects.size()); }
};

} // namespace moneytest
