#pragma once
// The preference store: a persistent map from string keys to ints, floats and strings, plus the records
// of the automatic save of chosen objects, kept in the SQLite database `prefs.sqlite3`.
//
// Every entry is read into memory when the store opens; reads never touch the disk, and writes are
// visible to reads at once. The engine calls `Commit` at the end of each frame, which writes that frame's
// changes in one transaction, or does nothing at all when there were none.
//
// A file that is not a store of ours (corrupt, not SQLite, another schema, a directory) is never
// overwritten: it is moved aside, unchanged and with its journal, under a time stamp, and the game
// starts on a fresh store. Permissions are not damage: a save that may not be written is played
// without saving, one that may not be read is left alone.
// A commit that fails keeps its writes and is tried again at the next commit.
//
// Sections: opening, entries, saved records, committing, state.

#include "platform/store/PrefValue.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform {

namespace detail {
class StoreConnection;
struct StoreContents;
} // namespace detail

class PreferenceStore {
public:
    // --- opening ---------------------------------------------------------------------------------

    /// Opens or creates `dataDir/prefs.sqlite3` (WAL journal). A corrupt, unreadable or non-SQLite file, or
    /// one whose tables have another schema, is moved aside to "prefs.sqlite3.broken-YYYYMMDD-HHMMSS" (local
    /// time; with its -wal and -shm files), one error line names both files, and a fresh store starts. When
    /// the file cannot be used at all (no directory, in use, I/O error) an error line says so and the store
    /// returned keeps its entries in memory only. A file that can be read but not written (read-only file
    /// or directory) is loaded with one warning that progress will not be saved; its commits write
    /// nothing. A file that cannot be read is left where it is and the store keeps its entries in memory
    /// only. New files are readable and writable by their owner only. Never returns null.
    [[nodiscard]] static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& dataDir);
    /// A store kept in memory only (tests, or when the data directory cannot be used).
    [[nodiscard]] static std::unique_ptr<PreferenceStore> InMemory();

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    /// Commits what is still pending, then closes the file.
    ~PreferenceStore();

    // --- entries ---------------------------------------------------------------------------------

    /// The int stored under `key`; `defaultValue` when the key is absent or holds another type.
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    /// The float stored under `key`; `defaultValue` when the key is absent or holds another type.
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0) const;
    /// The string stored under `key`; `defaultValue` when the key is absent or holds another type.
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    /// True when an entry of any type is stored under `key`.
    [[nodiscard]] bool HasKey(std::string_view key) const;

    /// Stores `value` under `key` (replacing an entry of any type); visible to reads at once.
    void SetInt(std::string_view key, int value);
    /// Stores `value` under `key`; it reads back bit for bit. NaN cannot be stored: the write is refused
    /// with a warning naming the key, and the entry keeps its previous value.
    void SetFloat(std::string_view key, float value);
    /// Stores `value` under `key`.
    void SetString(std::string_view key, std::string_view value);

    // --- saved records ---------------------------------------------------------------------------

    /// Stores the JSON `record` of the object at `path`; written with the frame's commit.
    void SaveRecord(std::string_view path, std::string_view record);
    /// The record stored for `path`, if any.
    [[nodiscard]] std::optional<std::string> LoadRecord(std::string_view path) const;

    // --- committing ------------------------------------------------------------------------------

    /// Writes the writes made since the last commit in one transaction; does nothing (no I/O at all) when
    /// there were none. Writes that leave an entry as it was count as none. On failure one error line
    /// names the file (once until a commit succeeds again) and the writes stay pending for the next commit.
    /// When the file was removed or replaced while open, it is created again and every entry is rewritten.
    void Commit();
    /// True when writes wait for a commit.
    [[nodiscard]] bool HasPendingWrites() const noexcept;

    // --- state -----------------------------------------------------------------------------------

    /// Every entry, sorted by key (for dumps); the map lives as long as the store.
    [[nodiscard]] const std::map<std::string, PrefValue, std::less<>>& Entries() const noexcept;
    /// Transactions written so far (tests, benchmarks).
    [[nodiscard]] int CommitCount() const noexcept;
    /// The database file; empty for a store kept in memory.
    [[nodiscard]] const std::filesystem::path& FilePath() const noexcept;

private:
    explicit PreferenceStore(std::filesystem::path file);

    // Both return why the file cannot be used, or nullopt once `connection` is set.
    [[nodiscard]] std::optional<std::string> Connect(detail::StoreContents& into);
    [[nodiscard]] std::optional<std::string> Reconnect();
    void Write(std::string_view key, PrefValue value);

    std::filesystem::path filePath_;
    std::unique_ptr<detail::StoreConnection> connection_;
    std::unique_ptr<detail::StoreContents> contents_;
    std::set<std::string, std::less<>> pendingKeys_;
    std::set<std::string, std::less<>> pendingRecords_;
    int commitCount_ = 0;
    bool commitFailing_ = false;
};

} // namespace platform
