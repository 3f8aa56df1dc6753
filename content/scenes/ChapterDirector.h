#pragma once
// ChapterDirector: what every load of the garden does before play, whichever stage the save
// is on. The stages share the front yard, so it shows the stage of "CurrentLevel" and hides
// the others, moves the grass interaction area onto it and gives the workers its gardens to
// tour; then it sets the tutorial flags from the store and brings back the butterflies bought
// and the workers hired. (The HUD writes the prices from the store as it opens, and the first
// gem asks the store for "FirstDiamond" itself.)
//
// The stage switch runs when the director is made, the last object of the scene, so the
// hidden stages never start and the first worker to wake already finds its tour.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}
class AITransformPointRefferer;

class ChapterDirector : public platform::Component {
public:
    /// By stage ("CurrentLevel"): the workers' waypoint groups, one per garden.
    std::vector<std::vector<platform::Ref<platform::SceneObject>>> waypointGroups;
    /// The registry whose tour the workers walk.
    platform::Ref<AITransformPointRefferer> pointRefferer;

    /// Shows the stage of "CurrentLevel" only and puts the grass area and the tour on it.
    void Awake() override;
    /// The stage again if the save changed since the build; the tutorial flags, and the
    /// butterflies and workers back.
    void Start() override;

    /// Shows stage `level` of PlayerStats' `environments` and hides the others, places the grass
    /// interaction area on the stage's anchor and hands the stage's gardens to the tour.
    void ShowStage(int level);
    /// The stage a load shows for a stored "CurrentLevel" of `stored` with `count` stages: a
    /// counter not yet set (0) is the first lawn, as the level manager makes it; one with no
    /// stage falls back to the first lawn too.
    [[nodiscard]] static int StageFor(int stored, int count);
    /// The stage on show.
    [[nodiscard]] int shownStage() const noexcept { return shown_; }

private:
    void ShowStoredStage();
    [[nodiscard]] static int StageCount();

    int shown_ = -1;
};
