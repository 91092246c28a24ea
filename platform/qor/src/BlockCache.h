#pragma once
// Freed blocks of counted objects, kept per thread by size for the next
// allocation of that size.
//
// Containers free their members in the order they walk them, which for a
// hashed container is random in memory; the heap then coalesces each block
// with neighbours it has not touched for a long time, several cache misses a
// block.  A cached free touches only the block itself, still in the cache
// from its destructor.
//
// Every cached block is an ordinary heap block, so any of them can go back to
// the heap alone: over the thread's byte limit, when the limit is lowered,
// and when the thread ends.  Sanitizer builds cache nothing, so that a use
// after free and a leak are still seen.

#include <cstddef>

namespace Qor::detail {

void* cachedBlockNew(std::size_t size);
void cachedBlockDelete(void* p, std::size_t size) noexcept;

}  // namespace Qor::detail
