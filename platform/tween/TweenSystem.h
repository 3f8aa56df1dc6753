#pragma once
#include <cstddef>
namespace platform { struct TweenSystem { static void Advance(float) {} static void KillAll() {} static std::size_t ActiveCount() { return 0; } }; }
