/*
 * Makes the templates for money bundles and for the gem pickup. A bundle's tag, coin value and
 * colours come from one table row, and its StackManager receives the value and the column size.
 * Both pickups carry a trigger collider that is built disabled, so neither can be collected until
 * something enables it.
 */
#include "content/props/MoneyBundles.h"

#include "_Behavioral/GemBehavior.h"
#include "_Behavioral/StackManager.h"
#include "content/art/Parts.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

using art::Part;
using platform::Color;
using platform::PrimitiveType;
using platform::SceneObject;

namespace {

struct BundleLook {
    const char* name;
    const char* tag;
    int coinValue;
    Color block, band;
};

// Green, gold and crystal read apart at a glance even at the pile's small scale.
constexpr BundleLook kLooks[] = {
    {"GreenDollar", "GreenDollar", 25, {0.55f, 0.80f, 0.30f, 1}, {0.95f, 0.90f, 0.55f, 1}},
    {"Gold", "Gold", 50, {0.98f, 0.78f, 0.20f, 1}, {0.80f, 0.45f, 0.10f, 1}},
    {"Gem", "Gem", 100, {0.45f, 0.85f, 0.98f, 1}, {0.85f, 0.40f, 0.90f, 1}},
};
constexpr int kBundlesPerColumn = 5;

} // namespace

platform::Template MoneyBundle(BundleKind kind) {
    // The kind indexes the table with no range check, so kLooks must keep one row per BundleKind,
    // in the same order. The row is copied into the build step.
    const BundleLook look = kLooks[static_cast<int>(kind)];
    return {.name = look.name, .build = [look](SceneObject& root) {
                root.SetTag(look.tag);
                auto& stack = root.AddComponent<StackManager>();
                stack.coinValue = look.coinValue;
                stack.multiplierAmount = kBundlesPerColumn;
                // Larger than the block, so a character brushing past takes it.
                root.AddComponent<platform::BoxCollider>(
                    {.size = {1.0f, 1.1f, 1.4f}, .isTrigger = true, .enabled = false});
                auto& t = root.transform();
                // The two bands are 0.02 larger than the block in x and z, so they show 0.01 proud
                // on each side.
                Part(PrimitiveType::Cube, "Block", look.block, t, {0, 0, 0}, {0.46f, 0.9f, 0.26f});
                for (float y : {-0.25f, 0.25f})
                    Part(PrimitiveType::Cube, "Band", look.band, t, {0, y, 0}, {0.48f, 0.07f, 0.28f});
            }};
}

platform::Template GemPickup() {
    return {
        .name = "Gem", .build = [](SceneObject& root) {
            // Centred 0.5 up with radius 0.7, the trigger reaches from y -0.2 to 1.2.
            root.AddComponent<platform::SphereCollider>(
                {.center = {0, 0.5f, 0}, .radius = 0.7f, .isTrigger = true, .enabled = false});
            root.AddComponent<GemBehavior>();
            auto& t = root.transform();
            Part(PrimitiveType::Cone, "Top", {0.35f, 0.85f, 1.0f, 1}, t, {0, 0.75f, 0}, {0.5f, 0.4f, 0.5f});
            // The half turn about x points this cone down, which gives the gem its two tips.
            Part(PrimitiveType::Cone, "Bottom", {0.20f, 0.60f, 0.95f, 1}, t, {0, 0.35f, 0},
                 {0.5f, 0.4f, 0.5f}, {180, 0, 0});
        }};
}
