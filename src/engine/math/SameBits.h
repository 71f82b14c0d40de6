#pragma once
/// Whether two plain values hold the very same bits: for a cache that must see a write of the same
/// numbers as no change at all, where `==` would take -0 for 0 and never match a NaN.

#include <cstring>
#include <type_traits>

namespace engine {

template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are the point, not the values
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
