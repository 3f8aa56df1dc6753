/*
 * Keeps the run's shaders in one name-to-shader map that is filled with the engine's own before
 * the first lookup or registration can reach it. Lookups hand out plain pointers, so the library
 * has to own each shader for the rest of the run. Registering under a taken name swaps the map
 * entry and sets the old shader aside.
 */
#include "platform/render/ShaderLibrary.h"

#include <map>
#include <memory>
#include <vector>

namespace platform {

namespace {
using Type = ShaderPropertyType;

ShaderProperty ColorProperty(std::string name, Vector4 value = {1, 1, 1, 1}) {
    return {std::move(name), Type::Color, value};
}
ShaderProperty TextureProperty(std::string name) { return {std::move(name), Type::Texture, {}}; }

struct Library {
    // `std::less<>` lets Find search with a string_view without building a string first.
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> byName;
    // Replaced shaders stay alive so pointers handed out earlier never dangle.
    std::vector<std::shared_ptr<const Shader>> retired;

    Library() {
        Add({.name = "Standard", .properties = {ColorProperty("_Color"), TextureProperty("_MainTex")}});
        Add({.name = "Unlit",
             .properties = {ColorProperty("_Color"), TextureProperty("_MainTex")},
             .lit = false});
        Add({.name = "Transparent",
             .properties = {ColorProperty("_Color"), TextureProperty("_MainTex")},
             .queue = RenderQueue::Transparent});
        Add({.name = "Sprite",
             .properties = {ColorProperty("_Color"), TextureProperty("_MainTex")},
             .queue = RenderQueue::Transparent,
             .lit = false});
        Add({.name = "Particles",
             .properties = {ColorProperty("_Color"), TextureProperty("_MainTex")},
             .queue = RenderQueue::Transparent,
             .lit = false});
        // The names come from BladeFieldDef's defaults, so the declared properties and the blade
        // field refer to the same ids.
        const BladeFieldDef blades;
        Add({.name = "Blades",
             .properties = {ColorProperty("_Color", {0.35f, 0.68f, 0.25f, 1}),
                            TextureProperty("_MainTex"),
                            TextureProperty(blades.coverMask),
                            {blades.height, Type::Float, {0.35f, 0, 0, 0}}},
             .bladeField = blades});
    }

    const Shader& Add(ShaderDef def) {
        auto shader = std::make_shared<const Shader>(std::move(def));
        // The name is read from the finished shader because `def` has been moved from. A new name
        // yields an empty slot, a known one the shader about to be replaced.
        auto& slot = byName[shader->name()];
        // The old shader must be retired before the slot is overwritten, or its last owner could
        // go and leave earlier pointers dangling.
        if (slot) retired.push_back(slot);
        slot = shader;
        return *shader;
    }
};

// Built on first call, which runs the constructor above and so registers the engine's shaders
// first.
Library& Shaders() {
    static Library library;
    return library;
}
} // namespace

const Shader* ShaderLibrary::Find(std::string_view name) {
    auto& shaders = Shaders().byName;
    const auto found = shaders.find(name);
    return found == shaders.end() ? nullptr : found->second.get();
}

const Shader& ShaderLibrary::Register(ShaderDef def) { return Shaders().Add(std::move(def)); }

} // namespace platform
