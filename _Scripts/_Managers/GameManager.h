#pragma once
// GameManager: keeps the outcome of the last win or lose event, and hosts the routines of
// VelkUtility::FunctionDelayer.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameManager : public platform::Component {
public:
    /// The registered instance: the first living one.
    static inline platform::Ref<GameManager> instance;

    /// Outcome of the last OnWin (true) or OnLose (false); false in a fresh game scene.
    bool didWin = false;
    /// Set in the scene; read by nothing.
    bool hasTutorial = false;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    /// Adds (true) or removes (false) WinGameManager on OnWin and LoseGameManager on OnLose.
    void EventSetter(bool enable);
    /// OnWin handler: the stage was won.
    void WinGameManager();
    /// OnLose handler: the stage was lost.
    void LoseGameManager();
};
