/*
 * Owns the objects of one scene and takes their components through waking, starting, updating,
 * sleeping and destruction. objects_ holds the ownership, while roots_ and the three update lists
 * hold raw pointers that must be removed before the memory goes. Wakes, starts and destructions
 * wait in queues of Refs, which read null if the target dies first. Callbacks run in the middle of
 * these walks and may change the scene, so the loops swap queues out, use indexes or copies, and
 * test flags again after a call.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/EngineAssert.h"
#include "platform/core/Log.h"
#include "platform/core/ScenePath.h"
#include "platform/core/Template.h"

namespace platform {

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

// Each DestroyNow takes its object out of roots_, which moves the loop on; anything a callback
// turns into a new root is picked up in its turn.
Scene::~Scene() {
    destroying_ = true;
    // Unloading runs the same callbacks as destroying each root.
    while (!roots_.empty())
        DestroyNow(*roots_.front());
    // Cleared only after the callbacks, so they can still reach this scene through Active().
    if (active_ == this) active_ = nullptr;
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *objects_.back();
    // Every object starts as a root; OnParentChanged takes it out again once it has a parent.
    roots_.push_back(&object);
    if (parent) object.transform().SetParent(parent, false);
    // Queued while it may still have no components; EndBuild looks at them only when the outermost
    // scope closes.
    if (isBuilding()) pendingWake_.emplace_back(object);
    return object;
}

// A snapshot, so objects may be created while the caller walks it; its raw pointers do not notice
// destruction.
std::vector<SceneObject*> Scene::objects() const {
    std::vector<SceneObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_)
        out.push_back(o.get());
    return out;
}

SceneObject* Scene::FindPath(std::string_view path) const {
    Transform* found = ScenePath::Resolve(*this, path).found;
    return found ? &found->object() : nullptr;
}

// Erasing before adding prevents duplicates, and an object that becomes a root goes to the end of
// the root order.
void Scene::OnParentChanged(SceneObject& object) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
    if (!object.transform().parent()) roots_.push_back(&object);
}

int Scene::RootIndexOf(const SceneObject& object) const noexcept {
    const auto it = std::find(roots_.begin(), roots_.end(), &object);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

// --- waking and sleeping ----------------------------------------------------------------------

void Scene::EndBuild() {
    // Scopes nest, and only the last one to close wakes anything. The depth is already 0 when the
    // callbacks run, so an Instantiate inside an Awake opens its own scope and wakes its objects
    // before this loop goes on.
    if (--buildDepth_ > 0) return;
    std::vector<Ref<SceneObject>> pending;
    pending.swap(pendingWake_);
    for (const Ref<SceneObject>& ref : pending) {
        SceneObject* object = ref.get();
        if (!object || !object->activeInHierarchy()) continue;
        // Only the object's own components: every object built in the scope is in the list,
        // in creation order. Indexing, because an Awake may add components.
        for (std::size_t i = 0; i < object->components_.size(); ++i)
            WakeComponent(*object->components_[i]);
    }
}

// During a build the subtree is queued object by object, because EndBuild wakes only an object's
// own components. An object may be queued twice; the awoken_ and live_ checks in WakeComponent
// make the second visit do nothing.
void Scene::WakeTree(SceneObject& object) {
    if (isBuilding()) {
        pendingWake_.emplace_back(object);
        for (Transform* child : object.transform().children()) {
            if (child->object().activeSelf()) WakeTree(child->object());
        }
        return;
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        WakeComponent(*object.components_[i]);
    // A callback above may re-parent or deactivate; walk a copy and check again.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        SceneObject& c = child->object();
        if (c.transform().parent() == &object.transform() && c.activeInHierarchy()) WakeTree(c);
    }
}

// Only live_ is cleared on the components. awoken_ and started_ stay set, so waking the tree again
// runs OnEnable but not Awake or Start.
void Scene::SleepTree(SceneObject& object) {
    ++object.sleepEpoch_;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.live_) DisableComponent(c);
    }
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        SceneObject& c = child->object();
        // A child that is switched off itself is passed over with its whole subtree, as is one
        // that a callback has moved elsewhere.
        if (c.activeSelf() && c.transform().parent() == &object.transform()) SleepTree(c);
    }
}

void Scene::WakeComponent(Component& c) {
    SceneObject& object = *c.owner_;
    if (!object.activeInHierarchy() || c.destroyQueued_) return;
    // The flag is set before the call so that a nested wake cannot run Awake twice. The component
    // joins all three lists whether or not it uses them; RunList drops it from those it does not
    // need. Awake runs even when enabled_ is false.
    if (!c.awoken_) {
        c.awoken_ = true;
        fixedList_.push_back(&c);
        updateList_.push_back(&c);
        lateList_.push_back(&c);
        RunGuarded(c, "Awake", [&] { c.Awake(); });
    }
    // Everything is tested again because Awake may have disabled the component, deactivated its
    // object or already enabled it.
    if (c.enabled_ && !c.live_ && object.activeInHierarchy()) EnableComponent(c);
}

// live_ changes before the callback, here and in DisableComponent, so a nested call that checks it
// does not run the same callback twice.
void Scene::EnableComponent(Component& c) {
    c.live_ = true;
    RunGuarded(c, "OnEnable", [&] { c.OnEnable(); });
    if (!c.started_) QueueStart(c);
}

void Scene::DisableComponent(Component& c) {
    c.live_ = false;
    RunGuarded(c, "OnDisable", [&] { c.OnDisable(); });
}

// startQueued_ keeps a component that is switched off and on before its Start from being queued
// twice.
void Scene::QueueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    pendingStart_.emplace_back(c);
}

// --- frame phases -------------------------------------------------------------------------------

void Scene::RunPendingStarts() {
    // A Start that creates objects queues more Starts; they run in this pass too, so nothing
    // created before the first Update misses its Start. The bound only stops a runaway chain.
    for (int pass = 0; pass < 64 && !pendingStart_.empty(); ++pass) {
        std::vector<Ref<Component>> pending;
        pending.swap(pendingStart_);
        for (const Ref<Component>& ref : pending) {
            Component* c = ref.get();
            if (!c) continue;
            // Cleared before the test below, so a component skipped for being disabled can be
            // queued again.
            c->startQueued_ = false;
            if (c->started_ || !c->live_) continue; // a later OnEnable queues it again
            // Set before the call, so being disabled and enabled inside Start does not queue a
            // second one.
            c->started_ = true;
            RunGuarded(*c, "Start", [&] { c->Start(); });
        }
    }
}

// Calls one callback on each live, started component. The list may grow during the walk but must
// not shrink, since the count is taken up front; that is why unwanted entries are nulled and
// erased afterwards. If B in [A, B, C] drops out, the list becomes [A, null, C] and then [A, C],
// with the order kept.
template <typename Method>
void Scene::RunList(std::vector<Component*>& list, std::uint8_t wantBit, const char* callback,
                    Method method) {
    bool holes = false;
    // Components added during the walk are appended and wait for the next frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c) {
            holes = true;
            continue;
        }
        // A sleeping component keeps its place in the list and resumes there when it is enabled
        // again.
        if (!c->live_ || !c->started_) continue;
        RunGuarded(*c, callback, [&] { (c->*method)(); });
        if (!(c->wants_ & wantBit)) {
            list[i] = nullptr; // the base callback ran: nothing to do here ever again
            holes = true;
        }
    }
    if (holes) list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

void Scene::FixedUpdateAll() {
    RunList(fixedList_, Component::kWantsFixedUpdate, "FixedUpdate", &Component::FixedUpdate);
}
void Scene::UpdateAll() { RunList(updateList_, Component::kWantsUpdate, "Update", &Component::Update); }
void Scene::LateUpdateAll() {
    RunList(lateList_, Component::kWantsLateUpdate, "LateUpdate", &Component::LateUpdate);
}

// --- destruction ------------------------------------------------------------------------------

void Scene::QueueDestroy(SceneObject& object) {
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyObjects_.emplace_back(object);
}

void Scene::QueueDestroy(Component& component) {
    if (component.destroyQueued_) return;
    // Besides preventing duplicates, this flag stops WakeComponent from waking the component
    // before it is destroyed.
    component.destroyQueued_ = true;
    destroyComponents_.emplace_back(component);
}

void Scene::ProcessDestroyQueue() {
    // OnDestroy may destroy more; keep going until the queues are empty (bounded for safety).
    for (int pass = 0; pass < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++pass) {
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        for (const auto& ref : components) {
            if (Component* c = ref.get()) DestroyNow(*c);
        }
        std::vector<Ref<SceneObject>> objects;
        objects.swap(destroyObjects_);
        for (const auto& ref : objects) {
            // Reads null when an earlier destruction in this pass took the object along, as with a
            // child queued after its parent.
            if (SceneObject* o = ref.get()) DestroyNow(*o);
        }
    }
}

namespace {
// Parents come before their children, so OnDisable and OnDestroy run from the top down.
void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children())
        CollectSubtree(child->object(), out);
}
} // namespace

// Works in phases over the whole subtree: every OnDisable, then every OnDestroy, then marking as
// dead, then freeing. During the callbacks all objects in the subtree still exist and Refs to them
// still resolve.
void Scene::DestroyNow(SceneObject& object) {
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    for (SceneObject* o : subtree) {
        // Makes a Destroy on this object from one of the callbacks below a no-op.
        o->destroyQueued_ = true;
        ++o->sleepEpoch_;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.live_) DisableComponent(c);
        }
    }
    for (SceneObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // A component that never had its Awake gets no OnDestroy either.
            if (c.awoken_) RunGuarded(c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    }
    // Callbacks above may have re-parented things out of the subtree; collect again.
    subtree.clear();
    CollectSubtree(object, subtree);

    std::unordered_set<const Component*> deadComponents;
    std::unordered_set<const SceneObject*> deadObjects;
    for (SceneObject* o : subtree) {
        // Paths are read before Detach, while the object still hangs from its parents, so a later
        // MissingReference can name the full place.
        const std::string path = o->Path();
        o->life_->alive = false;
        o->life_->description = "'" + path + "'";
        for (const auto& c : o->components_) {
            c->life_->alive = false;
            c->life_->description = "on '" + path + "'";
            deadComponents.insert(c.get());
        }
        deadObjects.insert(o);
    }
    object.transform().Detach();
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
    // Must come before the erase below, which frees the components these lists point at.
    ForgetComponents(deadComponents);
    // The subtree's transforms point at each other only; they go together.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [&](const auto& o) { return deadObjects.count(o.get()) > 0; }),
                   objects_.end());
}

// Same order as for an object: callbacks, marking as dead, leaving the lists, then freeing. The
// final erase destroys `component`, so nothing may use it afterwards.
void Scene::DestroyNow(Component& component) {
    if (component.live_) DisableComponent(component);
    if (component.awoken_) RunGuarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    SceneObject& owner = *component.owner_;
    component.life_->alive = false;
    component.life_->description = "on '" + owner.Path() + "'";
    ForgetComponents({&component});
    auto& list = owner.components_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; }),
               list.end());
}

// Cleans only the raw-pointer lists; the queues hold Refs and skip dead targets on their own.
// Taking a set lets a whole subtree go in one pass per list.
void Scene::ForgetComponents(const std::unordered_set<const Component*>& dead) {
    auto forget = [&](std::vector<Component*>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [&](Component* c) { return dead.count(c) > 0; }),
                   list.end());
    };
    forget(fixedList_);
    forget(updateList_);
    forget(lateList_);
}

// --- templates ----------------------------------------------------------------------------------

SceneObject& Instantiate(const Template& original, Transform* parent) {
    Scene* scene = Scene::Active();
    if (!scene) FailAssertion("Instantiate('" + original.name + "') with no scene loaded");
    // The new objects wake when this scope closes on return, or later if the caller is itself
    // inside a build.
    Scene::BuildScope build(*scene);
    SceneObject& root = scene->CreateObject(original.name, parent);
    if (original.build) original.build(root);
    return root;
}

SceneObject& Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    Scene* scene = Scene::Active();
    if (!scene) FailAssertion("Instantiate('" + original.name + "') with no scene loaded");
    // Holds the depth above zero through the inner Instantiate, so Awake and OnEnable already see
    // the position and rotation set below. The template's own builder runs before they are set.
    Scene::BuildScope build(*scene);
    SceneObject& root = Instantiate(original, parent);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    return root;
}

} // namespace platform
