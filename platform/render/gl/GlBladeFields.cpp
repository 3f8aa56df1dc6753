/*
 * Spreads blade roots over a mesh or a rectangle, sorts them into grid tiles and packs them into
 * one vertex buffer and one index buffer, with an index range per tile and detail level. ForMesh
 * and ForRectangle look up a cached field and, when it is absent or stale, scatter roots and hand
 * them to Upload, which calls Tile. Thinning relies on the random order of the roots, which Tile
 * preserves within each tile. Sweep advances the frame number that lookups stamp on entries and
 * frees idle ones. Uploading and releasing, the destructor included, need the GL context to be
 * current.
 */
#include "platform/render/gl/GlBladeFields.h"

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
    // The + 1 gives seed 0 a non-zero state; from zero the shifts and xors in Next would yield
    // zero forever.
    explicit Scatterer(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float Next() noexcept {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to
        // 1; a state of 0x80000000 gives 0.5.
        return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::uint32_t state_;
};

// Roots in a random order, so that any prefix of a field is an even thinning of all of it:
// a far tile draws only its first blades (see GlBladeFields::LevelAt).
void Shuffle(std::vector<BladeRoot>& roots, Scatterer& random) {
    for (std::size_t i = roots.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(random.Next() * static_cast<float>(i));
        // For a large i the float product can round up to i itself, so the index is capped at the
        // last open slot.
        std::swap(roots[i - 1], roots[std::min(j, i - 1)]);
    }
}

float WorldArea(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& scale) {
    // The scale goes onto the edges before the cross product because an uneven scale changes area
    // by orientation: (2,1,1) doubles a triangle in the xy plane and leaves one in the yz plane as
    // it was.
    return glm::length(glm::cross((b - a) * scale, (c - a) * scale)) * 0.5f;
}

int BladeCount(float area, int budget) {
    // A negative budget counts as 0, which also keeps the clamp's bounds in order.
    return std::clamp(static_cast<int>(std::lround(area * GlBladeFields::kDensity)), 0, std::max(budget, 0));
}

int ScaleStep(float scale) noexcept {
    // Steps are powers of 1.1, so scales within about 5% of each other's step share a field: 1.04
    // gives step 0, 1.1 gives 1 and 2 gives 7. The sign is dropped, and the floor keeps the
    // logarithm finite at scale 0.
    return static_cast<int>(std::lround(std::log(std::max(std::abs(scale), 1e-6f)) / std::log(1.1f)));
}

} // namespace

float GlBladeFields::BladeWidth(float area, int count) noexcept {
    if (count <= 0 || area <= 0) return 0.05f;
    // Each blade owns area / count of ground, and spacing is the side of that square. An area of 1
    // with 100 blades gives 0.1, hence a width of 0.14, wider than the gap to the next root.
    const float spacing = std::sqrt(area / static_cast<float>(count));
    return std::clamp(spacing * 1.4f, 0.03f, 0.3f);
}

int GlBladeFields::LevelAt(float distance) noexcept {
    if (distance <= kBentDistance) return 0;
    if (distance <= kFullDetailDistance) return 1;
    // The wanted share falls with the square of the distance: at twice kFullDetailDistance it is a
    // quarter.
    const float ratio = kFullDetailDistance / distance;
    const float share = ratio * ratio;
    // The nearest level on a log scale: the boundary between two levels is their geometric mean.
    for (int level = 1; level + 1 < kBladeLevels; ++level) {
        const auto l = static_cast<std::size_t>(level);
        if (share >= std::sqrt(kBladeLevelShare[l] * kBladeLevelShare[l + 1])) return level;
    }
    return kBladeLevels - 1;
}

float GlBladeFields::WidthAt(const GlBladeField& field, int level) noexcept {
    // Keeping a share s of the blades widens their spacing by 1 / sqrt(s), so the width grows
    // alike: a quarter of the blades, each twice as wide. The clamp in BladeWidth is not applied
    // again.
    return field.width / std::sqrt(kBladeLevelShare[static_cast<std::size_t>(level)]);
}

// Roots stay in the mesh's own space; the scale only decides how many blades there are and how the
// triangles share them.
std::vector<BladeRoot> GlBladeFields::Scatter(const Mesh& mesh, const Vector3& scale, int budget) {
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
    // This also covers a total area of 0, which is a divisor below.
    if (count == 0) return roots;
    roots.reserve(static_cast<std::size_t>(count) + triangles.size());
    // The seed depends only on the mesh's vertex and triangle counts, so a rebuild of the same
    // mesh puts the blades back in the same places.
    Scatterer random(static_cast<std::uint32_t>(v.size() * 31u + triangles.size()));
    const bool hasUV = mesh.hasUV(), hasNormals = mesh.hasNormals();
    // Each triangle gets its share of the count, rounded on the running sum so the shares add
    // up to the count exactly.
    double before = 0;
    int given = 0;
    for (const Triangle& t : triangles) {
        before += t.area;
        // With a count of 10 and three equal triangles, upTo runs 3, 7, 10 and the triangles get
        // 3, 4 and 3 blades.
        const int upTo = static_cast<int>(std::lround(static_cast<double>(count) * before / total));
        const int here = upTo - given;
        given = upTo;
        for (int k = 0; k < here; ++k) {
            float r1 = random.Next(), r2 = random.Next();
            // A pair beyond the diagonal of the unit square is folded back into the triangle,
            // which keeps the spread even: 0.8 and 0.6 become 0.2 and 0.4, leaving 0.4 for r0.
            if (r1 + r2 > 1) {
                r1 = 1 - r1;
                r2 = 1 - r2;
            }
            const float r0 = 1 - r1 - r2;
            BladeRoot blade;
            blade.root = Vector4(v[t.a] * r0 + v[t.b] * r1 + v[t.c] * r2, random.Next());
            Vector2 uv{0, 0};
            if (hasUV) uv = mesh.uv()[t.a] * r0 + mesh.uv()[t.b] * r1 + mesh.uv()[t.c] * r2;
            // Upload packs the third value as the blade's height and the fourth as its tone;
            // root.w above is its turn.
            blade.extra = {uv.x, uv.y, random.Next(), random.Next()};
            Vector3 n = hasNormals
                            ? mesh.normals()[t.a] * r0 + mesh.normals()[t.b] * r1 + mesh.normals()[t.c] * r2
                            : glm::cross(v[t.b] - v[t.a], v[t.c] - v[t.a]);
            // Normals that cancel out when blended have no direction to normalize, so the blade
            // stands upright.
            blade.normal = glm::length(n) > 1e-12f ? glm::normalize(n) : Vector3{0, 1, 0};
            roots.push_back(blade);
        }
    }
    // Until here the roots lie triangle by triangle, and a prefix would cover only the first
    // triangles.
    Shuffle(roots, random);
    return roots;
}

std::vector<BladeRoot> GlBladeFields::ScatterRectangle(Vector2 size, int budget) {
    const int count = BladeCount(std::abs(size.x * size.y), budget);
    std::vector<BladeRoot> roots(static_cast<std::size_t>(count));
    Scatterer random(7);
    // No shuffle is needed: each root is drawn independently over the whole rectangle, so any
    // prefix is already spread out.
    for (BladeRoot& blade : roots) {
        const float u = random.Next(), w = random.Next();
        blade.root = {u * size.x, 0, w * size.y, random.Next()};
        blade.extra = {u, w, random.Next(), random.Next()};
    }
    return roots;
}

// A counting sort by grid cell. It is stable, so the random order survives inside each tile and
// Upload can thin a tile by taking its first blades.
std::vector<BladeRoot> GlBladeFields::Tile(const std::vector<BladeRoot>& roots, const Vector3& scale,
                                           std::vector<GlBladeTile>& tiles) {
    tiles.clear();
    if (roots.empty()) return {};
    Vector3 lo = Vector3(roots[0].root), hi = lo;
    for (const BladeRoot& r : roots) {
        lo = glm::min(lo, Vector3(r.root));
        hi = glm::max(hi, Vector3(r.root));
    }
    // The grid lies over the two axes along which the field is widest in the world.
    const Vector3 extent = (hi - lo) * glm::abs(scale);
    int a = 0, b = 2;
    // A wall measuring 10 by 3 by 0 has y above its smaller horizontal extent, so its grid runs
    // over x and y instead of x and z.
    if (extent.y > std::min(extent.x, extent.z)) {
        a = extent.x >= extent.z ? 0 : 2;
        b = 1;
    }
    // The small deduction stops an extent a hair over a multiple from adding a sliver of a tile:
    // 2.005 tiles make 2, not 3. A flat extent comes out as 0 and is raised to one tile.
    const int across = std::max(1, static_cast<int>(std::ceil(extent[a] / kTileSize - 0.01f)));
    const int deep = std::max(1, static_cast<int>(std::ceil(extent[b] / kTileSize - 0.01f)));
    auto cell = [&](const BladeRoot& r) {
        const auto at = [&](int axis, int cells) {
            const float span = hi[axis] - lo[axis];
            const float t = span > 0 ? (r.root[axis] - lo[axis]) / span : 0;
            // The root at the far edge has t = 1, which would index one cell too many without the
            // clamp.
            return std::clamp(static_cast<int>(t * static_cast<float>(cells)), 0, cells - 1);
        };
        return at(b, deep) * across + at(a, across);
    };
    std::vector<int> counts(static_cast<std::size_t>(across * deep), 0);
    for (const BladeRoot& r : roots)
        ++counts[static_cast<std::size_t>(cell(r))];
    std::vector<int> next(counts.size(), 0);
    int running = 0;
    for (std::size_t t = 0; t < counts.size(); ++t) {
        // Each cell starts where the earlier ones end: counts of 3, 0, 2 give starts of 0, 3, 3.
        next[t] = running;
        running += counts[t];
    }
    std::vector<BladeRoot> sorted(roots.size());
    std::vector<bool> seen(counts.size(), false);
    std::vector<GlBladeTile> all(counts.size());
    for (const BladeRoot& r : roots) {
        const auto t = static_cast<std::size_t>(cell(r));
        sorted[static_cast<std::size_t>(next[t]++)] = r;
        GlBladeTile& tile = all[t];
        const Vector3 p(r.root);
        const Vector2 uv(r.extra.x, r.extra.y);
        if (!seen[t]) {
            // The first root seeds the box and the texture range, so they do not stretch to
            // include a default value. They cover root points only, in unscaled space, without the
            // height of the blades.
            tile.bounds = {p, {0, 0, 0}};
            tile.uvMin = tile.uvMax = uv;
            seen[t] = true;
        }
        tile.bounds.Encapsulate(p);
        tile.uvMin = glm::min(tile.uvMin, uv);
        tile.uvMax = glm::max(tile.uvMax, uv);
    }
    running = 0;
    for (std::size_t t = 0; t < all.size(); ++t) {
        all[t].blades = counts[t];
        // Summed afresh because placing the roots has moved next past each cell's start. Empty
        // cells are left out, so every tile handed on holds at least one blade.
        all[t].firstBlade = running;
        running += counts[t];
        if (counts[t] > 0) tiles.push_back(all[t]);
    }
    return sorted;
}

namespace {

// One corner of a blade: the root it stands on, which corner it is, and its random numbers,
// packed so that a lawn of several beds stays a few megabytes.
struct BladeVertex {
    float x, y, z;
    std::uint16_t u, v;
    std::int8_t nx, ny, nz;
    std::uint8_t corner;
    std::int8_t ax, ay, az;
    std::uint8_t spare;
    std::uint8_t height, tone, spare2, spare3;
};
static_assert(sizeof(BladeVertex) == 28, "blade corners are packed");

// The direction across a blade's face: its turn about the surface normal, from a tangent that
// any normal has (the world's up, or x where the normal is nearly up).
Vector3 Across(const Vector3& normal, float turn) {
    // A helper nearly parallel to the normal would leave a cross product too short to normalize
    // reliably.
    const Vector3 helper = std::abs(normal.y) < 0.99f ? Vector3{0, 1, 0} : Vector3{1, 0, 0};
    const Vector3 tangent = glm::normalize(glm::cross(helper, normal));
    const Vector3 bitangent = glm::cross(normal, tangent);
    const float angle = turn * 6.2831853f;
    return tangent * std::cos(angle) + bitangent * std::sin(angle);
}

std::uint8_t UnitByte(float t) {
    return static_cast<std::uint8_t>(std::clamp(t, 0.0f, 1.0f) * 255.0f + 0.5f);
}
std::uint16_t UnitShort(float t) {
    return static_cast<std::uint16_t>(std::clamp(t, 0.0f, 1.0f) * 65535.0f + 0.5f);
}
std::int8_t SignedByte(float t) {
    // The range is -127 to 127, so opposite directions pack to opposite values and -128 is not
    // used.
    return static_cast<std::int8_t>(std::lround(std::clamp(t, -1.0f, 1.0f) * 127.0f));
}

// The corners each blade's triangles use: three triangles along the strip at the near levels,
// one from the root corners to the tip at the far one.
constexpr unsigned kBent[9] = {0, 1, 2, 2, 1, 3, 2, 3, 4};
constexpr unsigned kFlat[3] = {0, 1, 4};

} // namespace

void GlBladeFields::Upload(const std::vector<BladeRoot>& roots, const Vector3& scale, float area,
                           GlBladeField& gl) {
    // Everything below must use this order, since the tiles' firstBlade counts into it and not
    // into the caller's roots.
    const std::vector<BladeRoot> sorted = Tile(roots, scale, gl.tiles);
    gl.blades = static_cast<int>(sorted.size());
    gl.width = BladeWidth(area, gl.blades);
    gl.normal = sorted.empty() ? Vector3{0, 1, 0} : sorted.front().normal;
    // Within what the packed normals keep anyway (a byte a component).
    gl.flat = std::all_of(sorted.begin(), sorted.end(), [&](const BladeRoot& r) {
        // The tolerance is half a step of a signed byte. An empty field counts as flat.
        return glm::all(glm::lessThan(glm::abs(r.normal - gl.normal), Vector3(0.5f / 127.0f)));
    });

    std::vector<BladeVertex> vertices;
    vertices.reserve(sorted.size() * 5);
    for (const BladeRoot& r : sorted) {
        const Vector3 across = Across(r.normal, r.root.w);
        for (std::uint8_t corner = 0; corner < 5; ++corner) {
            // A blade's five vertices differ only in their corner number; the buffer itself holds
            // no blade shape.
            BladeVertex v{};
            v.x = r.root.x;
            v.y = r.root.y;
            v.z = r.root.z;
            v.u = UnitShort(r.extra.x);
            v.v = UnitShort(r.extra.y);
            v.nx = SignedByte(r.normal.x);
            v.ny = SignedByte(r.normal.y);
            v.nz = SignedByte(r.normal.z);
            v.corner = corner;
            v.ax = SignedByte(across.x);
            v.ay = SignedByte(across.y);
            v.az = SignedByte(across.z);
            v.height = UnitByte(r.extra.z);
            v.tone = UnitByte(r.extra.w);
            vertices.push_back(v);
        }
    }
    std::vector<unsigned> indices;
    for (int level = 0; level < kBladeLevels; ++level) {
        const auto l = static_cast<std::size_t>(level);
        // An index count other than 9 selects the three-entry pattern, so kBladeLevelIndices may
        // hold only 9 or 3.
        const unsigned* pattern = kBladeLevelIndices[l] == 9 ? kBent : kFlat;
        for (GlBladeTile& tile : gl.tiles) {
            const int firstBlade = tile.firstBlade;
            // The product is cut down to a whole number and then raised to at least 1: at a share
            // of 0.25, 10 blades keep 2 and 3 blades keep 1.
            const int kept =
                level == 0
                    ? tile.blades
                    : std::max(1, static_cast<int>(static_cast<float>(tile.blades) * kBladeLevelShare[l]));
            // Counted in indices, not bytes; a draw call that takes a byte offset needs it times
            // the size of an index.
            tile.first[l] = static_cast<int>(indices.size());
            tile.count[l] = kept * kBladeLevelIndices[l];
            for (int blade = firstBlade; blade < firstBlade + kept; ++blade) {
                for (int i = 0; i < kBladeLevelIndices[l]; ++i)
                    indices.push_back(static_cast<unsigned>(blade) * 5u + pattern[i]);
            }
        }
    }

    // The names are made once and refilled on later uploads. An empty field gets them too, so the
    // lookups do not take it for one still to be built.
    if (!gl.vao) {
        glGenVertexArrays(1, &gl.vao);
        glGenBuffers(1, &gl.vbo);
        glGenBuffers(1, &gl.ibo);
    }
    // The vertex array must be bound first, because it records the index buffer and the attribute
    // layout set below.
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BladeVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(BladeVertex));
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    const struct {
        unsigned location;
        int size;
        GLenum type;
        GLboolean normalized;
        std::size_t offset;
    } attributes[] = {
        {kAttrBladeRoot, 3, GL_FLOAT, GL_FALSE, offsetof(BladeVertex, x)},
        {kAttrBladeUV, 2, GL_UNSIGNED_SHORT, GL_TRUE, offsetof(BladeVertex, u)},
        {kAttrBladeNormal, 3, GL_BYTE, GL_TRUE, offsetof(BladeVertex, nx)},
        {kAttrBladeCorner, 1, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(BladeVertex, corner)},
        {kAttrBladeAcross, 3, GL_BYTE, GL_TRUE, offsetof(BladeVertex, ax)},
        {kAttrBladeRandom, 2, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(BladeVertex, height)},
    };
    // Normalized attributes reach the shader as 0 to 1 or -1 to 1, while the corner number arrives
    // unscaled as 0 to 4.
    for (const auto& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.size, a.type, a.normalized, stride, at(a.offset));
    }
    // Unbinding keeps a later index buffer binding from replacing the one recorded here.
    glBindVertexArray(0);
}

void GlBladeFields::Release(GlBladeField& gl) {
    if (gl.vao) glDeleteVertexArrays(1, &gl.vao);
    if (gl.vbo) glDeleteBuffers(1, &gl.vbo);
    if (gl.ibo) glDeleteBuffers(1, &gl.ibo);
    // Clearing the names makes a second call harmless and marks the field as not built.
    gl = {};
}

GlBladeFields::~GlBladeFields() {
    for (auto& [key, entry] : entries_)
        Release(entry.gl);
}

GlBladeFields::Key GlBladeFields::KeyOf(const void* owner, const Vector3& scale) noexcept {
    return {owner, ScaleStep(scale.x), ScaleStep(scale.y), ScaleStep(scale.z)};
}

const GlBladeField& GlBladeFields::ForMesh(const std::shared_ptr<const Mesh>& mesh, const Vector3& scale) {
    Entry& entry = entries_[KeyOf(mesh.get(), scale)];
    // The key holds a bare address, which a new mesh may take over once the old one is gone; the
    // expired source reveals that. Within a scale step, the first caller's scale shapes the field
    // for all.
    if (!entry.gl.vao || entry.source.expired() || entry.revision != mesh->revision()) {
        entry.source = mesh;
        entry.revision = mesh->revision();
        const auto roots = Scatter(*mesh, scale);
        // This is the full area, even where the budget cut the number of blades, so a capped field
        // gets wider blades.
        float area = 0;
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            const auto& idx = mesh->triangles(s);
            for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
                area += WorldArea(mesh->vertices()[idx[i]], mesh->vertices()[idx[i + 1]],
                                  mesh->vertices()[idx[i + 2]], scale);
            }
        }
        Upload(roots, scale, area, entry.gl);
    }
    entry.lastUsed = frame_;
    return entry.gl;
}

const GlBladeField& GlBladeFields::ForRectangle(const std::shared_ptr<const void>& key, Vector2 size) {
    // The size takes the place of the scale in the key. The roots already span the real size, so
    // Upload gets a scale of 1.
    Entry& entry = entries_[KeyOf(key.get(), {size.x, 1, size.y})];
    if (!entry.gl.vao || entry.source.expired()) {
        entry.source = key;
        Upload(ScatterRectangle(size), {1, 1, 1}, std::abs(size.x * size.y), entry.gl);
    }
    entry.lastUsed = frame_;
    return entry.gl;
}

void GlBladeFields::Sweep() {
    constexpr std::uint64_t kIdleFrames = 180;
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry outlives 180 sweeps after its last use and goes at the 181st. Release has to
        // precede erase, while the buffer names are still known.
        if (it->second.source.expired() || frame_ - it->second.lastUsed > kIdleFrames) {
            Release(it->second.gl);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
