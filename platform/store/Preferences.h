#pragma once
// What the game calls to read and write its progress: a static facade over the preference store the
// engine installed. Without an installed store (a test that builds no engine, a tool), reads and writes go
// to a fallback store kept in memory, so a call never crashes; a first use logs one warning.

#include "platform/store/PreferenceStore.h"

#include <string>
#include <string_view>

namespace platform {

class Preferences {
public:
    /// Makes `store` the one the game reads and writes; null goes back to the fallback. The engine keeps
    /// `store` alive while it is installed.
    static void Install(PreferenceStore* store) noexcept;
    /// The installed store, or the fallback in memory when none is installed.
    [[nodiscard]] static PreferenceStore& Current();
    /// True when the engine has installed a store.
    [[nodiscard]] static bool IsInstalled() noexcept;

    /// The int under `key`, or `defaultValue` when absent or of another type.
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    /// The float under `key`, or `defaultValue` when absent or of another type.
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0);
    /// The string under `key`, or `defaultValue` when absent or of another type.
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    /// True when an entry is stored under `key`.
    [[nodiscard]] static bool HasKey(std::string_view key);
    /// Stores an int under `key`; it reaches the file with the frame's commit.
    static void SetInt(std::string_view key, int value);
    /// Stores a float under `key`; it reaches the file with the frame's commit.
    static void SetFloat(std::string_view key, float value);
    /// Stores a string under `key`; it reaches the file with the frame's commit.
    static void SetString(std::string_view key, std::string_view value);
};

} // namespace platform
