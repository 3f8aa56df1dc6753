/*
 * Checks how the data directory is chosen and how it is made ready. Resolving reads only the
 * option and the environment, which the test sets for itself, and compares the resulting paths.
 * Making it ready works on real directories in a scratch directory, where the permission bits and
 * the logged errors show the outcome.
 */
#include "platform/store/DataDirectory.h"

#include "StoreTestSupport.h"
#include "tests/support/ScopedEnv.h"

#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

using platform::DataDirectory;
using platform::Log;
using platform::LogLevel;
using storetest::StoreTest;
using testsupport::ScopedEnv;
namespace fs = std::filesystem;

namespace {

// Keeps the set-id and sticky bits along with the nine permission bits, so a comparison with 0700
// also fails if one of those is set.
unsigned Mode(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

} // namespace

TEST(DataDirectoryResolve, OptionThenXdgDataHomeThenHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        // A given directory is used as it is; the folder name is added only to the paths taken
        // from the environment.
        EXPECT_EQ(DataDirectory::Resolve(fs::path("/given/dir"), "mowhouse"), fs::path("/given/dir"));
        EXPECT_EQ(DataDirectory::Resolve(std::nullopt, "mowhouse"), fs::path("/data/xdg/mowhouse"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/xdg"); // not absolute: ignored
        EXPECT_EQ(DataDirectory::Resolve(std::nullopt, "mowhouse"),
                  fs::path("/home/player/.local/share/mowhouse"));
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataDirectory::Resolve(std::nullopt, "mowhouse"),
              fs::path("/home/player/.local/share/mowhouse"));
    EXPECT_EQ(DataDirectory::Resolve(std::nullopt, ""), fs::path())
        << "no folder: in memory, not the shared directory";
}

using DataDirectoryEnsure = StoreTest;

// Two levels are missing, and both have to end up with 0700, not just the last one.
TEST_F(DataDirectoryEnsure, CreatesMissingDirectoriesForTheOwnerOnly) {
    const fs::path target = dir.path / "share" / "mowhouse";
    ASSERT_TRUE(DataDirectory::Ensure(target));
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(Mode(target), 0700u);
    EXPECT_EQ(Mode(target.parent_path()), 0700u);
    EXPECT_TRUE(DataDirectory::Ensure(target)); // already there
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(DataDirectoryEnsure, ExistingDirectoryKeepsItsPermissions) {
    const fs::path target = dir.path / "chosen";
    fs::create_directory(target);
    ::chmod(target.c_str(), 0750);
    EXPECT_TRUE(DataDirectory::Ensure(target));
    EXPECT_EQ(Mode(target), 0750u);
}

// The file is tried as the directory itself and then as the parent of one; each attempt logs its
// own error, hence two.
TEST_F(DataDirectoryEnsure, FileInTheWayIsAnError) {
    const fs::path blocker = dir.path / "blocker";
    storetest::WriteBytes(blocker, "x");
    EXPECT_FALSE(DataDirectory::Ensure(blocker));
    EXPECT_FALSE(DataDirectory::Ensure(blocker / "below"));
    EXPECT_EQ(Log::Count(LogLevel::Error), 2);
    EXPECT_TRUE(Log::Contains(blocker.string(), LogLevel::Error));
}
