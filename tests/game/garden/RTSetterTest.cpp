// Sharing a canvas's painted texture with the grass material as the scene starts.

#include "Garden/Scripts/RTSetter.h"
#include "GardenTestSupport.h"

using namespace platform;
using gardentest::GardenTest;

namespace {

class RTSetterTest : public GardenTest {
protected:
    /// A wind canvas painting the "_MainTex" of its own plane, a grass renderer, and the setter
    /// between them. `order` says what the scene holds and how.
    enum class Order { CanvasFirst, SetterFirst, CanvasInactive };
    void StartWind(Order order) {
        StartGarden([this, order](Scene& scene) {
            // Created first for every order. What varies is when its RTSetter is added: before the
            // canvas exists, or after everything else.
            SceneObject& setterObject = scene.CreateObject("Setter");
            RTSetter* setter = order == Order::SetterFirst ? &setterObject.AddComponent<RTSetter>() : nullptr;
            SceneObject& wind = scene.CreateObject("Wind");
            // Switched off before any component is added, so the canvas is never on an active
            // object while the scene is being built.
            if (order == Order::CanvasInactive) wind.SetActive(false);
            wind.AddComponent<MeshFilter>(PrimitiveMesh::Plane(10, 2));
            auto& windRenderer = wind.AddComponent<MeshRenderer>(Material::Create({.shader = "Unlit"}));
            canvas = &wind.AddComponent<PaintCanvas>({.width = 16, .height = 16});
            SceneObject& grass = scene.CreateObject("Grass");
            grass.AddComponent<MeshFilter>(PrimitiveMesh::Plane(10, 2));
            grassRenderer = &grass.AddComponent<MeshRenderer>(grassMaterial);
            if (!setter) setter = &setterObject.AddComponent<RTSetter>();
            // The references are filled in last, because with SetterFirst the renderers did not
            // exist yet when the setter was added.
            setter->_meshRenderer = &windRenderer;
            setter->_meshRenderer1 = grassRenderer;
        });
    }

    // Both pointers belong to the current scene and are replaced by each StartWind.
    PaintCanvas* canvas = nullptr;
    MeshRenderer* grassRenderer = nullptr;
};

} // namespace

TEST_F(RTSetterTest, TheGrassGetsTheCanvasPaintTextureWhateverOrderTheSceneWokeIn) {
    for (const auto& [name, order] : {std::pair{"canvas first", Order::CanvasFirst},
                                      {"setter first", Order::SetterFirst},
                                      {"canvas on an inactive object", Order::CanvasInactive}}) {
        SCOPED_TRACE(name);
        StartWind(order);
        // Without this, a canvas that had no texture would let the next check pass by comparing
        // null with null.
        ASSERT_TRUE(canvas->texture());
        // The texture is looked up on the renderer's own material, whereas the next check reads
        // the material it was built from. Together they show that the setter wrote to the
        // renderer's copy, so other users of the shared material are not affected.
        EXPECT_EQ(grassRenderer->materials()[0]->GetTexture("_WindTex"), canvas->texture());
        EXPECT_EQ(grassMaterial->GetTexture("_WindTex"), nullptr) << "the shared material is left alone";
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    }
}

// Each case breaks one link of an otherwise complete set-up, so the single error can come from
// that link alone.
TEST_F(RTSetterTest, AMissingRendererOrMaterialIsOneErrorNamingTheSetter) {
    struct Case {
        const char* name;
        std::function<void(RTSetter&)> spoil;
        const char* says;
    };
    // The source renderer is given one material, so index 2 lies past its end.
    const Case cases[] = {
        {"no target renderer", [](RTSetter& s) { s._meshRenderer1 = nullptr; }, "no target renderer"},
        {"no source material 2", [](RTSetter& s) { s._matIndex = 2; }, "has no material 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Clear();
        // Spoiled before the first frame runs the setter's Start.
        StartGarden([&](Scene& scene) {
            SceneObject& wind = scene.CreateObject("Wind");
            wind.AddComponent<MeshFilter>(PrimitiveMesh::Plane(10, 2));
            auto& windRenderer = wind.AddComponent<MeshRenderer>(Material::Create({.shader = "Unlit"}));
            wind.AddComponent<PaintCanvas>({.width = 16, .height = 16});
            SceneObject& grass = scene.CreateObject("Grass");
            auto& setter = scene.CreateObject("Setter").AddComponent<RTSetter>();
            setter._meshRenderer = &windRenderer;
            setter._meshRenderer1 = &grass.AddComponent<MeshRenderer>(grassMaterial);
            // Has to come after the two assignments above, which would otherwise repair the target
            // renderer that the first case clears.
            c.spoil(setter);
        });
        // Ends the whole test if it fails, as the lines below take the newest log line to be that
        // error.
        ASSERT_EQ(Log::Count(LogLevel::Error), 1);
        const std::string& line = Log::Lines().back().text;
        EXPECT_NE(line.find("Setter (RTSetter)"), std::string::npos) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
    }
}
