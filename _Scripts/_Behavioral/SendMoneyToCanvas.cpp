/*
 * Chains tweens: this object grows first, and its completion callback launches the children toward
 * the counter with staggered delays.
 */
#include "_Behavioral/SendMoneyToCanvas.h"

#include "_Behavioral/MoneyUi.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

void SendMoneyToCanvas::SendMoneys() {
    platform::Tween::Scale(transform(), 1.0f, 0.4f).SetDelay(0.2f).OnComplete([this] {
        // Looked up when the growth ends, not when SendMoneys is called; with no counter the icons
        // stay where they are.
        const MoneyUi* counter = platform::FindObjectOfType<MoneyUi>();
        if (!counter) return;
        const platform::Vector3 target = counter->transform().position();
        float delay = 0;
        for (platform::Transform* icon : transform().children()) {
            // The callback keeps a Ref and checks it on arrival, because the icon may be gone by
            // then.
            platform::Ref<platform::SceneObject> flying = icon->object();
            platform::Tween::Move(*icon, target, 0.5f)
                .SetDelay(delay)
                .SetEase(platform::Ease::OutQuad)
                .OnComplete([flying] {
                    if (platform::SceneObject* o = flying.get()) o->SetActive(false);
                });
            delay += 0.1f;
        }
    });
}
