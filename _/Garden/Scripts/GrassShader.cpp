/*
 * Declares the grass shader's properties with their defaults and ties the blade field to two of
 * them by the same name constants, so slot and field cannot drift apart.
 */
#include "Garden/Scripts/GrassShader.h"

#include "platform/render/ShaderLibrary.h"

const platform::Shader& GrassShader::Register() {
    using platform::ShaderPropertyType;
    // A function-local static runs its initialiser on the first call only.
    static const platform::Shader& shader = platform::ShaderLibrary::Register(
        {.name = kName,
         .properties = {{"_Color", ShaderPropertyType::Color, {0.35f, 0.68f, 0.25f, 1}},
                        {"_MainTex", ShaderPropertyType::Texture, {}},
                        {kCutMaskSlot, ShaderPropertyType::Texture, {}},
                        {kWindSlot, ShaderPropertyType::Texture, {}},
                        {kHeight, ShaderPropertyType::Float, {0.35f, 0, 0, 0}}},
         .bladeField = platform::BladeFieldDef{.coverMask = kCutMaskSlot, .height = kHeight}});
    return shader;
}
