#include "content/renovation/CleaningSet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "_Behavioral/Dirt.h"
#include "_Behavioral/OptimizedCleaningProgressManager.h"
#include "_Behavioral/Quests/CleaningQuest.h"
#include "_Behavioral/Quests/VacuumQuest.h"
#include "content/art/Parts.h"
#include "content/renovation/FurnitureLayout.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/PaintableSurface.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Texture2D.h"

namespace renovation {

namespace {

using platform::Color;
using platform::PrimitiveType;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

// The level object stands 0.3 below the ground, so the ground is at local height 0.3.
constexpr float kGround = 0.3f;
// Mud and dust lie this far above the floor they dirty: clear of it in the depth buffer, under
// anything that stands on it.
constexpr float kAboveFloor = 0.06f;
// Every cleaning surface has this many texels to a world unit: a brush's rim is a few texels,
// and the surfaces of a level are a few tens of thousands of texels in all.
constexpr int kTexelsPerUnit = 20;

// The mud keeps clear of the side walls and of the front and back walls (the back wall the wall
// quest grows stands 0.35 in from the north edge), where the mop cannot reach.
constexpr float kMudMarginX = 0.45f;
constexpr float kMudMarginFront = 0.55f;
constexpr float kMudMarginBack = 0.65f;
// Mud under a piece of furniture cannot be seen, so a player who wipes what shows could never
// finish: the mud keeps this far from every piece's footprint.
constexpr float kFurnitureMargin = 0.1f;
// A strip of mud narrower than this beside a piece reads as a smear, and is left out.
constexpr int kMinPatchTexels = 6;

// The flower beds lie in the garden east of the house, between the side path and the fence,
// north of the stations.
constexpr float kBedWidth = 2.2f;
constexpr float kBedDepth = 5.6f;
constexpr float kBedZ = 32.6f;
constexpr float kBedXs[] = {2.2f, 5.2f, 8.2f};

constexpr Color kMudDark{0.30f, 0.21f, 0.12f, 1};
constexpr Color kMudLight{0.48f, 0.35f, 0.20f, 1};
constexpr Color kSoilDark{0.26f, 0.17f, 0.10f, 1};
constexpr Color kSoilLight{0.40f, 0.27f, 0.15f, 1};
constexpr Color kBedRim{0.55f, 0.40f, 0.28f, 1};
constexpr Color kStake{0.72f, 0.55f, 0.34f, 1};
constexpr Color kSeedPacket{0.95f, 0.80f, 0.30f, 1};
constexpr Color kDust{0.55f, 0.52f, 0.48f, 1};
constexpr Color kDustDark{0.40f, 0.38f, 0.35f, 1};

/// A texel's smooth noise in 0..1, so mud and soil come out blotchy rather than flat.
float Noise(int x, int y, int seed) {
    const auto hash = [seed](int i, int j) {
        std::uint32_t h = static_cast<std::uint32_t>(i) * 374761393u +
                          static_cast<std::uint32_t>(j) * 668265263u +
                          static_cast<std::uint32_t>(seed) * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
    };
    constexpr int kCell = 6;
    const int cx = x / kCell, cy = y / kCell;
    const float tx = static_cast<float>(x % kCell) / kCell, ty = static_cast<float>(y % kCell) / kCell;
    const float top = hash(cx, cy) + (hash(cx + 1, cy) - hash(cx, cy)) * tx;
    const float bottom = hash(cx, cy + 1) + (hash(cx + 1, cy + 1) - hash(cx, cy + 1)) * tx;
    return top + (bottom - top) * ty;
}

/// Blotches of `width` × `height` texels; `x0`, `y0` place it in a larger piece of ground, so
/// that patches cut from one room's mud join without a seam.
std::shared_ptr<platform::Texture2D> Blotches(int width, int height, Color dark, Color light, float alpha,
                                              int seed, int x0 = 0, int y0 = 0) {
    auto texture = platform::Texture2D::Create(width, height, platform::TextureFormat::RGBA8, "Blotches");
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color c = platform::Lerp(dark, light, Noise(x0 + x, y0 + y, seed));
            c.a = alpha;
            texture->SetPixel(x, y, c);
        }
    }
    return texture;
}

/// A flat surface of `width` × `depth` at `centre` that the tool's brush paints toward `target`,
/// with its change counter added to `manager`.
SceneObject& Surface(Transform& parent, const std::string& name, Vector3 centre, float width, float depth,
                     const platform::MaterialDef& look, Color target,
                     OptimizedCleaningProgressManager& manager) {
    auto& surface = parent.object().AddChild(name);
    surface.transform().SetLocalPosition(centre);
    surface.transform().SetLocalScale({width, 1, depth});
    surface.AddComponent<platform::MeshFilter>(platform::PrimitiveMesh::Plane(1, 1));
    surface.AddComponent<platform::MeshRenderer>(platform::Material::Create(look));
    auto& canvas = surface.AddComponent<platform::PaintCanvas>(
        {.width = std::max(1, static_cast<int>(std::lround(width * kTexelsPerUnit))),
         .height = std::max(1, static_cast<int>(std::lround(depth * kTexelsPerUnit)))});
    auto& counter = surface.AddComponent<platform::PaintableSurface>(
        platform::PaintableSurfaceDef{.targetColor = target, .tolerance = 0.1f});
    counter.canvas = &canvas;
    manager.cleaningSurfaces.push_back({.changeCounter = &counter});
    return surface;
}

// A rectangle of texels on a room's mud grid.
struct Patch {
    int x = 0, y = 0, width = 0, height = 0;
};

// Cuts the free texels of a `width` × `height` grid (rows from the south) into rectangles, each
// grown east and then north from the first free texel left; strips too thin to read as mud are
// dropped.
std::vector<Patch> Patches(std::vector<char> free, int width, int height) {
    std::vector<Patch> patches;
    const auto at = [&](int x, int y) -> char& { return free[static_cast<std::size_t>(y * width + x)]; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!at(x, y)) continue;
            int w = 1;
            while (x + w < width && at(x + w, y))
                ++w;
            int h = 1;
            while (y + h < height && std::all_of(&at(x, y + h), &at(x, y + h) + w, [](char c) { return c; }))
                ++h;
            for (int j = y; j < y + h; ++j)
                std::fill(&at(x, j), &at(x, j) + w, 0);
            if (w >= kMinPatchTexels && h >= kMinPatchTexels) patches.push_back({x, y, w, h});
        }
    }
    return patches;
}

// Where `part` stands in the level object's space once its groups have grown (the wall quest
// grows its table and loader from nothing): the sum of the local positions on the way up.
Vector3 InLevel(const HouseBuild& build, const Transform& part) {
    Vector3 at{0, 0, 0};
    for (const Transform* t = &part; t && t != &build.levelRoot.transform(); t = t->parent())
        at += t->localPosition();
    return at;
}

// The top of the floor the floor quest lays in `room` (its finished floor, whose top the laid
// tiles share), in the level object's space; the ground where the room has none. The rooms
// stand on the level's ground and the floor's own parts on theirs, so the laid floor is well
// above the ground: mud laid at the ground's height would be hidden under it.
float FloorTop(const HouseBuild& build, const SceneObject* room) {
    const Transform* finished = room ? room->transform().Find("Floor/FinishedFloor") : nullptr;
    const auto* filter = finished ? finished->object().GetComponent<platform::MeshFilter>() : nullptr;
    if (!filter || !filter->mesh()) return kGround;
    return InLevel(build, *finished).y + filter->mesh()->bounds().max().y * finished->localScale().y;
}

// The height, in the level object's space, of the mud or the dust of plan room `r`.
float DirtHeight(const HouseBuild& build, std::size_t r) {
    return FloorTop(build, r < build.shell.rooms.size() ? build.shell.rooms[r].get() : nullptr) + kAboveFloor;
}

// The floor under the cube part at `path` of `room`, in the level object's space, as it stands
// once its groups have grown; none without such a part.
std::optional<FloorRect> Under(const HouseBuild& build, const platform::SceneObject* room, const char* path) {
    const Transform* part = room ? room->transform().Find(path) : nullptr;
    if (!part) return std::nullopt;
    const Vector3 at = InLevel(build, *part);
    const Vector3 size = part->localScale();
    return FloorRect{at.x - size.x * 0.5f, at.z - size.z * 0.5f, at.x + size.x * 0.5f, at.z + size.z * 0.5f};
}

// The mud covers every room's floor but for the walls' edges and the furniture's footprints;
// wiped, it turns clear and shows the floor. A room's mud is one grid of texels, cut into
// patches round the furniture, each a surface of its own, so the texels under the pieces are
// neither shown nor counted.
void MudFloors(const HouseBuild& build, Transform& set, OptimizedCleaningProgressManager& manager,
               CleaningQuest& quest) {
    std::vector<FloorRect> footprints = FurnitureFootprints(build.plan);
    // The wall quest leaves its paint table and its loader's pallet standing by the door.
    if (!build.shell.rooms.empty()) {
        for (const auto& under : {Under(build, build.shell.rooms.front().get(), "PaintTable/Top"),
                                  Under(build, build.shell.rooms.back().get(), "WallLoader/Pallet")})
            if (under) footprints.push_back(*under);
    }
    constexpr float kTexel = 1.0f / kTexelsPerUnit;
    int seed = 1;
    for (std::size_t r = 0; r < build.plan.rooms.size(); ++r) {
        const Room& room = build.plan.rooms[r];
        const float height = DirtHeight(build, r);
        const float x0 = room.centre.x - room.width * 0.5f + kMudMarginX;
        const float z0 = room.centre.z - room.depth * 0.5f + kMudMarginFront;
        const int w = static_cast<int>(std::lround((room.width - 2 * kMudMarginX) * kTexelsPerUnit));
        const int h =
            static_cast<int>(std::lround((room.depth - kMudMarginFront - kMudMarginBack) * kTexelsPerUnit));
        if (w <= 0 || h <= 0) continue;
        std::vector<char> free(static_cast<std::size_t>(w * h), 1);
        for (const FloorRect& piece : footprints) {
            // Every texel the footprint and its margin touch.
            const int i0 =
                std::max(0, static_cast<int>(std::floor((piece.x0 - kFurnitureMargin - x0) / kTexel)));
            const int i1 =
                std::min(w, static_cast<int>(std::ceil((piece.x1 + kFurnitureMargin - x0) / kTexel)));
            const int j0 =
                std::max(0, static_cast<int>(std::floor((piece.z0 - kFurnitureMargin - z0) / kTexel)));
            const int j1 =
                std::min(h, static_cast<int>(std::ceil((piece.z1 + kFurnitureMargin - z0) / kTexel)));
            for (int j = j0; j < j1; ++j)
                for (int i = i0; i < i1; ++i)
                    free[static_cast<std::size_t>(j * w + i)] = 0;
        }
        int number = 0;
        for (const Patch& patch : Patches(std::move(free), w, h)) {
            const float width = static_cast<float>(patch.width) * kTexel;
            const float depth = static_cast<float>(patch.height) * kTexel;
            const Vector3 centre{x0 + static_cast<float>(patch.x) * kTexel + width * 0.5f, height,
                                 z0 + static_cast<float>(patch.y) * kTexel + depth * 0.5f};
            auto& mud =
                Surface(set, "Mud" + std::string(room.name) + std::to_string(number++), centre, width, depth,
                        {.name = "Mud",
                         .shader = "Transparent",
                         .color = Color::White(),
                         .mainTexture = Blotches(patch.width, patch.height, kMudDark, kMudLight, 0.95f, seed,
                                                 patch.x, patch.y)},
                        MopBrushColor(), manager);
            quest.floors.emplace_back(&mud);
        }
        ++seed;
    }
}

// The beds are bare soil until planted; the rims and the stakes with their seed packets mark
// them out, and the stakes go when the quest ends.
void FlowerBeds(Transform& set, OptimizedCleaningProgressManager& manager, CleaningQuest& quest) {
    int seed = 11;
    for (const float x : kBedXs) {
        const std::string number = std::to_string(seed - 10);
        for (const float side : {-1.0f, 1.0f}) {
            art::Part(PrimitiveType::Cube, "Rim", kBedRim, set,
                      {x + side * (kBedWidth * 0.5f + 0.08f), kGround + 0.06f, kBedZ},
                      {0.16f, 0.12f, kBedDepth + 0.32f});
            art::Part(PrimitiveType::Cube, "Rim", kBedRim, set,
                      {x, kGround + 0.06f, kBedZ + side * (kBedDepth * 0.5f + 0.08f)},
                      {kBedWidth, 0.12f, 0.16f});
        }
        const int w = static_cast<int>(std::lround(kBedWidth * kTexelsPerUnit));
        const int h = static_cast<int>(std::lround(kBedDepth * kTexelsPerUnit));
        Surface(set, "Bed" + number, {x, kGround + 0.04f, kBedZ}, kBedWidth, kBedDepth,
                {.name = "Soil",
                 .shader = "Standard",
                 .color = Color::White(),
                 .mainTexture = Blotches(w, h, kSoilDark, kSoilLight, 1, seed++)},
                PlantBrushColor(), manager);
        auto& stake =
            art::Group(set, "Stake", {x - kBedWidth * 0.5f - 0.3f, kGround, kBedZ - kBedDepth * 0.5f});
        art::Part(PrimitiveType::Cube, "Post", kStake, stake.transform(), {0, 0.35f, 0},
                  {0.06f, 0.7f, 0.06f});
        art::Part(PrimitiveType::Cube, "Packet", kSeedPacket, stake.transform(), {0, 0.72f, 0},
                  {0.3f, 0.36f, 0.04f});
        quest.floors.emplace_back(&stake);
    }
}

// How far a dust pile's heap and clumps reach from its centre, with room to spare.
constexpr float kPileReach = 0.4f;

// A pile of grey dust: a low heap with a few clumps round it, in reach of the nozzle.
void DustPile(Transform& parent, int index, Vector3 at) {
    auto& pile = art::Group(parent, ("Dust" + std::to_string(index)).c_str(), at);
    pile.SetTag("Dirt");
    pile.AddComponent<Dirt>();
    pile.AddComponent<platform::SphereCollider>({.center = {0, 0.15f, 0}, .radius = 0.4f, .isTrigger = true});
    Transform& t = pile.transform();
    art::Part(PrimitiveType::Sphere, "Heap", kDust, t, {0, 0.05f, 0}, {0.6f, 0.16f, 0.5f});
    art::Part(PrimitiveType::Sphere, "Clump", kDustDark, t, {0.22f, 0.04f, 0.14f}, {0.2f, 0.1f, 0.2f});
    art::Part(PrimitiveType::Sphere, "Clump", kDustDark, t, {-0.2f, 0.03f, -0.16f}, {0.16f, 0.08f, 0.16f});
}

} // namespace

Color MopBrushColor() { return {1, 1, 1, 0}; }
Color PlantBrushColor() { return {0.30f, 0.62f, 0.24f, 1}; }

QuestManager& BuildVacuumQuest(HouseBuild& build, platform::SceneObject& questObject) {
    auto& quest = questObject.AddComponent<VacuumQuest>();
    quest.questText = std::string(build.plan.vacuumCaption);
    // The furniture quest before it leaves the counter at its own goal.
    quest.trashCount = build.plan.furniturePieces + build.plan.dustPiles;
    quest.houseCollider = build.shell.houseCollider;
    quest.doorCollider = build.shell.doorCollider;

    auto& piles = art::Group(build.levelRoot.transform(), "DustPiles", {0, 0, 0});
    quest.dirtObject = &piles;
    piles.SetActive(false);
    const auto& rooms = build.plan.rooms;
    if (rooms.empty()) return quest;
    const std::vector<FloorRect> footprints = FurnitureFootprints(build.plan);
    // Dealt out room by room, each room's on a grid of two rows clear of its walls.
    const int roomCount = static_cast<int>(rooms.size());
    for (int i = 0; i < build.plan.dustPiles; ++i) {
        const auto r = static_cast<std::size_t>(i % roomCount);
        const Room& room = rooms[r];
        const int inRoom = (build.plan.dustPiles - 1 - i % roomCount) / roomCount + 1;
        const int slot = i / roomCount, columns = (inRoom + 1) / 2;
        const float spanX = room.width - 2.4f, spanZ = room.depth - 3.0f;
        const float x =
            columns > 1 ? -spanX * 0.5f + spanX * static_cast<float>(slot / 2) / (columns - 1) : 0;
        float z = inRoom > 1 ? (slot % 2 == 0 ? -spanZ * 0.5f : spanZ * 0.5f) : 0;
        // A pile the furniture stands over is one the player cannot see: it comes forward, toward
        // the camera, until it is clear of every piece.
        const auto underFurniture = [&](float atZ) {
            return std::any_of(footprints.begin(), footprints.end(), [&](const FloorRect& piece) {
                const float px = room.centre.x + x, pz = room.centre.z + atZ;
                return px > piece.x0 - kPileReach && px < piece.x1 + kPileReach &&
                       pz > piece.z0 - kPileReach && pz < piece.z1 + kPileReach;
            });
        };
        while (underFurniture(z) && z > -spanZ * 0.5f)
            z -= 0.05f;
        DustPile(piles.transform(), i, {room.centre.x + x, DirtHeight(build, r), room.centre.z + z});
    }
    return quest;
}

QuestManager& BuildCleaningQuest(HouseBuild& build, platform::SceneObject& questObject) {
    auto& quest = questObject.AddComponent<CleaningQuest>();
    quest.questText = std::string(build.plan.cleaningCaption);
    quest.isGrassQuest = build.plan.cleaning == CleaningKind::Plant;

    // The quest shows its first child: the surfaces, and the manager that follows them on its
    // own child, so that hiding it at the end stops the checks while planted beds stay.
    auto& set = questObject.AddChild(quest.isGrassQuest ? "Planting" : "Mopping");
    auto& progress = set.AddChild("Progress");
    auto& manager = progress.AddComponent<OptimizedCleaningProgressManager>();
    quest.floors.emplace_back(&progress);
    if (quest.isGrassQuest) {
        FlowerBeds(set.transform(), manager, quest);
    } else {
        MudFloors(build, set.transform(), manager, quest);
    }
    set.SetActive(false);
    return quest;
}

} // namespace renovation
