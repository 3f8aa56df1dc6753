/*
 * Ties an object to its scene: the scene creates, wakes, puts to sleep and destroys, and this code
 * decides when to ask for it. Whether an object is active in the hierarchy is worked out on each
 * call by walking up the transforms, not stored. Code that changes a flag or a parent must
 * therefore read the old answer first and hand it to OnHierarchyActiveMaybeChanged, which acts on
 * a difference only.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <string>

#include "platform/core/EngineAssert.h"
#include "platform/core/Scene.h"

namespace platform {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), life_(std::make_shared<Liveness>()), transform_(*this) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    Scene* scene = Scene::Active();
    if (!scene) FailAssertion("SceneObject::Create('" + name + "') with no scene loaded");
    return scene->CreateObject(std::move(name), parent);
}

void SceneObject::SetLayer(int layer) {
    // Layer masks are 32 bits wide.
    if (layer < 0 || layer > 31)
        FailAssertion("layer " + std::to_string(layer) + " for '" + Path() + "' is outside 0..31");
    layer_ = layer;
}

SceneObject& SceneObject::AddChild(std::string name) {
    return scene_.CreateObject(std::move(name), &transform_);
}

bool SceneObject::activeInHierarchy() const noexcept {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->object().activeSelf_) return false;
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Has to be read before the flag flips, as the old state cannot be worked out afterwards.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    OnHierarchyActiveMaybeChanged(wasActive);
}

void SceneObject::OnHierarchyActiveMaybeChanged(bool wasActive) {
    const bool nowActive = activeInHierarchy();
    // Switching on a child of an inactive parent gives false before and after, so nothing wakes
    // until the parent itself is activated.
    if (wasActive == nowActive) return;
    if (nowActive) {
        scene_.WakeTree(*this);
    } else {
        scene_.SleepTree(*this);
    }
}

void SceneObject::OnParentChanged() { scene_.OnParentChanged(*this); }

int SceneObject::RootIndex() const noexcept { return scene_.RootIndexOf(*this); }

std::string SceneObject::Path() const {
    std::string path = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent())
        path = t->object().name() + "/" + path;
    return path;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // The component stays where it is on the heap when its owning pointer moves into the list, so
    // this reference remains valid.
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    // During a build the object is queued, once per component attached, instead of woken. Outside
    // one, a component added to an inactive object is left asleep here.
    if (scene_.isBuilding()) {
        scene_.pendingWake_.emplace_back(this);
    } else if (activeInHierarchy()) {
        scene_.WakeComponent(c);
    }
    return c;
}

void Destroy(SceneObject& object) { object.scene().QueueDestroy(object); }
void Destroy(Component& component) { component.object().scene().QueueDestroy(component); }

} // namespace platform
