/*
 * Draws one camera view into whichever framebuffer the caller has bound. Draw first fills state_
 * with the camera and lights, then Collect culls the renderers against it, sorts them into opaque_
 * and transparent_ and queues the blades. Opaque items are drawn first, then the blades, then the
 * transparent items blended on top. Surfaces share one program, and surfaceInUse_ tells whether it
 * is current and set up for this view. Helpers that change the winding or culling put it back,
 * because the draws after them count on the state Draw set.
 */
#include "platform/render/gl/GlScenePass.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Terrain.h"
#include "platform/render/TerrainData.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlEffectGeometry.h"
#include "platform/render/gl/GlFrustum.h"
#include "platform/render/gl/detail/Gl.h"

namespace platform {

namespace {

struct Slots {
    int mainTex = Shader::PropertyToID("_MainTex");
};
// The property id is looked up once, on the first call, and kept for the program's life.
const Slots& Ids() {
    static const Slots slots;
    return slots;
}

// Reads a slot without Material::GetTexture's complaint about slots a shader lacks: the back
// end asks every material for its main texture, whatever shader content gave it.
std::shared_ptr<const Texture> Slot(const Material& material, int id) {
    for (const auto& slot : material.textures()) {
        if (slot.id == id) return slot.texture;
    }
    return nullptr;
}

bool DrawsBlades(const Material& material) { return material.shader().drawsBlades(); }
// No material counts as opaque; Collect relies on this for terrains, which it adds with a null
// material.
bool IsTransparent(const Material* material) {
    return material && material->shader().queue() == RenderQueue::Transparent;
}

// Tufts of terrain detail stand this tall; the terrain model has no height of its own for them.
constexpr float kTuftHeight = 0.3f;
// A tuft density at or above this stands at full height; below it the tufts are shorter.
constexpr int kFullDensity = 4;

// The lengths of the first three columns are the scales along the object's own axes, whatever its
// rotation. The sign is lost: a mirroring scale of -2 comes back as 2.
Vector3 LossyScale(const Matrix4& m) {
    return {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))};
}

// The ground under standing blades is shaded dark, so gaps between them read as depth; where
// the mask is painted it turns a lighter, drier tone, so a painted track shows from any distance.
Color UnderBlades(const Color& c) { return {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a}; }
// Each channel is capped at 1, so white becomes 1, 1, 0.83.
Color Cleared(const Color& c) {
    return {std::min(1.0f, c.r * 1.05f + 0.08f), std::min(1.0f, c.g * 0.95f + 0.08f),
            std::min(1.0f, c.b * 0.8f + 0.03f), c.a};
}

} // namespace

// One square from 0 to 1 in x and z serves every terrain; DrawTerrain stretches it to the
// terrain's size. Seen from above, with x to the right and z away, its corners run clockwise.
GlScenePass::GlScenePass(GlDevice& device) : device_(device), blades_(device) {
    unitQuad_ = Mesh::Create("Terrain ground");
    unitQuad_->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    unitQuad_->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    unitQuad_->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    unitQuad_->SetTriangles({0, 1, 2, 0, 2, 3});
}

GlScenePass::~GlScenePass() = default;

// Tests against state_.viewProj, so Draw must have set that first. grow widens the box by the same
// distance on every side, for blades and tufts that stand out of the renderer's bounds.
bool GlScenePass::Visible(const Renderer& renderer, float grow) const {
    const Bounds box = renderer.bounds();
    // Scaled to nothing on every axis (how a model hides a variant it keeps active): no pixel.
    constexpr float kNothing = 1e-6f;
    // All three extents have to vanish: a flat plane, with no height but some width, is still
    // drawn.
    if (grow <= 0 && box.extents.x < kNothing && box.extents.y < kNothing && box.extents.z < kNothing &&
        renderer.kind() == RendererKind::Mesh) {
        return false;
    }
    return InFrustum(state_.viewProj, box.min() - grow, box.max() + grow);
}

// Also queues the blades as it goes, so blades_.Begin must have run for this view. The lists are
// emptied first, as they are kept from one view to the next.
void GlScenePass::Collect(const RenderView& view) {
    opaque_.clear();
    transparent_.clear();
    // Distance is taken from the eye to the middle of the bounds, so a large object sorts by its
    // centre and not by its nearest point.
    auto add = [&](const Renderer* renderer, const Material* material, int subMesh) {
        const Item item{renderer, material, subMesh, renderer->sortingOrder,
                        glm::distance(state_.eye, renderer->bounds().center)};
        (IsTransparent(material) ? transparent_ : opaque_).push_back(item);
    };
    for (const Renderer* renderer : view.renderers) {
        switch (renderer->kind()) {
        case RendererKind::Mesh: {
            const Mesh* mesh = static_cast<const MeshRenderer*>(renderer)->mesh();
            if (!mesh) break;
            const auto& materials = renderer->sharedMaterials();
            // Materials and sub-meshes are paired by index and the surplus of either is ignored:
            // three materials on a mesh of two sub-meshes give two slots.
            const int slots = std::min(static_cast<int>(materials.size()), mesh->subMeshCount());
            const Material* blades = nullptr;
            for (int i = 0; i < slots && !blades; ++i) {
                const Material* m = materials[static_cast<std::size_t>(i)].get();
                if (m && DrawsBlades(*m)) blades = m;
            }
            const float height = blades ? blades->GetFloat(blades->shader().bladeHeightId()) : 0;
            // Blades rise above the mesh's own box, so it is widened before the test: a height of
            // 0.4 adds 0.6 on each side. Without that, blades would vanish while their tips were
            // still in view.
            if (!Visible(*renderer, height * 1.5f)) break;
            for (int i = 0; i < slots; ++i) {
                const Material* m = materials[static_cast<std::size_t>(i)].get();
                // Null materials and empty sub-meshes stop here. DrawOpaque and DrawMesh depend on
                // it, as they use a mesh item's material without checking it.
                if (m && !mesh->triangles(i).empty()) add(renderer, m, i);
            }
            // One field per mesh covers every sub-mesh; it takes the first blade material's look.
            if (blades) QueueBlades(static_cast<const MeshRenderer&>(*renderer), *blades, height);
            break;
        }
        case RendererKind::Terrain:
            if (static_cast<const Terrain*>(renderer)->terrainData && Visible(*renderer, kTuftHeight)) {
                // DrawTerrain fetches the material itself, and a terrain has no sub-mesh to name,
                // hence null and -1.
                add(renderer, nullptr, -1);
                QueueTerrainBlades(*static_cast<const Terrain*>(renderer));
            }
            break;
        case RendererKind::Sprite:
        case RendererKind::Line:
        case RendererKind::Particles:
            if (renderer->drawCallCount() > 0 && Visible(*renderer, 0))
                add(renderer, renderer->sharedMaterial().get(), 0);
            break;
        }
    }
    // Near to far, so the depth test turns away what lies behind before it is shaded: on a
    // software rasteriser the pixels cost more than switching materials between draws.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
        // The sorting order outranks distance: order 0 at 50 units is drawn before order 1 at 2
        // units. Equal items keep the order of view.renderers, because the sort is stable.
        if (a.order != b.order) return a.order < b.order;
        return a.distance < b.distance;
    });
    // Far to near, since blending mixes each item with what is already in the frame.
    std::stable_sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.distance > b.distance;
    });
}

// The camera state comes first because culling, sorting and the effect geometry all read it.
void GlScenePass::Draw(const RenderView& view, bool clearColor) {
    state_.viewProj = view.projection * view.view;
    state_.eye = view.cameraPosition;
    // Matrices are stored by column, so the first index is the column; these three values are the
    // view's first row, the camera's right axis in world space.
    state_.right = glm::normalize(Vector3{view.view[0][0], view.view[1][0], view.view[2][0]});
    state_.up = glm::normalize(Vector3{view.view[0][1], view.view[1][1], view.view[2][1]});
    if (view.camera && view.camera->orthographic) {
        // An orthographic view has no eye point; lines turn toward one far behind the camera.
        const Vector3 forward{view.view[0][2], view.view[1][2], view.view[2][2]};
        state_.eye = view.cameraPosition - glm::normalize(forward) * 1.0e4f;
    }
    GlLighting& lighting = state_.lighting;
    lighting = {};
    for (const Light* light : view.lights) {
        // Lights past the limit are dropped, so the earlier ones in view.lights win.
        if (lighting.count == kGlMaxLights) break;
        lighting.direction[lighting.count] = glm::normalize(light->direction());
        lighting.color[lighting.count] =
            Vector3{light->color.r, light->color.g, light->color.b} * light->intensity;
        ++lighting.count;
    }
    lighting.ambient = {view.ambientLight.r, view.ambientLight.g, view.ambientLight.b};

    glViewport(0, 0, view.width, view.height);
    // Clearing depth obeys the depth mask: with writes off, glClear would leave the old depth in
    // place.
    glDepthMask(GL_TRUE);
    if (clearColor) {
        const Color& bg = view.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // A later camera keeps the colours but starts with fresh depth, so what it draws covers
        // the earlier picture instead of being hidden by it.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Clockwise triangles face the viewer; the draws of mirrored meshes turn this around for
    // themselves and then restore it.
    glFrontFace(GL_CW);

    // Must come before Collect, which adds this view's blades to the batch.
    blades_.Begin(state_.viewProj, state_.eye);
    Collect(view);
    // The camera and lights have changed, and another program may have been used since the last
    // view, so the first surface has to set the program up again.
    surfaceInUse_ = false;
    // A software rasteriser fills triangles in on its own threads only once they are handed
    // over, while this thread works out the vertices and bins the triangles of all that
    // follows. So the opaque meshes go first and are handed over at once, to be filled in
    // while this thread works through the blades, the bulk of its work; each blade draw is
    // handed over as it is asked for, so that the threads are never long without work and
    // what is left for them at the swap is the last blades and the UI. The ground under the
    // blades is now filled in whole before they cover it: pixels the threads can spare.
    DrawOpaque();
    if (device_.softwareRasteriser()) glFlush();
    device_.HandOverEachDraw(true);
    blades_.Draw(state_.lighting, Time::time);
    device_.HandOverEachDraw(false);
    surfaceInUse_ = false; // the blades' program is current now
    if (!transparent_.empty()) {
        glEnable(GL_BLEND);
        // Alpha uses factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 *
        // 0.5 = 0.75, where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The depth test stays on, so opaque things still hide transparent ones, but these do not
        // hide each other. Writes are turned on again below, as later depth clears need them.
        glDepthMask(GL_FALSE);
        for (const Item& item : transparent_)
            DrawItem(item);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    // Leaves no vertex array bound, so that a later element buffer binding cannot alter the last
    // mesh's array.
    glBindVertexArray(0);
}

// Folds the fields in one after another, so equal values in different fields do not cancel out.
// Sub-mesh and mirroring share one number: sub-mesh 1 gives 2 as it is and 3 mirrored.
std::size_t GlScenePass::GroupHash::operator()(const GroupKey& k) const noexcept {
    std::size_t h = std::hash<const void*>()(k.mesh);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<const void*>()(k.shader));
    mix(std::hash<const void*>()(k.texture));
    mix(std::hash<float>()(k.color.r) ^ std::hash<float>()(k.color.g) * 3 ^
        std::hash<float>()(k.color.b) * 7 ^ std::hash<float>()(k.color.a) * 11);
    mix(static_cast<std::size_t>(k.subMesh) * 2 + (k.mirrored ? 1 : 0));
    mix(std::hash<int>()(k.order));
    return h;
}

// Works in two passes over the sorted list: the first puts mesh items into groups, the second
// draws each group when it meets its first member. For A, B, A, A the groups are {0, 2, 3} and
// {1}; item 0 draws all three copies of A, item 1 draws B, and items 2 and 3 find their group
// empty.
void GlScenePass::DrawOpaque() {
    // Copies of one mesh in one material go together, in one draw at the place of the nearest.
    groups_.clear();
    models_.assign(opaque_.size(), Matrix4{1.0f});
    // -1 marks items that take no part in grouping and go to DrawItem one by one.
    group_.assign(opaque_.size(), -1);
    // The lists outlive the view so that their storage is reused; used counts how many belong to
    // this one.
    std::vector<std::vector<std::size_t>>& members = members_;
    std::size_t used = 0;
    for (std::size_t i = 0; i < opaque_.size(); ++i) {
        const Item& item = opaque_[i];
        // The kind is tested first because sprites, lines, particles and terrains may have no
        // material to look into.
        if (item.renderer->kind() != RendererKind::Mesh || DrawsBlades(*item.material)) continue;
        const Mesh* mesh = static_cast<const MeshRenderer*>(item.renderer)->mesh();
        models_[i] = item.renderer->transform().localToWorldMatrix();
        const bool mirrored = glm::determinant(glm::mat3(models_[i])) < 0;
        const Material& m = *item.material;
        // The key holds what a shared draw cannot vary, compared by value and not by material
        // object: two materials with the same shader, texture and colour can share a draw. The
        // sorting order is part of it so that a copy is never pulled ahead of items of a lower
        // order, and mirroring because one draw has one winding.
        const GroupKey key{.mesh = mesh,
                           .shader = &m.shader(),
                           .texture = Slot(m, Ids().mainTex).get(),
                           .color = m.color(),
                           .subMesh = item.subMesh,
                           .order = item.order,
                           .mirrored = mirrored};
        // A new key takes the next group number; a known one leaves the map unchanged and gives
        // back its number.
        const auto [at, fresh] = groups_.try_emplace(key, used);
        if (fresh) {
            if (members.size() <= used) members.emplace_back();
            members[used].clear();
            ++used;
        }
        members[at->second].push_back(i);
        group_[i] = static_cast<int>(at->second);
    }
    for (std::size_t i = 0; i < opaque_.size(); ++i) {
        const int g = group_[i];
        if (g < 0) {
            DrawItem(opaque_[i]);
            continue;
        }
        std::vector<std::size_t>& group = members[static_cast<std::size_t>(g)];
        if (group.empty()) continue; // drawn with the nearest of its kind
        // A lone item takes the plain path and needs no list of instance matrices.
        if (group.size() == 1) {
            DrawMesh(opaque_[i]);
        } else {
            DrawInstanced(group);
        }
        // The emptied list is what tells later members that they have been drawn.
        group.clear();
    }
}

// The first member stands for all in mesh, sub-mesh, colour, shader and main texture, since the
// group key made them equal; only the matrices differ.
void GlScenePass::DrawInstanced(const std::vector<std::size_t>& group) {
    const Item& first = opaque_[group.front()];
    const std::shared_ptr<Mesh>& mesh = static_cast<const MeshRenderer*>(first.renderer)->meshPointer();
    const GlMesh& gl = device_.meshes().Get(mesh);
    if (first.subMesh >= static_cast<int>(gl.subMeshes.size())) return;
    instanceModels_.clear();
    for (const std::size_t i : group)
        instanceModels_.push_back(models_[i]);
    const Material& material = *first.material;
    UseSurface();
    device_.SetSurface({.color = material.color(),
                        .lit = material.shader().lit(),
                        .mainTexture = device_.textures().Get(Slot(material, Ids().mainTex), 0),
                        .instanced = true});
    // One matrix is enough to test, as mirrored and unmirrored copies never share a group.
    const bool mirrored = glm::determinant(glm::mat3(instanceModels_.front())) < 0;
    if (mirrored) glFrontFace(GL_CCW);
    instances_.Draw(gl, gl.subMeshes[static_cast<std::size_t>(first.subMesh)], instanceModels_);
    // Counts once for the whole group, however many copies it holds.
    device_.CountDraw();
    if (mirrored) glFrontFace(GL_CW);
}

// Sets the program up only when it is not current yet. Code that makes another program current
// must clear surfaceInUse_, or the next surface would be drawn with the wrong one.
void GlScenePass::UseSurface() {
    if (surfaceInUse_) return;
    device_.UseSurface(state_.viewProj, state_.lighting);
    surfaceInUse_ = true;
}

void GlScenePass::DrawItem(const Item& item) {
    switch (item.renderer->kind()) {
    case RendererKind::Mesh:
        DrawMesh(item);
        break;
    case RendererKind::Terrain:
        DrawTerrain(*static_cast<const Terrain*>(item.renderer));
        break;
    case RendererKind::Sprite:
    case RendererKind::Line:
    case RendererKind::Particles:
        DrawStreamed(item);
        break;
    }
}

void GlScenePass::DrawMesh(const Item& item) {
    const std::shared_ptr<Mesh>& mesh = static_cast<const MeshRenderer*>(item.renderer)->meshPointer();
    if (!mesh) return;
    // Computed here rather than taken from models_, which is filled for grouped opaque items only,
    // while transparent ones come here too.
    const Matrix4 model = item.renderer->transform().localToWorldMatrix();
    // Only the ground is drawn here; the blades on it were queued by Collect and are drawn after
    // all opaque items.
    if (DrawsBlades(*item.material)) {
        DrawBladeGround(item, mesh, model);
        return;
    }
    const GlMesh& gl = device_.meshes().Get(mesh);
    if (item.subMesh >= static_cast<int>(gl.subMeshes.size())) return;
    const Material& material = *item.material;
    UseSurface();
    device_.SetSurface({.model = model,
                        .color = material.color(),
                        .lit = material.shader().lit(),
                        .mainTexture = device_.textures().Get(Slot(material, Ids().mainTex), 0)});
    // A mirroring scale turns the corners' order around.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
    if (mirrored) glFrontFace(GL_CCW);
    const GlMesh::Range range = gl.subMeshes[static_cast<std::size_t>(item.subMesh)];
    glBindVertexArray(gl.vao);
    // The offset is in bytes, not indices: with four-byte indices, a range that starts at index
    // 300 begins at byte 1200.
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(range.first) * sizeof(unsigned)));
    device_.CountDraw();
    if (mirrored) glFrontFace(GL_CW);
}

// Draws the mesh under the blades with two tones mixed by the mask. For a green of 0.6 the covered
// tone is 0.33 and the cleared one 0.65. A material without a mask gets the black texture, so the
// whole ground keeps the covered tone; one without a main texture gets white, which leaves the
// colour as it is.
void GlScenePass::DrawBladeGround(const Item& item, const std::shared_ptr<Mesh>& mesh, const Matrix4& model) {
    const Material& material = *item.material;
    const Color color = material.color();
    GlTextureCache& textures = device_.textures();
    const GlMesh& gl = device_.meshes().Get(mesh);
    if (item.subMesh >= static_cast<int>(gl.subMeshes.size())) return;
    UseSurface();
    device_.SetSurface(
        {.model = model,
         .color = UnderBlades(color),
         .lit = true,
         .mainTexture = textures.Get(Slot(material, Ids().mainTex), textures.white()),
         .maskMix = 1,
         .mask = textures.Get(Slot(material, material.shader().coverMaskId()), textures.black()),
         .maskColor = Cleared(color)});
    const GlMesh::Range range = gl.subMeshes[static_cast<std::size_t>(item.subMesh)];
    glBindVertexArray(gl.vao);
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(range.first) * sizeof(unsigned)));
    device_.CountDraw();
}

// A height of zero or less queues nothing, though the ground is still drawn. Only a bare pointer
// to the mask goes into the batch, so the local shared pointer does not keep the texture alive
// past this call.
void GlScenePass::QueueBlades(const MeshRenderer& renderer, const Material& material, float height) {
    const std::shared_ptr<Mesh>& mesh = renderer.meshPointer();
    if (!mesh || height <= 0) return;
    const Matrix4 model = renderer.transform().localToWorldMatrix();
    const auto mask = Slot(material, material.shader().coverMaskId());
    GlTextureCache& textures = device_.textures();
    blades_.Add(device_.bladeFields().ForMesh(mesh, LossyScale(model)),
                {.model = model,
                 .color = material.color(),
                 .height = height,
                 .mask = mask.get(),
                 .maskTexture = textures.Get(mask, textures.black())});
}

void GlScenePass::QueueTerrainBlades(const Terrain& terrain) {
    const std::shared_ptr<TerrainData>& data = terrain.terrainData;
    const Vector3 size = data->size();
    const Matrix4 world = terrain.transform().localToWorldMatrix();
    for (int layer = 0; layer < data->detailLayerCount(); ++layer) {
        if (!data->LayerHasDetail(layer)) continue;
        // Layers beyond the list take its last colour: with two colours, layer 3 uses index 1. An
        // empty list gives a default green.
        const Color color = terrain.detailColors.empty()
                                ? Color{0.33f, 0.62f, 0.22f, 1}
                                : terrain.detailColors[std::min(static_cast<std::size_t>(layer),
                                                                terrain.detailColors.size() - 1)];
        GlTextureCache& textures = device_.textures();
        const std::shared_ptr<Texture2D>& mask = TerrainMask(data, layer);
        // The field is asked for by data and size, without the layer, so layers differ only in
        // their colour and mask.
        blades_.Add(device_.bladeFields().ForRectangle(data, {size.x, size.z}),
                    {.model = world,
                     .color = color,
                     .height = kTuftHeight,
                     .mask = mask.get(),
                     .maskTexture = textures.Get(mask, textures.black())});
    }
}

// Turns the density grids into mask textures and keeps them until the data changes. All layers are
// rebuilt together, whichever was asked for. The reference points into the cache, so it must not
// be held past a rebuild or Sweep.
const std::shared_ptr<Texture2D>& GlScenePass::TerrainMask(const std::shared_ptr<TerrainData>& data,
                                                           int layer) {
    TerrainMasks& masks = terrainMasks_[data.get()];
    // Three things make the masks stale: the data is gone and its address may have been reused,
    // its revision moved on, or the number of layers changed.
    if (masks.source.expired() || masks.revision != data->revision() ||
        static_cast<int>(masks.layers.size()) != data->detailLayerCount()) {
        masks.source = data;
        masks.revision = data->revision();
        const int w = std::max(data->detailWidth(), 1), h = std::max(data->detailHeight(), 1);
        masks.layers.resize(static_cast<std::size_t>(data->detailLayerCount()));
        std::vector<std::uint8_t> texels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int l = 0; l < data->detailLayerCount(); ++l) {
            auto& texture = masks.layers[static_cast<std::size_t>(l)];
            // A texture of the right size is refilled in place, so its pointer stays the same
            // across edits.
            if (!texture || texture->width() != w || texture->height() != h) {
                texture = Texture2D::Create(w, h, TextureFormat::R8, "terrain detail mask");
                // Point sampling keeps each cell's value apart instead of blending it with its
                // neighbours.
                texture->filterMode = FilterMode::Point;
            }
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // The mask is inverted, bright where nothing grows: densities 0, 1, 2 and 3
                    // give 255, 192, 128 and 64, and 4 or more gives 0.
                    const int density = std::min(data->DensityAt(x, y, l), kFullDensity);
                    texels[static_cast<std::size_t>(y * w + x)] =
                        static_cast<std::uint8_t>(255 - density * 255 / kFullDensity);
                }
            }
            texture->SetTexels(texels);
        }
    }
    return masks.layers[static_cast<std::size_t>(layer)];
}

void GlScenePass::DrawTerrain(const Terrain& terrain) {
    const std::shared_ptr<TerrainData>& data = terrain.terrainData;
    const Vector3 size = data->size();
    const Matrix4 world = terrain.transform().localToWorldMatrix();
    // A terrain without a material shows no ground, but its tufts have been queued all the same.
    if (const Material* ground = terrain.sharedMaterial().get()) {
        const GlMesh& gl = device_.meshes().Get(unitQuad_);
        UseSurface();
        // The scale is applied before the world matrix, in the terrain's own space: with a size of
        // 200 by 100 the corner (1, 0, 1) lands at (200, 0, 100). Height stays at 1 because the
        // square is flat.
        device_.SetSurface({.model = glm::scale(world, Vector3{size.x, 1, size.z}),
                            .color = ground->color(),
                            .lit = ground->shader().lit(),
                            .mainTexture = device_.textures().Get(Slot(*ground, Ids().mainTex), 0)});
        glBindVertexArray(gl.vao);
        glDrawElements(GL_TRIANGLES, gl.subMeshes[0].count, GL_UNSIGNED_INT, nullptr);
        device_.CountDraw();
    }
}

// Builds the triangles of a sprite, line or particle system anew for each view, since lines turn
// toward the eye and particles use the camera's right and up axes. scratch_ is shared by all these
// draws and is emptied first.
void GlScenePass::DrawStreamed(const Item& item) {
    scratch_.clear();
    const Renderer& renderer = *item.renderer;
    const Material* material = item.material;
    GlTextureCache& textures = device_.textures();
    const std::shared_ptr<const Texture> slotTexture = material ? Slot(*material, Ids().mainTex) : nullptr;
    unsigned texture = textures.Get(slotTexture, textures.white());
    switch (renderer.kind()) {
    case RendererKind::Sprite: {
        const auto& sprite = static_cast<const SpriteRenderer&>(renderer);
        GlEffectGeometry::Sprite(sprite, scratch_);
        // The sprite's own texture wins over the material's, and white is left when neither is
        // set.
        if (sprite.sprite.texture) texture = textures.Get(sprite.sprite.texture, texture);
        break;
    }
    case RendererKind::Line:
        GlEffectGeometry::Line(static_cast<const LineRenderer&>(renderer), state_.eye, scratch_);
        break;
    case RendererKind::Particles:
        GlEffectGeometry::Billboards(static_cast<const ParticleSystem&>(renderer).particles(), state_.right,
                                     state_.up, scratch_);
        // Particles without a texture in their material use the dot instead of the plain white set
        // above.
        if (!slotTexture) texture = textures.dot();
        break;
    default:
        return;
    }
    // Nothing to show means no program switch and no draw counted.
    if (scratch_.empty()) return;
    UseSurface();
    // Without a material the geometry is drawn white and unlit.
    device_.SetSurface({.color = material ? material->color() : Color::White(),
                        .lit = material && material->shader().lit(),
                        .mainTexture = texture});
    // These flat shapes have to show from both sides; culling is turned on again for the meshes
    // that may follow.
    glDisable(GL_CULL_FACE);
    device_.stream().DrawTriangles(scratch_);
    device_.CountDraw();
    glEnable(GL_CULL_FACE);
}

// Forgets the masks of terrain data nobody owns any more. The renderer calls it at the end of a
// frame, when no reference from TerrainMask is in use.
void GlScenePass::Sweep() {
    for (auto it = terrainMasks_.begin(); it != terrainMasks_.end();) {
        it = it->second.source.expired() ? terrainMasks_.erase(it) : std::next(it);
    }
}

} // namespace platform
