#pragma once
// Frame time and application settings, written by the frame loop and read by everyone.

namespace platform {

class Time {
public:
    /// Seconds the current frame advances game time by: the clock in a window run, a fixed
    /// 1/60 s headless. Inside FixedUpdate it reads as the fixed step.
    static inline float deltaTime = 0;
    /// The fixed physics step, in single precision as gameplay sums it.
    static inline float fixedDeltaTime = 0.02f;
    /// Game time at the start of this frame, in seconds.
    static inline float time = 0;
    /// The same in double precision; routine waits compare against it.
    static inline double timeAsDouble = 0;
    /// Slack for comparing a due time with `timeAsDouble`: game time is a sum of frame times,
    /// and a sixtieth of a second has no exact binary form, so without it "0.5 s" at 60 frames
    /// a second would end a frame late.
    static constexpr double kTolerance = 1e-9;
    /// Game time of the fixed step being run (or last run).
    static inline float fixedTime = 0;
    /// Frames started since the game began; the first frame is 1.
    static inline int frameCount = 0;
    /// True while FixedUpdate callbacks of a fixed step run.
    static inline bool inFixedTimeStep = false;
};

class Application {
public:
    /// Frames per second the window loop aims at; -1 lets it run at the display's pace.
    static inline int targetFrameRate = -1;
};

class QualitySettings {
public:
    /// 0 turns vertical sync off; 1 waits for every vertical blank.
    static inline int vSyncCount = 1;
};

} // namespace platform
