#pragma once

namespace platform {
class Scene;
}

/// The logo scene: starts the publisher's SDK and goes on to the loading scene once it is ready.
void BuildLogoScene(platform::Scene& scene);
