// A save the game may not write is still played; one it may not read is left alone. Neither is
// mistaken for a broken file. Save files are the player's own.
#include "platform/store/PreferenceStore.h"

#include "StoreTestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

using platform::Log;
using platform::LogLevel;
using platform::PreferenceStore;
using storetest::ReadBytes;
using storetest::StoreTest;
namespace fs = std::filesystem;

namespace {

// On failure it gives 07777, which no masked result can equal, so a missing file fails a
// comparison with 0600 instead of passing as some mode.
unsigned Mode(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return 07777;
    return info.st_mode & 0777;
}

// Sorted, so that two listings of one directory can be compared directly.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Puts a mode back when the test ends, so the scratch directory can be removed.
class ModeFor {
public:
    // The parameter is moved from by the time the old mode is read, so Mode is given the member.
    // The old mode has to be read before chmod replaces it.
    ModeFor(fs::path path, unsigned mode) : path(std::move(path)), before(Mode(this->path)) {
        ::chmod(this->path.c_str(), mode);
    }
    ModeFor(const ModeFor&) = delete;
    ModeFor& operator=(const ModeFor&) = delete;
    ~ModeFor() { ::chmod(path.c_str(), before); }

private:
    // Has to stay declared ahead of before: members are initialised in this order, and before is
    // computed from path.
    fs::path path;
    unsigned before;
};

} // namespace

class PreferenceStorePermissions : public StoreTest {
protected:
    // Leaves a closed store with one pref and one record on disk. The log is cleared afterwards,
    // so the tests count only their own lines.
    void SetUp() override {
        StoreTest::SetUp();
        {
            auto store = PreferenceStore::Open(dir.path);
            store->SetInt("TotalCoin", 250);
            store->SaveRecord("gameCanvas/Bar", R"({"fillAmount":0.3})");
        }
        Log::Clear();
    }
};

class PreferenceStoreDeniedAccess : public PreferenceStorePermissions {
protected:
    // The skip returns from here before any store is made, and GoogleTest then does not run the
    // test body.
    void SetUp() override {
        // Permissions do not bind the superuser, so these files would simply be written and read.
        if (::geteuid() == 0) GTEST_SKIP() << "running as root: permission failures cannot be seen";
        PreferenceStorePermissions::SetUp();
    }
};

TEST_F(PreferenceStorePermissions, FilesAreCreatedForTheOwnerOnly) {
    // With this umask an ordinary new file would be 0644, so 0600 can only come from the store
    // itself. The store is still open when the modes are read, since closing may remove the -wal
    // and -shm.
    const mode_t before = ::umask(022);
    storetest::TempDir fresh;
    auto store = PreferenceStore::Open(fresh.path);
    store->SetInt("TotalCoin", 1);
    store->Commit();
    ::umask(before);
    for (const char* suffix : {"", "-wal", "-shm"})
        EXPECT_EQ(Mode(fresh.path.string() + "/prefs.sqlite3" + suffix), 0600u) << suffix;
}

// A read-only file cannot be written, and a directory with 0500 can be listed but takes no new
// files, so no journal can be made either. In both cases the saved values are read, later writes
// live in memory, and a commit leaves nothing pending although nothing reaches the disk. The
// second pass uses the same save, which the first has to leave unchanged.
TEST_F(PreferenceStoreDeniedAccess, SaveThatCannotBeWrittenIsPlayedWithOneWarning) {
    for (const bool directory : {false, true}) {
        SCOPED_TRACE(directory ? "read-only directory" : "read-only file");
        Log::Clear();
        const std::string bytes = ReadBytes(File());
        const auto names = Names(dir.path);
        {
            // Declared before the store, so it is destroyed after it: the store also has to close
            // while access is still denied.
            ModeFor readOnly(directory ? dir.path : File(), directory ? 0500 : 0400);
            auto store = PreferenceStore::Open(dir.path);
            EXPECT_EQ(store->GetInt("TotalCoin"), 250);
            EXPECT_EQ(store->LoadRecord("gameCanvas/Bar"), R"({"fillAmount":0.3})");
            store->SetInt("TotalCoin", 400); // play goes on in memory
            EXPECT_EQ(store->GetInt("TotalCoin"), 400);
            store->Commit();
            store->SetInt("TotalCoin", 500);
            store->Commit();
            EXPECT_FALSE(store->HasPendingWrites());
        }
        // One warning for the open, two commits and the close together.
        EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
        EXPECT_TRUE(Log::Contains(File().string(), LogLevel::Warning));
        EXPECT_TRUE(Log::Contains("will not be saved", LogLevel::Warning));
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
        EXPECT_TRUE(ReadBytes(File()) == bytes) << "the file was written";
        // The same names as before: nothing moved aside and no journal left behind.
        EXPECT_EQ(Names(dir.path), names);
    }
}

TEST_F(PreferenceStoreDeniedAccess, SaveThatCannotBeReadIsLeftAloneAndPlayGoesOnInMemory) {
    {
        // Gives the mode back at the end of this block, so the last line of the test can open the
        // file again.
        ModeFor unreadable(File(), 0);
        auto store = PreferenceStore::Open(dir.path);
        EXPECT_TRUE(store->FilePath().empty());
        EXPECT_EQ(store->GetInt("TotalCoin"), 0);
        store->SetInt("TotalCoin", 10);
        store->Commit();
        EXPECT_EQ(store->GetInt("TotalCoin"), 10);
        // The store must not change the mode to help itself.
        EXPECT_EQ(Mode(File()), 0u);
    }
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains(File().string(), LogLevel::Error));
    EXPECT_FALSE(Log::Contains("moved to"));
    EXPECT_EQ(Names(dir.path), (std::vector<std::string>{"prefs.sqlite3"}));
    // The old 250 and not 10: what was played in memory did not reach the file.
    EXPECT_EQ(PreferenceStore::Open(dir.path)->GetInt("TotalCoin"), 250);
}
