/*
 * Checks how renderers share or copy materials and how a material looks up its values through its
 * shader. Reading a renderer's material() or materials() swaps in private copies, while
 * sharedMaterial() hands out whatever the renderer draws with. Values are addressed by name or by
 * numeric id and fall back to the shader's defaults until they are set. Missing slots and unknown
 * shaders lead to a log line and a fallback or failed result.
 */
#include "RenderFixture.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ShaderLibrary.h"
#include "platform/render/Texture2D.h"

using namespace platform;
using platform::test::RenderFixture;

using MaterialInstances = RenderFixture;

TEST_F(MaterialInstances, FirstAccessClonesForThisRendererOnly) {
    auto shared = Material::Create({.name = "Wall"});
    auto& a = SceneObject::Create("A").AddComponent<MeshRenderer>(shared);
    auto& b = SceneObject::Create("B").AddComponent<MeshRenderer>(shared);

    // This read alone makes the copy and puts it into the renderer, so every check below depends
    // on it having come first.
    const auto own = a.material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Wall (Instance)");
    EXPECT_EQ(a.material(), own) << "the instance is made once";
    EXPECT_EQ(a.sharedMaterial(), own) << "the renderer now draws its instance";
    own->SetColor({1, 0, 0, 1});
    // The red went to the copy, so the original, which b still draws with, keeps its white.
    EXPECT_EQ(shared->color(), Color::White());
    EXPECT_EQ(b.sharedMaterial(), shared);

    // Assigning shares again: a colour change on the shared material reaches the renderer.
    a.SetSharedMaterial(shared);
    // The colour is set after the assignment, so it can reach the renderer only if both hold the
    // same material object.
    shared->SetColor({0, 0, 1, 1});
    EXPECT_EQ(a.sharedMaterial()->color(), (Color{0, 0, 1, 1}));
}

TEST_F(MaterialInstances, EverySlotIsInstancedAndTexturesAreShared) {
    auto mask = Texture2D::Create(8, 8, TextureFormat::R8);
    auto grass = Material::Create({.name = "Lawn", .shader = "Blades"});
    grass->SetTexture("_CoverMask", mask);
    auto& renderer = SceneObject::Create("Patch").AddComponent<MeshRenderer>();
    renderer.SetSharedMaterials({Material::Default(), grass});

    // One call copies every slot, the default material included. A change to slot 0 therefore
    // stays with this renderer and does not reach others that use the default.
    const auto& own = renderer.materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], Material::Default());
    EXPECT_NE(own[1], grass);
    // The pointers are equal, so painting into the mask shows in the original material and in the
    // copy alike.
    EXPECT_EQ(own[1]->GetTexture("_CoverMask"), mask) << "a clone holds the same texture";
}

TEST(Material, ValuesByNameOrIdReadTheShaderDefaultsUntilSet) {
    // An id belongs to the name and not to a shader, so the same name gives the same id on every
    // call.
    const int id = Shader::PropertyToID("_CoverMask");
    EXPECT_EQ(Shader::PropertyToID("_CoverMask"), id);
    EXPECT_NE(Shader::PropertyToID("_MainTex"), id);
    EXPECT_EQ(Shader::PropertyName(id), "_CoverMask");

    auto blades = Material::Create({.shader = "Blades"});
    EXPECT_EQ(&blades->shader(), ShaderLibrary::Find("Blades"));
    EXPECT_NEAR(blades->color().g, 0.68f, 1e-6) << "the blade shader's own default colour";
    EXPECT_NEAR(blades->GetFloat("_BladeHeight"), 0.35f, 1e-6);
    auto mask = Texture2D::Create(4, 4, TextureFormat::R8);
    // Set by id and read back by name, to show that both lead to the same slot.
    EXPECT_TRUE(blades->SetTexture(id, mask));
    EXPECT_EQ(blades->GetTexture("_CoverMask"), mask);
    // A texture slot that nothing was assigned to reads as null.
    EXPECT_EQ(blades->GetTexture("_MainTex"), nullptr);
}

TEST(Material, ABladeFieldTakesThePropertyNamesItsShaderWasRegisteredWith) {
    // The blade field refers to its cover mask and height by property name, and the shader turns
    // those names into ids. Any names will do as long as they match the properties listed.
    const Shader& lawn =
        ShaderLibrary::Register({.name = "TestLawn",
                                 .properties = {{"_Cut", ShaderPropertyType::Texture, {}},
                                                {"_Tall", ShaderPropertyType::Float, {0.5f, 0, 0, 0}}},
                                 .bladeField = BladeFieldDef{.coverMask = "_Cut", .height = "_Tall"}});
    EXPECT_TRUE(lawn.drawsBlades());
    EXPECT_EQ(lawn.coverMaskId(), Shader::PropertyToID("_Cut"));
    EXPECT_EQ(lawn.bladeHeightId(), Shader::PropertyToID("_Tall"));
    EXPECT_FALSE(ShaderLibrary::Find("Standard")->drawsBlades());
    // A shader without a blade field answers -1, so the id must not be used before drawsBlades()
    // has been checked.
    EXPECT_EQ(ShaderLibrary::Find("Standard")->coverMaskId(), -1);
}

// Two reads and one write hit the same missing slot. All three fail, yet they share a single error
// line.
TEST(Material, TextureSlotTheShaderLacksIsOneErrorLine) {
    Log::SetEcho(false);
    Log::Clear();
    auto standard = Material::Create({.name = "Ground"});
    EXPECT_EQ(standard->GetTexture("_CoverMask"), nullptr);
    EXPECT_EQ(standard->GetTexture("_CoverMask"), nullptr);
    EXPECT_FALSE(standard->SetTexture("_CoverMask", Texture2D::Create(2, 2)));
    EXPECT_EQ(Log::Count(LogLevel::Error), 1) << "reported once per material and slot";
    EXPECT_TRUE(Log::Contains("material 'Ground' (shader Standard) has no texture slot '_CoverMask'",
                              LogLevel::Error));
}

TEST(Material, UnknownShaderFallsBackToStandard) {
    Log::SetEcho(false);
    Log::Clear();
    auto material = Material::Create({.name = "Odd", .shader = "Toon"});
    EXPECT_EQ(material->shader().name(), "Standard");
    EXPECT_TRUE(Log::Contains("no shader named 'Toon'", LogLevel::Error));
    // Create falls back so that there is always a material to draw with, whereas SetShader reports
    // an unknown name by returning false.
    EXPECT_FALSE(material->SetShader("Toon"));
    EXPECT_TRUE(material->SetShader("Blades"));
    EXPECT_EQ(material->shader().name(), "Blades");
}
