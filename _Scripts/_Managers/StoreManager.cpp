/*
 * Hands its own transform to EventManager's reset on every update.
 */
#include "_Managers/StoreManager.h"

#include "_Statics/EventManager.h"

void StoreManager::Update() { EventManager::ResetTransform(transform()); }
