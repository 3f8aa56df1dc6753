#include "platform/store/detail/StoreConnection.h"

#include "platform/core/Log.h"
#include "platform/store/detail/StoreSchema.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

namespace platform::detail {
namespace {

// Opening may wait for another process's brief write; a frame's commit must not stall the game, and a
// commit that finds the file busy is simply tried again next frame.
constexpr int kOpenBusyMilliseconds = 250;
constexpr int kWriteBusyMilliseconds = 10;

class Query {
public:
    Query(sqlite3* db, const char* sql) { rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    ~Query() { sqlite3_finalize(statement); }

    int rc = SQLITE_OK;
    sqlite3_stmt* statement = nullptr;
};

int Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc;
}

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr
               ? std::string()
               : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// SQLite's integrity report spans many lines; the log takes one.
std::string OneLine(std::string text) {
    constexpr std::size_t kLimit = 160;
    for (auto& c : text)
        c = c == '\n' ? ' ' : c;
    if (text.size() > kLimit) text = text.substr(0, kLimit) + "...";
    return text;
}

OpenStatus Classify(int rc) {
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR: // a schema we cannot work with, such as a view named like our table
    case SQLITE_MISMATCH:
        return OpenStatus::Broken;
    default:
        // Busy, I/O error, disk full, no permission: not the file's fault, so it is left as it is.
        return OpenStatus::Unavailable;
    }
}

// The value of a stored row as its type column says, or nullopt when the two disagree.
std::optional<PrefValue> ReadValue(sqlite3_stmt* row, std::string_view type) {
    const int stored = sqlite3_column_type(row, 2);
    if (type == "int") {
        if (stored != SQLITE_INTEGER) return std::nullopt;
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value < INT_MIN || value > INT_MAX) return std::nullopt;
        return PrefValue(static_cast<int>(value));
    }
    if (type == "float") {
        // A whole number written by another tool is still a number; REAL is what this store writes.
        if (stored == SQLITE_INTEGER) return PrefValue(static_cast<float>(sqlite3_column_int64(row, 2)));
        if (stored != SQLITE_FLOAT) return std::nullopt;
        const double value = sqlite3_column_double(row, 2);
        if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
        return PrefValue(static_cast<float>(value));
    }
    if (stored != SQLITE_TEXT) return std::nullopt;
    return PrefValue(Text(row, 2));
}

// Reads the first bytes of `file` to see that it is an SQLite database at all: SQLite is not let near
// a file that is not one, since on opening it may delete a -wal companion it cannot pair with the file,
// and that companion is part of what is moved aside.
std::optional<StoreConnection::Opened> CheckHeader(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // No permission to read is the player's setting, not damage: the file stays where it is.
        return StoreConnection::Opened{.status = OpenStatus::Unavailable,
                                       .reason = std::string("it cannot be read: ") + std::strerror(errno)};
    }
    char header[16] = {};
    std::size_t got = 0;
    ssize_t n = 0;
    while (got < sizeof header && (n = ::read(fd, header + got, sizeof header - got)) > 0)
        got += static_cast<std::size_t>(n);
    const int readError = n < 0 ? errno : 0;
    ::close(fd);
    if (readError != 0) {
        return StoreConnection::Opened{.status = OpenStatus::Unavailable,
                                       .reason =
                                           std::string("it cannot be read: ") + std::strerror(readError)};
    }
    if (got == 0) return std::nullopt; // an empty file is an empty database
    if (got < sizeof header || std::memcmp(header, "SQLite format 3", 16) != 0)
        return StoreConnection::Opened{.status = OpenStatus::Broken,
                                       .reason = "it is not an SQLite database"};
    return std::nullopt;
}

// Makes the file before SQLite does, owner-only: SQLite gives a new database the process's default
// mode, and its -wal and -shm files copy the database's mode.
std::optional<StoreConnection::Opened> CreateOwnerOnly(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        if (errno == EEXIST) return std::nullopt;
        return StoreConnection::Opened{.status = OpenStatus::Unavailable,
                                       .reason =
                                           std::string("it cannot be created: ") + std::strerror(errno)};
    }
    ::fchmod(fd, S_IRUSR | S_IWUSR); // a umask can take the owner's bits away too
    ::close(fd);
    return std::nullopt;
}

// The path as a URI's path: every byte outside the unreserved set and '/' is percent-encoded, so a
// directory name with '?', '#' or '%' in it names itself and not a URI parameter.
std::string UriPath(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

int ReadRows(sqlite3* db, const std::filesystem::path& file, const bool (&hasTable)[2], StoreContents& read) {
    int rc = SQLITE_OK;
    if (hasTable[0]) {
        Query rows(db, "SELECT key, type, value FROM prefs");
        if (rows.rc != SQLITE_OK) return rows.rc;
        while ((rc = sqlite3_step(rows.statement)) == SQLITE_ROW) {
            std::string key = Text(rows.statement, 0);
            const std::string type = Text(rows.statement, 1);
            if (sqlite3_column_type(rows.statement, 0) == SQLITE_NULL) {
                Log::Warning("Preferences: a row without a key in " + file.string() + " is skipped");
            } else if (type != "int" && type != "float" && type != "string") {
                Log::Warning("Preferences: entry \"" + key + "\" in " + file.string() +
                             " is skipped: its type \"" + type + "\" is unknown");
            } else if (auto value = ReadValue(rows.statement, type)) {
                read.entries.emplace(std::move(key), std::move(*value));
            } else {
                Log::Warning("Preferences: entry \"" + key + "\" in " + file.string() +
                             " is skipped: its value does not match its type \"" + type + "\"");
            }
        }
        if (rc != SQLITE_DONE) return rc;
    }
    if (hasTable[1]) {
        Query rows(db, "SELECT path, record FROM saves");
        if (rows.rc != SQLITE_OK) return rows.rc;
        while ((rc = sqlite3_step(rows.statement)) == SQLITE_ROW)
            read.records.emplace(Text(rows.statement, 0), Text(rows.statement, 1));
        if (rc != SQLITE_DONE) return rc;
    }
    return SQLITE_OK;
}

} // namespace

std::optional<StoreConnection::Opened> StoreConnection::Examine(const std::filesystem::path& file,
                                                                StoreConnection& connection,
                                                                bool (&hasTable)[2]) {
    if (auto refused = CheckHeader(file)) return refused;
    // A reader of a WAL file makes its -wal and -shm when they are missing, and as a reader never removes
    // them; the ones it made go again when it closes (see the destructor).
    bool walMissing = false;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code error;
        const std::filesystem::path companion = file.string() + suffix;
        if (!std::filesystem::exists(std::filesystem::symlink_status(companion, error))) {
            connection.madeCompanions_.push_back(companion);
            walMissing = walMissing || std::string_view(suffix) == "-wal";
        }
    }
    auto found = Check(file, connection, false, hasTable);
    // A WAL file in a directory the game may not write has nowhere to put its -shm. When it has no -wal
    // either, nothing can change it while it is read, and SQLite reads it as immutable instead.
    if (found && (found->code & 0xff) == SQLITE_READONLY && walMissing)
        found = Check(file, connection, true, hasTable);
    if (found) return std::move(found->opened);
    return std::nullopt;
}

std::optional<StoreConnection::Refusal> StoreConnection::Check(const std::filesystem::path& file,
                                                               StoreConnection& connection, bool immutable,
                                                               bool (&hasTable)[2]) {
    sqlite3*& db = connection.db_;
    sqlite3_close_v2(db);
    db = nullptr;
    const auto fail = [&](int rc, const char* step) {
        return Refusal{{.status = Classify(rc), .reason = std::string(step) + ": " + sqlite3_errmsg(db)}, rc};
    };
    // Read-only, and no checkpoint on close: a file that fails its checks is moved aside exactly as it
    // was found, its -wal unfolded and still beside it.
    const std::string name = immutable ? "file:" + UriPath(file) + "?immutable=1" : file.string();
    int rc =
        sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0), nullptr);
    if (rc != SQLITE_OK) return fail(rc, "open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kOpenBusyMilliseconds);
    {
        Query check(db, "PRAGMA quick_check");
        if (check.rc != SQLITE_OK) return fail(check.rc, "integrity check");
        while ((rc = sqlite3_step(check.statement)) == SQLITE_ROW) {
            // Rows that break a column rule are skipped one by one when read; only damage to the file
            // itself makes it unusable.
            const std::string verdict = Text(check.statement, 0);
            if (verdict != "ok" && !verdict.starts_with("CHECK constraint failed in ") &&
                !verdict.starts_with("NULL value in ")) {
                return Refusal{
                    {.status = OpenStatus::Broken, .reason = "integrity check: " + OneLine(verdict)},
                    SQLITE_CORRUPT};
            }
        }
        if (rc != SQLITE_DONE) return fail(rc, "integrity check");
    }
    const auto verdict = StoreSchema::Check(db);
    if (verdict.rc != SQLITE_OK) return fail(verdict.rc, "schema");
    if (!verdict.problem.empty())
        return Refusal{{.status = OpenStatus::Broken, .reason = verdict.problem}, SQLITE_ERROR};
    hasTable[0] = verdict.hasPrefs;
    hasTable[1] = verdict.hasSaves;
    return std::nullopt;
}

StoreConnection::Opened StoreConnection::Open(const std::filesystem::path& file, StoreContents& contents) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    const bool existed = std::filesystem::exists(status);
    if (existed && !std::filesystem::is_regular_file(status)) {
        return {.status = OpenStatus::Broken, .reason = "it is not a regular file"};
    }

    std::unique_ptr<StoreConnection> connection(new StoreConnection());
    connection->file_ = file;
    sqlite3*& db = connection->db_;
    const auto fail = [&](int rc, const char* step) {
        return Opened{.status = Classify(rc), .reason = std::string(step) + ": " + sqlite3_errmsg(db)};
    };
    bool hasTable[2] = {false, false};
    if (existed) {
        if (auto refused = Examine(file, *connection, hasTable)) return std::move(*refused);
        // A save the player may not write is still theirs to play: it is read, and nothing is written.
        const std::string directory = file.parent_path().empty() ? "." : file.parent_path().string();
        if (::access(file.c_str(), W_OK) != 0) {
            connection->readOnlyReason_ = std::string("the file is read-only: ") + std::strerror(errno);
        } else if (::access(directory.c_str(), W_OK) != 0) {
            connection->readOnlyReason_ = std::string("its directory is read-only: ") + std::strerror(errno);
        } else {
            // The file passed its checks; the connection that writes it takes over, and with it the
            // journal files the reader made.
            sqlite3_close_v2(db);
            db = nullptr;
            connection->madeCompanions_.clear();
        }
    } else if (auto refused = CreateOwnerOnly(file)) {
        return std::move(*refused);
    }

    if (!connection->IsReadOnly()) {
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "open");
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kOpenBusyMilliseconds);
        // With WAL, NORMAL keeps the file consistent through a crash or a power cut; a power cut may lose
        // the last frames' writes, which is the price of not syncing the disk on every frame that writes.
        if ((rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
            return fail(rc, "journal");
        sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        if (!hasTable[0] || !hasTable[1]) {
            // One transaction, so a game killed here leaves both tables or neither.
            std::string create = "BEGIN IMMEDIATE;";
            if (!hasTable[0]) create += std::string(StoreSchema::kPrefsTable) + ";";
            if (!hasTable[1]) create += std::string(StoreSchema::kSavesTable) + ";";
            if ((rc = sqlite3_exec(db, (create + "COMMIT").c_str(), nullptr, nullptr, nullptr)) !=
                SQLITE_OK) {
                Opened failed = fail(rc, "create table");
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                return failed;
            }
            hasTable[0] = hasTable[1] = true;
        }
    }

    StoreContents read;
    if (const int rc = ReadRows(db, file, hasTable, read); rc != SQLITE_OK) return fail(rc, "read");
    if (!connection->IsReadOnly()) {
        if (const int rc = connection->Prepare(); rc != SQLITE_OK) return fail(rc, "prepare");
        sqlite3_busy_timeout(db, kWriteBusyMilliseconds);
    }

    struct stat identity {};
    if (::stat(file.c_str(), &identity) != 0)
        return {.status = OpenStatus::Unavailable, .reason = "the file vanished while it was opened"};
    connection->device_ = identity.st_dev;
    connection->inode_ = identity.st_ino;
    contents = std::move(read);
    return {.connection = std::move(connection), .status = OpenStatus::Ready};
}

StoreConnection::Opened StoreConnection::OpenInMemory() {
    StoreContents none;
    std::unique_ptr<StoreConnection> connection(new StoreConnection());
    sqlite3*& db = connection->db_;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, StoreSchema::kPrefsTable, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, StoreSchema::kSavesTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return {.status = OpenStatus::Unavailable,
                .reason = db == nullptr ? "out of memory" : sqlite3_errmsg(db)};
    }
    if (connection->Prepare() != SQLITE_OK)
        return {.status = OpenStatus::Unavailable, .reason = sqlite3_errmsg(db)};
    return {.connection = std::move(connection), .status = OpenStatus::Ready};
}

StoreConnection::~StoreConnection() {
    for (sqlite3_stmt* statement : {begin_, commit_, rollback_, upsertEntry_, upsertRecord_})
        sqlite3_finalize(statement);
    sqlite3_close_v2(db_);
    // Only while they hold nothing: a -wal with frames in it is part of the save.
    std::error_code error;
    for (const auto& companion : madeCompanions_) {
        if (companion.string().ends_with("-wal") && std::filesystem::file_size(companion, error) > 0) return;
    }
    for (const auto& companion : madeCompanions_)
        std::filesystem::remove(companion, error);
}

int StoreConnection::Prepare() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsertEntry_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
        {&upsertRecord_, "INSERT OR REPLACE INTO saves (path, record) VALUES (?1, ?2)"},
    };
    for (auto [statement, sql] : statements) {
        if (const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
            rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

bool StoreConnection::Write(const StoreContents& contents, const KeySet& keys, const KeySet& paths,
                            std::string& failure) {
    if (IsReadOnly()) {
        failure = readOnlyReason_;
        return false;
    }
    // The message is taken before the reset; a rolled-back transaction leaves the file as it was.
    const auto run = [&](sqlite3_stmt* statement, const char* step) {
        if (sqlite3_step(statement) == SQLITE_DONE) {
            sqlite3_reset(statement);
            return true;
        }
        failure = std::string(step) + ": " + sqlite3_errmsg(db_);
        sqlite3_reset(statement);
        if (sqlite3_get_autocommit(db_) == 0) Run(rollback_);
        return false;
    };
    if (!run(begin_, "begin")) return false;
    for (const auto& key : keys) {
        const auto entry = contents.entries.find(key);
        if (entry == contents.entries.end()) continue;
        sqlite3_bind_text(upsertEntry_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const PrefValue& value = entry->second;
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_text(upsertEntry_, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int64(upsertEntry_, 3, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            // Every float is exactly a double, so the value reads back bit for bit.
            sqlite3_bind_text(upsertEntry_, 2, "float", -1, SQLITE_STATIC);
            sqlite3_bind_double(upsertEntry_, 3, static_cast<double>(*real));
        } else {
            const auto& text = std::get<std::string>(value);
            sqlite3_bind_text(upsertEntry_, 2, "string", -1, SQLITE_STATIC);
            sqlite3_bind_text(upsertEntry_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        if (!run(upsertEntry_, "write entry")) return false;
    }
    for (const auto& path : paths) {
        const auto record = contents.records.find(path);
        if (record == contents.records.end()) continue;
        sqlite3_bind_text(upsertRecord_, 1, path.data(), static_cast<int>(path.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsertRecord_, 2, record->second.data(), static_cast<int>(record->second.size()),
                          SQLITE_STATIC);
        if (!run(upsertRecord_, "write record")) return false;
    }
    return run(commit_, "commit");
}

bool StoreConnection::IsReadOnly() const noexcept { return !readOnlyReason_.empty(); }

const std::string& StoreConnection::ReadOnlyReason() const noexcept { return readOnlyReason_; }

bool StoreConnection::FileReplaced() const {
    if (file_.empty()) return false;
    struct stat identity {};
    if (::stat(file_.c_str(), &identity) != 0) return true;
    return identity.st_dev != device_ || identity.st_ino != inode_;
}

} // namespace platform::detail
