#include "content/hud/ParkedSheet.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIRect.h"

void ParkedSheet::LateUpdate() {
    // Most frames nothing moved the sheet, and its place is all that decides.
    const std::uint64_t change = transform().changeCount();
    if (collected_ && change == lastChange_) return;
    lastChange_ = change;
    const platform::UIRect* rect = GetComponent<platform::UIRect>();
    if (!rect) return;
    // Canvas space runs up from the bottom edge of the screen at 0.
    float top = rect->CanvasCorners()[0].y;
    for (const platform::Vector2& corner : rect->CanvasCorners())
        top = std::max(top, corner.y);
    const bool shown = top > 0;
    if (shown != shown_ || !collected_) Show(shown);
}

void ParkedSheet::Show(bool shown) {
    if (!collected_) {
        // The sheet's elements are built once with the scene, so they are gathered once.
        for (platform::Graphic* graphic : object().GetComponentsInChildren<platform::Graphic>(true))
            graphics_.emplace_back(graphic);
        collected_ = true;
    }
    for (const auto& graphic : graphics_) {
        if (platform::Graphic* g = graphic.get()) g->SetEnabled(shown);
    }
    shown_ = shown;
}
