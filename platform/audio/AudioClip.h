#pragma once
// AudioClip: a sound as mono samples in -1..1 at the mixer's rate. Clips are shared and never
// change once made, so a source, the mixer and a designer's field can hold the same one.

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
public:
    /// Frames per second of every clip and of the mixed output.
    static constexpr int kSampleRate = 44100;

    /// A clip named `name` (log lines and the play record show it) made of `samples`.
    AudioClip(std::string name, std::vector<float> samples);

    /// Shares a new clip; what sources and designer fields hold.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Make(std::string name, std::vector<float> samples);

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] std::span<const float> samples() const noexcept { return samples_; }
    [[nodiscard]] int frames() const noexcept { return static_cast<int>(samples_.size()); }
    /// Length in seconds.
    [[nodiscard]] float length() const noexcept { return static_cast<float>(frames()) / kSampleRate; }

private:
    std::string name_;
    std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace platform
