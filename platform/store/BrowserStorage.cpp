#include "platform/store/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/core/Log.h"
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

namespace {

std::function<void()>& PendingReady() {
    static std::function<void()> ready;
    return ready;
}

// clang-format off
// The page's half lives in web/saves.js. Returns 0 when this build has none (Node, where the
// files are on disk), 1 when the mount started: mowhouse_storage_mounted follows.
EM_JS(int, mowhouse_mount_storage, (const char* dir), {
    if (!Module['mowhouseSaves']) return 0;
    Module['mowhouseSaves'].mount(UTF8ToString(dir), function(ok) { _mowhouse_storage_mounted(ok ? 1 : 0); });
    return 1;
});

EM_JS(void, mowhouse_request_sync, (), {
    if (Module['mowhouseSaves']) Module['mowhouseSaves'].request();
});
// clang-format on

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void mowhouse_storage_mounted(int ok) {
    if (!ok) Log::Warning("saves: the browser gives no lasting storage; progress lasts as long as the page");
    auto ready = std::move(PendingReady());
    PendingReady() = nullptr;
    if (ready) ready();
}

void BrowserStorage::Mount(const std::filesystem::path& dataDir, std::function<void()> ready) {
    PendingReady() = std::move(ready);
    if (!mowhouse_mount_storage(dataDir.c_str())) mowhouse_storage_mounted(1);
}

void BrowserStorage::ChangesCommitted() { mowhouse_request_sync(); }

#else

void BrowserStorage::Mount(const std::filesystem::path&, std::function<void()> ready) { ready(); }

void BrowserStorage::ChangesCommitted() {}

#endif

} // namespace platform
