#include "platform/store/detail/StoreConnection.h"

#include "platform/core/Log.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>

namespace platform::detail {
namespace {

// External tools read these tables, so their text is fixed; a table with any other text is not ours.
constexpr const char* kPrefsSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
    "('int','float','string')), value NOT NULL)";
constexpr const char* kSavesSchema =
    "CREATE TABLE saves (path TEXT PRIMARY KEY NOT NULL, record TEXT NOT NULL)";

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

OpenStatus Classify(int rc, bool fileExisted) {
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR: // a schema we cannot work with, such as a view named like our table
    case SQLITE_MISMATCH:
        return OpenStatus::Broken;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return fileExisted ? OpenStatus::Broken : OpenStatus::Unavailable;
    default:
        return OpenStatus::Unavailable; // busy, I/O error, disk full, read-only: not the file's fault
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

} // namespace

StoreConnection::Opened StoreConnection::Open(const std::filesystem::path& file, StoreContents& contents) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    const bool existed = std::filesystem::exists(status);
    if (existed && !std::filesystem::is_regular_file(status)) {
        return {.status = OpenStatus::Broken, .reason = "it is not a regular file"};
    }

    // SQLite is not let near a file that is not one of its databases: on opening it may delete a -wal
    // companion it cannot pair with the file, and that companion is part of what is moved aside.
    if (existed && std::filesystem::file_size(file, error) > 0) {
        char header[16] = {};
        std::ifstream in(file, std::ios::binary);
        if (!in.read(header, sizeof header)) {
            return {.status = OpenStatus::Broken,
                    .reason = in.is_open() ? "it is not an SQLite database" : "it cannot be read"};
        }
        if (std::memcmp(header, "SQLite format 3", 16) != 0)
            return {.status = OpenStatus::Broken, .reason = "it is not an SQLite database"};
    }

    std::unique_ptr<StoreConnection> connection(new StoreConnection());
    connection->file = file;
    sqlite3*& db = connection->db;
    const auto fail = [&](int rc, const char* step) {
        return Opened{.status = Classify(rc, existed),
                      .reason = std::string(step) + ": " + sqlite3_errmsg(db)};
    };
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kOpenBusyMilliseconds);

    // Only reads until the file has passed both checks, so a file that is not ours keeps its bytes.
    {
        Query check(db, "PRAGMA quick_check");
        if (check.rc != SQLITE_OK) return fail(check.rc, "integrity check");
        while ((rc = sqlite3_step(check.statement)) == SQLITE_ROW) {
            // Rows that break a column rule are skipped one by one when read; only damage to the file
            // itself makes it unusable.
            const std::string verdict = Text(check.statement, 0);
            if (verdict != "ok" && !verdict.starts_with("CHECK constraint failed in ") &&
                !verdict.starts_with("NULL value in ")) {
                return {.status = OpenStatus::Broken, .reason = "integrity check: " + OneLine(verdict)};
            }
        }
        if (rc != SQLITE_DONE) return fail(rc, "integrity check");
    }
    bool hasTable[2] = {false, false};
    const char* tableNames[2] = {"prefs", "saves"};
    const char* schemas[2] = {kPrefsSchema, kSavesSchema};
    for (int i = 0; i < 2; ++i) {
        Query find(db, "SELECT type, sql FROM sqlite_master WHERE lower(name) = ?1");
        if (find.rc != SQLITE_OK) return fail(find.rc, "schema");
        sqlite3_bind_text(find.statement, 1, tableNames[i], -1, SQLITE_STATIC);
        while ((rc = sqlite3_step(find.statement)) == SQLITE_ROW) {
            if (Text(find.statement, 0) != "table" || Text(find.statement, 1) != schemas[i]) {
                return {.status = OpenStatus::Broken,
                        .reason = std::string("its ") + tableNames[i] + " table has another schema"};
            }
            hasTable[i] = true;
        }
        if (rc != SQLITE_DONE) return fail(rc, "schema");
    }

    // The journal mode stays as it was when the file cannot take WAL (a read-only file): reads still work.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    // With WAL, NORMAL keeps the file consistent through a crash or a power cut; a power cut may lose the
    // last frames' writes, which is the price of not syncing the disk on every frame that writes.
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    for (int i = 0; i < 2; ++i) {
        if (!hasTable[i] && (rc = sqlite3_exec(db, schemas[i], nullptr, nullptr, nullptr)) != SQLITE_OK) {
            return fail(rc, "create table");
        }
    }

    StoreContents read;
    {
        Query rows(db, "SELECT key, type, value FROM prefs");
        if (rows.rc != SQLITE_OK) return fail(rows.rc, "read");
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
        if (rc != SQLITE_DONE) return fail(rc, "read");
    }
    {
        Query rows(db, "SELECT path, record FROM saves");
        if (rows.rc != SQLITE_OK) return fail(rows.rc, "read");
        while ((rc = sqlite3_step(rows.statement)) == SQLITE_ROW)
            read.records.emplace(Text(rows.statement, 0), Text(rows.statement, 1));
        if (rc != SQLITE_DONE) return fail(rc, "read");
    }

    if ((rc = connection->Prepare()) != SQLITE_OK) return fail(rc, "prepare");
    sqlite3_busy_timeout(db, kWriteBusyMilliseconds);

    struct stat identity {};
    if (::stat(file.c_str(), &identity) != 0)
        return {.status = OpenStatus::Unavailable, .reason = "the file vanished while it was opened"};
    connection->device = identity.st_dev;
    connection->inode = identity.st_ino;
    contents = std::move(read);
    return {.connection = std::move(connection), .status = OpenStatus::Ready};
}

StoreConnection::Opened StoreConnection::OpenInMemory() {
    StoreContents none;
    std::unique_ptr<StoreConnection> connection(new StoreConnection());
    sqlite3*& db = connection->db;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, kPrefsSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, kSavesSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return {.status = OpenStatus::Unavailable,
                .reason = db == nullptr ? "out of memory" : sqlite3_errmsg(db)};
    }
    if (connection->Prepare() != SQLITE_OK)
        return {.status = OpenStatus::Unavailable, .reason = sqlite3_errmsg(db)};
    return {.connection = std::move(connection), .status = OpenStatus::Ready};
}

StoreConnection::~StoreConnection() {
    for (sqlite3_stmt* statement : {begin, commit, rollback, upsertEntry, upsertRecord})
        sqlite3_finalize(statement);
    sqlite3_close_v2(db);
}

int StoreConnection::Prepare() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
        {&upsertEntry, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
        {&upsertRecord, "INSERT OR REPLACE INTO saves (path, record) VALUES (?1, ?2)"},
    };
    for (auto [statement, sql] : statements) {
        if (const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
            rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

bool StoreConnection::Write(const StoreContents& contents, const KeySet& keys, const KeySet& paths,
                            std::string& failure) {
    // The message is taken before the reset; a rolled-back transaction leaves the file as it was.
    const auto run = [&](sqlite3_stmt* statement, const char* step) {
        if (sqlite3_step(statement) == SQLITE_DONE) {
            sqlite3_reset(statement);
            return true;
        }
        failure = std::string(step) + ": " + sqlite3_errmsg(db);
        sqlite3_reset(statement);
        if (sqlite3_get_autocommit(db) == 0) Run(rollback);
        return false;
    };
    if (!run(begin, "begin")) return false;
    for (const auto& key : keys) {
        const auto entry = contents.entries.find(key);
        if (entry == contents.entries.end()) continue;
        sqlite3_bind_text(upsertEntry, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const PrefValue& value = entry->second;
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_text(upsertEntry, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int64(upsertEntry, 3, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            // Every float is exactly a double, so the value reads back bit for bit.
            sqlite3_bind_text(upsertEntry, 2, "float", -1, SQLITE_STATIC);
            sqlite3_bind_double(upsertEntry, 3, static_cast<double>(*real));
        } else {
            const auto& text = std::get<std::string>(value);
            sqlite3_bind_text(upsertEntry, 2, "string", -1, SQLITE_STATIC);
            sqlite3_bind_text(upsertEntry, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        if (!run(upsertEntry, "write entry")) return false;
    }
    for (const auto& path : paths) {
        const auto record = contents.records.find(path);
        if (record == contents.records.end()) continue;
        sqlite3_bind_text(upsertRecord, 1, path.data(), static_cast<int>(path.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsertRecord, 2, record->second.data(), static_cast<int>(record->second.size()),
                          SQLITE_STATIC);
        if (!run(upsertRecord, "write record")) return false;
    }
    return run(commit, "commit");
}

bool StoreConnection::FileReplaced() const {
    if (file.empty()) return false;
    struct stat identity {};
    if (::stat(file.c_str(), &identity) != 0) return true;
    return identity.st_dev != device || identity.st_ino != inode;
}

} // namespace platform::detail
