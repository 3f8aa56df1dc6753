#include "platform/render/gl/GlInstances.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/detail/Gl.h"

namespace platform {

namespace {
// A copy's model matrix (four columns) and normal matrix (three), as floats.
constexpr int kFloats = 16 + 9;
} // namespace

GlInstances::~GlInstances() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

void GlInstances::Draw(const GlMesh& mesh, GlMesh::Range range, const std::vector<Matrix4>& models) {
    if (models.empty()) return;
    if (!buffer_) glGenBuffers(1, &buffer_);
    data_.clear();
    data_.reserve(models.size() * kFloats);
    for (const Matrix4& model : models) {
        const float* m = glm::value_ptr(model);
        data_.insert(data_.end(), m, m + 16);
        const glm::mat3 normal = GlDevice::NormalMatrix(model);
        const float* n = glm::value_ptr(normal);
        data_.insert(data_.end(), n, n + 9);
    }
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // A fresh store each draw: the driver need not wait for the last draw that read the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.size() * sizeof(float)), data_.data(),
                 GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(kFloats * sizeof(float));
    for (unsigned i = 0; i < 7; ++i) {
        const unsigned location = kAttrInstanceModel + i;
        const int size = i < 4 ? 4 : 3;
        const std::size_t offset = i < 4 ? i * 4 : 16 + (i - 4) * 3;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        glVertexAttribDivisor(location, 1);
    }
    glDrawElementsInstanced(
        GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::size_t>(range.first) * sizeof(unsigned)),
        static_cast<GLsizei>(models.size()));
    // The mesh's own draws read no copies.
    for (unsigned i = 0; i < 7; ++i)
        glDisableVertexAttribArray(kAttrInstanceModel + i);
}

} // namespace platform
