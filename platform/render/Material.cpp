/*
 * Stores the values and textures set on a material in two lists keyed by property id, and falls
 * back to the shader's declared defaults for values that were not set. Colours, floats and vectors
 * share one Vector4 list through SetValue and ValueOrDefault, so an id set as one type can be read
 * as another. Texture slots are instead checked against the current shader on each get and set.
 * Changing a value, a texture or the shader raises revision_.
 */
#include "platform/render/Material.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/ShaderLibrary.h"
#include "platform/render/Texture.h"

namespace platform {

namespace {
const Shader& ShaderOrStandard(const std::string& material, std::string_view name) {
    if (const Shader* shader = ShaderLibrary::Find(name)) return *shader;
    Log::Error("material '" + material + "': no shader named '" + std::string(name) + "'; using Standard");
    // The fallback is dereferenced unchecked: the library has to hold "Standard" before the first
    // material is made.
    return *ShaderLibrary::Find("Standard");
}

Vector4 AsVector(const Color& c) { return {c.r, c.g, c.b, c.a}; }
} // namespace

int Material::kColor() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::kMainTex() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

Material::Material(const MaterialDef& def)
    : name_(def.name), shader_(&ShaderOrStandard(def.name, def.shader)) {
    // These run after shader_ is set, which SetMainTexture needs for its slot check. A null
    // texture is skipped, so a shader without "_MainTex" logs nothing unless a texture was really
    // given.
    if (def.color) SetColor(*def.color);
    if (def.mainTexture) SetMainTexture(def.mainTexture);
}

std::shared_ptr<Material> Material::Create(const MaterialDef& def) { return std::make_shared<Material>(def); }

const std::shared_ptr<Material>& Material::Default() {
    // One instance for all callers: whoever edits it changes the look of everything still using
    // it, so Clone it first for a private variation.
    static const std::shared_ptr<Material> material = Create({.name = "Default-Material"});
    return material;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    // The clone has its own name in log lines, so it reports its missing slots afresh.
    copy->reportedSlots_.clear();
    return copy;
}

bool Material::SetShader(std::string_view name) {
    const Shader* shader = ShaderLibrary::Find(name);
    if (!shader) {
        Log::Error("material '" + name_ + "': no shader named '" + std::string(name) + "'; shader unchanged");
        return false;
    }
    // Values and textures stay in their lists across the switch. A texture whose slot the new
    // shader lacks reads as null, and is found again after switching back.
    shader_ = shader;
    ++revision_;
    return true;
}

// The pointer goes into values_, so it must not be kept across a SetValue, which may reallocate
// the list.
const Material::Value* Material::FindValue(int id) const noexcept {
    for (const auto& v : values_) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

void Material::SetValue(int id, const Vector4& value) {
    for (auto& v : values_) {
        if (v.id == id) {
            v.value = value;
            ++revision_;
            return;
        }
    }
    values_.push_back({id, value});
    ++revision_;
}

// Looks in order at the value set here, the shader's default, then zero. GetFloat takes x of the
// result, matching SetFloat, which stores 0.5 as (0.5, 0, 0, 0).
Vector4 Material::ValueOrDefault(int id) const {
    if (const Value* v = FindValue(id)) return v->value;
    if (const ShaderProperty* p = shader_->FindProperty(id)) return p->defaultValue;
    return {0, 0, 0, 0};
}

Color Material::GetColor(int id) const {
    const Vector4 v = ValueOrDefault(id);
    return {v.x, v.y, v.z, v.w};
}

void Material::SetColor(int id, const Color& color) { SetValue(id, AsVector(color)); }
float Material::GetFloat(int id) const { return ValueOrDefault(id).x; }
void Material::SetFloat(int id, float value) { SetValue(id, {value, 0, 0, 0}); }
Vector4 Material::GetVector(int id) const { return ValueOrDefault(id); }
void Material::SetVector(int id, const Vector4& value) { SetValue(id, value); }

void Material::ReportMissingSlot(int id) const {
    // Remembering reported ids keeps a lookup repeated every frame from flooding the log; the list
    // is mutable because GetTexture is const.
    if (std::find(reportedSlots_.begin(), reportedSlots_.end(), id) != reportedSlots_.end()) return;
    reportedSlots_.push_back(id);
    Log::Error("material '" + name_ + "' (shader " + shader_->name() + ") has no texture slot '" +
               Shader::PropertyName(id) + "'");
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const ShaderProperty* p = shader_->FindProperty(id);
    if (!p || p->type != ShaderPropertyType::Texture) {
        ReportMissingSlot(id);
        return nullptr;
    }
    for (const auto& slot : textures_) {
        if (slot.id == id) return slot.texture;
    }
    return nullptr;
}

bool Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
    const ShaderProperty* p = shader_->FindProperty(id);
    if (!p || p->type != ShaderPropertyType::Texture) {
        ReportMissingSlot(id);
        return false;
    }
    // Raised past the slot check, so a refused call leaves the revision alone, while setting the
    // same texture again still counts as a change.
    ++revision_;
    for (auto& slot : textures_) {
        if (slot.id == id) {
            slot.texture = std::move(texture);
            return true;
        }
    }
    textures_.push_back({id, std::move(texture)});
    return true;
}

bool Material::SameLook(const Material& other) const noexcept {
    if (shader_ != other.shader_) return false;
    const auto sameValues = [](const Material& a, const Material& b) {
        for (const Value& v : a.values_) {
            // An unset value compares as the shader's default: white set on one side equals a
            // default of white left unset on the other. Both materials have the same shader by
            // now, so the defaults agree.
            if (b.ValueOrDefault(v.id) != v.value) return false;
        }
        return true;
    };
    const auto sameTextures = [](const Material& a, const Material& b) {
        for (const TextureSlot& slot : a.textures_) {
            const auto found = std::find_if(b.textures_.begin(), b.textures_.end(),
                                            [&](const TextureSlot& s) { return s.id == slot.id; });
            // A slot holding null and a slot never set count as equal.
            if ((found == b.textures_.end() ? nullptr : found->texture) != slot.texture) return false;
        }
        return true;
    };
    // Each pass walks only what its first material has set, so both directions are needed to catch
    // a value or texture set on just one side.
    return sameValues(*this, other) && sameValues(other, *this) && sameTextures(*this, other) &&
           sameTextures(other, *this);
}

bool Material::HasProperty(int id) const { return shader_->HasProperty(id) || FindValue(id) != nullptr; }

} // namespace platform
