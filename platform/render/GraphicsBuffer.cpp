/*
 * Sets up a buffer's zeroed bytes, frees them, and decides whether a typed access may go ahead.
 * The constructor passes count and stride through Checked; GetData and SetData call CheckAccess
 * before they touch the bytes.
 */
#include "platform/render/GraphicsBuffer.h"

#include "platform/core/Log.h"

namespace platform {

namespace {
int Checked(const GraphicsBufferDef& def, int value, int min, const char* what) {
    if (value >= min) return value;
    Log::Error("graphics buffer '" + def.name + "': " + what + " " + std::to_string(value) + " is below " +
               std::to_string(min) + "; the buffer is empty");
    return -1;
}
} // namespace

GraphicsBuffer::GraphicsBuffer(const GraphicsBufferDef& def)
    : name_(def.name), count_(Checked(def, def.count, 0, "count")),
      stride_(Checked(def, def.stride, 1, "stride")) {
    // Either bad value empties the buffer, but a valid stride is kept: count -3 with stride 12
    // leaves 0 elements of 12 bytes.
    if (count_ < 0 || stride_ < 0) {
        count_ = 0;
        stride_ = stride_ < 0 ? 4 : stride_;
    }
    bytes_.assign(static_cast<std::size_t>(count_) * stride_, 0);
}

std::shared_ptr<GraphicsBuffer> GraphicsBuffer::Create(const GraphicsBufferDef& def) {
    return std::make_shared<GraphicsBuffer>(def);
}

void GraphicsBuffer::Release() noexcept {
    // count_ and stride_ keep their values, so this flag is what stops Load and Store from
    // reaching into the freed bytes.
    valid_ = false;
    bytes_.clear();
    bytes_.shrink_to_fit();
}

bool GraphicsBuffer::CheckAccess(std::size_t elementSize, const char* operation) const {
    if (!valid_) {
        Log::Error("graphics buffer '" + name_ + "': " + operation + " after Release");
        return false;
    }
    if (elementSize != static_cast<std::size_t>(stride_)) {
        Log::Error("graphics buffer '" + name_ + "': " + operation + " with " + std::to_string(elementSize) +
                   "-byte elements on a buffer of stride " + std::to_string(stride_));
        return false;
    }
    return true;
}

} // namespace platform
