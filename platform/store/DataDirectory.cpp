#include "platform/store/DataDirectory.h"

#include "platform/core/Log.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return {};
}

} // namespace

fs::path DataDirectory::Resolve(const std::optional<fs::path>& option, const std::string& folder) {
    if (option && !option->empty()) return *option;
    // Without a folder of its own the game would spread its files over the shared data directory.
    if (folder.empty()) return {};
    // The base directory rules ignore a relative $XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / folder;
    }
    const fs::path home = HomeDirectory();
    if (home.empty()) return {};
    return home / ".local" / "share" / folder;
}

bool DataDirectory::Ensure(const fs::path& directory) {
    if (directory.empty()) {
        Log::Error("DataDirectory: no data directory is known");
        return false;
    }
    std::error_code error;
    // Collect the missing directories from the deepest up, then make them from the top down.
    std::vector<fs::path> missing;
    for (fs::path at = directory; !at.empty() && !fs::exists(fs::symlink_status(at, error));
         at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        // mkdir with 0700 leaves no moment in which the directory is open to others; the umask can only
        // take bits away, and chmod puts the owner's back.
        if (::mkdir(at->c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            Log::Error("DataDirectory: cannot create " + at->string() + ": " + std::strerror(errno));
            return false;
        }
        ::chmod(at->c_str(), S_IRWXU);
    }
    if (!fs::is_directory(directory, error)) {
        Log::Error("DataDirectory: " + directory.string() + " is not a directory");
        return false;
    }
    return true;
}

} // namespace platform
