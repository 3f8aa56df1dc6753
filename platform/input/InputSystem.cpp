#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UI.h"

namespace platform {

namespace {

void RefreshCanvases() {
    if (Scene* scene = Scene::Active()) {
        for (Canvas* canvas : scene->FindObjectsOfType<Canvas>(true))
            canvas->Refresh();
    }
}

// Sends `callback` to every live component of `object`, indexing because a handler may add
// components; a handler that deactivates the object stops the rest.
template <typename Method>
void Send(SceneObject& object, const char* callback, Method method, PointerEvent& event) {
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        if (!c.isActiveAndEnabled()) continue;
        RunGuarded(c, callback, [&] { (c.*method)(event); });
    }
}

} // namespace

InputSystem::InputSystem() { current_ = this; }

InputSystem::~InputSystem() {
    if (current_ == this) current_ = nullptr;
}

void InputSystem::SetScreenSize(float width, float height) {
    if (!(width >= 1 && height >= 1)) {
        Log::Error("screen size " + std::to_string(width) + "x" + std::to_string(height) +
                   " refused: both sides must be at least one pixel");
        return;
    }
    // Keep the pointer on the same spot of the screen.
    position_ = position_ / screenSize_ * Vector2{width, height};
    previous_ = position_;
    screenSize_ = {width, height};
    RefreshCanvases();
}

std::string InputSystem::KeyName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // The device back button (and SDL's name for it) is the game's Escape.
    if (lower == "escape" || lower == "back" || lower == "ac back") return "Escape";
    if (lower.size() == 1)
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(lower[0]))));
    return lower;
}

// --- feeding ----------------------------------------------------------------------------------

void InputSystem::QueuePointerDown(float x, float y) {
    queue_.push_back({Queued::Kind::PointerDown, {x, y}, {}});
}
void InputSystem::QueuePointerMove(float x, float y) {
    queue_.push_back({Queued::Kind::PointerMove, {x, y}, {}});
}
void InputSystem::QueuePointerUp() { queue_.push_back({Queued::Kind::PointerUp, {}, {}}); }
void InputSystem::QueueKey(std::string_view name) {
    queue_.push_back({Queued::Kind::KeyTap, {}, KeyName(name)});
}
void InputSystem::QueueKeyDown(std::string_view name) {
    queue_.push_back({Queued::Kind::KeyDown, {}, KeyName(name)});
}
void InputSystem::QueueKeyUp(std::string_view name) {
    queue_.push_back({Queued::Kind::KeyUp, {}, KeyName(name)});
}

void InputSystem::ReleaseAll() {
    QueuePointerUp();
    for (const std::string& key : keysHeld_)
        queue_.push_back({Queued::Kind::KeyUp, {}, key});
}

Vector2 InputSystem::ToPixels(Vector2 fraction) const noexcept {
    return glm::clamp(fraction, Vector2{0, 0}, Vector2{1, 1}) * screenSize_;
}

// --- this frame's state -------------------------------------------------------------------------

bool InputSystem::keyWentDown(std::string_view name) const { return keysDown_.count(KeyName(name)) > 0; }
bool InputSystem::keyHeld(std::string_view name) const { return keysHeld_.count(KeyName(name)) > 0; }
bool InputSystem::keyWentUp(std::string_view name) const { return keysUp_.count(KeyName(name)) > 0; }

void InputSystem::ApplyQueue() {
    wentDown_ = wentUp_ = false;
    keysDown_.clear();
    keysUp_.clear();
    previous_ = position_;

    std::set<std::string, std::less<>> changed; // keys that went down or up this frame
    for (const std::string& key : releaseNext_) {
        if (keysHeld_.erase(key)) keysUp_.insert(key);
        changed.insert(key);
    }
    releaseNext_.clear();

    bool pointerChanged = false;
    while (!queue_.empty()) {
        const Queued& e = queue_.front();
        switch (e.kind) {
        case Queued::Kind::PointerDown:
            if (!held_) {
                if (pointerChanged) return; // a second change waits for the next frame
                held_ = wentDown_ = pointerChanged = true;
                pressPosition_ = position_ = ToPixels(e.at);
                break;
            }
            [[fallthrough]]; // a press while held only moves
        case Queued::Kind::PointerMove:
            // The press is reported where the finger landed; what it did after that in the
            // same frame is the next frame's drag, or the joystick would centre on the moved
            // point and read nothing.
            if (wentDown_) return;
            position_ = ToPixels(e.at);
            break;
        case Queued::Kind::PointerUp:
            if (held_) {
                if (pointerChanged) return;
                held_ = false;
                wentUp_ = pointerChanged = true;
            }
            break;
        case Queued::Kind::KeyDown:
        case Queued::Kind::KeyTap:
            if (changed.count(e.key)) return;
            if (keysHeld_.insert(e.key).second) keysDown_.insert(e.key);
            changed.insert(e.key);
            if (e.kind == Queued::Kind::KeyTap) releaseNext_.insert(e.key);
            break;
        case Queued::Kind::KeyUp:
            if (changed.count(e.key)) return;
            if (keysHeld_.erase(e.key)) keysUp_.insert(e.key);
            changed.insert(e.key);
            break;
        }
        queue_.pop_front();
    }
}

void InputSystem::ReadInput() {
    ApplyQueue();
    delta_ = position_ - previous_;
    Dispatch();
}

void InputSystem::Dispatch() {
    PointerEvent event{.position = position_,
                       .canvasPosition = position_,
                       .delta = delta_,
                       .pressPosition = pressPosition_,
                       .pressed = pressed_};
    auto inCanvas = [&](const SceneObject& object) {
        if (const Canvas* canvas = Canvas::Of(object))
            event.canvasPosition = canvas->ScreenToCanvas(position_);
    };

    if (wentDown_) {
        pressed_.Reset();
        if (SceneObject* hit = UI::Raycast(position_)) {
            SceneObject& receiver = UI::PointerReceiver(*hit);
            pressed_ = receiver;
            event.pressed = pressed_;
            inCanvas(receiver);
            Send(receiver, "OnPointerDown", &Component::OnPointerDown, event);
        }
        return;
    }
    SceneObject* pressed = pressed_.get();
    if (!pressed || !pressed->activeInHierarchy()) return;
    inCanvas(*pressed);
    // A move and a lift in one frame still drag first, so the lift is not the first the
    // receiver hears of where the finger went.
    if ((held_ || wentUp_) && delta_ != Vector2{0, 0}) Send(*pressed, "OnDrag", &Component::OnDrag, event);
    if (wentUp_) {
        Send(*pressed, "OnPointerUp", &Component::OnPointerUp, event);
        pressed_.Reset();
        // A tap clicks only when the finger lifts over the control it pressed.
        SceneObject* hit = UI::Raycast(position_);
        if (hit && &UI::PointerReceiver(*hit) == pressed && pressed->activeInHierarchy()) {
            for (Button* button : pressed->GetComponents<Button>())
                button->Click();
        }
    }
}

void InputSystem::SceneLoaded() {
    pressed_.Reset();
    RefreshCanvases();
}

} // namespace platform
