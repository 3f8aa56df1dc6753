// A store file that is not ours is moved aside untouched; a commit that cannot be written keeps its writes.
#include "platform/store/PreferenceStore.h"

#include "StoreTestSupport.h"

#include <functional>
#include <regex>
#include <vector>

using platform::Log;
using platform::LogLevel;
using platform::PreferenceStore;
using storetest::RawDb;
using storetest::ReadBytes;
using storetest::StoreTest;
using storetest::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Finds the stores that were moved aside. The whole name has to match: the store's name,
// ".broken-", eight digits, six digits and perhaps a further "-" and number. A journal that moved
// along ends in "-wal" or "-shm" and so is not counted, which lets the tests read a size of 1 as
// one moved store. The order of the result is whatever the directory gives.
std::vector<fs::path> BrokenFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    static const std::regex name(R"(prefs\.sqlite3\.broken-\d{8}-\d{6}(-\d+)?)");
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
    }
    return found;
}

// A generator with a fixed start, so each run gets the same bytes and a failure can be repeated.
// The state wraps at 32 bits and its top eight bits become the byte, since the low bits of such a
// generator repeat quickly. From 12345 the first state is 87628868, which gives the byte 5; a
// SQLite file starts with "S", so this content is not taken for one.
std::string RandomBytes(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (auto& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

// A real store with enough rows to span several pages, whose second page is then overwritten.
void WriteCorruptStore(const fs::path& file) {
    {
        // The inner scope closes the store before the file is read. The 300 writes are still
        // pending until then, and closing commits them and folds the journal into the main file.
        auto store = PreferenceStore::Open(file.parent_path());
        for (int i = 0; i < 300; ++i)
            store->SetString("key" + std::to_string(i), std::string(100, 'x'));
    }
    std::string bytes = ReadBytes(file);
    // Guards the indexing below, which reaches byte 8191. The values alone are 30000 bytes, well
    // over the 12288 asked for. A fatal assertion returns only from this helper, which has to
    // return void for that, and not from the test that called it.
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // Bytes 4096 to 8191. The first page keeps the SQLite header and the table definitions, so the
    // file still looks like a store of ours and the damage shows only when the pages behind it are
    // looked at.
    for (std::size_t i = 4096; i < 2 * 4096; ++i)
        bytes[i] = static_cast<char>(0xA5);
    WriteBytes(file, bytes);
}

} // namespace

using PreferenceStoreBrokenFile = StoreTest;

// Runs each kind of foreign file through the same steps in its own directory: make it, remember
// its bytes, open a store there, then compare the moved file with those bytes. The cases go from
// content that is no database at all to valid databases whose tables do not have the expected
// form.
TEST_F(PreferenceStoreBrokenFile, IsMovedAsideUntouchedAndAFreshStoreStarts) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"random bytes", [](const fs::path& file) { WriteBytes(file, RandomBytes(10000)); }},
        {"a text file", [](const fs::path& file) { WriteBytes(file, "TotalCoin=250\nEventLevel=3\n"); }},
        {"a corrupt store", WriteCorruptStore},
        {"another prefs schema",
         [](const fs::path& file) {
             // The temporary RawDb is gone at the end of the statement, before the loop reads the
             // file's bytes. The same holds for the two cases below.
             RawDb(file).Exec(
                 "CREATE TABLE prefs (key TEXT, value TEXT); INSERT INTO prefs VALUES ('TotalCoin', '9')");
         }},
        {"another saves schema",
         [](const fs::path& file) { RawDb(file).Exec("CREATE TABLE saves (path TEXT, json BLOB)"); }},
        {"a view named prefs",
         [](const fs::path& file) { RawDb(file).Exec("CREATE VIEW prefs AS SELECT 1 AS key"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storetest::TempDir scratch;
        const fs::path file = scratch.path / "prefs.sqlite3";
        c.make(file);
        const std::string bytes = ReadBytes(file);
        // Making the corrupt store uses PreferenceStore too and may log, so the counts below have
        // to start after it.
        Log::Clear();

        auto store = PreferenceStore::Open(scratch.path);

        const auto broken = BrokenFiles(scratch.path);
        // Fatal, because broken[0] is used from here on.
        ASSERT_EQ(broken.size(), 1u);
        EXPECT_EQ(ReadBytes(broken[0]), bytes);
        ASSERT_EQ(Log::Count(LogLevel::Error), 1);
        // The error has to be the last line logged, and it names both the old path and the new
        // one, so that a player can find the file again.
        const std::string& line = Log::Lines().back().text;
        EXPECT_NE(line.find(file.string()), std::string::npos) << line;
        EXPECT_NE(line.find(broken[0].string()), std::string::npos) << line;

        EXPECT_EQ(store->FilePath(), file);
        EXPECT_TRUE(store->Entries().empty());
        store->SetInt("TotalCoin", 7);
        // Closing commits the pending write, so the next Open reads 7 from the file and not from
        // this object.
        store.reset();
        EXPECT_EQ(PreferenceStore::Open(scratch.path)->GetInt("TotalCoin"), 7);
        // Compared a second time, now that the fresh store has been written, closed and opened
        // again beside it.
        EXPECT_EQ(ReadBytes(broken[0]), bytes);
    }
}

// The path can also be taken by something that is not a file. The directory is moved whole, with
// what is in it, and a regular file then takes its place and accepts a commit.
TEST_F(PreferenceStoreBrokenFile, DirectoryInPlaceOfTheFileIsMovedAside) {
    fs::create_directory(File());
    WriteBytes(File() / "inside.txt", "kept");
    auto store = PreferenceStore::Open(dir.path);
    const auto broken = BrokenFiles(dir.path);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(ReadBytes(broken[0] / "inside.txt"), "kept");
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains(broken[0].string(), LogLevel::Error));
    store->SetInt("TotalCoin", 7);
    store->Commit();
    EXPECT_EQ(store->CommitCount(), 1);
    EXPECT_TRUE(fs::is_regular_file(File()));
}

// SQLite finds a journal by adding "-wal" to the database's name. The journal therefore has to
// take the new name with the same suffix: left behind, it would lie next to the fresh store, and
// the moved file would have lost it.
TEST_F(PreferenceStoreBrokenFile, JournalFilesMoveWithIt) {
    WriteBytes(File(), "not a database");
    WriteBytes(File().string() + "-wal", "old journal");
    auto store = PreferenceStore::Open(dir.path);
    const auto broken = BrokenFiles(dir.path);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(ReadBytes(broken[0].string() + "-wal"), "old journal");
}

// Both opens can fall within the same second, and the two moved files would then get the same
// digits. Both contents have to survive, which is what the optional last number in the name allows
// for.
TEST_F(PreferenceStoreBrokenFile, ASecondBrokenFileDoesNotReplaceTheFirst) {
    WriteBytes(File(), "first broken file");
    // Closes the fresh store at once, so that its files can be removed and a second broken file
    // put in their place.
    PreferenceStore::Open(dir.path).reset();
    fs::remove(File());
    // Removing a file that does not exist is no error for fs::remove, so it does not matter
    // whether closing left a journal.
    fs::remove(File().string() + "-wal");
    fs::remove(File().string() + "-shm");
    WriteBytes(File(), "second broken file");
    PreferenceStore::Open(dir.path).reset();

    std::vector<std::string> contents;
    for (const auto& file : BrokenFiles(dir.path))
        contents.push_back(ReadBytes(file));
    // Directory order is not fixed, so the contents are sorted before they are compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first broken file", "second broken file"}));
}

// Open does not create the directory. It logs one error and gives a store whose empty FilePath
// shows that no file is behind it; reads, writes and Commit go on working, and the missing path is
// still missing afterwards.
TEST_F(PreferenceStoreBrokenFile, MissingDirectoryGivesAStoreInMemory) {
    const fs::path missing = dir.path / "not" / "there";
    auto store = PreferenceStore::Open(missing);
    EXPECT_TRUE(store->FilePath().empty());
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains(missing.string(), LogLevel::Error));
    store->SetInt("TotalCoin", 5);
    store->Commit();
    EXPECT_EQ(store->GetInt("TotalCoin"), 5);
    EXPECT_FALSE(fs::exists(missing));
}

using PreferenceStoreCommitFailure = StoreTest;

// SQLite lets one connection write at a time, so the open transaction makes both commits fail. The
// writes stay pending, the failures share one error, and CommitCount counts only commits that
// reached the file. The third commit writes both values together, hence a count of 1.
TEST_F(PreferenceStoreCommitFailure, KeepsTheWritesLogsOnceAndRetries) {
    auto store = PreferenceStore::Open(dir.path);
    RawDb other(File());
    other.Exec("BEGIN IMMEDIATE"); // another writer holds the file

    store->SetInt("TotalCoin", 300);
    store->Commit();
    store->SetInt("DiamondCount", 2);
    store->Commit();
    EXPECT_EQ(store->CommitCount(), 0);
    EXPECT_TRUE(store->HasPendingWrites());
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains(File().string(), LogLevel::Error));

    // This transaction changed nothing; ending it just gives up the write lock.
    other.Exec("COMMIT");
    store->Commit();
    EXPECT_EQ(store->CommitCount(), 1);
    EXPECT_FALSE(store->HasPendingWrites());
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    store.reset();
    auto reopened = PreferenceStore::Open(dir.path);
    EXPECT_EQ(reopened->GetInt("TotalCoin"), 300);
    EXPECT_EQ(reopened->GetInt("DiamondCount"), 2);
}

// On a POSIX system an open file that is removed lives on without a name, so writing to the old
// handle would succeed and be lost at close. TotalCoin and the record were committed before the
// removal and are no longer pending, so the new file has to be filled from all entries in memory
// and not only from DiamondCount.
TEST_F(PreferenceStoreCommitFailure, RemovedFileIsCreatedAgainWithEveryEntry) {
    auto store = PreferenceStore::Open(dir.path);
    store->SetInt("TotalCoin", 300);
    store->SaveRecord("Canvas/Bar", "{}");
    store->Commit();
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(File().string() + suffix);

    store->SetInt("DiamondCount", 2);
    store->Commit();
    EXPECT_TRUE(Log::Contains(File().string(), LogLevel::Warning));
    store.reset();
    auto reopened = PreferenceStore::Open(dir.path);
    EXPECT_EQ(reopened->GetInt("TotalCoin"), 300);
    EXPECT_EQ(reopened->GetInt("DiamondCount"), 2);
    EXPECT_EQ(reopened->LoadRecord("Canvas/Bar"), "{}");
}

// As long as the directory is gone each commit fails, and two failures give one error. Once it is
// back the next commit makes the file anew, with TotalCoin too, which had only been in the removed
// one.
TEST_F(PreferenceStoreCommitFailure, VanishedDirectoryKeepsTheWritesUntilItIsBack) {
    const fs::path data = dir.path / "data";
    fs::create_directory(data);
    auto store = PreferenceStore::Open(data);
    store->SetInt("TotalCoin", 300);
    store->Commit();
    fs::remove_all(data);

    store->SetInt("DiamondCount", 2);
    store->Commit();
    store->Commit();
    EXPECT_TRUE(store->HasPendingWrites());
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);

    fs::create_directory(data);
    store->Commit();
    EXPECT_FALSE(store->HasPendingWrites());
    store.reset();
    auto reopened = PreferenceStore::Open(data);
    EXPECT_EQ(reopened->GetInt("TotalCoin"), 300);
    EXPECT_EQ(reopened->GetInt("DiamondCount"), 2);
}

// What a game killed mid-run leaves: a store whose last frames are still in its -wal (and -shm).
// Copying the three files while the store is open catches them before closing folds the journal in.
void CopyOpenStore(const fs::path& from, const fs::path& to) {
    // copy_file throws if its source is missing, so the store has to be open with all three files
    // on disk.
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::copy_file(from.string() + suffix, to.string() + suffix);
}

// Checking a database can itself change it: SQLite folds the journal into the main file when the
// last connection closes. This test makes a damaged file with a real journal and asks that both
// come through the check byte for byte.
TEST_F(PreferenceStoreBrokenFile, DamagedFileWithAJournalIsMovedAsideUnchangedWithItsJournal) {
    storetest::TempDir source;
    {
        // Closing this first store puts the 300 rows in the main file. The second one then commits
        // a single value, which stays in the journal while it is open.
        auto store = PreferenceStore::Open(source.path);
        for (int i = 0; i < 300; ++i)
            store->SetString("key" + std::to_string(i), std::string(100, 'x'));
    }
    auto store = PreferenceStore::Open(source.path);
    store->SetInt("TotalCoin", 250);
    store->Commit();
    CopyOpenStore(source.path / "prefs.sqlite3", File());
    // Only the source directory is affected by this close; the copies were taken before it.
    store.reset();
    std::string bytes = ReadBytes(File());
    // The damage covers the sixth and seventh pages, bytes 20480 to 28671, so more than 32768
    // bytes leave it inside the file with whole pages on both sides.
    ASSERT_GT(bytes.size(), 8 * 4096u);
    for (std::size_t i = 5 * 4096; i < 7 * 4096; ++i)
        bytes[i] = static_cast<char>(0xA5);
    WriteBytes(File(), bytes);
    const std::string journal = ReadBytes(File().string() + "-wal");
    ASSERT_FALSE(journal.empty());
    Log::Clear();

    auto opened = PreferenceStore::Open(dir.path);

    const auto broken = BrokenFiles(dir.path);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    // Compared as booleans: a failure would print megabytes.
    EXPECT_TRUE(ReadBytes(broken[0]) == bytes) << "the damaged file was changed";
    EXPECT_TRUE(ReadBytes(broken[0].string() + "-wal") == journal) << "its journal was changed or lost";
    // Only its presence is asked for: the -shm is an index that SQLite can build again from the
    // -wal.
    EXPECT_TRUE(fs::exists(broken[0].string() + "-shm"));
    EXPECT_TRUE(opened->Entries().empty());
}
