/*
 * Scatters grass roots over meshes and rectangles and keeps each result in a GL buffer. ForMesh
 * and ForRectangle look up an entry by owner and rounded scale; when it is new or stale they
 * scatter roots on the CPU and pass them to Upload. Both stamp the entry with the current frame,
 * which Sweep advances and compares to drop idle fields. The GL context must be current for these
 * calls and for the destructor.
 */
#include "platform/render/gl/GlGrassFields.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/detail/Gl.h"

namespace platform {

namespace {

// A small fixed generator: the lawn looks the same in every run and on every machine.
class Scatterer {
public:
    // Xorshift stays at 0 for good once its state is 0; the + 1 keeps seed 0 out of that.
    explicit Scatterer(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float Next() noexcept {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits fit a float exactly, so the result runs from 0 up to but not including
        // 1.
        return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::uint32_t state_;
};

// Roots in a random order, so that any prefix of a field is an even thinning of all of it:
// a far field draws only its first blades (see GlGrassFields::Thinned).
void Shuffle(std::vector<BladeRoot>& roots, Scatterer& random) {
    for (std::size_t i = roots.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(random.Next() * static_cast<float>(i));
        std::swap(roots[i - 1], roots[std::min(j, i - 1)]);
    }
}

float WorldArea(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& scale) {
    return glm::length(glm::cross((b - a) * scale, (c - a) * scale)) * 0.5f;
}

// Rounded, then capped: 10 square units give 2000 blades, and from 150 on the default budget of
// 30000 holds. A negative budget counts as 0.
int BladeCount(float area, int budget) {
    return std::clamp(static_cast<int>(std::lround(area * GlGrassFields::kDensity)), 0, std::max(budget, 0));
}

// Rounds the logarithm to base 1.1: scale 1 gives 0, 1.1 gives 1, 2 gives 7. The sign is dropped,
// and the floor of 1e-6 keeps a zero scale from reaching log(0).
int ScaleStep(float scale) noexcept {
    return static_cast<int>(std::lround(std::log(std::max(std::abs(scale), 1e-6f)) / std::log(1.1f)));
}

} // namespace

float GlGrassFields::BladeWidth(float area, int count) noexcept {
    if (count <= 0 || area <= 0) return 0.05f;
    const float spacing = std::sqrt(area / static_cast<float>(count));
    return std::clamp(spacing * 1.4f, 0.03f, 0.3f);
}

GlGrassFields::Thinning GlGrassFields::Thinned(const GlBladeField& field, float distance) noexcept {
    if (distance <= kFullDetailDistance) return {field.count, field.width};
    const float ratio = kFullDetailDistance / distance;
    const float share = std::max(ratio * ratio, kLeastShare);
    const int count = std::max(1, static_cast<int>(static_cast<float>(field.count) * share));
    // Width grows with the inverse root of the share, so count times width squared stays about
    // level: at distance 32 a field of 30000 draws 7500 blades at twice the width, and further
    // away nothing changes.
    return {count, field.width / std::sqrt(share)};
}

std::vector<BladeRoot> GlGrassFields::Scatter(const Mesh& mesh, const Vector3& scale, int budget) {
    const auto& v = mesh.vertices();
    struct Triangle {
        int a, b, c;
        float area;
    };
    std::vector<Triangle> triangles;
    double total = 0;
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& idx = mesh.triangles(s);
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            const float area = WorldArea(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], scale);
            if (area > 0) triangles.push_back({idx[i], idx[i + 1], idx[i + 2], area});
            total += area;
        }
    }
    const int count = BladeCount(static_cast<float>(total), budget);
    std::vector<BladeRoot> roots;
    // A total area of 0 gives a count of 0, so this also keeps the division by total below from
    // meeting 0.
    if (count == 0) return roots;
    roots.reserve(static_cast<std::size_t>(count) + triangles.size());
    Scatterer random(static_cast<std::uint32_t>(v.size() * 31u + triangles.size()));
    const bool hasUV = mesh.hasUV(), hasNormals = mesh.hasNormals();
    // Each triangle gets its share of the count, rounded on the running sum so the shares add
    // up to the count exactly.
    double before = 0;
    int given = 0;
    for (const Triangle& t : triangles) {
        before += t.area;
        // With count 10 over three equal triangles the running sums round to 3, 7 and 10, so they
        // get 3, 4 and 3 blades.
        const int upTo = static_cast<int>(std::lround(static_cast<double>(count) * before / total));
        const int here = upTo - given;
        given = upTo;
        for (int k = 0; k < here; ++k) {
            float r1 = random.Next(), r2 = random.Next();
            // Pairs in the far half of the unit square fall outside the triangle; mirroring them
            // back keeps the spread even: 0.8 and 0.7 become 0.2 and 0.3, with r0 at 0.5.
            if (r1 + r2 > 1) {
                r1 = 1 - r1;
                r2 = 1 - r2;
            }
            const float r0 = 1 - r1 - r2;
            BladeRoot blade;
            blade.root = Vector4(v[t.a] * r0 + v[t.b] * r1 + v[t.c] * r2, random.Next());
            Vector2 uv{0, 0};
            if (hasUV) uv = mesh.uv()[t.a] * r0 + mesh.uv()[t.b] * r1 + mesh.uv()[t.c] * r2;
            blade.extra = {uv.x, uv.y, random.Next(), random.Next()};
            Vector3 n = hasNormals
                            ? mesh.normals()[t.a] * r0 + mesh.normals()[t.b] * r1 + mesh.normals()[t.c] * r2
                            : glm::cross(v[t.b] - v[t.a], v[t.c] - v[t.a]);
            // Normals that cancel out have no direction to normalize, so the blade takes straight
            // up.
            blade.normal = glm::length(n) > 1e-12f ? glm::normalize(n) : Vector3{0, 1, 0};
            roots.push_back(blade);
        }
    }
    // Up to here the roots are grouped by triangle, and a prefix would cover only the first ones.
    Shuffle(roots, random);
    return roots;
}

std::vector<BladeRoot> GlGrassFields::ScatterRectangle(Vector2 size, int budget) {
    const int count = BladeCount(std::abs(size.x * size.y), budget);
    std::vector<BladeRoot> roots(static_cast<std::size_t>(count));
    // No shuffle is needed here: each root is picked from the whole rectangle, so a prefix is
    // already even.
    Scatterer random(7);
    for (BladeRoot& blade : roots) {
        const float u = random.Next(), w = random.Next();
        blade.root = {u * size.x, 0, w * size.y, random.Next()};
        blade.extra = {u, w, random.Next(), random.Next()};
    }
    return roots;
}

void GlGrassFields::Upload(const std::vector<BladeRoot>& roots, float area, GlBladeField& gl) {
    gl.count = static_cast<int>(roots.size());
    gl.width = BladeWidth(area, gl.count);
    if (!gl.vao) {
        glGenVertexArrays(1, &gl.vao);
        glGenBuffers(1, &gl.vbo);
    }
    glBindVertexArray(gl.vao);
    // The attribute pointers set below record the buffer bound at that moment, so this must come
    // before them.
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(roots.size() * sizeof(BladeRoot)), roots.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(BladeRoot));
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    const struct {
        unsigned location;
        int size;
        std::size_t offset;
    } attributes[] = {{kAttrBladeRoot, 4, offsetof(BladeRoot, root)},
                      {kAttrBladeExtra, 4, offsetof(BladeRoot, extra)},
                      {kAttrBladeNormal, 3, offsetof(BladeRoot, normal)}};
    for (const auto& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, stride, at(a.offset));
        glVertexAttribDivisor(a.location, 1);
    }
    glBindVertexArray(0);
}

void GlGrassFields::Release(GlBladeField& gl) {
    if (gl.vao) glDeleteVertexArrays(1, &gl.vao);
    if (gl.vbo) glDeleteBuffers(1, &gl.vbo);
    // Zeroed names mark the field as not uploaded, which is what the lookups test.
    gl = {};
}

GlGrassFields::~GlGrassFields() {
    for (auto& [key, entry] : entries_)
        Release(entry.gl);
}

GlGrassFields::Key GlGrassFields::KeyOf(const void* owner, const Vector3& scale) noexcept {
    return {owner, ScaleStep(scale.x), ScaleStep(scale.y), ScaleStep(scale.z)};
}

const GlBladeField& GlGrassFields::ForMesh(const std::shared_ptr<const Mesh>& mesh, const Vector3& scale) {
    Entry& entry = entries_[KeyOf(mesh.get(), scale)];
    // A new mesh can land at a freed mesh's address and find its entry; expired() catches that. A
    // mesh without area still gets a vao, so it is not scattered again on every call.
    if (!entry.gl.vao || entry.source.expired() || entry.revision != mesh->revision()) {
        entry.source = mesh;
        entry.revision = mesh->revision();
        const auto roots = Scatter(*mesh, scale);
        float area = 0;
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            const auto& idx = mesh->triangles(s);
            for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
                area += WorldArea(mesh->vertices()[idx[i]], mesh->vertices()[idx[i + 1]],
                                  mesh->vertices()[idx[i + 2]], scale);
            }
        }
        Upload(roots, area, entry.gl);
    }
    entry.lastUsed = frame_;
    return entry.gl;
}

const GlBladeField& GlGrassFields::ForRectangle(const std::shared_ptr<const void>& key, Vector2 size) {
    Entry& entry = entries_[KeyOf(key.get(), {size.x, 1, size.y})];
    if (!entry.gl.vao || entry.source.expired()) {
        entry.source = key;
        Upload(ScatterRectangle(size), std::abs(size.x * size.y), entry.gl);
    }
    entry.lastUsed = frame_;
    return entry.gl;
}

void GlGrassFields::Sweep() {
    constexpr std::uint64_t kIdleFrames = 180;
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A field last used at frame 10 survives the sweep that reaches 190 and goes at 191.
        if (it->second.source.expired() || frame_ - it->second.lastUsed > kIdleFrames) {
            Release(it->second.gl);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
