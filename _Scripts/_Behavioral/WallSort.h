#pragma once
// WallSort: one wall slot of the wall quest. Its first child is the wall section that grows out
// of the ground when a piece is brought (its pivot on the ground, so a zero y scale hides it
// without moving its foot); its second child is the marker showing where to bring the piece.
// The slot's own collider is the trigger the character walks into (tag "Wall").

#include "platform/core/Component.h"

namespace platform {
class SceneObject;
}

class WallSort : public platform::Component {
public:
    /// Seconds the wall takes to grow to its full height.
    static constexpr float kGrowTime = 0.5f;

    /// Flattens the wall into the ground, (1, 0, 1), before the first frame.
    void Start() override;
    /// A wall piece has arrived: the slot closes, its marker goes, and the wall grows to full
    /// height over kGrowTime; `piece` is hidden once it has.
    void ArrangeWall(platform::SceneObject& piece);
};
