#include "platform/render/Sprite.h"

#include "platform/core/Log.h"
#include "platform/render/Texture2D.h"

namespace platform {

Sprite::Sprite(SpriteDef def) : def_(std::move(def)) {
    if (def_.rect.width <= 0 || def_.rect.height <= 0) {
        def_.rect = def_.texture ? Rect{0, 0, float(def_.texture->width()), float(def_.texture->height())}
                                 : Rect{0, 0, 1, 1};
    }
    if (def_.pixelsPerUnit <= 0) {
        Log::Error("sprite '" + def_.name + "': pixels per unit must be above 0; using 100");
        def_.pixelsPerUnit = 100;
    }
}

std::shared_ptr<Sprite> Sprite::Create(SpriteDef def) { return std::make_shared<Sprite>(std::move(def)); }

Rect Sprite::uvRect() const noexcept {
    if (!def_.texture) return {0, 0, 1, 1};
    const float w = float(def_.texture->width()), h = float(def_.texture->height());
    return {def_.rect.x / w, def_.rect.y / h, def_.rect.width / w, def_.rect.height / h};
}

} // namespace platform
