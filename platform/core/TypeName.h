#pragma once
// Readable names of C++ types, for log lines and missing-reference messages.

#include <string>
#include <typeinfo>

namespace platform {

/// The demangled name of a type without the engine's namespace ("PlayerStats", "Rigidbody").
[[nodiscard]] std::string DemangledName(const std::type_info& type);

/// The readable name of `T`, without the engine's namespace prefix.
template <typename T> [[nodiscard]] const std::string& TypeName() {
    static const std::string name = DemangledName(typeid(T));
    return name;
}

} // namespace platform
