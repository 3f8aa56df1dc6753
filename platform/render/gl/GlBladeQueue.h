#pragma once
// GlBladeQueue: the blades of one view. Fields are added tile by tile as the view is gathered:
// a tile outside the view, or whose cover mask is painted all over its roots, sends nothing;
// the others are thinned by their distance from the eye (GlBladeFields::LevelAt). Runs of
// neighbouring tiles of one field at one level become one draw. Draw() sends the runs nearest
// first, before the rest of the scene's opaque surfaces, so the depth test turns away the
// blades and the ground behind the blades already drawn.

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/gl/GlBladeFields.h"

namespace platform {

class GlDevice;
class Texture;
struct GlLighting;

/// How one field is drawn.
struct GlBladeLook {
    Matrix4 model{1.0f};
    Color color = Color::White();
    /// Blade height in world units.
    float height = 0;
    /// The cover mask as the model holds it (null: nothing painted) and its GL copy.
    const Texture* mask = nullptr;
    unsigned maskTexture = 0;
};

class GlBladeQueue {
public:
    explicit GlBladeQueue(GlDevice& device) : device_(device) {}

    /// Starts a view seen through `viewProj` from `eye`.
    void Begin(const Matrix4& viewProj, const Vector3& eye);
    /// Queues the tiles of `field` that show.
    void Add(const GlBladeField& field, const GlBladeLook& look);
    /// Draws what was queued, nearest first; returns the blades sent.
    int Draw(const GlLighting& lighting, float time);

    /// Whether a tile's mask texels (the rectangle its roots read, one texel wider for
    /// filtering) are all painted to where no blade stands.
    [[nodiscard]] static bool PaintedOver(const GlBladeTile& tile, const Texture& mask) noexcept;

    /// The blade program variant `field` drawn with `look` needs: lit per corner when its
    /// surface is curved, cut by the mask once anything is painted on it.
    [[nodiscard]] static int Variant(const GlBladeField& field, const GlBladeLook& look) noexcept;

private:
    struct Run {
        const GlBladeField* field;
        int look;
        int level;
        int first;
        int count;
        float distance;
    };

    GlDevice& device_;
    Matrix4 viewProj_{1.0f};
    Vector3 eye_{0, 0, 0};
    std::vector<GlBladeLook> looks_;
    std::vector<Run> runs_;
};

} // namespace platform
