/*
 * Runs a spin as a chain of tweens in which each stage's completion starts the next: SpinWheel
 * turns the wheel, React pops the icon, FoldAndApply shrinks the group and ApplyChoice hands the
 * index to the choice view. The result is not worked out from the final angle; it is read from the
 * chooser, which trigger contacts fill while the wheel turns. A missing segment, icon or group
 * shortens the chain, which still leads to ApplyChoice. CreateWheel and CreateArrow stand apart
 * from this and only build geometry.
 */
#include "_Behavioral/FortuneWheelMesh.h"

#include <cmath>
#include <memory>
#include <string>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/FloorChooser.h"
#include "_Behavioral/FortuneChooser.h"
#include "_Behavioral/MaterialHolder.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

using platform::Tween;
using platform::Vector3;

namespace {

// The button and the U key both spin with these three values.
constexpr float kSpinTime = 5;
constexpr float kMinTurns = 3;
constexpr float kMaxTurns = 6;
// How far the wheel group rises while it spins, in the choice view's units.
constexpr float kRise = 200;
// Rim points of a segment's fan: enough for a smooth rim at any angle.
constexpr int kRimSteps = 50;

// 0 degrees is +x and 90 is +y, so OnCircle(5, 90) is about (0, 5, 0). Rims, icons and dividers
// all take their places from here, which keeps them aligned.
Vector3 OnCircle(float radius, float degrees, float z = 0) {
    const float r = glm::radians(degrees);
    return {radius * std::cos(r), radius * std::sin(r), z};
}

} // namespace

platform::Transform* FortuneWheelMesh::WheelGroup() const {
    // Null when the panel is unset, has no parent or is its parent's sole child; callers then
    // leave out the group's motion.
    platform::Transform* panelParent = chooseUI ? chooseUI->transform().parent() : nullptr;
    return panelParent && panelParent->childCount() > 1 ? &panelParent->GetChild(1) : nullptr;
}

void FortuneWheelMesh::Spin() {
    if (chooseUI) Tween::Scale(*chooseUI, 0.0f, 0.35f);
    if (platform::Transform* group = WheelGroup()) {
        Tween::Scale(*group, 1.4f, 0.4f);
        // The rise is relative to the present height, and ApplyChoice takes the same kRise off
        // again: 50 goes to 250 and back to 50.
        Tween::LocalMoveY(*group, group->localPosition().y + kRise, 0.4f);
        raised_ = true;
    }
    // With the button hidden, a second press cannot add another rise while ApplyChoice takes off
    // just one.
    if (spinButton) spinButton->SetActive(false);
    SpinWheel(kSpinTime, kMinTurns, kMaxTurns);
}

void FortuneWheelMesh::SpinWheel(float spinTime, float minRotations, float maxRotations) {
    const float turns = platform::Random::Range(minRotations, maxRotations);
    // Two rotations on one wheel would fight each other and each react to its own stop.
    turning_.Kill();
    // FastBeyond360 keeps the whole turns: 3.5 turns give a target of -1260 degrees, the same
    // resting pose as -180, so a shortest-way rotation would lose three full turns.
    turning_ = Tween::LocalRotate(transform(), {0, 0, -360.0f * turns}, spinTime,
                                  platform::RotateMode::FastBeyond360)
                   .SetEase(platform::Ease::OutQuart)
                   .OnComplete([this] {
                       // Read only at the stop, because the selection keeps changing while
                       // segments pass the pointer.
                       platform::SceneObject* chosen = chooser ? chooser->selectedSegment.get() : nullptr;
                       if (chosen) {
                           React(*chosen);
                           return;
                       }
                       // A wheel whose segments the pointer cannot see would otherwise keep the
                       // character standing at the view for good.
                       platform::Log::Warning("FortuneWheelMesh on " + object().Path() +
                                              ": no segment passed the pointer; the first design is taken");
                       // No icon pops here, so the fold starts without a delay.
                       FoldAndApply();
                   });
}

void FortuneWheelMesh::React(platform::SceneObject& segment) {
    // A segment without an icon skips both the pop and the fold, and the design is applied at
    // once.
    if (segment.transform().childCount() == 0) {
        ApplyChoice();
        return;
    }
    platform::Transform& icon = segment.transform().GetChild(0);
    Tween::Scale(icon, 0.4f, 0.5f)
        .SetOwner(*this)
        .OnComplete([this, icon = platform::Ref<platform::Transform>(icon)] {
            // The icon's return and the fold's delay start together: the icon is back after 0.5 s
            // and rests for 0.3 s before the group starts to shrink. The Ref is tested because the
            // icon may be gone by then.
            if (icon) Tween::Scale(*icon, 0.3f, 0.5f);
            FoldAndApply(0.8f);
        });
}

void FortuneWheelMesh::FoldAndApply(float delay) {
    platform::Transform* group = WheelGroup();
    if (!group) {
        ApplyChoice();
        return;
    }
    Tween::Scale(*group, 0.0f, 0.5f).SetDelay(delay).SetOwner(*this).OnComplete([this] { ApplyChoice(); });
}

void FortuneWheelMesh::ApplyChoice() {
    // The pad's view wins; choiceView serves when no pad is set or the pad has no view.
    platform::SceneObject* view =
        floorChooser && floorChooser->uiOpen ? floorChooser->uiOpen.get() : choiceView.get();
    auto* holder = view ? view->GetComponent<MaterialHolder>() : nullptr;
    if (holder) {
        holder->SelectMaterial(chooser ? chooser->selectedIndex : 0);
    } else {
        platform::Log::Warning("FortuneWheelMesh on " + object().Path() +
                               ": no choice view with a MaterialHolder to take the chosen design");
        // Nobody else would give the character its input back.
        if (auto* character = platform::FindObjectOfType<CharacterController>()) character->inputOpen = true;
    }
    // Only a spin from the button raised the group; the U key's spin leaves it where it is.
    if (platform::Transform* group = WheelGroup(); group && raised_) {
        Tween::LocalMoveY(*group, group->localPosition().y - kRise, 0.4f);
        // Cleared so that a later spin by the U key does not lower the group a second time.
        raised_ = false;
    }
    if (spinButton) spinButton->SetActive(true);
}

void FortuneWheelMesh::Update() {
    // Pressed while a button spin is turning, this replaces the rotation but leaves raised_ set,
    // so the new stop still brings the group down.
    if (platform::Input::GetKeyDown("U")) SpinWheel(kSpinTime, kMinTurns, kMaxTurns);
}

// --- building ------------------------------------------------------------------------------

void FortuneWheelMesh::CreateWheel() {
    if (segments.empty()) {
        platform::Log::Error("FortuneWheelMesh on " + object().Path() +
                             ": no segments to build the wheel from");
        return;
    }
    float total = 0;
    for (const Segment& segment : segments)
        total += segment.value;
    // Written as a negation so that a NaN total is refused too; `total <= 0` would let it through.
    if (!(total > 0)) {
        platform::Log::Error("FortuneWheelMesh on " + object().Path() + ": the segments' values add up to " +
                             platform::Format::General(total) + ", so they give no angles; nothing is built");
        return;
    }
    totalValue = total;

    float start = 0;
    for (const Segment& definition : segments) {
        // Values 1, 1 and 2 total 4 and give 90, 90 and 180 degrees, starting at 0, 90 and 180.
        const float angle = definition.value / totalValue * 360.0f;
        platform::SceneObject& segment = CreateSegment(start, angle, definition.color, a);
        ++a;
        AddIcon(segment, start, angle, definition.sprite);
        // One divider at each start is enough, since the last segment ends at 360 degrees, where
        // the first one begins.
        AddDivider(start);
        start += angle;
    }
}

platform::SceneObject& FortuneWheelMesh::CreateSegment(float start, float angle, const platform::Color& color,
                                                       int number) {
    platform::SceneObject& segment = object().AddChild("Segment_" + std::to_string(number));
    segment.SetTag("Segment");
    // With no offset or turn of its own, the segment shares the wheel's axes, so the vertex angles
    // below count from the wheel's +x.
    segment.transform().SetLocalPosition({0, 0, 0});
    segment.transform().SetLocalRotation(platform::Math::Identity());

    std::vector<Vector3> vertices;
    vertices.reserve(kRimSteps + 2);
    vertices.emplace_back(0, 0, 0);
    // The loop includes kRimSteps, so the last point falls exactly on start + angle, where the
    // next segment begins. With the centre that makes 52 vertices; a 90 degree segment has a rim
    // point every 1.8 degrees.
    for (int k = 0; k <= kRimSteps; ++k)
        vertices.push_back(OnCircle(radius, start + angle * static_cast<float>(k) / kRimSteps));
    std::vector<int> triangles;
    triangles.reserve(kRimSteps * 3);
    // Vertex 0 is the centre, and the last triangle (0, 50, 51) uses the final rim point. The
    // winding decides which way the recalculated normals face.
    for (int k = 1; k <= kRimSteps; ++k) {
        triangles.push_back(0);
        triangles.push_back(k);
        triangles.push_back(k + 1);
    }
    auto mesh = platform::Mesh::Create(segment.name());
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();

    segment.AddComponent<platform::MeshFilter>(std::move(mesh));
    segment.AddComponent<platform::MeshRenderer>(
        platform::Material::Create({.name = segment.name(), .shader = "Standard", .color = color}));
    return segment;
}

void FortuneWheelMesh::AddIcon(platform::SceneObject& segment, float start, float angle,
                               const platform::Sprite& sprite) {
    platform::SceneObject& icon = segment.AddChild("SegmentSprite");
    // The icon sits on the segment's middle line, halfway out: start 90 and angle 90 put it at 135
    // degrees. The z of 0.1 keeps it off the fan's plane.
    icon.transform().SetLocalPosition(OnCircle(radius / 2, start + angle / 2, 0.1f));
    icon.AddComponent<platform::SpriteRenderer>(sprite);
    icon.transform().SetLocalScale(Vector3(spriteScaleFactor));
}

void FortuneWheelMesh::AddDivider(float angle) {
    platform::SceneObject& divider = platform::Primitives::Cube();
    divider.transform().SetParent(&transform(), false);
    divider.transform().SetLocalPosition(OnCircle(radius / 2, angle));
    divider.transform().SetLocalScale({dividerWidth, radius, 0.1f});
    // The bar's length runs along its local y, which already points to 90 degrees, hence the
    // subtraction: a divider at 0 turns by -90 to lie along +x. Centred at half the radius and one
    // radius long, it reaches from the hub to the rim.
    divider.transform().SetLocalEulerAngles({0, 0, angle - 90});
    if (auto* renderer = divider.GetComponent<platform::MeshRenderer>())
        renderer->material()->SetColor(platform::Color::White());
}

void FortuneWheelMesh::CreateArrow() {
    // Made a sibling of the wheel, not a child, so that it stays still while the wheel turns.
    platform::SceneObject& pointer = platform::SceneObject::Create("Arrow", transform().parent());
    pointer.transform().SetPosition(transform().position() + platform::Math::Up * 5.0f +
                                    platform::Math::Forward * 0.1f);
    // Half turns about x and z together equal one half turn about y: the tip stays below the base
    // and the triangle faces the other way.
    pointer.transform().SetRotation(platform::Math::Euler(180, 0, 180));

    auto mesh = platform::Mesh::Create("Arrow");
    // The tip is the mesh's origin, so the object's position is where the tip points.
    mesh->SetVertices({{0, 0, 0}, {-0.25f, 0.5f, 0}, {0.25f, 0.5f, 0}});
    mesh->SetTriangles({0, 1, 2});
    mesh->RecalculateNormals();
    pointer.AddComponent<platform::MeshFilter>(std::move(mesh));
    pointer.AddComponent<platform::MeshRenderer>();
    arrow = pointer;
}
