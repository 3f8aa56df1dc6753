#pragma once
// The value of one preference entry: the store keeps 32-bit integers, 32-bit floats and strings.

#include <string>
#include <variant>

namespace platform {

using PrefValue = std::variant<int, float, std::string>;

} // namespace platform
