#pragma once
// GlGrassFields: the blade roots that grass is drawn from, one field per grass mesh and per
// terrain, scattered once and kept in a GL buffer for instanced drawing.
//
// Roots lie on the mesh's triangles at an even density per square world unit (the object's
// scale taken into account), up to a budget per field that keeps a software rasteriser
// interactive: past it, blades get fewer and wider so a lawn still reads as covered. Each
// root carries the mesh's texture coordinates at that point, which is where the blade reads
// the cut mask. Objects that share a mesh share its field while their scales are within a
// tenth of each other; a field is scattered again when its mesh changes. The scatter is the
// same every run.

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Mesh;

struct BladeRoot {
    /// Local position; w: a random number in 0..1 (the blade's turn).
    Vector4 root{0, 0, 0, 0};
    /// Texture coordinates at the root; z, w: random numbers in 0..1 (height, lean and tone).
    Vector4 extra{0, 0, 0, 0};
    Vector3 normal{0, 1, 0};
};

struct GlBladeField {
    unsigned vao = 0;
    unsigned vbo = 0;
    int count = 0;
    /// Width of a blade at its root in world units.
    float width = 0.05f;
};

class GlGrassFields {
public:
    /// Blades per square world unit when the budget allows.
    static constexpr float kDensity = 200;
    /// Most blades in one field.
    static constexpr int kBudget = 30000;

    GlGrassFields() = default;
    ~GlGrassFields();
    GlGrassFields(const GlGrassFields&) = delete;
    GlGrassFields& operator=(const GlGrassFields&) = delete;

    /// Roots scattered over `mesh`'s triangles (all sub-meshes) for an object of `scale`.
    [[nodiscard]] static std::vector<BladeRoot> Scatter(const Mesh& mesh, const Vector3& scale,
                                                        int budget = kBudget);
    /// Roots scattered over the rectangle from (0, 0, 0) to (size.x, 0, size.z), texture
    /// coordinates running 0..1 across it (a terrain's detail grid).
    [[nodiscard]] static std::vector<BladeRoot> ScatterRectangle(Vector2 size, int budget = kBudget);
    /// The root width that keeps `count` blades over `area` square units looking covered.
    [[nodiscard]] static float BladeWidth(float area, int count) noexcept;

    /// How much of a field to draw: all of it up to kFullDetailDistance from the eye, then
    /// fewer blades with the distance squared (a field's share of the screen), never under
    /// kLeastShare, each wider so the lawn still reads as covered. Roots are stored in a
    /// random order, so the first `count` are an even thinning of the whole field.
    struct Thinning {
        int count = 0;
        float width = 0;
    };
    static constexpr float kFullDetailDistance = 16;
    static constexpr float kLeastShare = 0.25f;
    [[nodiscard]] static Thinning Thinned(const GlBladeField& field, float distance) noexcept;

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
    static void Upload(const std::vector<BladeRoot>& roots, float area, GlBladeField& gl);
    static void Release(GlBladeField& gl);

    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

} // namespace platform
