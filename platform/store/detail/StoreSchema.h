#pragma once
// The two tables of a store file and how a file's own tables are recognised as them.
//
// External tools read and write the file, so a table is ours when it behaves as ours: the same
// columns in the same order, with their types, NOT NULL rules, key (compared without regard to case,
// binary collation) and, for prefs, the one check on the type column. How the CREATE TABLE statement
// was spelled (spacing, case, quoting, a column or table constraint) does not matter.

#include <optional>
#include <string>

struct sqlite3;

namespace platform::detail {

class StoreSchema {
public:
    /// The statements this store creates its tables with.
    static constexpr const char* kPrefsTable =
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
        "('int','float','string')), value NOT NULL)";
    static constexpr const char* kSavesTable =
        "CREATE TABLE saves (path TEXT PRIMARY KEY NOT NULL, record TEXT NOT NULL)";

    struct Verdict {
        int rc = 0;               // an SQLite error that stopped the check (SQLITE_OK when none)
        std::string problem = {}; // set when a table is not ours, in words for the log
        bool hasPrefs = false;
        bool hasSaves = false;
    };

    /// Looks at the schema of `db` without writing anything.
    [[nodiscard]] static Verdict Check(sqlite3* db);
};

} // namespace platform::detail
