/*
 * Looks up a source and a target material by renderer and index, then puts the source slot's
 * texture into the target slot. It runs once, so a texture put into the source slot later is not
 * followed.
 */
#include "Garden/Scripts/RTSetter.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

/// Material instance `index` of `renderer`, or null with an error line saying which is missing.
std::shared_ptr<Material> InstanceOf(const Component& setter, Renderer* renderer, int index,
                                     const char* role) {
    if (!renderer) {
        Log::Error(setter.Describe() + ": no " + role + " renderer; no texture is shared");
        return nullptr;
    }
    const auto& materials = renderer->materials();
    // The range test comes first, since a negative index cast to size_t would become a huge one;
    // an empty entry in range counts as missing too.
    if (index < 0 || index >= static_cast<int>(materials.size()) ||
        !materials[static_cast<std::size_t>(index)]) {
        Log::Error(setter.Describe() + ": the " + role + " renderer on '" + renderer->object().Path() +
                   "' has no material " + std::to_string(index) + "; no texture is shared");
        return nullptr;
    }
    return materials[static_cast<std::size_t>(index)];
}

} // namespace

void RTSetter::Start() {
    Renderer* source = _meshRenderer.get();
    if (source) PaintCanvas::SetUpCanvasesOf(*source);
    const auto from = InstanceOf(*this, source, _matIndex, "source");
    const auto to = InstanceOf(*this, _meshRenderer1.get(), _matIndex1, "target");
    // Both lookups have run by now, so when both sides are missing each has logged its own line.
    if (!from || !to) return;
    to->SetTexture(_mainTexName1, from->GetTexture(_mainTexName));
}
