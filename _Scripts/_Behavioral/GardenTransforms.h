#pragma once
// GardenTransforms: the garden objects of one level. The character sizes a level's progress
// goal from them (a garden's children past its fixed pieces are its grass turners).

#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

struct GardenTransforms {
    std::vector<platform::Ref<platform::SceneObject>> gardens;
};
