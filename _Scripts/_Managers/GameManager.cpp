/*
 * Turns the win and lose events into one flag that holds the latest outcome, subscribing on Awake
 * and unsubscribing on disable.
 */
#include "_Managers/GameManager.h"

#include "_Statics/EventManager.h"

void GameManager::Awake() {
    // A later manager does not replace a living one, but it still subscribes and keeps its own
    // didWin.
    if (!instance) instance = this;
    EventSetter(true);
}

void GameManager::Start() { didWin = false; }

void GameManager::OnDisable() { EventSetter(false); }

void GameManager::EventSetter(bool enable) {
    if (enable) {
        EventManager::OnWin.Add(this, &GameManager::WinGameManager);
        EventManager::OnLose.Add(this, &GameManager::LoseGameManager);
    } else {
        EventManager::OnWin.Remove(this, &GameManager::WinGameManager);
        EventManager::OnLose.Remove(this, &GameManager::LoseGameManager);
    }
}

void GameManager::WinGameManager() { didWin = true; }

void GameManager::LoseGameManager() { didWin = false; }
