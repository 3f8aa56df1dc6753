/*
 * Moves a name and its samples into a clip; Make hands it out as const, so holders share it
 * unaltered.
 */
#include "platform/audio/AudioClip.h"

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

} // namespace platform
