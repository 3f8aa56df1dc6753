#pragma once
// RTSetter: shares one texture between two materials when the scene starts — with the defaults,
// a canvas's painted texture becomes the grass material's wind texture.
//
// A canvas installs its paint texture as it wakes, and every Awake of a scene runs before any
// Start, so the slot normally holds the painted texture when this copies it. A canvas painting
// the source renderer that has not woken yet (its object is inactive) is set up here first,
// so the copy never takes the texture the canvas is about to replace.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Renderer;
}

class RTSetter : public platform::Component {
public:
    /// The source: material instance `_matIndex` of `_meshRenderer`, slot `_mainTexName`.
    platform::Ref<platform::Renderer> _meshRenderer;
    int _matIndex = 0;
    std::string _mainTexName = "_MainTex";
    /// The target: material instance `_matIndex1` of `_meshRenderer1`, slot `_mainTexName1`.
    platform::Ref<platform::Renderer> _meshRenderer1;
    int _matIndex1 = 0;
    std::string _mainTexName1 = "_WindTex";

    /// Copies the source slot's texture into the target slot. A missing renderer or material
    /// is one error line naming this object, and nothing is copied.
    void Start() override;
};
