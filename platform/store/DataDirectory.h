#pragma once
// Where the game keeps its files (the preference store, the analytics log): the `--data-dir` option,
// else $XDG_DATA_HOME/FOLDER, else ~/.local/share/FOLDER, FOLDER being the game's own.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class DataDirectory {
public:
    /// The data directory: `option` when given, else $XDG_DATA_HOME/`folder` (when set to an absolute
    /// path), else $HOME/.local/share/`folder` (the account's home when $HOME is unset). Empty when no
    /// home can be found or `folder` is empty; callers then keep their data in memory.
    [[nodiscard]] static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& option,
                                                       const std::string& folder);
    /// Creates `directory` and its missing parents, each with owner-only permissions (0700); a directory that
    /// exists already is left as it is. False, with one error line naming the path, when it cannot be made.
    [[nodiscard]] static bool Ensure(const std::filesystem::path& directory);
};

} // namespace platform
