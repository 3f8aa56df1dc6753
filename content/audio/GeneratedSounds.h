#pragma once
// GeneratedSounds: the game's effects, synthesised in code the first time they are asked for
// (about 13 ms, once), so the game ships no sound files. Each is short, soft at the edges and
// peaks at half of full scale or below, so two or three together still sound at their own
// level (more, and the mixer turns the crowd down rather than clip).

#include "platform/audio/AudioClip.h"

struct GeneratedSounds {
    /// A wooden knock: a floor piece laid.
    platform::AudioClipPtr wood;
    /// A thud with a trowel's scrape: a wall piece built.
    platform::AudioClipPtr wall;
    /// A soft pop: furniture unfolds.
    platform::AudioClipPtr furniture;
    /// A creak: a door swings.
    platform::AudioClipPtr door;
    /// A pick-up click.
    platform::AudioClipPtr take;
    /// Coins paid in.
    platform::AudioClipPtr coins;
    /// A short fanfare: the house is sold.
    platform::AudioClipPtr win;
    /// The mower's hum; loops without a seam.
    platform::AudioClipPtr mowerHum;

    /// The clips, made once and shared by every scene.
    [[nodiscard]] static const GeneratedSounds& Get();
    /// Makes a fresh set (tests compare it with what Get shares).
    [[nodiscard]] static GeneratedSounds Make();
};
