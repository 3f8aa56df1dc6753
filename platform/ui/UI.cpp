/*
 * Answers hit tests and draw lists from one walk over the active scene's canvases, back to front.
 * A hit test keeps the last object that matches, while a draw list collects graphics in the order
 * they are met, so what is drawn on top is also what gets hit. A click by path first proves that a
 * tap at the button's centre would reach it, then queues pointer events instead of calling the
 * button.
 */
#include "platform/ui/UI.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"

namespace platform {

namespace {

// One matching component is enough: a graphic that lets the pointer through does not stop a later
// component of the same object from catching it. A joystick is tested against its object's UIRect,
// and without a rectangle nothing is caught.
bool CatchesPointerAt(const SceneObject& object, Vector2 canvasPoint) {
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(c.get())) {
            if (!graphic->raycastTarget()) continue;
            const UIRect* rect = graphic->rect();
            if (rect && rect->Contains(canvasPoint)) return true;
        } else if (dynamic_cast<const Joystick*>(c.get())) {
            const UIRect* rect = object.GetComponent<UIRect>();
            if (rect && rect->Contains(canvasPoint)) return true;
        }
    }
    return false;
}

// Visits `object` and everything active below it in draw order.
template <typename Visit> void Walk(SceneObject& object, Visit& visit) {
    // An object's own flag is enough here, because an inactive parent has already ended the walk
    // of its branch.
    if (!object.activeSelf()) return;
    visit(object);
    for (Transform* child : object.transform().children())
        Walk(child->object(), visit);
}

// Calls `visit(canvas, object)` for every object under the scene's root canvases, back to front.
template <typename Visit> void WalkCanvases(Visit visit) {
    Scene* scene = Scene::Active();
    if (!scene) return;
    std::vector<Canvas*> canvases;
    for (SceneObject* root : scene->roots()) {
        Canvas* canvas = root->GetComponent<Canvas>();
        if (canvas && canvas->isActiveAndEnabled() && !canvas->worldSpace()) canvases.push_back(canvas);
    }
    // The sort is stable, so canvases of equal order stay in root order: orders 1, 0, 1 are
    // visited as second, first, third.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    for (Canvas* canvas : canvases) {
        auto perObject = [&](SceneObject& object) { visit(*canvas, object); };
        Walk(canvas->object(), perObject);
    }
}

// Whether a button is interactable is not asked, so a disabled-looking button still takes the
// press instead of letting it climb to a parent.
bool ReceivesPointer(const SceneObject& object) {
    for (const auto& c : object.components()) {
        if ((dynamic_cast<const Button*>(c.get()) || dynamic_cast<const Joystick*>(c.get())) &&
            c->isActiveAndEnabled())
            return true;
    }
    return false;
}

} // namespace

SceneObject* UI::Raycast(Vector2 screenPoint) {
    SceneObject* top = nullptr;
    WalkCanvases([&](const Canvas& canvas, SceneObject& object) {
        // Later objects lie on top, so each match replaces the one before and the walk must run to
        // its end.
        if (CatchesPointerAt(object, canvas.ScreenToCanvas(screenPoint))) top = &object;
    });
    return top;
}

SceneObject& UI::PointerReceiver(SceneObject& hit) {
    // The search starts at the hit object itself, so a press on an image inside a button climbs to
    // that button.
    for (Transform* t = &hit.transform(); t; t = t->parent()) {
        if (ReceivesPointer(t->object())) return t->object();
    }
    return hit;
}

bool UI::ClickPath(std::string_view path) {
    InputSystem* input = InputSystem::Current();
    Scene* scene = Scene::Active();
    if (!input || !scene) return false;
    SceneObject* object = scene->FindPath(path);
    if (!object) return false;
    const Button* button = object->GetComponent<Button>();
    const UIRect* rect = object->GetComponent<UIRect>();
    if (!button || !rect || !button->isActiveAndEnabled() || !button->interactable()) return false;

    const Vector2 centre = rect->ScreenCenter();
    const Vector2 screen = input->screenSize();
    if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y) return false;
    // Covered by something else, or not hittable at all: a finger could not tap it either.
    SceneObject* hit = Raycast(centre);
    // The receiver is compared, not the hit, since the topmost element at the centre may be a
    // child of the button.
    if (!hit || &PointerReceiver(*hit) != object) return false;

    // The leading release ends a press already held, so the next event starts a new one. Positions
    // are queued as shares of the screen: (270, 480) on 1080×1920 becomes (0.25, 0.25).
    input->QueuePointerUp();
    input->QueuePointerDown(centre.x / screen.x, centre.y / screen.y);
    input->QueuePointerUp();
    return true;
}

namespace {
void AddDrawn(SceneObject& object, std::vector<Graphic*>& out) {
    for (const auto& c : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (graphic && graphic->isActiveAndEnabled() && graphic->rect()) out.push_back(graphic);
    }
}
} // namespace

std::vector<Graphic*> UI::DrawList() {
    std::vector<Graphic*> out;
    WalkCanvases([&](const Canvas&, SceneObject& object) { AddDrawn(object, out); });
    return out;
}

std::vector<Graphic*> UI::DrawList(const Canvas& canvas) {
    std::vector<Graphic*> out;
    // Walk looks at active flags only from the canvas's object downward and never at the canvas
    // component, so a disabled canvas has to be caught here.
    if (!canvas.isActiveAndEnabled()) return out;
    auto visit = [&](SceneObject& object) { AddDrawn(object, out); };
    Walk(canvas.object(), visit);
    return out;
}

} // namespace platform
