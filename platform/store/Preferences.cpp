/*
 * Looks up the current store again on every read or write, so an Install between two calls sends
 * the second one to the new store. Nothing is carried over between an installed store and the
 * fallback.
 */
#include "platform/store/Preferences.h"

#include "platform/core/Log.h"

namespace platform {
namespace {

PreferenceStore* installed = nullptr;

PreferenceStore& Fallback() {
    // Built on the first call that finds no store and kept until exit, so the warning is logged
    // once and values written here are found again if a later Install(nullptr) returns to the
    // fallback.
    static const std::unique_ptr<PreferenceStore> store = [] {
        Log::Warning("Preferences: no store is installed; entries are kept in memory only");
        return PreferenceStore::InMemory();
    }();
    return *store;
}

} // namespace

void Preferences::Install(PreferenceStore* store) noexcept { installed = store; }

PreferenceStore& Preferences::Current() { return installed != nullptr ? *installed : Fallback(); }

bool Preferences::IsInstalled() noexcept { return installed != nullptr; }

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Current().GetInt(key, defaultValue);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Current().GetFloat(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Current().GetString(key, defaultValue);
}
bool Preferences::HasKey(std::string_view key) { return Current().HasKey(key); }
void Preferences::SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }

} // namespace platform
