// A store file is ours when its tables have our columns, types, key and check, however the statement
// that made them was spelled; a table that would behave differently is not.
#include "platform/store/PreferenceStore.h"

#include "StoreTestSupport.h"

using platform::Log;
using platform::LogLevel;
using platform::PreferenceStore;
using storetest::RawDb;
using storetest::StoreTest;
namespace fs = std::filesystem;

namespace {

// Counts each entry, journals included, so an expected number also shows that closing left no -wal
// or -shm.
int FilesIn(const fs::path& dir) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir))
        ++count;
    return count;
}

// One row for each type the check allows, so each spelling is tried with all three.
constexpr const char* kRows =
    "INSERT INTO prefs VALUES ('TotalCoin', 'int', 250), ('CharacterSpeed', 'float', 4.5),"
    " ('FirstDiamond', 'string', 'Yes');";

} // namespace

using PreferenceStoreSchema = StoreTest;

// Each spelling is filled by hand, opened, changed, closed and opened again. No warning or error
// may appear, and both the old rows and the new writes have to be there.
TEST_F(PreferenceStoreSchema, TablesSpelledAnotherWayAreLoadedAndKept) {
    // The spellings differ in case, spacing, quoting, comments, the order of constraints and of
    // the names in the check, and in whether key and check stand with the column or with the
    // table. SQLite treats them alike, so comparing the statement's text would turn away good
    // saves. The first three have no saves table; the store has to add it, as SaveRecord is used
    // on each.
    const char* spellings[] = {
        // DESIGN.md's statement as one types it into the sqlite3 shell
        "CREATE TABLE prefs(\n  key TEXT PRIMARY KEY NOT NULL,\n  type TEXT NOT NULL CHECK(type IN ('int', "
        "'float', 'string')),\n  value NOT NULL\n);",
        "create table prefs (key text not null primary key, type text not null check (type in "
        "('string','int','float')), value not null)",
        "CREATE TABLE \"prefs\" ([key] TEXT NOT NULL, `type` TEXT NOT NULL, \"value\" NOT NULL, -- typed\n"
        " PRIMARY KEY (key), CONSTRAINT known_type CHECK ( \"type\" IN ( 'int' , 'float' , 'string' ) ))",
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
        "('int','float','string')), value NOT NULL); CREATE TABLE saves (\n path TEXT NOT NULL PRIMARY KEY,\n"
        " record TEXT NOT NULL\n)",
    };
    for (const char* schema : spellings) {
        SCOPED_TRACE(schema);
        storetest::TempDir scratch;
        const fs::path file = scratch.path / "prefs.sqlite3";
        {
            RawDb raw(file);
            raw.Exec(schema);
            raw.Exec(kRows);
        }
        Log::Clear();
        {
            auto store = PreferenceStore::Open(scratch.path);
            EXPECT_EQ(Log::Count(LogLevel::Error), 0);
            EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
            EXPECT_EQ(store->GetInt("TotalCoin"), 250);
            EXPECT_EQ(store->GetFloat("CharacterSpeed"), 4.5f);
            EXPECT_EQ(store->GetString("FirstDiamond"), "Yes");
            store->SetInt("TotalCoin", 300);
            store->SaveRecord("gameCanvas/Bar", "{}");
        }
        // Counted after the store is closed, when its journal is folded in and gone.
        EXPECT_EQ(FilesIn(scratch.path), 1); // nothing moved aside
        auto reopened = PreferenceStore::Open(scratch.path);
        EXPECT_EQ(reopened->GetInt("TotalCoin"), 300);
        EXPECT_EQ(reopened->LoadRecord("gameCanvas/Bar"), "{}");
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    }
}

// Each schema departs from ours in one point that changes what can be stored or found. With the
// check for 'int' and 'float' a string row is refused; a TEXT value column would turn the number
// 250 into the text '250'; a key that ignores case would make "Coin" and "coin" one row. In the
// last case there is no prefs table, and the wrong saves table alone decides.
TEST_F(PreferenceStoreSchema, TablesThatWouldBehaveDifferentlyAreMovedAside) {
    const struct {
        const char* what;
        const char* schema;
    } cases[] = {
        {"no check",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)"},
        {"another check", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type "
                          "IN ('int','float')),"
                          " value NOT NULL)"},
        {"a second check",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
         "('int','float','string')), value NOT NULL CHECK (length(value) < 10))"},
        {"a value that may be null",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
         "('int','float','string')), value)"},
        {"a typed value",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
         "('int','float','string')), value TEXT NOT NULL)"},
        {"no key", "CREATE TABLE prefs (key TEXT NOT NULL, type TEXT NOT NULL CHECK (type IN "
                   "('int','float','string')), "
                   "value NOT NULL)"},
        {"a key that ignores case", "CREATE TABLE prefs (key TEXT PRIMARY KEY COLLATE NOCASE NOT NULL, type "
                                    "TEXT NOT NULL CHECK (type IN "
                                    "('int','float','string')), value NOT NULL)"},
        {"another column",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
         "('int','float','string')), value NOT NULL, note TEXT)"},
        {"columns in another order", "CREATE TABLE prefs (type TEXT NOT NULL CHECK (type IN "
                                     "('int','float','string')), key TEXT PRIMARY KEY "
                                     "NOT NULL, value NOT NULL)"},
        {"records that may be null", "CREATE TABLE saves (path TEXT PRIMARY KEY NOT NULL, record TEXT)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storetest::TempDir scratch;
        // The temporary connection is closed at the end of the statement, so the store finds a
        // file that nobody else holds.
        RawDb(scratch.path / "prefs.sqlite3").Exec(c.schema);
        Log::Clear();
        // Closed at once, so that the fresh store's journal is not counted below.
        PreferenceStore::Open(scratch.path).reset();
        EXPECT_EQ(Log::Count(LogLevel::Error), 1);
        EXPECT_TRUE(Log::Contains("moved to", LogLevel::Error));
        EXPECT_EQ(FilesIn(scratch.path), 2); // the fresh store and the one moved aside
    }
}
