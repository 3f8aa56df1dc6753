#include "platform/render/gl/GlShaders.h"

#include <string>
#include <utility>

#include "platform/render/gl/detail/Gl.h"

namespace platform {

namespace {

// Written for the subset GLSL 3.30 and GLSL ES 3.00 share; GlProgram adds the header. Each
// variant is these sources with some of INSTANCED, LIT, TEXTURED and MASKED defined: a software
// rasteriser compiles a uniform's branch as code every vertex and pixel runs, so a draw gets the
// program that holds only the work it needs.
constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
#ifdef INSTANCED
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec3 aNormal0;
layout(location = 9) in vec3 aNormal1;
layout(location = 10) in vec3 aNormal2;
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#endif
uniform mat4 uViewProj;
uniform vec4 uColor;
#ifdef LIT
uniform vec3 uLightDir[4];
uniform vec3 uLightColor[4];
uniform int uLightCount;
uniform vec3 uAmbient;
#endif
#if defined(TEXTURED) || defined(MASKED)
out vec2 vUV;
#endif
out vec4 vColor;
#if defined(LIT) && defined(MASKED)
out vec3 vShade;
#endif
void main() {
#ifdef INSTANCED
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    mat3 normalMatrix = mat3(aNormal0, aNormal1, aNormal2);
#else
    mat4 model = uModel;
    mat3 normalMatrix = uNormalMatrix;
#endif
    gl_Position = uViewProj * (model * vec4(aPosition, 1.0));
#if defined(TEXTURED) || defined(MASKED)
    vUV = aUV;
#endif
    vColor = uColor * aColor;
#ifdef LIT
    vec3 n = normalize(normalMatrix * aNormal);
    vec3 shade = uAmbient;
    for (int i = 0; i < 4; ++i) {
        if (i >= uLightCount) break;
        shade += uLightColor[i] * max(dot(n, -uLightDir[i]), 0.0);
    }
#ifdef MASKED
    vShade = shade;
#else
    // The light multiplies the texture's colour alike before or after it is read, so it rides
    // in the colour: one value less to set up per triangle and to interpolate per pixel.
    vColor.rgb *= shade;
#endif
#endif
}
)";

constexpr const char* kSurfaceFragment = R"(
#ifdef TEXTURED
uniform sampler2D uMainTex;
#endif
#ifdef MASKED
uniform sampler2D uMask;
uniform vec4 uMaskColor;
uniform float uMaskMix;
#endif
#if defined(TEXTURED) || defined(MASKED)
in vec2 vUV;
#endif
in vec4 vColor;
#if defined(LIT) && defined(MASKED)
in vec3 vShade;
#endif
out vec4 fragColor;
void main() {
    vec4 base = vColor;
#ifdef TEXTURED
    base *= texture(uMainTex, vUV);
#endif
#ifdef MASKED
    base.rgb = mix(base.rgb, uMaskColor.rgb, texture(uMask, vUV).r * uMaskMix);
#ifdef LIT
    base.rgb *= vShade;
#endif
#endif
    fragColor = base;
}
)";

// One blade is five corners: two at the root, two part way up, the tip; the vertex buffer
// holds each corner with its blade's root, the way its face turns and random numbers (see
// GlBladeFields.h). The colour is the material's and the sway is worked out here.
//
// A software rasteriser shades vertices on the thread that draws and runs both sides of every
// branch, so what only some fields need is compiled in only for them: BLADE_CURVED lights each
// corner by its own normal (a field on a curved surface; a flat one is lit once by the caller),
// BLADE_MASKED reads the cover mask (a field with nothing painted yet stands whole).
constexpr const char* kBladeVertex = R"(
layout(location = 4) in vec3 aRoot;
layout(location = 5) in vec2 aUV;
layout(location = 6) in vec3 aRootNormal;
layout(location = 7) in float aCorner;
layout(location = 8) in vec3 aAcross;
layout(location = 9) in vec2 aRandom;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec4 uColor;
uniform float uHeight;
uniform float uWidth;
uniform float uTime;
#ifdef BLADE_CURVED
uniform mat3 uNormalMatrix;
uniform vec3 uLightDir[4];
uniform vec3 uLightColor[4];
uniform int uLightCount;
uniform vec3 uAmbient;
#else
uniform vec3 uFlatUp;
uniform vec3 uFlatShade;
#endif
#ifdef BLADE_MASKED
uniform sampler2D uMask;
#endif
out vec4 vColor;
void main() {
    int corner = int(aCorner + 0.5);
    float t = corner < 2 ? 0.0 : (corner < 4 ? 0.55 : 1.0);
    float side = corner == 4 ? 0.0 : (corner == 0 || corner == 2 ? -0.5 : 0.5);
    float taper = corner < 2 ? 1.0 : (corner < 4 ? 0.6 : 0.0);

    float stand = 1.0;
#ifdef BLADE_MASKED
    // Gone where the mask is painted; the soft edge leaves short stubble along a painted track.
    // The texel under the root, unfiltered: a mask texel is far smaller than a blade.
    ivec2 size = textureSize(uMask, 0);
    ivec2 texel = clamp(ivec2(aUV * vec2(size)), ivec2(0), size - 1);
    stand = 1.0 - smoothstep(0.3, 0.7, texelFetch(uMask, texel, 0).r);
#endif

    vec3 root = (uModel * vec4(aRoot, 1.0)).xyz;
#ifdef BLADE_CURVED
    vec3 up = normalize(uNormalMatrix * aRootNormal);
    vec3 shade = uAmbient;
    for (int i = 0; i < 4; ++i) {
        if (i >= uLightCount) break;
        shade += uLightColor[i] * max(dot(up, -uLightDir[i]), 0.0);
    }
#else
    vec3 up = uFlatUp;
    vec3 shade = uFlatShade;
#endif
    vec3 across = normalize(mat3(uModel) * aAcross);
    vec3 lean = cross(up, across);

    float height = uHeight * (0.65 + 0.7 * aRandom.x) * stand;
    float bend = (aRandom.x - 0.5) * 0.6 + sin(uTime * 1.7 + aRandom.y * 6.2831853) * 0.08;
    vec3 p = root + up * (height * t) + across * (side * uWidth * taper * stand) + lean * (bend * height * t * t);
    gl_Position = uViewProj * vec4(p, 1.0);

    float tone = mix(0.55, 1.15, t) * (0.9 + 0.2 * aRandom.y);
    vColor = vec4(uColor.rgb * tone * shade, 1.0);
}
)";

constexpr const char* kBladeFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

void BindSamplers(const GlProgram& program) {
    program.Use();
    glUniform1i(program.Location("uMainTex"), kUnitMain);
    glUniform1i(program.Location("uMask"), kUnitMask);
}

} // namespace

const char* GlShaders::SurfaceVertexSource() noexcept { return kSurfaceVertex; }
const char* GlShaders::SurfaceFragmentSource() noexcept { return kSurfaceFragment; }
const char* GlShaders::BladeVertexSource() noexcept { return kBladeVertex; }

std::string GlShaders::BladeVertexSource(int variant) {
    std::string source;
    if (variant & kBladeCurved) source += "#define BLADE_CURVED\n";
    if (variant & kBladeMasked) source += "#define BLADE_MASKED\n";
    return source + kBladeVertex;
}
const char* GlShaders::BladeFragmentSource() noexcept { return kBladeFragment; }

std::string GlShaders::SurfaceDefines(unsigned variant) {
    std::string defines;
    if (variant & kSurfaceInstanced) defines += "#define INSTANCED 1\n";
    if (variant & kSurfaceLit) defines += "#define LIT 1\n";
    if (variant & kSurfaceTextured) defines += "#define TEXTURED 1\n";
    if (variant & kSurfaceMasked) defines += "#define MASKED 1\n";
    return defines;
}

std::unique_ptr<GlShaders> GlShaders::Build(GlslDialect dialect) {
    SurfacePrograms surfaces;
    for (unsigned v = 0; v < kGlSurfaceVariants; ++v) {
        std::string name = "surface";
        for (const auto& [bit, word] : {std::pair{kSurfaceInstanced, " instanced"},
                                        {kSurfaceLit, " lit"},
                                        {kSurfaceTextured, " textured"},
                                        {kSurfaceMasked, " masked"}}) {
            if (v & bit) name += word;
        }
        surfaces[v] = GlProgram::Build({.name = name,
                                        .vertex = kSurfaceVertex,
                                        .fragment = kSurfaceFragment,
                                        .defines = SurfaceDefines(v),
                                        .dialect = dialect});
        if (!surfaces[v]) return nullptr;
    }
    BladePrograms blades;
    for (int variant = 0; variant < kBladeVariants; ++variant) {
        const std::string vertex = BladeVertexSource(variant);
        auto& program = blades[static_cast<std::size_t>(variant)];
        program = GlProgram::Build(
            {.name = "blades", .vertex = vertex, .fragment = kBladeFragment, .dialect = dialect});
        if (!program) return nullptr;
    }
    return std::unique_ptr<GlShaders>(new GlShaders(std::move(surfaces), std::move(blades)));
}

GlShaders::GlShaders(SurfacePrograms surfaces, BladePrograms blades)
    : surface_(std::move(surfaces)), blades_(std::move(blades)) {
    for (unsigned v = 0; v < kGlSurfaceVariants; ++v) {
        const GlProgram& s = *surface_[v];
        su_[v] = {s.Location("uModel"),      s.Location("uViewProj"), s.Location("uNormalMatrix"),
                  s.Location("uColor"),      s.Location("uLightDir"), s.Location("uLightColor"),
                  s.Location("uLightCount"), s.Location("uAmbient"),  s.Location("uMaskColor"),
                  s.Location("uMaskMix")};
        BindSamplers(s);
    }
    for (std::size_t v = 0; v < blades_.size(); ++v) {
        const GlProgram& b = *blades_[v];
        bu_[v] = {b.Location("uModel"),      b.Location("uViewProj"), b.Location("uNormalMatrix"),
                  b.Location("uColor"),      b.Location("uLightDir"), b.Location("uLightColor"),
                  b.Location("uLightCount"), b.Location("uAmbient"),  b.Location("uHeight"),
                  b.Location("uWidth"),      b.Location("uTime"),     b.Location("uFlatUp"),
                  b.Location("uFlatShade")};
        BindSamplers(b);
    }
    glUseProgram(0);
}

} // namespace platform
