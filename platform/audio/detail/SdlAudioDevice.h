#pragma once
// SdlAudioDevice: the default output device, pulling its sound from a mixer on SDL's audio
// thread, and the watch on the window's focus events. SDL stays out of this header.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class AudioMixer;

class SdlAudioDevice {
public:
    /// Opens the device, playing `mixer` (which must outlive it); `onFocus` hears the window
    /// gaining (true) and losing (false) the focus, on the thread that reports it. Null when
    /// there is no device, and `why` says why.
    [[nodiscard]] static std::unique_ptr<SdlAudioDevice>
    Open(AudioMixer& mixer, std::function<void(bool)> onFocus, std::string& why);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    /// Holds the audio thread off the mixer until Unlock.
    void Lock() noexcept;
    void Unlock() noexcept;
    /// "pulseaudio, 44100 Hz, 2 channels" for the log.
    [[nodiscard]] const std::string& description() const noexcept { return description_; }

private:
    SdlAudioDevice(std::uint32_t id, std::function<void(bool)> onFocus, std::string description);
    std::uint32_t id_;
    std::function<void(bool)> onFocus_;
    std::string description_;
};

} // namespace platform
