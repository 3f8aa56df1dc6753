/*
 * Counts, for each of the six clip planes, how many box corners lie beyond it; comparing with w
 * instead of dividing by it also copes with corners behind the eye.
 */
#include "platform/render/gl/GlFrustum.h"

#include <algorithm>
#include <iterator>

namespace platform {

bool InFrustum(const Matrix4& viewProj, const Vector3& lo, const Vector3& hi) noexcept {
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 takes hi.x, lo.y, hi.z.
        const Vector4 p =
            viewProj * Vector4{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1};
        outside[0] += p.x < -p.w;
        outside[1] += p.x > p.w;
        outside[2] += p.y < -p.w;
        outside[3] += p.y > p.w;
        outside[4] += p.z < -p.w;
        outside[5] += p.z > p.w;
    }
    return std::none_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; });
}

} // namespace platform
