// The design choice of a set of floor slots: the index picks the material, every slot shows
// it, and the choice view folds away with the overlay beside it.
#include <gtest/gtest.h>

#include <memory>

#include "_Behavioral/MaterialHolder.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace {

class MaterialHolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        platform::AddStandardModules(engine);
        engine.scenes().Add("Floor", [this](platform::Scene& scene) {
            auto& view = scene.CreateObject("View");
            auto& panel = view.AddChild("Panel");
            overlay = &view.AddChild("Overlay");
            holder = &panel.AddChild("Choice").AddComponent<MaterialHolder>();
            holder->material1 = platform::Material::Create({.name = "First"});
            holder->material2 = platform::Material::Create({.name = "Second"});
            holder->material3 = platform::Material::Create({.name = "Third"});
            for (const char* name : {"SlotA", "SlotB"})
                holder->objects.push_back(scene.CreateObject(name).AddComponent<platform::MeshRenderer>());
            related = &scene.CreateObject("Crate");
            related->SetActive(false);
            holder->relatedObjects = *related;
        });
        engine.Start(0);
        engine.Frame();
    }

    void Run(float seconds) {
        for (int i = static_cast<int>(seconds * 60); i > 0; --i)
            engine.Frame();
    }

    platform::Engine engine;
    MaterialHolder* holder = nullptr;
    platform::SceneObject* overlay = nullptr;
    platform::SceneObject* related = nullptr;
};

} // namespace

TEST_F(MaterialHolderTest, TheIndexPicksTheDesignForEverySlot) {
    const struct {
        int index;
        int design;
        const char* material;
    } cases[] = {{0, 0, "First"}, {1, 1, "Second"}, {2, 2, "Third"}, {3, 0, "First"}, {-1, 0, "First"}};
    for (const auto& c : cases) {
        holder->SelectMaterial(c.index);
        EXPECT_EQ(holder->selectedDesign(), c.design) << c.index;
        ASSERT_NE(holder->selectedMaterial(), nullptr);
        EXPECT_EQ(holder->selectedMaterial()->name(), c.material) << c.index;
        for (const auto& slot : holder->objects)
            EXPECT_EQ(slot->sharedMaterial(), holder->selectedMaterial()) << c.index;
    }
}

TEST_F(MaterialHolderTest, ChoosingFoldsTheViewAwayAndShowsWhatComesNext) {
    holder->SelectMaterial(1);
    EXPECT_TRUE(related->activeSelf());
    EXPECT_TRUE(holder->object().activeSelf()) << "it folds away first";
    Run(0.5f);
    EXPECT_EQ(holder->transform().parent()->localScale().x, 0);
    EXPECT_EQ(overlay->transform().localScale().x, 0);
    EXPECT_FALSE(holder->object().activeSelf());
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(MaterialHolderTest, AnAcceptedColourPaintsEverySlotThroughTheOneWallMaterial) {
    holder->wallMat = platform::Material::Create({.name = "Wall"});
    const platform::Color mint{0.50f, 0.85f, 0.65f, 1};
    holder->SelectMaterialColor(mint);
    for (const auto& slot : holder->objects)
        EXPECT_EQ(slot->sharedMaterial(), holder->wallMat);
    EXPECT_FLOAT_EQ(holder->wallMat->color().g, 0.85f);
    EXPECT_TRUE(related->activeSelf());
    Run(0.5f);
    EXPECT_EQ(overlay->transform().localScale().x, 0) << "the paint view's overlay folds away";
    EXPECT_TRUE(holder->object().activeSelf()) << "the holder itself stays";
}

TEST_F(MaterialHolderTest, AColourWithoutAWallMaterialIsOneLineAndPaintsNothing) {
    holder->SelectMaterialColor({1, 0, 0, 1});
    ASSERT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
    EXPECT_NE(platform::Log::Lines().back().text.find("View/Panel/Choice"), std::string::npos);
    for (const auto& slot : holder->objects)
        EXPECT_EQ(slot->sharedMaterial(), nullptr);
    EXPECT_TRUE(related->activeSelf()) << "the level goes on";
}
