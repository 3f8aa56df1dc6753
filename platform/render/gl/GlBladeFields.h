#pragma once
// GlBladeFields: the blades a blade field is drawn from, one field per mesh and per terrain,
// scattered once, cut into tiles and kept in GL buffers.
//
// Roots lie on the mesh's triangles at an even density per square world unit (the object's
// scale taken into account), up to a budget per field that keeps a software rasteriser
// interactive: past it, blades get fewer and wider so the surface still reads as covered.
// Each root carries the mesh's texture coordinates at that point, which is where the blade
// reads its cover mask. Objects that share a mesh share its field while their scales are
// within a tenth of each other; a field is scattered again when its mesh changes. The scatter
// is the same every run.
//
// Tiles: the roots are sorted into a grid of tiles about kTileSize world units a side over the
// mesh's two widest axes, each with its own bounds and the texture rectangle its roots read, so
// a view skips tiles it cannot see or whose mask is painted all over, and thins each by its own
// distance. Every blade is five corners in the vertex buffer (two at the root, two part way
// up, the tip). The index buffer holds one layout per level of detail: for each tile in turn
// (row after row) its first blades, as many as the level keeps, the nearest level as three
// triangles a blade, the others as one (root corners and tip): past a few units a blade's
// curve is a pixel or two, and a software rasteriser pays per triangle. Blades are stored in a random
// order within a tile, so any first share of them is an even thinning of the tile; and
// neighbouring tiles of one level are neighbours in the index buffer, so a run of them is one
// draw.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace platform {

class Mesh;

struct BladeRoot {
    /// Local position; w: a random number in 0..1 (the blade's turn).
    Vector4 root{0, 0, 0, 0};
    /// Texture coordinates at the root; z, w: random numbers in 0..1 (height, lean and tone).
    Vector4 extra{0, 0, 0, 0};
    Vector3 normal{0, 1, 0};
};

/// Levels of detail: the share of a tile's blades each keeps, and whether they keep their bend
/// (three triangles a blade) or stand as one triangle from the root corners to the tip.
inline constexpr int kBladeLevels = 5;
inline constexpr std::array<float, kBladeLevels> kBladeLevelShare{1.0f, 1.0f, 0.5f, 0.25f, 0.125f};
inline constexpr std::array<int, kBladeLevels> kBladeLevelIndices{9, 3, 3, 3, 3}; // per blade

struct GlBladeTile {
    /// Local box around the roots (blade height not included).
    Bounds bounds{};
    /// Texture coordinates the roots read: from (min.x, min.y) to (max.x, max.y).
    Vector2 uvMin{0, 0};
    Vector2 uvMax{0, 0};
    int blades = 0;
    /// The number of the tile's first blade in the vertex buffer (five corners each).
    int firstBlade = 0;
    /// Where the tile's indices start in each level's layout, and how many it has there.
    std::array<int, kBladeLevels> first{};
    std::array<int, kBladeLevels> count{};
};

struct GlBladeField {
    unsigned vao = 0;
    unsigned vbo = 0;
    unsigned ibo = 0;
    int blades = 0;
    /// Width of a blade at its root in world units, at full detail.
    float width = 0.05f;
    /// Whether every root stands on the same local normal (a flat bed, a terrain), and that
    /// normal: the program then lights the field once instead of once per corner.
    bool flat = false;
    Vector3 normal{0, 1, 0};
    /// Row after row, as they lie in the index buffer.
    std::vector<GlBladeTile> tiles;
};

class GlBladeFields {
public:
    /// Blades per square world unit when the budget allows.
    static constexpr float kDensity = 200;
    /// Most blades in one field.
    static constexpr int kBudget = 30000;
    /// Side of a tile in world units (a field narrower than that is one tile across).
    static constexpr float kTileSize = 2;

    GlBladeFields() = default;
    ~GlBladeFields();
    GlBladeFields(const GlBladeFields&) = delete;
    GlBladeFields& operator=(const GlBladeFields&) = delete;

    /// Roots scattered over `mesh`'s triangles (all sub-meshes) for an object of `scale`.
    [[nodiscard]] static std::vector<BladeRoot> Scatter(const Mesh& mesh, const Vector3& scale,
                                                        int budget = kBudget);
    /// Roots scattered over the rectangle from (0, 0, 0) to (size.x, 0, size.z), texture
    /// coordinates running 0..1 across it (a terrain's detail grid).
    [[nodiscard]] static std::vector<BladeRoot> ScatterRectangle(Vector2 size, int budget = kBudget);
    /// The root width that keeps `count` blades over `area` square units looking covered.
    [[nodiscard]] static float BladeWidth(float area, int count) noexcept;

    /// `roots` sorted into tiles for an object of `scale`, keeping their order within each
    /// tile; `tiles` receives the tiles that hold any, with their bounds, texture rectangle,
    /// first blade and blade count (index layouts are made on upload).
    [[nodiscard]] static std::vector<BladeRoot> Tile(const std::vector<BladeRoot>& roots,
                                                     const Vector3& scale, std::vector<GlBladeTile>& tiles);

    /// How much of a tile to draw at `distance` from the eye: every blade with its bend up to
    /// kBentDistance, every blade as one triangle up to kFullDetailDistance, then the level
    /// nearest (on a log scale) to the share the distance squared asks for (a tile's share of
    /// the screen), never under the last level's share. The width is the field's, widened by
    /// one over the square root of the share kept, so the surface still reads as covered.
    static constexpr float kBentDistance = 7;
    static constexpr float kFullDetailDistance = 14;
    [[nodiscard]] static int LevelAt(float distance) noexcept;
    [[nodiscard]] static float WidthAt(const GlBladeField& field, int level) noexcept;

    /// The field of `mesh` at `scale`, uploaded now when it is new or out of date.
    [[nodiscard]] const GlBladeField& ForMesh(const std::shared_ptr<const Mesh>& mesh, const Vector3& scale);
    /// The field over a rectangle of `size`, for the owner `key` (a terrain's data).
    [[nodiscard]] const GlBladeField& ForRectangle(const std::shared_ptr<const void>& key, Vector2 size);
    /// Drops the fields whose mesh or owner is gone, or that were not drawn for a few seconds
    /// (the steps a scale tween passed through); call once a frame.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const void> source;
        std::uint64_t revision = 0;
        std::uint64_t lastUsed = 0;
        GlBladeField gl;
    };
    // The owner and its scale in steps of a tenth (on a log scale).
    using Key = std::tuple<const void*, int, int, int>;
    [[nodiscard]] static Key KeyOf(const void* owner, const Vector3& scale) noexcept;
    static void Upload(const std::vector<BladeRoot>& roots, const Vector3& scale, float area,
                       GlBladeField& gl);
    static void Release(GlBladeField& gl);

    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

} // namespace platform
