#pragma once
// GraphicsBuffer: an array of `count` elements of `stride` bytes that compute kernels read and
// write and game code reads back. Release() gives its memory back; after that every access is
// refused with an error line, and a kernel it is bound to will not run.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class GraphicsBufferTarget { Structured, Raw };

struct GraphicsBufferDef {
    GraphicsBufferTarget target = GraphicsBufferTarget::Structured;
    int count = 0;
    /// Bytes per element (4 for a float).
    int stride = 4;
    std::string name = "GraphicsBuffer";
};

class GraphicsBuffer {
public:
    /// See Create.
    explicit GraphicsBuffer(const GraphicsBufferDef& def);
    /// A buffer with every byte zero. Counts below 0 and strides below 1 are refused with an
    /// error line and make an empty buffer.
    [[nodiscard]] static std::shared_ptr<GraphicsBuffer> Create(const GraphicsBufferDef& def);

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] int count() const noexcept { return count_; }
    [[nodiscard]] int stride() const noexcept { return stride_; }
    /// False once released.
    [[nodiscard]] bool isValid() const noexcept { return valid_; }
    /// Frees the elements; the buffer stays, invalid.
    void Release() noexcept;

    /// Copies the first `out.size()` elements (at most `count`) into `out` — the synchronous
    /// read-back. Refused with an error line when released or when T is not `stride` bytes.
    template <typename T> bool GetData(std::span<T> out) const;
    /// Copies `data` into the first elements; same checks as GetData.
    template <typename T> bool SetData(std::span<const T> data);

    /// Element `index` as T, for kernels; 0 outside the buffer, as a GPU load returns.
    template <typename T> [[nodiscard]] T Load(std::size_t index) const noexcept;
    /// Writes element `index`; a write outside the buffer is dropped, as on a GPU.
    template <typename T> void Store(std::size_t index, const T& value) noexcept;

private:
    [[nodiscard]] bool CheckAccess(std::size_t elementSize, const char* operation) const;

    std::string name_;
    int count_;
    int stride_;
    bool valid_ = true;
    std::vector<std::uint8_t> bytes_;
};

/// The older name of the same thing.
using ComputeBuffer = GraphicsBuffer;

template <typename T> bool GraphicsBuffer::GetData(std::span<T> out) const {
    if (!CheckAccess(sizeof(T), "GetData")) return false;
    const std::size_t n = std::min(out.size(), static_cast<std::size_t>(count_));
    if (n > 0) std::memcpy(out.data(), bytes_.data(), n * sizeof(T));
    return true;
}

template <typename T> bool GraphicsBuffer::SetData(std::span<const T> data) {
    if (!CheckAccess(sizeof(T), "SetData")) return false;
    const std::size_t n = std::min(data.size(), static_cast<std::size_t>(count_));
    if (n > 0) std::memcpy(bytes_.data(), data.data(), n * sizeof(T));
    return true;
}

template <typename T> T GraphicsBuffer::Load(std::size_t index) const noexcept {
    T value{};
    if (sizeof(T) == static_cast<std::size_t>(stride_) && index < static_cast<std::size_t>(count_) &&
        valid_) {
        std::memcpy(&value, bytes_.data() + index * sizeof(T), sizeof(T));
    }
    return value;
}

template <typename T> void GraphicsBuffer::Store(std::size_t index, const T& value) noexcept {
    if (sizeof(T) == static_cast<std::size_t>(stride_) && index < static_cast<std::size_t>(count_) &&
        valid_) {
        std::memcpy(bytes_.data() + index * sizeof(T), &value, sizeof(T));
    }
}

} // namespace platform
