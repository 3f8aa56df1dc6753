/*
 * Assembles the figures of workers and butterflies from simple shapes, with a table of looks for
 * each family. Two worker templates share BuildWorker: WorkerFigure fixes the look when the
 * template is made, while ReturningWorker chooses it at each build from the upgrade levels and the
 * workers the character already has. The butterfly template adds its behaviour to the root and
 * hangs the visible body at an offset taken from its look.
 */
#include "content/props/Helpers.h"

#include "_Behavioral/AnimalBehavior.h"
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Statics/UpgradeManager.h"
#include "content/art/Parts.h"
#include "content/props/WorkerAgent.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using art::Part;
using platform::Color;
using platform::PrimitiveType;
using platform::SceneObject;

namespace {

struct WorkerLook {
    const char* name;
    Color shirt, trousers, hat;
    bool brim;
};

constexpr WorkerLook kWorkers[] = {
    {"John", {0.20f, 0.45f, 0.90f, 1}, {0.25f, 0.25f, 0.35f, 1}, {0.15f, 0.30f, 0.75f, 1}, false},
    {"Sara", {0.90f, 0.28f, 0.30f, 1}, {0.35f, 0.30f, 0.55f, 1}, {0.98f, 0.90f, 0.60f, 1}, true},
    {"Adam", {0.25f, 0.70f, 0.35f, 1}, {0.40f, 0.32f, 0.22f, 1}, {1.00f, 0.82f, 0.10f, 1}, false},
};
constexpr Color kSkin{0.96f, 0.80f, 0.66f, 1};

void BuildWorker(SceneObject& root, const WorkerLook& look) {
    auto& t = WorkerAgent(root);
    // Each leg hangs from its hip, so the walk swings it from there.
    for (float x : {-0.16f, 0.16f}) {
        // The hip is 0.7 above the ground and the leg's centre 0.35 below it, so turning the hip
        // swings the whole leg about its upper end.
        auto& hip = art::Group(t, x < 0 ? "LegLeft" : "LegRight", {x, 0.7f, 0});
        Part(PrimitiveType::Cylinder, "Leg", look.trousers, hip.transform(), {0, -0.35f, 0},
             {0.2f, 0.35f, 0.2f});
    }
    Part(PrimitiveType::Cylinder, "Body", look.shirt, t, {0, 1.0f, 0}, {0.6f, 0.35f, 0.45f});
    Part(PrimitiveType::Sphere, "Head", kSkin, t, {0, 1.6f, 0}, {0.42f, 0.42f, 0.42f});
    Part(PrimitiveType::Cylinder, "Hat", look.hat, t, {0, 1.82f, 0}, {0.44f, 0.08f, 0.44f});
    if (look.brim)
        Part(PrimitiveType::Cylinder, "Brim", look.hat, t, {0, 1.76f, 0}, {0.8f, 0.02f, 0.8f});
    else
        Part(PrimitiveType::Cube, "Peak", look.hat, t, {0, 1.76f, 0.22f}, {0.3f, 0.04f, 0.22f});
}

struct ButterflyLook {
    const char* name;
    Color wings, spots;
    // Every butterfly flies to the same follow point: each colour hovers off it on a side of
    // its own, so three bought ones never hide each other.
    platform::Vector3 hover;
};

constexpr ButterflyLook kButterflies[] = {
    {"GreenButterfly", {0.35f, 0.85f, 0.35f, 1}, {0.95f, 0.95f, 0.60f, 1}, {-0.9f, 1.6f, 0}},
    {"GoldButterfly", {1.00f, 0.78f, 0.15f, 1}, {0.70f, 0.35f, 0.10f, 1}, {0.9f, 1.8f, 0}},
    {"PinkButterfly", {1.00f, 0.50f, 0.75f, 1}, {0.60f, 0.25f, 0.80f, 1}, {0, 2.4f, -0.4f}},
};

} // namespace

platform::Template WorkerFigure(int kind) {
    // A kind outside 0 to 2 becomes John. The build step holds a reference into kWorkers, which is
    // valid at any later time because the table has static lifetime; a local copy captured this
    // way would dangle.
    const WorkerLook& look = kWorkers[kind < 0 || kind > 2 ? 0 : kind];
    return {.name = look.name, .build = [&look](SceneObject& root) { BuildWorker(root, look); }};
}

platform::Template ReturningWorker() {
    return {.name = "Worker", .build = [](SceneObject& root) {
                // All of this is read inside the build step, not when the template is made, so one
                // template can yield a different worker each time it is built.
                const PlayerStats* stats = PlayerStats::instance.get();
                const CharacterController* c = stats ? stats->character.get() : nullptr;
                // Without stats or a character all three count as not yet back, and the first
                // hired worker is chosen.
                const bool back[] = {c && c->johnWorker, c && c->saraWorker, c && c->adamWorker};
                const int levels[] = {UpgradeManager::GetJohnLevel(), UpgradeManager::GetSaraLevel(),
                                      UpgradeManager::GetAdamLevel()};
                // Adam's look is also the fallback when no hired worker is left to place.
                int kind = 2;
                // With levels 0, 1 and 2 and nobody back, John is skipped as not hired and Sara is
                // chosen. The next build gives Adam only if saraWorker has been set in between;
                // otherwise Sara comes again.
                for (int i = 0; i < 3; ++i) {
                    if (levels[i] > 0 && !back[i]) {
                        kind = i;
                        break;
                    }
                }
                // Replaces the template's general name, since the worker is known only now.
                root.SetName(kWorkers[kind].name);
                BuildWorker(root, kWorkers[kind]);
            }};
}

platform::Template ButterflyFigure(int colour) {
    // Out-of-range colours become green, and the reference into the table stays valid for the same
    // reason as in WorkerFigure.
    const ButterflyLook& look = kButterflies[colour < 0 || colour > 2 ? 0 : colour];
    return {.name = look.name, .build = [&look](SceneObject& root) {
                root.AddComponent<AnimalBehavior>();
                auto& t = root.transform();
                // It hovers about the character's head.
                auto& body = art::Group(t, "Body", look.hover);
                Part(PrimitiveType::Cylinder, "Thorax", {0.15f, 0.12f, 0.10f, 1}, body.transform(), {0, 0, 0},
                     {0.08f, 0.25f, 0.08f}, {90, 0, 0});
                // The side flips the offset and both angles, so one set of numbers gives mirrored
                // wings.
                for (float side : {-1.0f, 1.0f}) {
                    Part(PrimitiveType::Sphere, "Wing", look.wings, body.transform(), {side * 0.3f, 0, 0.08f},
                         {0.5f, 0.04f, 0.42f}, {0, side * 20, side * 15});
                    // The rear wing is smaller and turned the opposite way from the front one, so
                    // the pair fans apart.
                    Part(PrimitiveType::Sphere, "Wing", look.wings, body.transform(),
                         {side * 0.22f, 0, -0.22f}, {0.34f, 0.04f, 0.3f}, {0, -side * 20, side * 15});
                    Part(PrimitiveType::Sphere, "Spot", look.spots, body.transform(),
                         {side * 0.32f, 0.03f, 0.1f}, {0.14f, 0.03f, 0.14f});
                }
            }};
}
