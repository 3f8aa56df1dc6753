// Building a wheel from segment definitions: fans whose angles follow the values, icons halfway
// out, dividers on the edges, the pointer above the rim; and the wheel that cannot be built.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "_Behavioral/FortuneWheelMesh.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

using platform::Vector3;

namespace {

// Holds one wheel under a stand, built empty: each test defines its own segments and calls the
// build itself, then reads the result back from the wheel's children.
class FortuneWheelMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        platform::AddStandardModules(engine);
        engine.scenes().Add("Wheel", [this](platform::Scene& scene) {
            auto& stand = scene.CreateObject("Stand");
            // The stand is off the origin so that local and world positions differ. Segments,
            // icons and dividers are checked in local space, the pointer in world space, and a
            // mix-up of the two would show.
            stand.transform().SetPosition({2, 3, 4});
            auto& object = stand.AddChild("Wheel");
            wheel = &object.AddComponent<FortuneWheelMesh>();
            // With radius 4 the rim lies at 4, and icons and dividers are centred at 2.
            wheel->radius = 4;
            wheel->spriteScaleFactor = 0.3f;
            wheel->dividerWidth = 0.1f;
        });
        engine.Start(0);
    }

    // Replaces the definitions but does not touch what has been built. Red is the value divided by
    // 4, so values 1 and 2 give 0.25 and 0.5 and a segment's material can be matched to its
    // definition.
    void Define(const std::vector<float>& values) {
        wheel->segments.clear();
        for (float v : values)
            wheel->segments.push_back({.value = v, .color = {v / 4, 0.5f, 0.25f, 1}, .sprite = {}});
    }

    // Looks at direct children alone and keeps their order; the tests rely on that order being the
    // order of the segments.
    [[nodiscard]] std::vector<platform::SceneObject*> Tagged(const char* tag) const {
        std::vector<platform::SceneObject*> out;
        for (platform::Transform* child : wheel->transform().children())
            if (child->object().CompareTag(tag)) out.push_back(&child->object());
        return out;
    }

    // Dividers are found by object name, so renaming them in the build would make this list empty
    // and fail the size check.
    [[nodiscard]] std::vector<platform::SceneObject*> Dividers() const {
        std::vector<platform::SceneObject*> out;
        for (platform::Transform* child : wheel->transform().children())
            if (child->object().name() == "Cube") out.push_back(&child->object());
        return out;
    }

    platform::Engine engine;
    FortuneWheelMesh* wheel = nullptr;
};

// A point at a given angle, counted from the x axis towards y: At(2, 90) is (0, 2, 0), give or
// take rounding. The expected positions of rim, icons and dividers all come from here.
Vector3 At(float radius, float degrees, float z = 0) {
    const float r = degrees * 3.14159265f / 180;
    return {radius * std::cos(r), radius * std::sin(r), z};
}

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

} // namespace

// Each angle is the value's share of 360 degrees. Values 1, 1 and 2 add up to 4, which gives 90,
// 90 and 180, and each segment starts where the one before it ended.
TEST_F(FortuneWheelMeshTest, SegmentAnglesFollowTheirValues) {
    Define({1, 1, 2});
    wheel->CreateWheel();
    EXPECT_FLOAT_EQ(wheel->totalValue, 4);

    const struct { float start, angle; } expected[] = {{0, 90}, {90, 90}, {180, 180}};
    const auto segments = Tagged("Segment");
    ASSERT_EQ(segments.size(), 3u);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const platform::SceneObject& segment = *segments[i];
        SCOPED_TRACE(segment.name());
        EXPECT_EQ(segment.name(), "Segment_" + std::to_string(i));
        const platform::Mesh& mesh = *segment.GetComponent<platform::MeshFilter>()->mesh();
        // Asserted because the checks below index up to vertex 51 and triangle index 149. The 51
        // rim points leave 50 gaps, one triangle each, hence 150 indices.
        ASSERT_EQ(mesh.vertexCount(), 52) << "centre and 51 rim points, whatever the angle";
        ASSERT_EQ(mesh.triangleCount(), 50);
        ExpectNear(mesh.vertices()[0], {0, 0, 0}, "centre");
        ExpectNear(mesh.vertices()[1], At(4, expected[i].start), "first rim point on the start edge");
        // Vertex 26 is 25 of the 50 steps past the first rim point, exactly half the fan. For the
        // second segment that is 90 + 45 = 135 degrees.
        ExpectNear(mesh.vertices()[26], At(4, expected[i].start + expected[i].angle / 2), "middle rim point");
        ExpectNear(mesh.vertices()[51], At(4, expected[i].start + expected[i].angle),
                   "last rim point on the end edge");
        const std::vector<int>& t = mesh.triangles();
        // Comparing the first and last triangles pins down the fan: triangle i joins the centre to
        // rim points i + 1 and i + 2, so the fiftieth is 0, 50, 51. The order also decides which
        // side faces out.
        EXPECT_EQ((std::vector<int>{t[0], t[1], t[2], t[147], t[148], t[149]}),
                  (std::vector<int>{0, 1, 2, 0, 50, 51}));
        EXPECT_TRUE(mesh.hasNormals());

        const auto material = segment.GetComponent<platform::MeshRenderer>()->sharedMaterial();
        EXPECT_EQ(material->shader().name(), "Standard");
        EXPECT_FLOAT_EQ(material->color().r, wheel->segments[i].color.r);

        ASSERT_GE(segment.transform().childCount(), 1);
        const platform::Transform& icon = segment.transform().GetChild(0);
        EXPECT_EQ(icon.object().name(), "SegmentSprite");
        EXPECT_NE(icon.object().GetComponent<platform::SpriteRenderer>(), nullptr);
        // Half the radius along the middle of the segment, and 0.1 off its plane in z. For the
        // third segment the middle is 270 degrees, so the icon belongs at (0, -2, 0.1).
        ExpectNear(icon.localPosition(), At(2, expected[i].start + expected[i].angle / 2, 0.1f),
                   "icon halfway out");
        ExpectNear(icon.localScale(), Vector3(0.3f), "icon scale");
    }

    const auto dividers = Dividers();
    // One divider per segment, on its start edge; since the last segment ends at 360 degrees,
    // where the first starts, that closes the wheel.
    ASSERT_EQ(dividers.size(), 3u);
    for (std::size_t i = 0; i < dividers.size(); ++i) {
        const platform::Transform& bar = dividers[i]->transform();
        SCOPED_TRACE(i);
        ExpectNear(bar.localPosition(), At(2, expected[i].start), "divider halfway along its edge");
        // A bar 4 long centred at 2 reaches from the hub to the rim.
        ExpectNear(bar.localScale(), {0.1f, 4, 0.1f}, "divider size");
        // The bar's long axis (local y) runs from the centre out along the edge.
        ExpectNear(bar.TransformDirection({0, 1, 0}), At(1, expected[i].start), "divider along the edge");
        // Full green sets the dividers apart from the segments, whose definitions all use 0.5.
        EXPECT_EQ(dividers[i]->GetComponent<platform::MeshRenderer>()->sharedMaterial()->color().g, 1.0f);
        EXPECT_NE(dividers[i]->GetComponent<platform::BoxCollider>(), nullptr);
    }
}

TEST_F(FortuneWheelMeshTest, NamesGoOnCountingWhenTheWheelIsBuiltAgain) {
    Define({1, 1, 1});
    wheel->CreateWheel();
    // The second build does not clear the first, so six segments are expected and the new ones
    // carry on from Segment_3 instead of repeating names.
    wheel->CreateWheel();
    const auto segments = Tagged("Segment");
    ASSERT_EQ(segments.size(), 6u);
    EXPECT_EQ(segments[3]->name(), "Segment_3");
    EXPECT_EQ(wheel->a, 6);
}

// The values 1 and -1 are the telling case: neither is zero, yet their sum is, and a share of a
// zero total has no angle. The check must therefore be on the sum, not on the single values.
TEST_F(FortuneWheelMeshTest, AWheelWithoutUsableValuesSaysSoOnceAndBuildsNothing) {
    const struct {
        std::vector<float> values;
        const char* says;
    } cases[] = {{{}, "no segments"}, {{0, 0}, "add up to 0"}, {{1, -1}, "add up to 0"}};
    // The cases share one wheel, so the check for no children also shows that the earlier failed
    // builds left nothing behind.
    for (const auto& c : cases) {
        platform::Log::Clear();
        Define(c.values);
        wheel->CreateWheel();
        const auto& lines = platform::Log::Lines();
        // The size is asserted first since the next lines read entry 0; exactly one also rules out
        // a message for each segment.
        ASSERT_EQ(lines.size(), 1u) << c.says;
        EXPECT_NE(lines[0].text.find("Stand/Wheel"), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find(c.says), std::string::npos) << lines[0].text;
        EXPECT_EQ(wheel->transform().childCount(), 0);
        EXPECT_EQ(wheel->a, 0);
    }
    engine.Frame(); // and the wheel plays on
}

TEST_F(FortuneWheelMeshTest, ThePointerStandsAboveTheRimPointingDown) {
    wheel->CreateArrow();
    ASSERT_TRUE(wheel->arrow);
    const platform::Transform& arrow = wheel->arrow->transform();
    EXPECT_EQ(wheel->arrow->name(), "Arrow");
    // The pointer is a sibling of the wheel, not its child, so turning the wheel does not carry it
    // round.
    EXPECT_EQ(arrow.parent(), wheel->transform().parent());
    // The stand is at (2, 3, 4), so 5 up and 0.1 forward gives (2, 8, 4.1). With radius 4 the rim
    // ends at 7, which leaves a gap of 1 under the tip.
    ExpectNear(arrow.position(), Vector3{2, 8, 4.1f}, "tip at the wheel plus 5 up and 0.1 forward");
    ExpectNear(arrow.TransformPoint({0, 0.5f, 0}), Vector3{2, 8.5f, 4.1f}, "base above the tip");
    const platform::Mesh& mesh = *wheel->arrow->GetComponent<platform::MeshFilter>()->mesh();
    EXPECT_EQ(mesh.vertexCount(), 3);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));
}
