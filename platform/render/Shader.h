#pragma once
// Shader: what a material may hold — its named properties with their defaults — and how a
// back end should draw it (lit or not, opaque or blended). The back end owns the program that
// draws a shader of a given name; this side only describes it.
//
// Property names map to small integer ids that are the same for every shader and material of
// a run, so hot code looks a name up once (`PropertyToID`) and passes the id afterwards.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class ShaderPropertyType { Color, Float, Vector, Texture };
enum class RenderQueue { Opaque, Transparent };

struct ShaderProperty {
    std::string name{};
    ShaderPropertyType type = ShaderPropertyType::Float;
    /// Default of a colour (r, g, b, a), a float (x) or a vector; unused for textures.
    Vector4 defaultValue{0, 0, 0, 0};
};

/// A shader that grows a blade field over its mesh: the mesh is drawn as the ground (darker
/// under standing blades, a lighter tone of its colour where the mask is painted), and blades
/// of the material's colour stand on it, shorter where the mask's red rises past 0.3 and gone
/// from 0.7 on. The property names are the content's; the shader must declare both.
struct BladeFieldDef {
    /// Texture slot of the cover mask (red 0: blades stand; 1: none).
    std::string coverMask = "_CoverMask";
    /// Float property: the blades' height in world units.
    std::string height = "_BladeHeight";
};

struct ShaderDef {
    std::string name{};
    std::vector<ShaderProperty> properties{};
    RenderQueue queue = RenderQueue::Opaque;
    /// Shaded by the scene's lights; otherwise drawn in its flat colour.
    bool lit = true;
    /// Set: the shader draws a blade field, with these property names.
    std::optional<BladeFieldDef> bladeField{};
};

class Shader {
public:
    /// A shader of `def`; content registers shaders through ShaderLibrary.
    explicit Shader(ShaderDef def);

    [[nodiscard]] const std::string& name() const noexcept { return def_.name; }
    [[nodiscard]] RenderQueue queue() const noexcept { return def_.queue; }
    [[nodiscard]] bool lit() const noexcept { return def_.lit; }
    [[nodiscard]] const std::vector<ShaderProperty>& properties() const noexcept { return def_.properties; }
    /// Whether it draws a blade field (see BladeFieldDef), and the ids of the field's cover mask
    /// and height properties (-1 without a field).
    [[nodiscard]] bool drawsBlades() const noexcept { return def_.bladeField.has_value(); }
    [[nodiscard]] int coverMaskId() const noexcept { return coverMaskId_; }
    [[nodiscard]] int bladeHeightId() const noexcept { return bladeHeightId_; }
    /// The declaration of property `id`, or null when this shader has none.
    [[nodiscard]] const ShaderProperty* FindProperty(int id) const noexcept;
    [[nodiscard]] bool HasProperty(int id) const noexcept { return FindProperty(id) != nullptr; }

    /// The run-wide id of a property name; the same name always gives the same id.
    [[nodiscard]] static int PropertyToID(std::string_view name);
    /// The name behind an id from PropertyToID ("" for an unknown id).
    [[nodiscard]] static const std::string& PropertyName(int id);

private:
    ShaderDef def_;
    std::vector<int> ids_;
    int coverMaskId_ = -1;
    int bladeHeightId_ = -1;
};

} // namespace platform
