#pragma once
// The base of every counted object, with the switch that makes counts atomic;
// texts count their shares under the same switch.

#include <cstddef>

namespace Qor {

// Sized allocation of every counted object, and the thread-safe-pointer switch.
class VFPtrInterface {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    // Counts change with atomic read-modify-write exactly while this is set.
    static bool enableThreadSafePointers;
};

}  // namespace Qor
