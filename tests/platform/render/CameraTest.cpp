/*
 * Checks that the camera's conversions between world and screen agree with one another.
 * WorldToScreenPoint is pinned down first by known points, then serves as the reference for the
 * inverse conversion, the projection matrices and the screen ray. Screen points carry pixels in x
 * and y, with y counting down from the top, and the depth in front of the camera in z. The last
 * test covers which camera counts as the main one.
 */
#include "RenderFixture.h"

#include <glm/geometric.hpp>

#include "platform/render/Camera.h"

using namespace platform;
using platform::test::RenderFixture;

namespace {
// These equal the size used when no input is running, which the comparison without a size depends
// on.
constexpr int W = 540, H = 960;

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
} // namespace

using CameraConversions = RenderFixture;

TEST_F(CameraConversions, ScreenAxesFollowTheCameraAxes) {
    auto& camera = SceneObject::Create("Cam").AddComponent<Camera>();
    // A point on the view axis lands in the middle of the screen, at (270, 480), and its depth of
    // 5 comes back as z.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 5}, W, H), {W / 2.0f, H / 2.0f, 5}, 1e-3f);
    EXPECT_EQ(camera.WorldToScreenPoint({1, 2, 5}), camera.WorldToScreenPoint({1, 2, 5}, W, H))
        << "without a size, the input's screen (540×960 when none is running)";
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 5}, W, H).x, W / 2.0f) << "+x is right";
    EXPECT_LT(camera.WorldToScreenPoint({0, 1, 5}, W, H).y, H / 2.0f) << "+y is up, screen y counts down";
    // The top edge of a 60° view is at 30° above the axis, and screen y 0 is the top.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 5 * std::tan(30 * Math::Deg2Rad), 5}, W, H).y, 0, 1e-2);
}

// The way back is possible because z keeps the depth. Without it, a pixel would stand for a whole
// line of points.
TEST_F(CameraConversions, ScreenToWorldUndoesWorldToScreen) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 position;
        Vector3 euler;
    };
    const Case cases[] = {
        {"perspective", false, {0, 0, 0}, {0, 0, 0}},
        {"perspective, looking down at the garden", false, {3, 12, -8}, {55, 20, 0}},
        {"orthographic, rolled", true, {-2, 5, 1}, {30, -40, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& object = SceneObject::Create(c.name);
        auto& camera = object.AddComponent<Camera>(CameraDef{.orthographic = c.orthographic});
        object.transform().SetPosition(c.position);
        object.transform().SetEulerAngles(c.euler);
        for (const Vector3 world : {Vector3{1, 2, 3}, Vector3{-4, 0, 10}, Vector3{0.5f, -1, 6}}) {
            const Vector3 screen = camera.WorldToScreenPoint(world, W, H);
            ExpectNear(camera.ScreenToWorldPoint(screen, W, H), world, 1e-3f);
        }
    }
}

TEST_F(CameraConversions, ProjectionMatrixAgreesWithWorldToScreen) {
    // The matrices a back end draws with put a point where WorldToScreenPoint says.
    auto& object = SceneObject::Create("Cam");
    auto& camera = object.AddComponent<Camera>(CameraDef{.fieldOfView = 50});
    object.transform().SetPosition({2, 8, -6});
    object.transform().SetEulerAngles({40, 15, 0});
    const Vector3 world{1, 0, 4};
    // The rightmost matrix applies first, taking the point from world to camera space and then to
    // clip space.
    const Vector4 clip =
        camera.projectionMatrix(float(W) / H) * camera.worldToCameraMatrix() * Vector4(world, 1);
    const Vector3 screen = camera.WorldToScreenPoint(world, W, H);
    // Dividing by w gives -1 to 1 on each axis. For x, 0 becomes 270 pixels. For y the sign is
    // flipped, so 1 becomes row 0 at the top.
    EXPECT_NEAR((clip.x / clip.w * 0.5f + 0.5f) * W, screen.x, 1e-2);
    EXPECT_NEAR((0.5f - clip.y / clip.w * 0.5f) * H, screen.y, 1e-2);
    // The depth after the division has to stay within -1 to 1, the range this projection maps its
    // near and far planes to.
    EXPECT_GT(clip.z / clip.w, -1);
    EXPECT_LT(clip.z / clip.w, 1);
}

TEST_F(CameraConversions, RayThroughAScreenPointPassesThroughWhatIsThere) {
    auto& object = SceneObject::Create("Cam");
    auto& camera = object.AddComponent<Camera>();
    object.transform().SetPosition({0, 10, -10});
    object.transform().SetEulerAngles({45, 0, 0});
    const Vector3 target{2, 0, 3};
    const Vector3 screen = camera.WorldToScreenPoint(target, W, H);
    // Only x and y go in, so the ray knows the pixel but not how far away the target is.
    const Ray ray = camera.ScreenPointToRay({screen.x, screen.y}, W, H);
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5);
    // The direction has unit length, so this dot product is the distance along the ray to the
    // point nearest the target. If the ray passes through the target, that point is the target.
    const float along = glm::dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target, 1e-3f);
    // The origin's offset from the camera is measured along the forward axis, since a ray away
    // from the screen centre starts more than 0.3 from the camera itself.
    EXPECT_NEAR(glm::dot(ray.origin - object.transform().position(), object.transform().forward()), 0.3f,
                1e-4)
        << "starts on the near plane";
}

TEST_F(CameraConversions, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    auto& untagged = SceneObject::Create("Overlay").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    auto& first = SceneObject::Create("Main");
    first.SetTag("MainCamera");
    auto& firstCamera = first.AddComponent<Camera>();
    auto& second = SceneObject::Create("Other");
    second.SetTag("MainCamera");
    auto& secondCamera = second.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &firstCamera);
    // A camera drops out in either of two ways: here its object is deactivated, further down only
    // the component is disabled.
    first.SetActive(false);
    EXPECT_EQ(Camera::main(), &secondCamera);
    secondCamera.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The list leaves out both switched-off cameras, while the untagged one stays in it although
    // it is never the main camera.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&untagged}));
}
