#include "platform/app/Engine.h"

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Preferences.h"
#include "platform/tween/TweenSystem.h"

namespace platform {

namespace {
constexpr int kMaxFixedStepsPerFrame = 8;
}

Engine::Engine(EngineSettings settings) : settings_(std::move(settings)) {
    current_ = this;
    RoutineScheduler::SetCurrent(&routines_);
    SceneList::SetCurrent(&scenes_);
    Random::InitState(settings_.seed);
    ResetClock();
    if (settings_.dataDir && DataDirectory::Ensure(*settings_.dataDir)) {
        store_ = PreferenceStore::Open(*settings_.dataDir);
        PublisherSdk::Configure(*settings_.dataDir);
    } else {
        store_ = PreferenceStore::InMemory();
        PublisherSdk::Configure({});
    }
    Preferences::Install(store_.get());
}

Engine::~Engine() {
    // The scene goes first: its OnDisable/OnDestroy may still talk to modules and the store.
    scenes_.Unload();
    TweenSystem::KillAll();
    routines_.Clear();
    modules_.clear();
    store_->Commit();
    Preferences::Install(nullptr);
    PublisherSdk::Reset();
    if (SceneList::Current() == &scenes_) SceneList::SetCurrent(nullptr);
    if (RoutineScheduler::Current() == &routines_) RoutineScheduler::SetCurrent(nullptr);
    if (current_ == this) current_ = nullptr;
}

void Engine::ResetClock() {
    Time::time = 0;
    Time::timeAsDouble = 0;
    Time::fixedTime = 0;
    Time::deltaTime = 0;
    Time::frameCount = 0;
    Time::inFixedTimeStep = false;
    fixedClock_ = 0;
}

void Engine::Start(int index) {
    scenes_.LoadNow(index);
    for (auto& m : modules_)
        m->SceneLoaded();
}

void Engine::RunFor(double seconds) {
    const double end = Time::timeAsDouble + seconds - Time::kTolerance;
    while (Time::timeAsDouble < end)
        Frame();
}

void Engine::Frame(double deltaTime) {
    ++Time::frameCount;
    Time::timeAsDouble += deltaTime;
    // Headless frames are all alike: count them rather than sum them, so a run's clock does not
    // drift from frameCount / 60 however long it plays.
    if (deltaTime == settings_.fixedFrameTime && fixedFramesOnly_) {
        Time::timeAsDouble = Time::frameCount * settings_.fixedFrameTime;
    } else {
        fixedFramesOnly_ = false;
    }
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::deltaTime = static_cast<float>(deltaTime);

    // 1. input and UI pointer events
    PublisherSdk::OnFrame(Time::frameCount);
    for (auto& m : modules_)
        m->ReadInput();

    // 2. pending Starts
    if (Scene* s = scene()) s->RunPendingStarts();

    // 3. fixed steps
    RunFixedSteps();

    // 4. Update
    if (Scene* s = scene()) s->UpdateAll();

    // 5. routines whose wait is over
    routines_.ResumeFrame();

    // 6. tweens
    TweenSystem::Advance(Time::deltaTime);

    // 7. LateUpdate
    if (Scene* s = scene()) s->LateUpdateAll();

    // 8. rendering
    for (auto& m : modules_)
        m->Render();

    // 9. end of frame: routines, deferred destruction, a pending scene switch
    routines_.ResumeEndOfFrame();
    for (auto& m : modules_)
        m->EndOfFrame();
    if (Scene* s = scene()) s->ProcessDestroyQueue();
    const Scene* before = scene();
    scenes_.ProcessPending();
    if (scene() != before) {
        for (auto& m : modules_)
            m->SceneLoaded();
    }

    // 10. one transaction for the frame's writes
    store_->Commit();
}

void Engine::RunFixedSteps() {
    const float frameDelta = Time::deltaTime;
    lastFixedSteps_ = 0;
    // The fixed clock is summed in double so that five 0.02 s steps make 0.1 s exactly enough
    // for scheduling; gameplay that sums Time::fixedDeltaTime itself sees single precision.
    while (fixedClock_ + Time::fixedDeltaTime <= Time::timeAsDouble + Time::kTolerance) {
        if (lastFixedSteps_ == kMaxFixedStepsPerFrame) {
            // A long frame (a hitch, a debugger): drop the backlog rather than spiral.
            fixedClock_ = Time::timeAsDouble;
            break;
        }
        fixedClock_ += Time::fixedDeltaTime;
        Time::fixedTime = static_cast<float>(fixedClock_);
        Time::deltaTime = Time::fixedDeltaTime;
        Time::inFixedTimeStep = true;
        if (Scene* s = scene()) s->FixedUpdateAll();
        routines_.ResumeFixedStep();
        for (auto& m : modules_)
            m->FixedStep();
        Time::inFixedTimeStep = false;
        ++lastFixedSteps_;
    }
    Time::deltaTime = frameDelta;
}

} // namespace platform
