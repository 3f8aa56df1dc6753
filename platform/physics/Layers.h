#pragma once
// Layers: the names of the 32 physics layers an object can sit on (SceneObject::layer()).
//
// Only "Default" (0) is built in; content names the layers it uses when it builds its scenes
// (the merge grid's cells sit on "GridCell"). Every layer collides with every other today;
// Collide() is the one place a collision matrix would go.

#include <string>
#include <string_view>

namespace platform {

class Layers {
public:
    static constexpr int kCount = 32;

    /// Names layer `index` (0..31). Naming a layer again with the same name does nothing;
    /// a second name for a taken index, a name already used by another index, an empty name or
    /// an index out of range is refused with one error line. Returns whether the name now holds.
    static bool Define(int index, std::string_view name);
    /// The index of the layer called `name`, or -1 when no layer has that name.
    [[nodiscard]] static int NameToLayer(std::string_view name) noexcept;
    /// The name of layer `layer`, or an empty string when it has none (or is out of range).
    [[nodiscard]] static std::string LayerToName(int layer);
    /// Whether objects on layers `a` and `b` touch at all; true for every pair today.
    [[nodiscard]] static bool Collide(int a, int b) noexcept;
};

} // namespace platform
