/*
 * Holds a texture's texels as bytes and keeps several facts about them current: a sum per channel,
 * the number of texels that differ from a watched colour, and the minimum of each square block.
 * Row writes adjust the sums and the count by what changed and only mark the touched blocks, whose
 * minimum is worked out when next asked for. Whole-texture writes recount everything. Code that
 * changes the bytes by another route must refresh all of these and the revision.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "platform/core/Log.h"

namespace platform {

namespace {
constexpr int kMaxSize = 16384;

// A bad size is logged and brought into range, so construction carries on: 0 becomes 1 and 20000
// becomes 16384.
int CheckedSize(const std::string& name, const char* what, int value) {
    if (value >= 1 && value <= kMaxSize) return value;
    const int clamped = std::clamp(value, 1, kMaxSize);
    Log::Error("texture '" + name + "': " + what + " " + std::to_string(value) + " is outside 1.." +
               std::to_string(kMaxSize) + "; using " + std::to_string(clamped));
    return clamped;
}

float WrapCoordinate(float t, WrapMode mode) {
    // Repeat keeps the fractional part, also below zero: 1.25 gives 0.25 and -0.25 gives 0.75.
    if (mode == WrapMode::Repeat) return t - std::floor(t);
    return std::clamp(t, 0.0f, 1.0f);
}
} // namespace

// Members are initialised in the order the class declares them, so the name, sizes and channel
// count must be declared before the members computed from them.
Texture::Texture(std::string name, int width, int height, TextureFormat format)
    : name_(std::move(name)), width_(CheckedSize(name_, "width", width)),
      height_(CheckedSize(name_, "height", height)), format_(format),
      channels_(format == TextureFormat::R8 ? 1 : 4), bytes_(texelCount() * channels_, 0),
      blocksX_((width_ + kBlock - 1) / kBlock) {
    // Rounded up, so a partly filled block at the edge gets an entry as well.
    const auto blocks = static_cast<std::size_t>(blocksX_) * ((height_ + kBlock - 1) / kBlock);
    blockMin_.assign(blocks, 0);
    // Nothing starts dirty because the texels are all 0, which is the minimum just stored.
    blockDirty_.assign(blocks, 0);
}

Texture::~Texture() = default;

Color Texture::GetPixel(int x, int y) const noexcept {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * channels_;
    if (channels_ == 1) return {ToFloat(bytes_[i]), 0, 0, 1};
    return {ToFloat(bytes_[i]), ToFloat(bytes_[i + 1]), ToFloat(bytes_[i + 2]), ToFloat(bytes_[i + 3])};
}

Color Texture::GetPixelBilinear(float u, float v) const noexcept {
    // Texel centres lie at half coordinates, hence the 0.5: with width 4, u 0.125 falls exactly on
    // texel 0 and u 0.5 gives 1.5, halfway between texels 1 and 2.
    const float fx = WrapCoordinate(u, wrapMode) * width_ - 0.5f;
    const float fy = WrapCoordinate(v, wrapMode) * height_ - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    auto at = [&](int x, int y) {
        if (wrapMode == WrapMode::Repeat) {
            // The remainder of a negative number is negative in C++, so the width is added before
            // the second one: with width 4, x -1 becomes 3.
            x = ((x % width_) + width_) % width_;
            y = ((y % height_) + height_) % height_;
        } else {
            x = std::clamp(x, 0, width_ - 1);
            y = std::clamp(y, 0, height_ - 1);
        }
        return GetPixel(x, y);
    };
    // Blends along x in both rows first, then between the rows along y.
    return Lerp(Lerp(at(x0, y0), at(x0 + 1, y0), tx), Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx), ty);
}

void Texture::SetPixel(int x, int y, const Color& color) noexcept {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // One texel as a row: its sums, difference and block are kept once, not once a channel.
    const std::uint8_t bytes[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    WriteRow(x, y, std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(channels_)));
}

void Texture::Fill(const Color& color) {
    const std::array<std::uint8_t, 4> value{ToByte(color.r), ToByte(color.g), ToByte(color.b),
                                            ToByte(color.a)};
    if (channels_ == 1) {
        std::fill(bytes_.begin(), bytes_.end(), value[0]);
    } else {
        for (std::size_t i = 0; i < bytes_.size(); i += 4)
            std::copy_n(value.begin(), 4, bytes_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The bytes were changed without WriteRow, so the sums, the difference count and the blocks
    // have to be brought up to date here.
    RecountSums();
    ++revision_;
}

bool Texture::SetTexels(std::span<const std::uint8_t> bytes) {
    // The length must match exactly, and it is tested before the copy so that a refused call
    // changes nothing.
    if (bytes.size() != bytes_.size()) {
        Log::Error("texture '" + name_ + "': " + std::to_string(bytes.size()) + " bytes given, " +
                   std::to_string(bytes_.size()) + " expected; texels unchanged");
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), bytes_.begin());
    RecountSums();
    ++revision_;
    return true;
}

double Texture::ChannelMean(int channel) const noexcept {
    // Dividing by 255 as well scales the mean to 0..1: two texels of 255 and 0 give 255 / 510 =
    // 0.5.
    return static_cast<double>(sums_[channel]) / (255.0 * static_cast<double>(texelCount()));
}

void Texture::RecountSums() noexcept {
    sums_ = {};
    // Whole textures are summed at load and after every fill: no division per byte.
    const auto channels = static_cast<std::size_t>(channels_);
    for (std::size_t ch = 0; ch < channels; ++ch) {
        std::uint64_t sum = 0;
        // Starts at the channel's own byte and steps a whole texel at a time.
        for (std::size_t i = ch; i < bytes_.size(); i += channels)
            sum += bytes_[i];
        sums_[ch] = sum;
    }
    // Any texel may have changed, so no cached block minimum can be kept.
    std::fill(blockDirty_.begin(), blockDirty_.end(), 1);
    RecountDifference();
}

// Counts the whole texture once for the new watch; after that, row writes only adjust the count. A
// second call replaces the first watch.
void Texture::WatchDifference(const DifferenceWatch& watch) {
    watch_ = watch;
    watching_ = true;
    RecountDifference();
}

void Texture::RecountDifference() noexcept {
    if (!watching_) return;
    differing_ = 0;
    for (std::size_t texel = 0; texel < texelCount(); ++texel)
        differing_ += Differs(texel);
}

// Does no range check: the caller must make sure that the row starts and ends inside the texture,
// as SetPixel does.
void Texture::WriteRow(int x0, int y, std::span<const std::uint8_t> row) noexcept {
    const std::size_t count = row.size() / static_cast<std::size_t>(channels_);
    if (count == 0) return;
    std::uint8_t* at = bytes_.data() + (static_cast<std::size_t>(y) * width_ + x0) * channels_;
    // Cuts off bytes that do not make a whole texel: with four channels, a row of 10 bytes writes
    // 2 texels. WriteColourRow relies on this, as it steps by four.
    row = row.first(count * static_cast<std::size_t>(channels_));
    // A row equal to what is already there leaves the revision and the blocks alone, so nothing is
    // redone for it.
    if (!(channels_ == 1 ? WriteMaskRow(at, row) : WriteColourRow(at, row))) return;
    ++revision_;
    // The last texel written, not one past it, so a row that ends on a block's border does not
    // mark the next block.
    const int x1 = x0 + static_cast<int>(count) - 1;
    for (int bx = x0 / kBlock; bx <= x1 / kBlock; ++bx)
        blockDirty_[static_cast<std::size_t>((y / kBlock) * blocksX_ + bx)] = 1;
}

// A painting mower writes a mask row every frame: the loop keeps the sum and the difference
// count with arithmetic alone, no test per texel. It works on copies of 16 bytes at a time, so
// the compiler knows the row and the texels apart and turns each block into vector operations.
bool Texture::WriteMaskRow(std::uint8_t* at, std::span<const std::uint8_t> row) noexcept {
    // A byte differs when it lies outside target ± limit: one unsigned comparison says so.
    const bool counting = watching_ && watch_.limit >= 0; // a negative limit: every texel differs
    const int limit = std::min(watch_.limit, 255);        // no byte is further away than that
    // Example for the comparison: target 100 and limit 10 give low 90 and span 20. Value 95 yields
    // 5 and is within; 111 yields 21 and is outside; 85 yields -5, which wraps to a huge unsigned
    // number and is outside too.
    const int low = watch_.target[0] - limit;
    const auto span = static_cast<unsigned>(2 * limit);
    // Sums of a row's bytes fit an int: a row is at most 16384 texels of 255.
    int delta = 0, differing = 0;
    unsigned changed = 0;
    // `watched` carries its answer in its type, so the comparisons are compiled in or left out and
    // the loop itself tests nothing.
    const auto run = [&](auto watched) {
        constexpr std::size_t kLanes = 16;
        std::size_t i = 0;
        // The inner loop runs over all 16 lanes whatever `lanes` says, so this must only be called
        // with a full 16 bytes; shorter remainders go to the loop below.
        const auto block = [&](std::size_t lanes) {
            std::uint8_t old[kLanes], value[kLanes];
            std::memcpy(old, at + i, lanes);
            std::memcpy(value, row.data() + i, lanes);
            for (std::size_t k = 0; k < kLanes; ++k) {
                delta += value[k] - old[k];
                // The sum alone cannot show a change: turning 10, 20 into 20, 10 leaves `delta` at
                // 0. Any differing bit is therefore collected here.
                changed |= static_cast<unsigned>(old[k] ^ value[k]);
                if constexpr (decltype(watched)::value) {
                    // Adds 1 when a texel moves out of the range, subtracts 1 when it moves back
                    // in, and adds 0 when it stays on its side.
                    differing += static_cast<int>(static_cast<unsigned>(value[k] - low) > span) -
                                 static_cast<int>(static_cast<unsigned>(old[k] - low) > span);
                }
            }
            std::memcpy(at + i, value, lanes);
        };
        // A row of 35 texels takes two blocks of 16 and then three single steps.
        for (; i + kLanes <= row.size(); i += kLanes)
            block(kLanes);
        for (; i < row.size(); ++i) {
            const int old = at[i], value = row[i];
            delta += value - old;
            changed |= static_cast<unsigned>(old ^ value);
            if constexpr (decltype(watched)::value) {
                differing += static_cast<int>(static_cast<unsigned>(value - low) > span) -
                             static_cast<int>(static_cast<unsigned>(old - low) > span);
            }
            at[i] = static_cast<std::uint8_t>(value);
        }
    };
    if (counting) {
        run(std::true_type{});
    } else {
        // Used when there is no watch, or when a negative limit makes every texel differ, so that
        // no write can alter the count.
        run(std::false_type{});
    }
    if (changed == 0) return false;
    // Unsigned wrap-around makes adding a negative change exact.
    sums_[0] += static_cast<std::uint64_t>(static_cast<std::int64_t>(delta));
    // A negative change works here by the same wrap-around as for the sum.
    differing_ += static_cast<std::size_t>(static_cast<std::ptrdiff_t>(differing));
    return true;
}

bool Texture::WriteColourRow(std::uint8_t* at, std::span<const std::uint8_t> row) noexcept {
    // As for a mask row: a texel differs when any channel lies outside its target ± limit,
    // which unsigned comparisons tell without a branch. The channels are written out one by
    // one so that each running sum stays in a register.
    const bool counting = watching_ && watch_.limit >= 0;
    const int limit = std::min(watch_.limit, 255);
    const auto span = static_cast<unsigned>(2 * limit);
    const int low0 = watch_.target[0] - limit, low1 = watch_.target[1] - limit,
              low2 = watch_.target[2] - limit, low3 = watch_.target[3] - limit;
    const auto outside = [span](int value, int low) {
        return static_cast<int>(static_cast<unsigned>(value - low) > span);
    };
    int d0 = 0, d1 = 0, d2 = 0, d3 = 0, differing = 0;
    unsigned changed = 0;
    const auto run = [&](auto watched) {
        for (std::size_t i = 0; i < row.size(); i += 4) {
            // The old texel must be read before the copy at the end of the step overwrites it.
            const int o0 = at[i], o1 = at[i + 1], o2 = at[i + 2], o3 = at[i + 3];
            const int v0 = row[i], v1 = row[i + 1], v2 = row[i + 2], v3 = row[i + 3];
            d0 += v0 - o0;
            d1 += v1 - o1;
            d2 += v2 - o2;
            d3 += v3 - o3;
            changed |= static_cast<unsigned>((o0 ^ v0) | (o1 ^ v1) | (o2 ^ v2) | (o3 ^ v3));
            if constexpr (decltype(watched)::value) {
                // Joining the four 0-or-1 results with OR counts a texel once, however many of its
                // channels are outside.
                const int was = outside(o0, low0) | outside(o1, low1) | outside(o2, low2) | outside(o3, low3);
                const int now = outside(v0, low0) | outside(v1, low1) | outside(v2, low2) | outside(v3, low3);
                differing += now - was;
            }
            std::memcpy(at + i, row.data() + i, 4);
        }
    };
    if (counting) {
        run(std::true_type{});
    } else {
        run(std::false_type{});
    }
    if (changed == 0) return false;
    const int delta[4] = {d0, d1, d2, d3};
    for (std::size_t ch = 0; ch < 4; ++ch)
        sums_[ch] += static_cast<std::uint64_t>(static_cast<std::int64_t>(delta[ch]));
    differing_ += static_cast<std::size_t>(static_cast<std::ptrdiff_t>(differing));
    return true;
}

// Gives the least first-channel value over all blocks the rectangle touches, not over the
// rectangle alone, so the result may be lower than the true minimum inside it but not higher.
// Although const, it refreshes cached minima as it goes.
std::uint8_t Texture::BlockMinimum(int x0, int y0, int x1, int y1) const noexcept {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_ - 1);
    y1 = std::min(y1, height_ - 1);
    std::uint8_t least = 255;
    // If x0 lies beyond x1 after clamping, no block is visited and the result stays 255.
    for (int by = y0 / kBlock; by <= y1 / kBlock && x0 <= x1; ++by) {
        for (int bx = x0 / kBlock; bx <= x1 / kBlock; ++bx) {
            const auto block = static_cast<std::size_t>(by * blocksX_ + bx);
            // Only blocks written since their last query are scanned again; the others answer from
            // the cache.
            if (blockDirty_[block]) {
                std::uint8_t m = 255;
                // Blocks at the far edges may reach past the texture, so the scan ends at its
                // border.
                const int xe = std::min((bx + 1) * kBlock, width_), ye = std::min((by + 1) * kBlock, height_);
                for (int y = by * kBlock; y < ye; ++y) {
                    const std::uint8_t* p =
                        bytes_.data() + (static_cast<std::size_t>(y) * width_ + bx * kBlock) * channels_;
                    for (int x = bx * kBlock; x < xe; ++x, p += channels_)
                        m = std::min(m, *p);
                }
                blockMin_[block] = m;
                // Cleared only once the new minimum is stored; the next write into the block sets
                // it again.
                blockDirty_[block] = 0;
            }
            least = std::min(least, blockMin_[block]);
        }
    }
    return least;
}

} // namespace platform
