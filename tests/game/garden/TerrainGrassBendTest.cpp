// Terrain grass thinned under a mower: the ray down, the cell it lands in, and the log of
// every step.

#include "Garden/Scripts/TerrainGrassBend.h"
#include "GardenTestSupport.h"
#include "platform/render/Terrain.h"
#include "platform/render/TerrainData.h"

using namespace platform;
using gardentest::GardenTest;

namespace {

// The ground's layer and the mask the ray is cast with must agree, so both are taken from here.
constexpr int kGrassLayer = 8;

// The fixture holds the terrain data itself, so the densities can be read after the frame. The log
// is read as a whole, which makes its order and its length part of what the tests check.
class TerrainGrassBendTest : public GardenTest {
protected:
    /// Runs one frame of: a 10 × 10 terrain at the origin with 10 × 10 detail cells of density 3 (cell (2, 7)
    /// at `density27`), on ground that reaches 10 units past it on every side, and a mower at `at`.
    void StartTerrain(const Vector3& at, int density27 = 3) {
        // New data for each call, so a blade taken in one case is not missing in the next.
        data = TerrainData::Create();
        data->SetSize({10, 1, 10});
        data->SetDetailResolution(10, 10);
        DetailBlock all(10, 10, 3);
        all.at(2, 7) = density27;
        // A failure here leaves StartTerrain only; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(data->SetDetailLayer(0, 0, 0, all));
        // Cleared before the garden starts, because Lines() reads everything since then and the
        // first frame already logs.
        Log::Clear();
        StartGarden([&](Scene& scene) {
            SceneObject& ground = scene.CreateObject("Ground");
            ground.SetLayer(kGrassLayer);
            // The box is 1 high and centred at −0.5, so its top lies at y = 0, the height in the
            // logged hits. In x and z it runs from −10 to 20, which lets a ray beside the terrain
            // hit ground and reach the index check.
            ground.AddComponent<BoxCollider>({.center = {5, -0.5f, 5}, .size = {30, 1, 30}});
            SceneObject& terrainObject = scene.CreateObject("Terrain");
            auto& terrain = terrainObject.AddComponent<Terrain>(data);
            SceneObject& mower = scene.CreateObject("Mower");
            mower.transform().SetPosition(at);
            auto& bend = scene.CreateObject("Bend").AddComponent<TerrainGrassBend>();
            bend.terrain = &terrain;
            bend.mower = &mower.transform();
            bend.grassLayer = LayerMask::Of(kGrassLayer);
        });
    }
    /// The lines logged since the garden started, but the engine's own of loading it.
    static std::vector<std::string> Lines() {
        std::vector<std::string> texts;
        for (const LogLine& line : Log::Lines())
            if (!line.text.starts_with("loading scene ")) texts.push_back(line.text);
        return texts;
    }
    /// Every density of layer 0, row by row.
    std::vector<int> Densities() const { return data->GetDetailLayer(0, 0, 10, 10, 0).values; }

    std::shared_ptr<TerrainData> data;
};

} // namespace

TEST_F(TerrainGrassBendTest, AHitInsideTheMapTakesOneBladeFromTheCellUnderIt) {
    struct Case {
        const char* name;
        Vector3 mower;
        int before; // density of cell (2, 7)
        const char* hit;
        const char* modifying;
        int x, z, after;
    };
    const Case cases[] = {
        {"a standing cell",
         {2.5f, 0.5f, 7.5f},
         3,
         "Hit detected at: (2.50, 0.00, 7.50)",
         "Modifying detail at indices: xIndex=2, zIndex=7",
         2,
         7,
         2},
        {"a bare cell stays at 0",
         {2.5f, 0.5f, 7.5f},
         0,
         "Hit detected at: (2.50, 0.00, 7.50)",
         "Modifying detail at indices: xIndex=2, zIndex=7",
         2,
         7,
         0},
        // Truncated toward zero, not floored: half a unit before the edge is still cell 0.
        {"just before the near edge",
         {-0.5f, 0.5f, 7.25f},
         3,
         "Hit detected at: (-0.50, 0.00, 7.25)",
         "Modifying detail at indices: xIndex=0, zIndex=7",
         0,
         7,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mower hovers 0.5 above the ground, within the ray's length of 1, so the first frame
        // already gives the hit.
        StartTerrain(c.mower, c.before);
        EXPECT_EQ(Lines(), (std::vector<std::string>{c.hit, c.modifying, "Grass bent at the position."}));
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
        std::vector<int> expected(100, 3);
        // Rows run along z, so cell (2, 7) is entry 7 × 10 + 2 = 72.
        expected[7 * 10 + 2] = c.before;
        // Written after the line above on purpose. In the first two cases it is the same entry,
        // 72, and the later value must win. In the third it is entry 70, which drops to 2 while 72
        // keeps its 3.
        expected[static_cast<std::size_t>(c.z * 10 + c.x)] = c.after;
        EXPECT_EQ(Densities(), expected);
    }
}

TEST_F(TerrainGrassBendTest, AHitBesideTheMapIsAnErrorWithBothIndicesAndChangesNothing) {
    struct Case {
        Vector3 mower;
        const char* hit;
        const char* error;
    };
    // The first index past the near edge is −1, reached at −1.5 because the fraction is cut off.
    // On the far side 10.0 gives 10, one past the last cell, 9. The third case is outside on both
    // axes, and the message must still name both indices.
    const Case cases[] = {
        {{-1.5f, 0.5f, 3.5f},
         "Hit detected at: (-1.50, 0.00, 3.50)",
         "Invalid indices for detail map: xIndex=-1, zIndex=3"},
        {{4.5f, 0.5f, 10.0f},
         "Hit detected at: (4.50, 0.00, 10.00)",
         "Invalid indices for detail map: xIndex=4, zIndex=10"},
        {{12.5f, 0.5f, -3.5f},
         "Hit detected at: (12.50, 0.00, -3.50)",
         "Invalid indices for detail map: xIndex=12, zIndex=-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        StartTerrain(c.mower);
        EXPECT_EQ(Lines(), (std::vector<std::string>{c.hit, c.error}));
        EXPECT_EQ(Log::Lines().back().level, LogLevel::Error);
        EXPECT_EQ(Log::Count(LogLevel::Error), 1);
        EXPECT_EQ(Densities(), std::vector<int>(100, 3));
    }
}

TEST_F(TerrainGrassBendTest, NoGroundWithinReachIsNoHit) {
    // The ground's top is at 0 and the mower at 1.5, so the ray ends 0.5 above it.
    StartTerrain({2.5f, 1.5f, 7.5f}); // the ray is 1 long
    EXPECT_EQ(Lines(), std::vector<std::string>{"No hit detected."});
    EXPECT_EQ(Densities(), std::vector<int>(100, 3));
}

TEST_F(TerrainGrassBendTest, AMissIsLoggedOnceWhenTheMissesBeginNotEveryFrame) {
    // The first frame runs in here; the two that follow make three misses in a row, with one line
    // between them.
    StartTerrain({2.5f, 1.5f, 7.5f});
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(Lines(), std::vector<std::string>{"No hit detected."}) << "three frames beside the grass";

    Transform& mower = engine.scene()->FindPath("Mower")->transform();
    mower.SetPosition({2.5f, 0.5f, 7.5f});
    engine.Frame();
    mower.SetPosition({2.5f, 1.5f, 7.5f});
    engine.Frame();
    engine.Frame();
    const std::vector<std::string> lines = Lines();
    // One miss, three lines for the hit (position, indices, bent) and one new miss. The second
    // frame after the mower is lifted again adds nothing.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.back(), "No hit detected.") << "a miss after a hit is a new one";

    auto& bend = *engine.scene()->FindPath("Bend")->GetComponent<TerrainGrassBend>();
    // Switching the component off and on makes it forget that it was already missing, so the next
    // miss counts as the first and is logged as the sixth line.
    bend.SetEnabled(false);
    bend.SetEnabled(true);
    engine.Frame();
    EXPECT_EQ(Lines().size(), 6u) << "switched back on beside the grass, it says so again";
}
