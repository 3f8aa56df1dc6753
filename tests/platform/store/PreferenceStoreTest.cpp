/*
 * Covers the everyday behaviour of the store: typed reads with defaults, writes held in memory
 * until a commit, and records saved in the same commit. Most tests write through one store, close
 * or commit it, and read back through a second one, so that the values come from the file. Where
 * the form on disk matters, a raw SQLite connection looks at the rows or puts in ones the store
 * would not write. The log and the commit counter show what happened out of sight.
 */
#include "platform/store/PreferenceStore.h"

#include "StoreTestSupport.h"

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sys/stat.h>

using platform::Log;
using platform::LogLevel;
using platform::PreferenceStore;
using storetest::RawDb;
using storetest::StoreTest;

using PreferenceStoreBasics = StoreTest;

// Nothing has been written, so each read gives the caller's default or the type's own: 0, an empty
// string or 0.0.
TEST_F(PreferenceStoreBasics, FreshStoreReadsDefaultsAndHasTheFixedSchema) {
    auto store = PreferenceStore::Open(dir.path);
    EXPECT_EQ(store->FilePath(), File());
    EXPECT_EQ(store->GetInt("TotalCoin"), 0);
    EXPECT_EQ(store->GetInt("EventLevel", 1), 1);
    EXPECT_EQ(store->GetString("FirstDiamond"), "");
    EXPECT_EQ(store->GetFloat("GemMultiplier"), 0.0f);
    EXPECT_FALSE(store->HasKey("TotalCoin"));
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);

    RawDb raw(File());
    // SQLite keeps the text of the CREATE statement as it was given, so even a changed space in
    // the store's schema fails this comparison.
    EXPECT_EQ(raw.Scalar("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
              "('int','float','string')), "
              "value NOT NULL)");
    EXPECT_EQ(raw.Scalar("SELECT sql FROM sqlite_master WHERE name = 'saves'"),
              "CREATE TABLE saves (path TEXT PRIMARY KEY NOT NULL, record TEXT NOT NULL)");
    // WAL mode is recorded in the database file, which is why a second connection sees it.
    EXPECT_EQ(raw.Scalar("PRAGMA journal_mode"), "wal");
}

// Reads do not convert. The int 5 read as a float gives the default 2.5, not 5.0, and HasKey still
// says the key is there, so a default alone does not prove that a key is missing.
TEST_F(PreferenceStoreBasics, ReadOfAnotherTypeGivesTheDefault) {
    auto store = PreferenceStore::InMemory();
    store->SetInt("int", 5);
    store->SetFloat("float", 1.5f);
    store->SetString("string", "Yes");
    EXPECT_EQ(store->GetFloat("int", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("int", "none"), "none");
    EXPECT_EQ(store->GetInt("float", 7), 7);
    EXPECT_EQ(store->GetString("float"), "");
    EXPECT_EQ(store->GetInt("string", -1), -1);
    EXPECT_EQ(store->GetFloat("string"), 0.0f);
    EXPECT_TRUE(store->HasKey("float"));

    // A write of another type replaces the entry.
    store->SetString("int", "text");
    // One key holds one entry whatever its type, so the old int is gone and the default 9 comes
    // back.
    EXPECT_EQ(store->GetInt("int", 9), 9);
    EXPECT_EQ(store->GetString("int"), "text");
}

TEST_F(PreferenceStoreBasics, WritesAreVisibleAtOnceAndReachTheFileOnlyAtCommit) {
    auto store = PreferenceStore::Open(dir.path);
    store->SetInt("TotalCoin", 250);
    store->SetString("FirstDiamond", "Yes");
    EXPECT_EQ(store->GetInt("TotalCoin"), 250);
    EXPECT_TRUE(store->HasPendingWrites());
    // A second store on the same file sees committed rows only. It is a temporary and closed again
    // before the commit below.
    EXPECT_FALSE(PreferenceStore::Open(dir.path)->HasKey("TotalCoin"));

    store->Commit();
    EXPECT_FALSE(store->HasPendingWrites());
    auto reopened = PreferenceStore::Open(dir.path);
    EXPECT_EQ(reopened->GetInt("TotalCoin"), 250);
    EXPECT_EQ(reopened->GetString("FirstDiamond"), "Yes");
}

// The temporary store is destroyed at the end of the statement, and that is what commits; there is
// no call to Commit here.
TEST_F(PreferenceStoreBasics, PendingWritesAreCommittedWhenTheStoreCloses) {
    PreferenceStore::Open(dir.path)->SetInt("EventLevel", 4);
    EXPECT_EQ(PreferenceStore::Open(dir.path)->GetInt("EventLevel"), 4);
}

// The prefs and the record go out in one transaction. key7 is one of key0 to key99, so rewriting
// it leaves 100 rows, and the last value written, 99, is the one stored.
TEST_F(PreferenceStoreBasics, ManyWritesInAFrameAreOneCommit) {
    auto store = PreferenceStore::Open(dir.path);
    for (int i = 0; i < 100; ++i)
        store->SetInt("key" + std::to_string(i), i);
    for (int i = 0; i < 100; ++i)
        store->SetInt("key7", i); // rewriting one key is still one row
    store->SaveRecord("Canvas/Bar", R"({"fillAmount":0.3})");
    store->Commit();
    EXPECT_EQ(store->CommitCount(), 1);

    RawDb raw(File());
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM prefs"), "100");
    EXPECT_EQ(raw.Scalar("SELECT value FROM prefs WHERE key = 'key7'"), "99");
    EXPECT_EQ(raw.Scalar("SELECT record FROM saves WHERE path = 'Canvas/Bar'"), R"({"fillAmount":0.3})");
}

TEST_F(PreferenceStoreBasics, CommitWithoutChangesTouchesNothing) {
    auto store = PreferenceStore::Open(dir.path);
    store->SetInt("TotalCoin", 10);
    store->SetFloat("CharacterSpeed", 4.5f);
    store->Commit();
    ASSERT_EQ(store->CommitCount(), 1);

    // Describes the three files by size and by time of change down to the nanosecond. A file that
    // does not exist is left out, so one that appears or disappears changes the text as well.
    const auto snapshot = [&] {
        std::string state;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            struct stat info {};
            const std::string name = File().string() + suffix;
            if (::stat(name.c_str(), &info) != 0) continue;
            state += name + ":" + std::to_string(info.st_size) + ":" + std::to_string(info.st_mtim.tv_sec) +
                     "." + std::to_string(info.st_mtim.tv_nsec) + ";";
        }
        return state;
    };
    const std::string before = snapshot();
    store->Commit();
    // A write is compared with the entry in memory before it counts as pending, so a game that
    // sets the same value in each frame causes no disk access.
    store->SetInt("TotalCoin", 10); // the same value again is no change
    store->SetFloat("CharacterSpeed", 4.5f);
    EXPECT_FALSE(store->HasPendingWrites());
    store->Commit();
    EXPECT_EQ(store->CommitCount(), 1);
    EXPECT_EQ(snapshot(), before);
}

// Keys and values have to be bound as data and not pasted into the SQL. The list holds text that
// would end a string or a statement, text that looks like a parameter, letters outside ASCII, an
// empty key and one with a zero byte. That last one is given its length of 10, as the constructor
// would otherwise stop after "nul".
TEST_F(PreferenceStoreBasics, KeysAndValuesAreStoredLiterally) {
    const std::string keys[] = {
        "'; DROP TABLE prefs; --",
        "Robert'); DELETE FROM prefs WHERE ('1'='1",
        "a\"b",
        "?1",
        "key with spaces",
        "ключ",
        "",
        std::string("nul\0inside", 10),
    };
    {
        // Closing at the end of this scope commits the entries, so the loop after it reads them
        // from the file.
        auto store = PreferenceStore::Open(dir.path);
        int i = 0;
        for (const auto& key : keys)
            store->SetString(key, key + "'value" + std::to_string(i++));
    }
    auto store = PreferenceStore::Open(dir.path);
    // Counts from 0 again in the same order, so each key meets the value it was given: "?1" is the
    // fourth and has "?1'value3".
    int i = 0;
    for (const auto& key : keys)
        EXPECT_EQ(store->GetString(key), key + "'value" + std::to_string(i++)) << key;
    EXPECT_EQ(store->Entries().size(), std::size(keys));
    RawDb raw(File());
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM prefs"), std::to_string(std::size(keys)));
}

// The floats are ones that a text form or a rounding step would spoil: the smallest denormal, both
// ends of the range, the infinities, negative zero and 2 to the power of 24. SQLite stores a real
// as a double, which holds each float exactly.
TEST_F(PreferenceStoreBasics, NumbersRoundTripExactly) {
    const float floats[] = {0.1f,
                            1.0f / 3.0f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            FLT_MIN,
                            FLT_MAX,
                            -FLT_MAX,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            16777216.0f,
                            0.1f + 0.2f};
    const int ints[] = {INT_MIN, -1, 0, 1, INT_MAX};
    {
        auto store = PreferenceStore::Open(dir.path);
        for (std::size_t i = 0; i < std::size(floats); ++i)
            store->SetFloat("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(ints); ++i)
            store->SetInt("i" + std::to_string(i), ints[i]);
    }
    auto store = PreferenceStore::Open(dir.path);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        // Compares bits, because -0.0f == 0.0f would hide a lost sign. The default 42 is in
        // neither list, so an entry that went missing cannot pass by chance.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("f" + std::to_string(i), 42.0f)),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << floats[i];
    }
    for (std::size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(store->GetInt("i" + std::to_string(i), 42), ints[i]);
    RawDb raw(File());
    // The value column has no declared type, so SQLite keeps the kind of number it was given.
    EXPECT_EQ(raw.Scalar("SELECT typeof(value) FROM prefs WHERE key = 'f0'"), "real");
    EXPECT_EQ(raw.Scalar("SELECT typeof(value) FROM prefs WHERE key = 'i0'"), "integer");
}

// SQLite turns a NaN into NULL, which the NOT NULL on value rejects, and one rejected row would
// make the whole commit fail, again and again. The write is therefore refused with a warning that
// names the key, and the earlier 0.5 stays.
TEST_F(PreferenceStoreBasics, NaNIsRefusedSoLaterCommitsStillWork) {
    auto store = PreferenceStore::Open(dir.path);
    store->SetFloat("GemMultiplier", 0.5f);
    store->SetFloat("GemMultiplier", std::nanf(""));
    EXPECT_TRUE(Log::Contains("\"GemMultiplier\"", LogLevel::Warning));
    EXPECT_EQ(store->GetFloat("GemMultiplier"), 0.5f);
    store->SetInt("TotalCoin", 3);
    store->Commit();
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    EXPECT_EQ(PreferenceStore::Open(dir.path)->GetFloat("GemMultiplier"), 0.5f);
}

// A record can be read before the commit, as a pref can. An unknown path gives no value at all,
// which keeps it apart from a record that is empty. The quotes in the second path have to come
// back unchanged.
TEST_F(PreferenceStoreBasics, RecordsAreSavedWithTheFrameAndReadBack) {
    auto store = PreferenceStore::Open(dir.path);
    EXPECT_FALSE(store->LoadRecord("Canvas/Bar").has_value());
    store->SaveRecord("Canvas/Bar", R"({"fillAmount":0.45})");
    store->SaveRecord("Canvas/'quoted'", "{}");
    store->SetInt("TotalCoin", 1);
    EXPECT_EQ(store->LoadRecord("Canvas/Bar"), R"({"fillAmount":0.45})");
    store->Commit();
    EXPECT_EQ(store->CommitCount(), 1);
    store.reset();

    auto reopened = PreferenceStore::Open(dir.path);
    EXPECT_EQ(reopened->LoadRecord("Canvas/Bar"), R"({"fillAmount":0.45})");
    EXPECT_EQ(reopened->LoadRecord("Canvas/'quoted'"), "{}");
}

TEST_F(PreferenceStoreBasics, RowsThatDoNotFitTheirTypeAreSkippedWithAWarning) {
    // Opened and closed only to create the tables that the raw rows go into.
    PreferenceStore::Open(dir.path).reset();
    {
        RawDb raw(File());
        // The check looks at the type name alone, so these rows get in although some values do not
        // fit: text as an int, 10000000000 above INT_MAX, a number as a string, 2.5 as an int and
        // 1e300 above FLT_MAX. WholeFloat holds an integer in a float row, which fits and is read
        // as 3.0.
        raw.Exec("INSERT INTO prefs VALUES ('Good', 'int', 5), ('NotInt', 'int', 'abc'), ('TooBig', 'int', "
                 "10000000000),"
                 " ('NotString', 'string', 5), ('Real', 'int', 2.5), ('WholeFloat', 'float', 3), ('Huge', "
                 "'float', 1e300)");
        // Without this the check would reject the row with the type 'bool'.
        raw.Exec("PRAGMA ignore_check_constraints = ON");
        raw.Exec("INSERT INTO prefs VALUES ('Odd', 'bool', 1)");
    }
    auto store = PreferenceStore::Open(dir.path);
    EXPECT_EQ(store->GetInt("Good"), 5);
    EXPECT_EQ(store->GetFloat("WholeFloat"), 3.0f);
    for (const char* skipped : {"NotInt", "TooBig", "NotString", "Real", "Huge", "Odd"}) {
        EXPECT_FALSE(store->HasKey(skipped)) << skipped;
        EXPECT_TRUE(Log::Contains("\"" + std::string(skipped) + "\"", LogLevel::Warning)) << skipped;
    }
    // One warning for each skipped row and no error: bad rows do not make the file a broken one.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 6);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);

    // A later write of a skipped key replaces the bad row.
    store->SetInt("NotInt", 8);
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(dir.path)->GetInt("NotInt"), 8);
}
