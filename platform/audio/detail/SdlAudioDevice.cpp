#include "platform/audio/detail/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <span>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace platform {

namespace {

void MixInto(void* mixer, Uint8* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    static_cast<AudioMixer*>(mixer)->Mix(
        std::span<float>(out, static_cast<std::size_t>(bytes) / sizeof(float)));
}

// Sound libraries under SDL print their own complaints (a dozen lines from ALSA on a machine
// with no sound card) straight to the standard error; the game says it in one line instead.
// Held only while SDL looks for a device, when nothing of ours writes.
class QuietStandardError {
public:
    QuietStandardError() {
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
#endif
    }
    ~QuietStandardError() {
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
#endif
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

// A watch sees events as they are queued, before the window code takes them, so the window's
// event loop needs to know nothing of sound.
int WatchFocus(void* onFocus, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT) {
        auto& call = *static_cast<std::function<void(bool)>*>(onFocus);
        if (event->window.event == SDL_WINDOWEVENT_FOCUS_LOST) call(false);
        if (event->window.event == SDL_WINDOWEVENT_FOCUS_GAINED) call(true);
    }
    return 1;
}

} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer& mixer, std::function<void(bool)> onFocus,
                                                     std::string& why) {
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // About 12 ms a buffer: a pick-up click lands with the touch that made it.
    want.samples = 512;
    want.callback = MixInto;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our float stereo to whatever the hardware takes.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    auto device = std::unique_ptr<SdlAudioDevice>(
        new SdlAudioDevice(id, std::move(onFocus),
                           std::string(driver ? driver : "?") + ", " + std::to_string(have.freq) + " Hz, " +
                               std::to_string(have.channels) + " channels"));
    if (device->onFocus_) SDL_AddEventWatch(WatchFocus, &device->onFocus_);
    SDL_PauseAudioDevice(id, 0);
    return device;
}

SdlAudioDevice::SdlAudioDevice(std::uint32_t id, std::function<void(bool)> onFocus, std::string description)
    : id_(id), onFocus_(std::move(onFocus)), description_(std::move(description)) {}

SdlAudioDevice::~SdlAudioDevice() {
    if (onFocus_) SDL_DelEventWatch(WatchFocus, &onFocus_);
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Lock() noexcept { SDL_LockAudioDevice(id_); }

void SdlAudioDevice::Unlock() noexcept { SDL_UnlockAudioDevice(id_); }

} // namespace platform
