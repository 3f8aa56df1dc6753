/*
 * Copies the ring image's fill amount onto the disc's x and z scale, touching the transform only
 * when the fill has changed.
 */
#include "content/stations/RingFillShow.h"

#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

void RingFillShow::Update() {
    const platform::Image* image = ring.get();
    platform::Transform* shown = disc.get();
    if (!image || !shown || image->fillAmount() == shown_) return;
    shown_ = image->fillAmount();
    const platform::Vector3 scale = shown->localScale();
    shown->SetLocalScale({fullSize * shown_, scale.y, fullSize * shown_});
}
