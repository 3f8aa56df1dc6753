#pragma once
// Material: a shader and the values of its properties — colours, floats, vectors and textures,
// by name or by the id `Shader::PropertyToID` gives for the name.
//
// A value that was never set reads as the shader's default. Textures are held by shared
// pointer: a material, its clones and a painting canvas all see the same texture. A texture
// slot the shader does not have is a content mistake: asking for it or setting it logs one
// error line naming the material, its shader and the slot (once per material and slot), and
// reads as null. Colours, floats and vectors are kept whatever the shader declares.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Shader.h"

namespace platform {

class Texture;

struct MaterialDef {
    std::string name = "Material";
    /// Looked up in the ShaderLibrary; an unknown name logs an error and uses "Standard".
    std::string shader = "Standard";
    /// "_Color"; the shader's default when not given (white for most, green for "Blades").
    std::optional<Color> color{};
    std::shared_ptr<Texture> mainTexture{};
};

class Material {
public:
    /// A material of `def`; Create gives a shared one.
    explicit Material(const MaterialDef& def = {});
    [[nodiscard]] static std::shared_ptr<Material> Create(const MaterialDef& def = {});
    /// The engine's shared white "Standard" material, which primitives start with.
    [[nodiscard]] static const std::shared_ptr<Material>& Default();
    /// A copy with the same shader and values, named "<name> (Instance)"; textures are shared.
    [[nodiscard]] std::shared_ptr<Material> Clone() const;

    /// Name, as log lines show it.
    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The shader, from the library; never null.
    [[nodiscard]] const Shader& shader() const noexcept { return *shader_; }
    /// Switches to the shader named `name`, keeping the values; an unknown name logs an error
    /// and changes nothing.
    bool SetShader(std::string_view name);

    /// "_Color".
    [[nodiscard]] Color color() const { return GetColor(kColor()); }
    void SetColor(const Color& color) { SetColor(kColor(), color); }
    /// "_MainTex".
    [[nodiscard]] std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex()); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTex(), std::move(texture)); }

    /// Colours, floats and vectors by name or id; unset ones read the shader's default (0 when it has none).
    [[nodiscard]] Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    [[nodiscard]] Color GetColor(int id) const;
    void SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
    void SetColor(int id, const Color& color);
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    [[nodiscard]] float GetFloat(int id) const;
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetFloat(int id, float value);
    [[nodiscard]] Vector4 GetVector(std::string_view name) const {
        return GetVector(Shader::PropertyToID(name));
    }
    [[nodiscard]] Vector4 GetVector(int id) const;
    void SetVector(std::string_view name, const Vector4& v) { SetVector(Shader::PropertyToID(name), v); }
    void SetVector(int id, const Vector4& value);

    /// The texture in slot `name`; null when none is set or the shader has no such slot (the
    /// latter logs an error line).
    [[nodiscard]] std::shared_ptr<Texture> GetTexture(std::string_view name) const {
        return GetTexture(Shader::PropertyToID(name));
    }
    [[nodiscard]] std::shared_ptr<Texture> GetTexture(int id) const;
    /// Puts `texture` in slot `name` (null empties it); refused with an error line when the
    /// shader has no such slot.
    bool SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
        return SetTexture(Shader::PropertyToID(name), std::move(t));
    }
    bool SetTexture(int id, std::shared_ptr<Texture> texture);
    /// True when the shader declares the property or a value was set for it.
    [[nodiscard]] bool HasProperty(std::string_view name) const {
        return HasProperty(Shader::PropertyToID(name));
    }
    [[nodiscard]] bool HasProperty(int id) const;

    /// A texture slot and what it holds, for back ends binding a material.
    struct TextureSlot {
        int id;
        std::shared_ptr<Texture> texture;
    };
    /// The textures set, in the order they were first set.
    [[nodiscard]] const std::vector<TextureSlot>& textures() const noexcept { return textures_; }
    /// True when `other` draws exactly like this one: the same shader, the same values (set or
    /// left at the shader's default) and the same textures. Names do not count.
    [[nodiscard]] bool SameLook(const Material& other) const noexcept;
    /// Grows whenever a value or the shader changes.
    [[nodiscard]] std::uint64_t revision() const noexcept { return revision_; }

private:
    struct Value {
        int id;
        Vector4 value;
    };
    static int kColor();
    static int kMainTex();
    [[nodiscard]] const Value* FindValue(int id) const noexcept;
    void SetValue(int id, const Vector4& value);
    [[nodiscard]] Vector4 ValueOrDefault(int id) const;
    void ReportMissingSlot(int id) const;

    std::string name_;
    const Shader* shader_;
    std::vector<Value> values_;
    std::vector<TextureSlot> textures_;
    mutable std::vector<int> reportedSlots_;
    std::uint64_t revision_ = 0;
};

} // namespace platform
