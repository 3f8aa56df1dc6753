#pragma once
// GrassQuest: the first quest of every house level, mowing the garden. Its work is counted by
// the grass turners the mower clears; the bar fills when `grassNumber` of them are gone.
//
// The bar fills before every bale is fetched, and the auction later stands on the lawn: as the
// quest ends, the bales still lying there fly to the money counter one after another, each
// paid as it arrives as the bank would pay it. Bales on the character's back stay there, for
// the bank.

#include "QuestManager.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class GrassQuest : public QuestManager {
public:
    /// Units of cut grass that fill the level progress bar.
    float grassNumber = 0;
    /// Shown for a moment at the end to clear what grass is left; may be unset.
    platform::Ref<platform::SceneObject> grassRemover;
    /// The level's grass, hidden when the quest ends; may be unset.
    platform::Ref<platform::SceneObject> grassObjects;

    /// Sets the character's progress goal to `grassNumber` and shows the caption.
    void StartQuest() override;
    /// Clears the garden, cashes in the bales left lying on it, empties the bar and puts the
    /// mower away for good.
    void EndQuest() override;
    /// Sends every bale that lies on the lawn (made and never picked up) to the money counter,
    /// 0.05 s apart; each pays its value as it arrives, and the bank's kind bonus
    /// for all of them is paid at once. Returns how many went.
    int CashInLyingBales();
    /// Hides the remover again (0.3 s after the end).
    void CloseRemover();
};
