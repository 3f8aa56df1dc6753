/*
 * Tags its own object once, when the component starts.
 */
#include "Garden/Scripts/AreaDataHolder.h"

#include "platform/core/SceneObject.h"

void AreaDataHolder::Start() { object().SetTag("Grass"); }
