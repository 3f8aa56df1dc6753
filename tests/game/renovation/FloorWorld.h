#pragma once
// FloorWorld: the content's character after its grass quest (its own box, tagged "Mower", is
// its working collider), standing at the origin, with the pieces it carries handed to it the
// way the crate hands them; and floor slots built the way the floor set builds them.

#include <memory>
#include <string>

#include "_Behavioral/FloorCounter.h"
#include "_Behavioral/ObjectSpectations.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "tests/support/CharacterWorld.h"

namespace floortest {

class FloorWorld : public charactertest::CharacterWorld {
public:
    FloorWorld() {
        Begin();
        character->FinishGrassQuest();
        StandAt({0, 0, 0});
        stats->carryingCapacity = 10;
        // Past the first level's own start at 0.1 s, which gives the input back.
        engine.RunFor(0.3);
    }

    void StandAt(const platform::Vector3& at) { characterObject->transform().SetPosition(at); }

    /// Gives the character `count` pieces into its arms, each `height` high.
    void Carry(int count, float height = 0.1f) {
        for (int i = 0; i < count; ++i) {
            auto& piece = platform::SceneObject::Create("Piece_" + std::to_string(carried++));
            platform::Primitives::Cube({.name = "Tile", .parent = &piece.transform(), .withCollider = false});
            character->CollectItems(piece, height, false);
        }
        character->CarryItem(true);
    }

    struct Slot {
        platform::SceneObject* object = nullptr;
        platform::BoxCollider* trigger = nullptr;
        platform::MeshRenderer* tile = nullptr;
        ObjectSpectations* spectations = nullptr;
    };

    /// A floor slot at `at`, away from the character unless it stands there; `withSpectations`
    /// false leaves out its component.
    Slot BuildSlot(const platform::Vector3& at, bool withSpectations = true) {
        Slot slot;
        slot.object = &platform::SceneObject::Create("Slot_" + std::to_string(slots++));
        slot.object->SetTag("Floor");
        slot.object->transform().SetPosition(at);
        slot.tile = &slot.object->AddComponent<platform::MeshRenderer>(design);
        slot.tile->SetEnabled(false);
        slot.trigger =
            &slot.object->AddComponent<platform::BoxCollider>({.size = {1, 1, 1}, .isTrigger = true});
        if (withSpectations) {
            slot.spectations = &slot.object->AddComponent<ObjectSpectations>();
            slot.spectations->mat = design;
            slot.spectations->floorCounter = counter;
        }
        return slot;
    }

    /// The pieces in the character's arms.
    [[nodiscard]] int InArms() const { return character->collectPointFront->transform().childCount(); }

    std::shared_ptr<platform::Material> design = platform::Material::Create({.name = "Planks"});
    FloorCounter* counter = &platform::SceneObject::Create("Room").AddComponent<FloorCounter>();
    int carried = 0;
    int slots = 0;
};

} // namespace floortest
