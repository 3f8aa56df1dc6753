/*
 * Keeps both counters in the preference store with no copy here, so a read also sees "GameLevel"
 * values written elsewhere.
 */
#include "_Managers/PreferenceManager.h"

#include "platform/store/Preferences.h"

using platform::Preferences;

void PreferenceManager::Awake() {
    if (!instance) instance = this;
}

int PreferenceManager::CurrentLevel() const { return Preferences::GetInt("GameLevel", 1); }

void PreferenceManager::SetCurrentLevel(int targetValue) { Preferences::SetInt("GameLevel", targetValue); }

int PreferenceManager::GetEventLevel() const { return Preferences::GetInt("EventLevel", 1); }

void PreferenceManager::SetEventLevel() {
    // An unwritten entry counts as 1, so the first call stores 2.
    Preferences::SetInt("EventLevel", Preferences::GetInt("EventLevel", 1) + 1);
}
