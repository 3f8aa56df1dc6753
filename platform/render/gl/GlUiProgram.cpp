#include "platform/render/gl/GlUiProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/detail/Gl.h"

namespace platform {

namespace {

// The GlVertex layout: position at 0, uv at 2, colour at 3 (the normal at 1 goes unread).
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUV;
out vec4 vColor;
void main() {
    gl_Position = uViewProj * vec4(aPosition, 1.0);
    vUV = aUV;
    vColor = aColor;
}
)";

// Plain shapes sample the atlas's white spot, so every fragment takes the one texture read.
constexpr const char* kFragment = R"(
uniform sampler2D uMainTex;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uMainTex, vUV);
}
)";

} // namespace

std::unique_ptr<GlUiProgram> GlUiProgram::Build(GlslDialect dialect) {
    auto program =
        GlProgram::Build({.name = "ui", .vertex = kVertex, .fragment = kFragment, .dialect = dialect});
    if (!program) return nullptr;
    return std::unique_ptr<GlUiProgram>(new GlUiProgram(std::move(program)));
}

GlUiProgram::GlUiProgram(std::unique_ptr<GlProgram> program) : program_(std::move(program)) {
    viewProj_ = program_->Location("uViewProj");
    program_->Use();
    glUniform1i(program_->Location("uMainTex"), kUnitMain);
}

void GlUiProgram::Use(const Matrix4& viewProj) const {
    program_->Use();
    glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
}

void GlUiProgram::BindTexture(unsigned texture) const {
    glActiveTexture(GL_TEXTURE0 + kUnitMain);
    glBindTexture(GL_TEXTURE_2D, texture);
}

} // namespace platform
