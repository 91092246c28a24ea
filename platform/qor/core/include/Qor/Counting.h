#pragma once
// The base of every counted object, with the switch that makes counts atomic;
// texts count their shares under the same switch.

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Qor {

// Sized allocation of every counted object, and the thread-safe-pointer switch.
class VFPtrInterface {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    // Counts change with atomic read-modify-write exactly while this is set.
    static bool enableThreadSafePointers;
};

namespace detail {
// A count as a plain integer, for the paths where the switch is off and one
// thread owns the objects: the compiler then changes it in place, one
// instruction where a relaxed load and store take three.
[[gnu::always_inline]] inline std::uint32_t& plainCount(std::atomic<std::uint32_t>& count) noexcept {
    static_assert(sizeof count == sizeof(std::uint32_t));
    return *reinterpret_cast<std::uint32_t*>(&count);
}
}  // namespace detail

}  // namespace Qor
