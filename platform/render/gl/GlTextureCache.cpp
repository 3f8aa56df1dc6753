/*
 * Keeps one GL texture per model texture, keyed by the model texture's address, and makes it on
 * first request. Get compares revision and size with what was last sent, calls Upload when they
 * differ, then brings filter and wrap settings up to date. Entries hold their source weakly, so
 * the cache keeps no texture alive; Sweep and Get use the expired pointer to free stale copies.
 * Construction, destruction and the calls that touch GL need the context current.
 */
#include "platform/render/gl/GlTextureCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/render/gl/detail/Gl.h"

namespace platform {

namespace {

// There is one mip level, so the filter has to be GL_NEAREST or GL_LINEAR; GL's default minifying
// filter expects mipmaps and would leave the texture incomplete.
GLuint MakeTexture(int width, int height, const std::uint8_t* rgba, GLint filter) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

// White texels whose alpha falls with distance from the centre. The factor 1.6 keeps a solid core
// out to distance 0.375; at 0.75 alpha is 0.25 * 1.6 = 0.4, and from 1 outward it is 0.
std::vector<std::uint8_t> SoftDot(int size) {
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(size * size) * 4, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            const float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            texels[static_cast<std::size_t>(y * size + x) * 4 + 3] =
                Texture::ToByte(std::min(1.0f, falloff * 1.6f));
        }
    }
    return texels;
}

} // namespace

GlTextureCache::GlTextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    const std::uint8_t black[4] = {0, 0, 0, 255};
    white_ = MakeTexture(1, 1, white, GL_NEAREST);
    black_ = MakeTexture(1, 1, black, GL_NEAREST);
    dot_ = MakeTexture(32, 32, SoftDot(32).data(), GL_LINEAR);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [texture, entry] : entries_)
        glDeleteTextures(1, &entry.id);
    const GLuint own[] = {white_, black_, dot_};
    glDeleteTextures(3, own);
}

// May leave the texture bound on the active unit, but binds nothing when the copy is current, so
// callers must bind the returned id themselves.
unsigned GlTextureCache::Get(const std::shared_ptr<const Texture>& texture, unsigned fallback) {
    if (!texture) return fallback;
    Entry& entry = entries_[texture.get()];
    if (entry.id && entry.source.expired()) {
        // Another texture now lives where a dropped one did.
        glDeleteTextures(1, &entry.id);
        // Clearing the id forces an upload below even if the newcomer has the same revision and
        // size.
        entry = {};
    }
    if (!entry.id || entry.revision != texture->revision() || entry.width != texture->width() ||
        entry.height != texture->height()) {
        entry.source = texture;
        Upload(*texture, entry);
    }
    const int filter = texture->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const int wrap = texture->wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (filter != entry.filter || wrap != entry.wrap) {
        glBindTexture(GL_TEXTURE_2D, entry.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        entry.filter = filter;
        entry.wrap = wrap;
    }
    return entry.id;
}

void GlTextureCache::Upload(const Texture& texture, Entry& entry) {
    const bool r8 = texture.format() == TextureFormat::R8;
    const GLenum format = r8 ? GL_RED : GL_RGBA;
    // R8 rows are tightly packed: at width 5, GL's default alignment of 4 would step 8 bytes per
    // row and skew the image.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up bottom first, as the model keeps them: texel row 0 is v = 0 in both.
    if (!entry.id || entry.width != texture.width() || entry.height != texture.height()) {
        if (!entry.id) glGenTextures(1, &entry.id);
        glBindTexture(GL_TEXTURE_2D, entry.id);
        glTexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0, format,
                     GL_UNSIGNED_BYTE, texture.texels().data());
        entry.width = texture.width();
        entry.height = texture.height();
        // -1 matches no GL setting, so Get sets filter and wrap after this.
        entry.filter = entry.wrap = -1;
    } else {
        glBindTexture(GL_TEXTURE_2D, entry.id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), format, GL_UNSIGNED_BYTE,
                        texture.texels().data());
    }
    entry.revision = texture.revision();
    ++uploads_;
}

void GlTextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
