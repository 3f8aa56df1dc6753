/*
 * Merges meshes in three stages that share each batch's member records. Combine groups the
 * renderers and records the mesh, material, change count and matrix each one had at that moment.
 * Rebuild writes the merged mesh from those records, and Refresh compares the live renderers with
 * them, dropping those that no longer match. A list of all batches lets one call refresh them, so
 * a batch has to take itself off that list before it goes.
 */
#include "platform/render/StaticBatch.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

namespace {

// The pointers do not own the batches; OnDestroy and the destructor remove them.
std::vector<StaticBatch*>& Batches() {
    static std::vector<StaticBatch*> batches;
    return batches;
}

// Shown, or about to be once a scene being built wakes.
bool Shown(const MeshRenderer& renderer) {
    return renderer.enabled() && renderer.object().activeInHierarchy();
}

// Rebuild reads only sub-mesh 0 and the merged mesh gets a single material, hence the limit to one
// of each. Renderers already in a batch are passed over, so a second Combine does not take them
// twice.
bool Batchable(const MeshRenderer& renderer) {
    if (!Shown(renderer) || renderer.isBatched() || renderer.materialCount() != 1) return false;
    const Mesh* mesh = renderer.mesh();
    const Material* material = renderer.sharedMaterial().get();
    return mesh && mesh->subMeshCount() == 1 && !mesh->triangles(0).empty() && material &&
           material->shader().queue() == RenderQueue::Opaque && !material->shader().drawsBlades();
}

// The root's own movement cancels out here, so the result changes only when the member moves
// relative to the root.
Matrix4 InRoot(const Transform& root, const Transform& member) {
    return root.worldToLocalMatrix() * member.localToWorldMatrix();
}

bool SameMatrix(const Matrix4& a, const Matrix4& b) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            // Recomputing the matrix after the root moved brings rounding differences; a shift of
            // 0.00005 still counts as equal, one of 0.001 does not.
            if (std::abs(a[c][r] - b[c][r]) > 1e-4f) return false;
        }
    }
    return true;
}

} // namespace

int StaticBatch::Combine(SceneObject& root) {
    struct Group {
        std::vector<MeshRenderer*> members;
    };
    // Grouping finishes before any child is added to `root`, so the new holders are not gathered
    // in the same pass.
    std::vector<Group> groups;
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!Batchable(*renderer)) continue;
        const Material& look = *renderer->sharedMaterial();
        // Each candidate is compared with a group's first member only, whose layer and material
        // the holder later takes over.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
            const MeshRenderer& first = *g.members.front();
            return first.object().layer() == renderer->object().layer() &&
                   first.sharedMaterial()->SameLook(look);
        });
        if (group == groups.end()) {
            groups.push_back({{renderer}});
        } else {
            group->members.push_back(renderer);
        }
    }
    int made = 0;
    for (const Group& group : groups) {
        // Merging a lone renderer would save no draw, so it keeps drawing itself.
        if (group.members.size() < 2) continue;
        const std::shared_ptr<Material>& material = group.members.front()->sharedMaterial();
        SceneObject& holder = root.AddChild("Combined Mesh (" + material->name() + ")");
        holder.SetLayer(group.members.front()->object().layer());
        // The filter has to be on the holder before Rebuild runs, because Rebuild writes into that
        // filter's mesh.
        holder.AddComponent<MeshFilter>(Mesh::Create(holder.name()));
        holder.AddComponent<MeshRenderer>(material);
        auto& batch = holder.AddComponent<StaticBatch>();
        for (MeshRenderer* renderer : group.members) {
            batch.members_.push_back({renderer, renderer->mesh(), renderer->mesh()->revision(),
                                      renderer->sharedMaterial().get(), renderer->transform().changeCount(),
                                      InRoot(root.transform(), renderer->transform())});
            // From here the batch draws this member; every path by which it leaves must set the
            // flag back to false.
            renderer->SetBatched(true);
        }
        batch.Rebuild();
        Batches().push_back(&batch);
        ++made;
    }
    return made;
}

// The list is walked in place, so a Refresh must not create or destroy a batch.
void StaticBatch::RefreshAll() {
    for (StaticBatch* batch : Batches())
        batch->Refresh();
}

bool StaticBatch::StillFits(Member& member) const {
    MeshRenderer* renderer = member.renderer.get();
    // Checked once the scene is awake, when enabling and disabling keep this flag exact.
    if (!renderer || !renderer->drawn_) return false;
    const auto& materials = renderer->sharedMaterials();
    // The order of the tests matters: the stored mesh pointer is followed for its revision only
    // after it has proved equal to the renderer's current mesh.
    if (materials.size() != 1 || materials.front().get() != member.material ||
        renderer->mesh() != member.mesh || member.mesh->revision() != member.meshRevision) {
        return false;
    }
    // An unchanged count means no transform change since the last accepted check, which spares the
    // matrix work on most frames of a still scene.
    const std::uint64_t changes = renderer->transform().changeCount();
    if (changes == member.changeCount) return true;
    // Something on the way up moved: fine when it is the root, and the member with it.
    const Transform* root = transform().parent();
    if (!root || !SameMatrix(InRoot(*root, renderer->transform()), member.inRoot)) return false;
    // Only the count is updated. `inRoot` keeps the matrix the merged vertices were built with, so
    // many tiny shifts add up against it and are noticed in the end.
    member.changeCount = changes;
    return true;
}

void StaticBatch::Refresh() {
    // Members that still fit move to the front in their old order; `leaving` marks the first one
    // to drop.
    const auto leaving =
        std::stable_partition(members_.begin(), members_.end(), [this](Member& m) { return StillFits(m); });
    if (leaving == members_.end()) return;
    for (auto it = leaving; it != members_.end(); ++it) {
        // A destroyed renderer reads as null and has no flag to reset.
        if (MeshRenderer* renderer = it->renderer.get()) renderer->SetBatched(false);
    }
    members_.erase(leaving, members_.end());
    Rebuild();
}

// Starts from nothing each time, so it needs only the current members. With none left it hands the
// mesh empty arrays.
void StaticBatch::Rebuild() {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
    for (const Member& member : members_) {
        const Mesh& mesh = *member.mesh;
        // Each mesh counts its indices from 0, so they are shifted by the vertices already
        // written: after a mesh of 24 vertices, index 5 becomes 29.
        const int base = static_cast<int>(vertices.size());
        // The inverse transpose keeps normals perpendicular to their surfaces when a member is
        // scaled unevenly.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(member.inRoot)));
        for (int i = 0; i < mesh.vertexCount(); ++i) {
            const auto v = static_cast<std::size_t>(i);
            vertices.push_back(Vector3(member.inRoot * Vector4(mesh.vertices()[v], 1)));
            // The merged arrays must stay equally long, so a mesh without normals, UVs or colours
            // contributes a default for each of its vertices.
            normals.push_back(mesh.hasNormals() ? glm::normalize(normalMatrix * mesh.normals()[v])
                                                : Vector3{0, 1, 0});
            uv.push_back(mesh.hasUV() ? mesh.uv()[v] : Vector2{0, 0});
            colors.push_back(mesh.hasColors() ? mesh.colors()[v] : Color::White());
        }
        // A mirroring scale turns the corners' order around; the merged mesh is drawn unmirrored.
        const bool mirrored = glm::determinant(glm::mat3(member.inRoot)) < 0;
        const auto& idx = mesh.triangles(0);
        // Indices left over after the last full triangle are dropped. For a mirrored member,
        // corners 0, 1, 2 are written as 0, 2, 1.
        for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
            triangles.push_back(base + idx[t]);
            triangles.push_back(base + idx[mirrored ? t + 2 : t + 1]);
            triangles.push_back(base + idx[mirrored ? t + 1 : t + 2]);
        }
    }
    // The existing mesh is refilled, not replaced, so the holder's filter keeps pointing at it.
    const std::shared_ptr<Mesh>& combined = GetComponent<MeshFilter>()->mesh();
    combined->Clear();
    combined->SetVertices(std::move(vertices));
    combined->SetNormals(std::move(normals));
    combined->SetUV(std::move(uv));
    combined->SetColors(std::move(colors));
    combined->SetTriangles(std::move(triangles));
}

// Covers a batch that goes without OnDestroy; if that ran already, nothing is left to erase.
StaticBatch::~StaticBatch() { std::erase(Batches(), this); }

void StaticBatch::OnDestroy() {
    std::erase(Batches(), this);
    for (Member& member : members_) {
        // Members that are still alive must draw themselves again once the merged mesh is gone.
        if (MeshRenderer* renderer = member.renderer.get()) renderer->SetBatched(false);
    }
    members_.clear();
}

} // namespace platform
