#pragma once
// FloorLoader: a stack of building pieces the character takes into its arms while it stands in
// the loader's trigger: the floor crate's tiles, the wall blocks on their pallet, the furniture
// boxes. The pieces are the loader object's children, the first on top; one comes off every
// third physics step with the pick-up click. Only the character's working collider ("Mower")
// takes pieces or brings the next one nearer.
//
// What tells the loaders apart is set by the content that builds them: the height a piece adds
// to the carried stack, how it turns in the arms, and whether the arms take one piece past the
// carrying capacity (the crate and the wall pallet) or stop at it (the furniture pallet).

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class CharacterController;
class PlayerStats;

class FloorLoader : public platform::Component {
public:
    /// Physics time gathered since the last hand-out, seconds.
    float t = 0;
    /// Height of one piece in the carried stack, world units.
    float height = 0.1f;
    /// Local rotation (Euler degrees) a piece takes in the character's arms.
    platform::Vector3 rotate{0, 0, 0};
    /// True: a piece still goes out while the character carries as many as its capacity, so a
    /// full character holds one more; false: the arms fill to the capacity and no further.
    bool takesOneOverCapacity = true;

    /// The character's working collider in the trigger: hands out the top piece once more than
    /// 0.04 s of steps have gathered, while a piece is left and the arms have room.
    void OnTriggerStay(platform::Collider& other) override;

    /// True when `character` may take one more piece from this loader.
    [[nodiscard]] bool HasRoom(const CharacterController& character, const PlayerStats& stats) const;
};
