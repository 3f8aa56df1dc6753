#include "platform/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace platform {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string result = status == 0 && name ? name.get() : type.name();
    // Log lines name the class as its author wrote it, without the engine's or a file's namespace.
    for (std::string_view prefix :
         {std::string_view("platform::"), std::string_view("(anonymous namespace)::")}) {
        for (auto at = result.find(prefix); at != std::string::npos; at = result.find(prefix)) {
            result.erase(at, prefix.size());
        }
    }
    return result;
}

} // namespace platform
