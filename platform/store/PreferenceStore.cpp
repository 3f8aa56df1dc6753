/*
 * Keeps all entries and records in maps in memory and uses the SQLite file as a copy that Commit
 * brings up to date. Open loads the file through Connect, which may first move a broken file
 * aside, and falls back to a store without a path when that fails. The getters answer from the
 * maps alone; the setters change the maps and note the key in a pending set. Commit passes the
 * maps and both pending sets to the connection and clears the sets only once the write succeeds,
 * or when the file is read-only.
 */
#include "platform/store/PreferenceStore.h"

#include "platform/core/Compat.h"
#include "platform/core/Log.h"
#include "platform/store/detail/StoreConnection.h"

#include <cmath>
#include <cstdint>
#include <ctime>

namespace platform {
namespace {

namespace fs = std::filesystem;
using detail::OpenStatus;
using detail::StoreConnection;

constexpr const char* kFileName = "prefs.sqlite3";
// These are appended to the whole file name, since SQLite looks for a journal under the database's
// name plus the suffix, as in "prefs.sqlite3-wal".
constexpr const char* kCompanions[] = {"-wal", "-shm"};

// Resolves to one second only, so two calls can give the same text; MoveAside adds a number in
// that case. The result has 15 characters, well within the buffer.
std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Looks at links themselves, so a dangling link counts as taken too. The companion names must be
// free as well, or a leftover journal would be overwritten or paired with the moved file.
bool Taken(const fs::path& name) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(name, error))) return true;
    for (const char* companion : kCompanions) {
        if (fs::exists(fs::symlink_status(name.string() + companion, error))) return true;
    }
    return false;
}

// Moves `file` and its journal companions aside under one time-stamped name, so nothing of it is lost and
// SQLite cannot pair a stale -wal with the fresh file. Returns the new name, or nullopt with `why`.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& why) {
    const std::string base = file.string() + ".broken-" + TimeStamp();
    fs::path target = base;
    // A rename replaces an existing target without asking, so a free name is sought first: base,
    // then base-2, base-3 and so on.
    for (int n = 2; Taken(target); ++n)
        target = base + "-" + std::to_string(n);
    std::error_code error;
    fs::rename(file, target, error);
    if (error) {
        why = error.message();
        return std::nullopt;
    }
    for (const char* companion : kCompanions) {
        const fs::path from = file.string() + companion;
        // Either companion may be absent, for example after SQLite closed the database normally;
        // that is no failure.
        if (!fs::exists(fs::symlink_status(from, error))) continue;
        fs::rename(from, target.string() + companion, error);
        if (error) {
            why = "its " + std::string(companion) + " file: " + error.message();
            return std::nullopt;
        }
    }
    return target;
}

bool SameValue(const PrefValue& a, const PrefValue& b) {
    // A change of type is a change of value: int 1 and float 1 differ. This also guarantees that
    // the std::get on `b` below finds a float.
    if (a.index() != b.index()) return false;
    // Bits, not ==: 0 and -0 are different writes, and a float must read back exactly as written.
    if (const float* x = std::get_if<float>(&a))
        return compat::BitCast<std::uint32_t>(*x) == compat::BitCast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

} // namespace

// The contents exist from the start, so no other method has to test them for null; the connection
// stays null until one is opened.
PreferenceStore::PreferenceStore(fs::path file)
    : filePath_(std::move(file)), contents_(std::make_unique<detail::StoreContents>()) {}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const fs::path& dataDir) {
    if (dataDir.empty()) {
        Log::Error("Preferences: there is no data directory; entries are kept in memory only");
        return InMemory();
    }
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(dataDir / kFileName));
    if (auto failure = store->Connect(*store->contents_)) {
        Log::Error("Preferences: " + store->filePath_.string() + " cannot be used (" + *failure +
                   "); entries are kept in memory only");
        // The store that failed is dropped here. Nothing is pending in it, so its destructor
        // writes and logs nothing.
        return InMemory();
    }
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
    // The empty path marks a store in memory; Commit relies on it to skip reconnecting.
    std::unique_ptr<PreferenceStore> store(new PreferenceStore({}));
    // Without even a database in memory (no memory left), the maps alone serve reads and writes.
    store->connection_ = StoreConnection::OpenInMemory().connection;
    return store;
}

// Commit returns no result, so success is read from the pending sets: whatever is still in them
// afterwards was not written. A read-only store clears them and so reports no loss here.
PreferenceStore::~PreferenceStore() {
    if (!HasPendingWrites()) return;
    Commit();
    if (HasPendingWrites()) {
        Log::Error("Preferences: " + std::to_string(pendingKeys_.size() + pendingRecords_.size()) +
                   " changed entries could not be written to " + filePath_.string() + " and are lost");
    }
}

// Fills `into` rather than the store's own contents, so that Reconnect can pass a throwaway. Only
// a broken file is moved aside; any other failure is returned with the file left in place.
std::optional<std::string> PreferenceStore::Connect(detail::StoreContents& into) {
    auto opened = StoreConnection::Open(filePath_, into);
    if (opened.status == OpenStatus::Broken) {
        std::string why;
        const auto aside = MoveAside(filePath_, why);
        if (!aside) return opened.reason + "; it cannot be moved aside: " + why;
        Log::Error("Preferences: " + filePath_.string() + " cannot be used (" + opened.reason +
                   "); it was moved to " + aside->string() + " and a fresh store was started");
        // Clears whatever the first attempt may have loaded, so the fresh store does not start
        // with remains of the broken one.
        into = {};
        opened = StoreConnection::Open(filePath_, into);
    }
    // There is one retry only: a second Broken ends here as a failure like any other.
    if (opened.status != OpenStatus::Ready) return opened.reason;
    connection_ = std::move(opened.connection);
    if (connection_->IsReadOnly()) {
        Log::Warning("Preferences: " + filePath_.string() + " cannot be written (" +
                     connection_->ReadOnlyReason() +
                     "); the game goes on with it, but progress will not be saved");
    }
    return std::nullopt;
}

// If Connect fails, the connection stays null, which makes the next Commit try again.
std::optional<std::string> PreferenceStore::Reconnect() {
    connection_.reset();
    // What the new file holds is ignored: the entries in memory are the store, and all of them are written.
    detail::StoreContents replaced;
    if (auto failure = Connect(replaced)) return failure;
    Log::Warning("Preferences: " + filePath_.string() +
                 " was removed or replaced while open; every entry is written to it again");
    // Keys are marked only after the new file is open; those already pending are simply kept once.
    for (const auto& entry : contents_->entries)
        pendingKeys_.insert(entry.first);
    for (const auto& record : contents_->records)
        pendingRecords_.insert(record.first);
    return std::nullopt;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto entry = contents_->entries.find(key);
    // std::get_if gives null for another type, so nothing is converted: after SetFloat("x", 3),
    // GetInt("x") returns the default, not 3.
    const int* value = entry == contents_->entries.end() ? nullptr : std::get_if<int>(&entry->second);
    return value != nullptr ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto entry = contents_->entries.find(key);
    const float* value = entry == contents_->entries.end() ? nullptr : std::get_if<float>(&entry->second);
    return value != nullptr ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto entry = contents_->entries.find(key);
    const std::string* value =
        entry == contents_->entries.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return contents_->entries.find(key) != contents_->entries.end();
}

void PreferenceStore::SetInt(std::string_view key, int value) { Write(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // SQLite turns NaN into NULL, which the NOT NULL column refuses: one NaN would stop every later commit.
    if (std::isnan(value)) {
        Log::Warning("Preferences: NaN cannot be stored under \"" + std::string(key) +
                     "\"; the write is ignored");
        return;
    }
    Write(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

// Only a new or changed value reaches the pending set. With 5 stored, setting 5 returns early and
// setting 6 marks the key; setting 5 again before the commit leaves it marked, and 5 is written.
void PreferenceStore::Write(std::string_view key, PrefValue value) {
    auto& entries = contents_->entries;
    if (const auto entry = entries.find(key); entry == entries.end()) {
        entries.emplace(std::string(key), std::move(value));
    } else if (SameValue(entry->second, value)) {
        return;
    } else {
        entry->second = std::move(value);
    }
    pendingKeys_.emplace(key);
}

void PreferenceStore::SaveRecord(std::string_view path, std::string_view record) {
    auto& records = contents_->records;
    if (const auto found = records.find(path); found == records.end()) {
        // Records are compared as text, so the same JSON laid out differently counts as a change.
        records.emplace(std::string(path), std::string(record));
    } else if (found->second == record) {
        return;
    } else {
        found->second = std::string(record);
    }
    pendingRecords_.emplace(path);
}

std::optional<std::string> PreferenceStore::LoadRecord(std::string_view path) const {
    const auto found = contents_->records.find(path);
    if (found == contents_->records.end()) return std::nullopt;
    return found->second;
}

void PreferenceStore::Commit() {
    if (!HasPendingWrites()) return;
    // Tested before the check for a replaced file, so a read-only store is not reopened here.
    if (connection_ && connection_->IsReadOnly()) {
        // Said once when the file opened; the writes live on in memory for this run.
        pendingKeys_.clear();
        pendingRecords_.clear();
        return;
    }
    std::string failure;
    if (!filePath_.empty() && (!connection_ || connection_->FileReplaced())) {
        if (auto why = Reconnect()) failure = *why;
    }
    // After a failed Reconnect there is no connection but still a path, so neither branch below
    // applies and the pending writes are kept.
    bool written = false;
    if (connection_) {
        written = connection_->Write(*contents_, pendingKeys_, pendingRecords_, failure);
    } else if (filePath_.empty()) {
        written = true; // a store in memory without a database: the maps are all there is
    }
    if (!written) {
        // Logs only the first of a run of failures: three failing commits in a row give one error,
        // and the next success resets the flag.
        if (!commitFailing_) {
            Log::Error("Preferences: cannot write " +
                       (filePath_.empty() ? std::string("the store in memory") : filePath_.string()) + " (" +
                       failure + "); the changes are kept and written at the next commit");
        }
        commitFailing_ = true;
        return;
    }
    if (commitFailing_) Log::Debug("Preferences: " + filePath_.string() + " is written again");
    commitFailing_ = false;
    pendingKeys_.clear();
    pendingRecords_.clear();
    // Commits of a store in memory count too; empty, read-only and failed ones return before this.
    ++commitCount_;
}

bool PreferenceStore::HasPendingWrites() const noexcept {
    return !pendingKeys_.empty() || !pendingRecords_.empty();
}

const std::map<std::string, PrefValue, std::less<>>& PreferenceStore::Entries() const noexcept {
    return contents_->entries;
}

int PreferenceStore::CommitCount() const noexcept { return commitCount_; }

const fs::path& PreferenceStore::FilePath() const noexcept { return filePath_; }

} // namespace platform
