#pragma once
// AudioModule: the engine module that sounds the game's audio sources.
//
// Two back ends behind one face. With an output device (OpenDevice), SDL's audio thread pulls
// the mix; every call that touches the voices locks the device for its length. Without one
// (headless runs, no device found) the module is silent but keeps everything else: voices
// start, move on with game time each frame and end when their clip would have, so
// isPlaying, priorities and the ring of a pool behave exactly as they do with sound.
//
// Each frame, at the render phase (when the camera has its final place), the settings of
// playing sources are applied: volume, pitch, and for spatial sources distance, side and
// Doppler against the main camera. Every accepted Play is kept in `played` (the latest
// kPlayedKept), which tests and the scenario tools read.
//
// Sound follows the window's focus: muted while the window is not focused, on again after;
// voices keep moving on meanwhile, so a loop resumes in step and a short effect is not
// held back to sound late.

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class AudioSource;
class SdlAudioDevice;

struct PlayRecord {
    /// Game time of the Play, seconds.
    double time = 0;
    /// Path of the source's object.
    std::string source;
    std::string clip;
};

class AudioModule : public EngineModule {
public:
    static constexpr std::size_t kPlayedKept = 256;

    /// A silent module.
    AudioModule();
    ~AudioModule() override;
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    /// A module that plays on the default output device; silent, after one warning line,
    /// when there is none.
    [[nodiscard]] static std::unique_ptr<AudioModule> OpenDevice();
    /// The module sources play through: the newest one, or null.
    [[nodiscard]] static AudioModule* Current() noexcept { return current_; }

    /// True when a device is open (sound is heard).
    [[nodiscard]] bool hasDevice() const noexcept { return device_ != nullptr; }
    /// Accepted plays, oldest first.
    [[nodiscard]] const std::deque<PlayRecord>& played() const noexcept { return played_; }
    /// Voices sounding now.
    [[nodiscard]] int playingCount() const;

    /// Mixes the next `stereo.size() / 2` frames into `stereo` as the device would: what a
    /// silent module would have sounded (tests, captures). Not for a module with a device,
    /// whose audio thread takes the mix itself.
    void MixInto(std::span<float> stereo);

    /// Unfocused: muted. The window's focus events call it; tests may too.
    void SetFocused(bool focused) noexcept;
    [[nodiscard]] bool focused() const noexcept { return !mixer_.muted(); }

    /// Silent back end: moves the voices on by the frame's game time.
    void ReadInput() override;
    /// Applies the playing sources' settings.
    void Render() override;

private:
    friend class AudioSource;
    /// The lock on the voices for the length of one call (a no-op without a device).
    class Lock;
    struct Playing {
        Ref<AudioSource> source;
        VoiceId voice;
        Vector3 lastPosition{0, 0, 0};
    };

    void Play(AudioSource& source);
    void Stop(AudioSource& source);
    [[nodiscard]] bool IsPlaying(const AudioSource& source) const;
    [[nodiscard]] VoiceSettings SettingsOf(const AudioSource& source, Playing& playing,
                                           float deltaTime) const;

    static inline AudioModule* current_ = nullptr;
    AudioMixer mixer_;
    std::unique_ptr<SdlAudioDevice> device_;
    std::vector<Playing> playing_;
    std::deque<PlayRecord> played_;
    double silentCarry_ = 0; // fractions of a frame the silent back end still owes
    Vector3 lastListener_{0, 0, 0};
};

} // namespace platform
