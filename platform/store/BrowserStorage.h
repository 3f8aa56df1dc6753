#pragma once
// BrowserStorage: where the data directory lives when the game runs in a browser page — the
// browser's IndexedDB, so that saves outlast the page. Everywhere else (natively, under Node)
// the directory is on disk already and every call here does nothing.
//
// The page's files live in memory; the directory is read in from IndexedDB once, before the
// store opens, and written out after the frames whose commit changed something — batched, at
// most one write-out every half second — and at once when the page is hidden (a tab switched
// away, a phone's home or back gesture, the page closing).

#include <filesystem>
#include <functional>

namespace platform {

class BrowserStorage {
public:
    /// Mounts the browser's storage on `dataDir`, reads in what it holds, then calls `ready`.
    /// When the browser gives no storage, a warning says that saves last only as long as the
    /// page, and `ready` is called all the same. Without a browser `ready` is called at once.
    static void Mount(const std::filesystem::path& dataDir, std::function<void()> ready);
    /// The store committed writes to files in the data directory: they will reach the storage.
    static void ChangesCommitted();
};

} // namespace platform
