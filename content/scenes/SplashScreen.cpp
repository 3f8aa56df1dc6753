/*
 * Builds a still splash picture from a camera, a canvas and nested UI rectangles; the logo and
 * loading scenes share it and differ in the subtitle they pass. Positions are relative to the
 * parent, so moving the badge moves the whole house. Creation order matters too, as later shapes
 * cover earlier ones.
 */
#include "content/scenes/SplashScreen.h"

#include "content/art/GeneratedSprites.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

void BuildSplashScreen(platform::Scene& scene, const char* subtitle) {
    auto& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<platform::Camera>({.backgroundColor = {0.36f, 0.62f, 0.27f, 1}});

    auto& canvas = scene.CreateObject("SplashCanvas");
    canvas.AddComponent<platform::Canvas>();
    auto& badge = platform::UIRect::CreateChild(canvas, "Badge", {.size = {420, 420}}, {0, 260});
    badge.object().AddComponent<platform::Image>({.color = {1, 0.92f, 0.55f, 1}, .sprite = art::Disc()});
    // A little house in the badge: a turned square for the roof, the walls over its lower half.
    auto& roof = platform::UIRect::CreateChild(badge.object(), "Roof", {.size = {190, 190}}, {0, 30});
    // Turned by 45 degrees, the 190 square measures about 269 from corner to corner, so its side
    // corners reach past the walls, which are 230 wide.
    roof.transform().SetLocalEulerAngles({0, 0, 45});
    roof.object().AddComponent<platform::Image>({.color = {0.86f, 0.33f, 0.26f, 1}});
    auto& walls = platform::UIRect::CreateChild(badge.object(), "Walls", {.size = {230, 150}}, {0, -70});
    walls.object().AddComponent<platform::Image>({.color = {0.98f, 0.93f, 0.82f, 1}});
    // Half the walls' height is 75 and half the door's is 48, so -27 puts the door's foot on the
    // walls' lower edge.
    auto& door = platform::UIRect::CreateChild(walls.object(), "Door", {.size = {56, 96}}, {0, -27});
    door.object().AddComponent<platform::Image>({.color = {0.45f, 0.30f, 0.18f, 1}});
    auto& title = platform::UIRect::CreateChild(canvas, "Title", {.size = {1000, 200}}, {0, -80});
    title.object().AddComponent<platform::Text>(
        {.text = "MOWHOUSE", .fontSize = 150, .color = platform::Color::White()});
    auto& line = platform::UIRect::CreateChild(canvas, "Subtitle", {.size = {1000, 100}}, {0, -230});
    line.object().AddComponent<platform::Text>({.text = subtitle, .fontSize = 60, .color = {1, 1, 1, 0.85f}});
}
