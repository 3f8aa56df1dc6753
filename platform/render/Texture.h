#pragma once
// Texture: a grid of texels kept on the CPU, the one copy every part of the engine reads —
// renderers, compute kernels, brushes. A back end uploads it again when `revision()` moved.
//
// Texel (x, y) covers texture coordinates [x / width, (x + 1) / width] × [y / height,
// (y + 1) / height]; row 0 is v = 0, at the bottom. A texel holds one byte per channel: four
// for RGBA8, one for R8, which is all a mask needs. Values read as floats in 0..1; an R8 texel
// reads as (r, 0, 0, 1), as a GPU samples it.
//
// Every write goes through this class, which keeps a running sum per channel. So the mean of
// a mask (how much of a lawn is cut) is O(1) to read however much has been painted. It also
// keeps the least value of the first channel per block of kBlock × kBlock texels, worked out
// again only for blocks written since it was last asked for, so a renderer can tell cheaply
// that a region of a mask is painted all over.
//
// On request it also keeps, through every write, how many texels differ from one target look
// (WatchDifference): a change counter then reads how much of a dirty surface is left in O(1),
// whatever the texture's size.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class TextureFormat { RGBA8, R8 };
enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Graphics;

class Texture {
public:
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Name, size and format; fixed at creation except the name.
    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] int width() const noexcept { return width_; }
    [[nodiscard]] int height() const noexcept { return height_; }
    [[nodiscard]] TextureFormat format() const noexcept { return format_; }
    /// Bytes per texel: 4 for RGBA8, 1 for R8.
    [[nodiscard]] int channelCount() const noexcept { return channels_; }
    [[nodiscard]] std::size_t texelCount() const noexcept {
        return static_cast<std::size_t>(width_) * height_;
    }

    /// How a back end samples it between texel centres; the CPU model always reads exact texels.
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    /// Texel (x, y) as a colour; (0, 0, 0, 0) outside the texture, as a GPU load returns.
    [[nodiscard]] Color GetPixel(int x, int y) const noexcept;
    /// Bilinear sample at texture coordinates (u, v), wrapped or clamped by `wrapMode`.
    [[nodiscard]] Color GetPixelBilinear(float u, float v) const noexcept;
    /// Writes texel (x, y); channels a format lacks are dropped. Outside the texture: ignored.
    void SetPixel(int x, int y, const Color& color) noexcept;
    /// Sets every texel to `color`.
    void Fill(const Color& color);
    /// Replaces every texel from raw bytes (texelCount × channelCount of them, rows bottom up);
    /// any other length is refused with an error line.
    bool SetTexels(std::span<const std::uint8_t> bytes);
    /// The raw bytes, channelCount per texel, rows bottom up; valid until the texture is destroyed.
    [[nodiscard]] std::span<const std::uint8_t> texels() const noexcept { return bytes_; }

    /// Channel `channel` of texel number `texel` (y × width + x), as a byte. No range check.
    [[nodiscard]] std::uint8_t ReadChannel(std::size_t texel, int channel) const noexcept {
        return bytes_[texel * channels_ + channel];
    }
    /// Writes one channel of one texel as a byte, keeping the channel sum and the revision
    /// current; a write that changes nothing leaves both alone. No range check.
    void WriteChannel(std::size_t texel, int channel, std::uint8_t value) noexcept {
        std::uint8_t& old = bytes_[texel * channels_ + channel];
        if (old == value) return;
        const bool wasDifferent = watching_ && Differs(texel);
        // Unsigned wrap-around makes subtracting then adding exact.
        sums_[channel] += static_cast<std::uint64_t>(value) - old;
        old = value;
        ++revision_;
        if (watching_) differing_ += static_cast<std::size_t>(Differs(texel)) - wasDifferent;
        if (channel == 0) MarkBlock(static_cast<int>(texel % width_), static_cast<int>(texel / width_));
    }
    /// Writes whole texels (x0, y), (x0 + 1, y), … from `row`, channelCount() bytes a texel (a
    /// trailing part of a texel is ignored), keeping sums, the difference count, block minima and
    /// the revision current, as that many WriteChannel calls would. The row must lie inside the
    /// texture; no range check.
    void WriteRow(int x0, int y, std::span<const std::uint8_t> row) noexcept;

    /// Texels per side of the blocks whose least value is kept.
    static constexpr int kBlock = 16;
    /// The least byte of channel 0 over the blocks that the texel rectangle x0..x1 × y0..y1
    /// (inclusive, clamped to the texture) touches: at most the least inside the rectangle, and
    /// exactly it when the rectangle is whole blocks. 255 for an empty rectangle.
    [[nodiscard]] std::uint8_t BlockMinimum(int x0, int y0, int x1, int y1) const noexcept;

    /// Sum of the bytes (0..255) of `channel` over every texel, kept current by every write.
    [[nodiscard]] std::uint64_t ChannelSum(int channel) const noexcept { return sums_[channel]; }
    /// Mean of `channel` over every texel, in 0..1; O(1).
    [[nodiscard]] double ChannelMean(int channel) const noexcept;

    /// A look to compare texels with: a texel differs when any of its channels is more than
    /// `limit` (in steps of 255) away from the same channel of `target` (an R8 texture compares
    /// its one channel with target[0]).
    struct DifferenceWatch {
        std::array<std::uint8_t, 4> target{};
        int limit = 0;
        friend bool operator==(const DifferenceWatch&, const DifferenceWatch&) = default;
    };
    /// Counts the texels that differ from `watch` now, and from then on keeps the count current
    /// through every write. One watch a texture; a later call replaces it.
    void WatchDifference(const DifferenceWatch& watch);
    /// The watch in force; meaningful only while `watchesDifference()`.
    [[nodiscard]] bool watchesDifference() const noexcept { return watching_; }
    [[nodiscard]] const DifferenceWatch& differenceWatch() const noexcept { return watch_; }
    /// Texels that differ from the watched look; 0 without a watch. O(1).
    [[nodiscard]] std::size_t differingTexels() const noexcept { return differing_; }

    /// Grows with every change of a texel.
    [[nodiscard]] std::uint64_t revision() const noexcept { return revision_; }

    /// 0..1 to a byte, rounded to nearest; values outside are clamped.
    [[nodiscard]] static std::uint8_t ToByte(float value) noexcept {
        // Written out rather than std::lround: it sits in the innermost loop of every stamp.
        if (!(value > 0.0f)) return 0;
        if (value >= 1.0f) return 255;
        return static_cast<std::uint8_t>(value * 255.0f + 0.5f);
    }
    /// A byte to 0..1.
    [[nodiscard]] static float ToFloat(std::uint8_t value) noexcept { return value * (1.0f / 255.0f); }

protected:
    /// A texture of `width` × `height` texels, all zero. Sizes outside 1..16384 are clamped,
    /// with an error line naming the texture.
    Texture(std::string name, int width, int height, TextureFormat format);

private:
    friend class Graphics;
    void RecountSums() noexcept;
    void RecountDifference() noexcept;
    [[nodiscard]] bool Differs(std::size_t texel) const noexcept {
        const std::uint8_t* at = bytes_.data() + texel * channels_;
        for (int ch = 0; ch < channels_; ++ch) {
            const int gap = static_cast<int>(at[ch]) - watch_.target[static_cast<std::size_t>(ch)];
            if (gap > watch_.limit || -gap > watch_.limit) return true;
        }
        return false;
    }
    [[nodiscard]] bool WriteMaskRow(std::uint8_t* at, std::span<const std::uint8_t> row) noexcept;
    [[nodiscard]] bool WriteColourRow(std::uint8_t* at, std::span<const std::uint8_t> row) noexcept;
    void MarkBlock(int x, int y) noexcept {
        blockDirty_[static_cast<std::size_t>((y / kBlock) * blocksX_ + x / kBlock)] = 1;
    }

    std::string name_;
    int width_;
    int height_;
    TextureFormat format_;
    int channels_;
    std::vector<std::uint8_t> bytes_;
    std::array<std::uint64_t, 4> sums_{};
    std::uint64_t revision_ = 0;
    bool watching_ = false;
    DifferenceWatch watch_{};
    std::size_t differing_ = 0;
    int blocksX_ = 1;
    // Recomputed on demand from const queries: a cache of the texels, not state of its own.
    mutable std::vector<std::uint8_t> blockMin_;
    mutable std::vector<std::uint8_t> blockDirty_;
};

} // namespace platform
