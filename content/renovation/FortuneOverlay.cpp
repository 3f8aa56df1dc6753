/*
 * Each late update copies the group's scale, then switches the camera only on a change; scales up
 * to 0.001 count as closed.
 */
#include "content/renovation/FortuneOverlay.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

void FortuneOverlay::LateUpdate() {
    if (!wheelGroup) return;
    const platform::Vector3 scale = wheelGroup->localScale();
    transform().SetLocalScale(scale);
    const bool shows = scale.x > 0.001f && wheelGroup->object().activeInHierarchy();
    if (viewCamera && viewCamera->enabled() != shows) viewCamera->SetEnabled(shows);
}
