#pragma once
// Graphics: copies between textures, as a back end would run them on the graphics side.

namespace platform {

class Texture;

class Graphics {
public:
    /// Draws `source` over the whole of `destination`: texel for texel when the sizes match,
    /// else bilinear samples at the destination's texel centres. Formats convert (an R8 source
    /// gives (r, 0, 0, 1); an R8 destination keeps red).
    static void Blit(const Texture& source, Texture& destination);
    /// Copies every texel; the sizes must match, else nothing is copied and an error line
    /// names both textures. Formats convert as for Blit.
    static bool CopyTexture(const Texture& source, Texture& destination);

private:
    static void CopySameSize(const Texture& source, Texture& destination);
};

} // namespace platform
