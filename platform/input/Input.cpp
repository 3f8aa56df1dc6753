/*
 * Answers gameplay queries by forwarding each call to whichever InputSystem is current at that
 * moment. No pointer to it is kept here, so the answers follow a system being created or
 * destroyed. Press and key answers stay the same between two ReadInput calls, because that is
 * where they are latched.
 */
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"

namespace platform {

bool Input::GetPointerDown() noexcept {
    const InputSystem* input = InputSystem::Current();
    return input && input->pointerWentDown();
}

bool Input::GetPointer() noexcept {
    const InputSystem* input = InputSystem::Current();
    return input && input->pointerHeld();
}

bool Input::GetPointerUp() noexcept {
    const InputSystem* input = InputSystem::Current();
    return input && input->pointerWentUp();
}

Vector2 Input::pointerPosition() noexcept {
    const InputSystem* input = InputSystem::Current();
    return input ? input->pointerPosition() : Vector2{0, 0};
}

// Not noexcept, unlike the pointer queries: the lookup builds a canonical std::string from the
// name, which may allocate.
bool Input::GetKeyDown(std::string_view name) {
    const InputSystem* input = InputSystem::Current();
    return input && input->keyWentDown(name);
}

bool Input::GetKey(std::string_view name) {
    const InputSystem* input = InputSystem::Current();
    return input && input->keyHeld(name);
}

bool Input::GetKeyUp(std::string_view name) {
    const InputSystem* input = InputSystem::Current();
    return input && input->keyWentUp(name);
}

Vector2 Input::screenSize() noexcept {
    const InputSystem* input = InputSystem::Current();
    return input ? input->screenSize() : InputSystem::kDefaultScreenSize;
}

} // namespace platform
