/*
 * Keeps the current render target and a pool of reusable temporaries in variables shared by the
 * whole program. GetTemporary takes a texture with an equal descriptor out of the pool or creates
 * one, then marks it as handed out; ReleaseTemporary checks and clears that mark before putting it
 * back. There is no locking, so these calls belong on one thread.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

namespace {
// A handful of free temporaries is enough: the game takes one per measurement and gives it
// back in the same frame. Past this the oldest free one is dropped.
constexpr std::size_t kPoolCapacity = 8;

std::weak_ptr<RenderTexture> activeTarget;
// Ordered by release, oldest first, which is what makes the front the one to drop.
std::vector<std::shared_ptr<RenderTexture>> freePool;
int inUse = 0;
} // namespace

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor, std::string name)
    : Texture(std::move(name), descriptor.width, descriptor.height, descriptor.format),
      descriptor_(descriptor) {
    // Takes the size back from the base class, so descriptor() agrees with width() and height().
    descriptor_.width = width();
    descriptor_.height = height();
}

std::shared_ptr<RenderTexture> RenderTexture::Create(const RenderTextureDescriptor& descriptor,
                                                     std::string name) {
    return std::make_shared<RenderTexture>(descriptor, std::move(name));
}

std::shared_ptr<RenderTexture> RenderTexture::active() noexcept { return activeTarget.lock(); }

void RenderTexture::SetActive(const std::shared_ptr<RenderTexture>& target) noexcept {
    activeTarget = target;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
    std::shared_ptr<RenderTexture> texture;
    // Every field has to match: a request with 0 depth bits does not take a free texture with 24.
    const auto found = std::find_if(freePool.begin(), freePool.end(),
                                    [&](const auto& t) { return t->descriptor() == descriptor; });
    if (found != freePool.end()) {
        texture = *found;
        freePool.erase(found);
    } else {
        texture = Create(descriptor, "TempBuffer");
    }
    texture->temporary_ = true;
    ++inUse;
    return texture;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           TextureFormat format) {
    return GetTemporary({.width = width, .height = height, .depthBits = depthBits, .format = format});
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    // Release clears the flag, so a second release of the same texture stops here and can neither
    // enter the pool twice nor lower the count twice.
    if (!texture || !texture->temporary_) {
        Log::Error("ReleaseTemporary: '" + (texture ? texture->name() : std::string("null")) +
                   "' is not a temporary render texture in use");
        return;
    }
    texture->temporary_ = false;
    --inUse;
    freePool.push_back(texture);
    // With eight free, a ninth is appended first and then the front goes, leaving eight.
    if (freePool.size() > kPoolCapacity) freePool.erase(freePool.begin());
}

int RenderTexture::temporariesInUse() noexcept { return inUse; }

void RenderTexture::ClearTemporaryPool() noexcept { freePool.clear(); }

} // namespace platform
