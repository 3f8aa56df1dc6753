/*
 * Checks the two things an image's fill rests on: the amount is kept between 0 and 1 however it is
 * set, and the resulting polygon covers that share of a unit rectangle from the right side. The
 * shape is judged by its area and by one point inside and one outside, not by its list of
 * vertices, so the polygon may be built in another way as long as it remains a fan around its
 * first point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/Image.h"

using namespace platform;

namespace {

// Shoelace formula: the cross products of neighbouring corners add up to twice the signed area.
// The unit square gives 0 + 1 + 1 + 0 = 2, hence 1. The absolute value makes the winding
// irrelevant, and an empty polygon gives 0.
float Area(const std::vector<Vector2>& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // The modulo pairs the last corner with the first and so closes the outline.
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

} // namespace

TEST(Image, FillAmountStaysWithinZeroAndOne) {
    const float inf = std::numeric_limits<float>::infinity();
    // Infinities go to the nearer end, while NaN, which no comparison would catch by itself, must
    // become 0.
    for (auto [given, kept] : {std::pair{-0.5f, 0.0f},
                               {0.0f, 0.0f},
                               {0.3f, 0.3f},
                               {1.0f, 1.0f},
                               {1.02f, 1.0f},
                               {inf, 1.0f},
                               {-inf, 0.0f},
                               {std::nanf(""), 0.0f}}) {
        Image image;
        image.SetFillAmount(0.5f);
        // For -0.5 this is 0.5 - 0.5 - 0.5 = -0.5, kept as 0. The sum can round for values such as
        // 0.3, hence the float comparison below.
        image.SetFillAmount(image.fillAmount() + given - 0.5f); // as a bar adds to itself
        EXPECT_FLOAT_EQ(image.fillAmount(), kept) << given;
        // The definition is a second way in and has to apply the same limits as the setter.
        EXPECT_FLOAT_EQ(Image(ImageDef{.fillAmount = given}).fillAmount(), kept) << given;
    }
}

TEST(Image, FilledShapeCoversTheFillAmountFromItsOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 inside, outside; // points of the unit rectangle
    };
    // Origins 0 and 1 are left and right for a horizontal fill, bottom and top for a vertical one.
    // For a radial fill 0 to 3 are bottom, right, top and left: three quarters clockwise from the
    // left leave just the bottom-left quarter empty.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
        {FillMethod::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
        {FillMethod::Vertical, 0, true, 0.25f, {0.5f, 0.1f}, {0.5f, 0.3f}},
        {FillMethod::Vertical, 1, true, 0.25f, {0.5f, 0.9f}, {0.5f, 0.7f}},
        // A quarter turn from the bottom: clockwise (seen on screen) sweeps the bottom-left
        // quarter, the other way the bottom-right one.
        {FillMethod::Radial360, 0, true, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
        {FillMethod::Radial360, 0, false, 0.25f, {0.8f, 0.2f}, {0.2f, 0.2f}},
        {FillMethod::Radial360, 2, true, 0.25f, {0.8f, 0.8f}, {0.2f, 0.8f}},
        {FillMethod::Radial360, 1, true, 0.5f, {0.5f, 0.1f}, {0.5f, 0.9f}},
        {FillMethod::Radial360, 3, true, 0.75f, {0.9f, 0.5f}, {0.4f, 0.1f}},
    };
    auto inside = [](const std::vector<Vector2>& fan, Vector2 p) {
        // A point is in the fan when it lies in one of its triangles around the first point.
        auto cross = [](Vector2 a, Vector2 b, Vector2 c) {
            // The sign tells on which side of the line from a to b the point c lies.
            return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        };
        // With fewer than three points there is no triangle, and the answer is false.
        for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
            const float d1 = cross(fan[0], fan[i], p), d2 = cross(fan[i], fan[i + 1], p),
                        d3 = cross(fan[i + 1], fan[0], p);
            // Accepting all signs of either kind makes the winding irrelevant; a zero means that
            // the point is on an edge, which counts as inside.
            if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
        }
        return false;
    };
    for (const Case& c : cases) {
        const Image image(ImageDef{.fillAmount = c.amount,
                                   .fillMethod = c.method,
                                   .fillOrigin = c.origin,
                                   .fillClockwise = c.clockwise});
        const auto shape = image.FilledShape();
        const auto label = ::testing::Message() << static_cast<int>(c.method) << " origin " << c.origin
                                                << (c.clockwise ? " cw " : " ccw ") << c.amount;
        // For radial fills area and amount agree here because the cases use quarter turns. A new
        // case at 22.5 degrees would sweep 0.0625 of the turn but only about 0.052 of the square.
        EXPECT_NEAR(Area(shape), c.amount, 1e-5) << label;
        EXPECT_TRUE(inside(shape, c.inside)) << label;
        EXPECT_FALSE(inside(shape, c.outside)) << label;
    }
    EXPECT_TRUE(Image(ImageDef{.fillAmount = 0}).FilledShape().empty());
    EXPECT_NEAR(Area(Image(ImageDef{.fillAmount = 1, .fillMethod = FillMethod::Radial360}).FilledShape()), 1,
                1e-6);
}
