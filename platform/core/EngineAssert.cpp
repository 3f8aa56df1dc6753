#include "platform/core/EngineAssert.h"

#include <filesystem>
#include <string>

namespace platform {

void FailAssertion(std::string_view message, compat::source_location where) {
    // The file's own name is enough to find it; the build's absolute path is noise in a log.
    const std::string file = std::filesystem::path(where.file_name()).filename().string();
    throw AssertionFailure(file + ":" + std::to_string(where.line()) + ": " + std::string(message));
}

} // namespace platform
