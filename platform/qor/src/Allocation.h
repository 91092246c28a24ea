#pragma once
// The framework's own heap: counted objects and hash-map bucket arrays.

#include <cstddef>

namespace Qor::detail {

void* allocate(std::size_t size);
void deallocate(void* p, std::size_t size) noexcept;

}  // namespace Qor::detail
