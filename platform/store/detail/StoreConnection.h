#pragma once
// The SQLite side of the preference store: one connection to prefs.sqlite3 (or to a database in memory),
// its prepared statements, the checks made when it opens, and the one-transaction write of a frame.
// Policy (what to do with a broken file, when to retry) belongs to PreferenceStore; this class only
// says what it found.

#include "platform/store/PrefValue.h"

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::detail {

/// Everything the store holds, as it is kept in memory.
struct StoreContents {
    std::map<std::string, PrefValue, std::less<>> entries;
    std::map<std::string, std::string, std::less<>> records;
};

using KeySet = std::set<std::string, std::less<>>;

enum class OpenStatus {
    Ready,       // checked, contents read
    Broken,      // not a database of ours: corrupt, not SQLite, another schema, not a file, unreadable
    Unavailable, // could not be used now (in use, I/O error, missing directory); the file is left as it is
};

class StoreConnection {
public:
    struct Opened {
        std::unique_ptr<StoreConnection> connection = nullptr; // set when Ready
        OpenStatus status = OpenStatus::Unavailable;
        std::string reason = {}; // why it is not Ready, in words for the log
    };

    /// Opens `file` (created owner-only when absent), checks its integrity and schema, creates the missing
    /// tables, switches it to the WAL journal and reads every row into `contents`. Nothing is written to a
    /// file that fails the checks, nor to one the process may not write (the connection is then read-only).
    /// A file that cannot be read is Unavailable, not Broken. Rows that do not fit their type are skipped
    /// with a warning naming the key.
    [[nodiscard]] static Opened Open(const std::filesystem::path& file, StoreContents& contents);
    /// A connection to an empty database that lives in memory.
    [[nodiscard]] static Opened OpenInMemory();

    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;
    ~StoreConnection();

    /// Writes the entries named in `keys` and the records named in `paths` (all present in `contents`)
    /// in one transaction. On failure nothing is written, `failure` says why and false is returned.
    [[nodiscard]] bool Write(const StoreContents& contents, const KeySet& keys, const KeySet& paths,
                             std::string& failure);

    /// True when the file could be read but not written: every Write fails, and nothing touches the file.
    [[nodiscard]] bool IsReadOnly() const noexcept;
    /// Why the file cannot be written, in words for the log; empty when it can.
    [[nodiscard]] const std::string& ReadOnlyReason() const noexcept;

    /// True when the file at the path opened is no longer the one this connection writes: it was removed,
    /// moved or replaced. SQLite would keep writing to the old, unlinked file and the writes would be lost.
    [[nodiscard]] bool FileReplaced() const;

private:
    StoreConnection() = default;
    int Prepare();
    struct Refusal {
        Opened opened;
        int code; // the SQLite result behind it
    };
    // Checks an existing file through a read-only connection left in `connection`; set when it fails.
    static std::optional<Opened> Examine(const std::filesystem::path& file, StoreConnection& connection,
                                         bool (&hasTable)[2]);
    static std::optional<Refusal> Check(const std::filesystem::path& file, StoreConnection& connection,
                                        bool immutable, bool (&hasTable)[2]);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsertEntry_ = nullptr;
    sqlite3_stmt* upsertRecord_ = nullptr;
    std::filesystem::path file_; // empty in memory
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::string readOnlyReason_;
    std::vector<std::filesystem::path> madeCompanions_; // journal files a read-only check created
};

} // namespace platform::detail
