#include "BlockCache.h"

#include <atomic>
#include <cstdint>
#include <new>

#include "Qor/Ptr.h"
#include "Qor/Testing.h"

namespace Qor {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool cacheBuilt = false;
#else
constexpr bool cacheBuilt = true;
#endif

// Size classes of 16 bytes up to 256, which holds every record of the
// library on both word sizes; larger objects are rare and go to the heap.
constexpr std::size_t grain = 16;
constexpr std::size_t classCount = 16;
constexpr std::size_t largestCached = grain * classCount;

std::atomic<std::size_t> limitBytes{std::size_t{16} << 20};

// Trivially destructible, so that it stays usable while the thread's other
// thread-local objects are destroyed; the closer below empties it.  Each class
// is a stack of block addresses rather than a list threaded through the
// blocks: the addresses of the next few allocations are then known without
// touching those blocks, and can be asked for ahead.
struct Cache {
    enum State : unsigned char { unused, open, closed };
    struct Stack {
        void** slots;
        std::uint32_t count;
        std::uint32_t capacity;
    };
    Stack stacks[classCount];
    std::size_t bytes;
    State state;
};
constinit thread_local Cache cache{};

constexpr std::size_t blockSize(std::size_t k) noexcept { return (k + 1) * grain; }
// How many allocations ahead a cached block is asked for.
constexpr std::uint32_t prefetchDistance = 4;

void trim(Cache& c, std::size_t keep) noexcept {
    for (std::size_t k = classCount; k-- > 0;) {
        Cache::Stack& s = c.stacks[k];
        while (s.count > 0 && c.bytes > keep) {
            ::operator delete(s.slots[--s.count], blockSize(k));
            c.bytes -= blockSize(k);
        }
        if (s.count == 0 && s.slots) {
            ::operator delete(s.slots);
            s = {};
        }
    }
}

bool makeRoom(Cache::Stack& s) noexcept {
    if (s.count < s.capacity) return true;
    std::uint32_t const capacity = s.capacity ? 2 * s.capacity : 256;
    auto** slots = static_cast<void**>(::operator new(sizeof(void*) * capacity, std::nothrow));
    if (!slots) return false;
    for (std::uint32_t i = 0; i < s.count; ++i) slots[i] = s.slots[i];
    ::operator delete(s.slots);
    s.slots = slots;
    s.capacity = capacity;
    return true;
}

struct CacheCloser {
    ~CacheCloser() {
        cache.state = Cache::closed;
        trim(cache, 0);
    }
};
thread_local CacheCloser closer;

}  // namespace

namespace detail {

void* cachedBlockNew(std::size_t size) {
    if (!cacheBuilt || size == 0 || size > largestCached) return ::operator new(size);
    std::size_t const k = (size - 1) / grain;
    Cache& c = cache;
    Cache::Stack& s = c.stacks[k];
    if (s.count > 0) {
        void* b = s.slots[--s.count];
        c.bytes -= blockSize(k);
        // Cached blocks lie anywhere in the heap: the one a later allocation
        // will write is fetched now, so that it is there by then.
        if (s.count >= prefetchDistance) {
            auto const* ahead = static_cast<char const*>(s.slots[s.count - prefetchDistance]);
            for (std::size_t at = 0; at < blockSize(k); at += 64) __builtin_prefetch(ahead + at, 1);
        }
        return b;
    }
    // Rounded up, so that any block of the class serves any size in it.
    return ::operator new(blockSize(k));
}

void cachedBlockDelete(void* p, std::size_t size) noexcept {
    if (!cacheBuilt || size == 0 || size > largestCached) {
        ::operator delete(p, size);
        return;
    }
    std::size_t const k = (size - 1) / grain;
    Cache& c = cache;
    if (c.state == Cache::unused) {
        // Registers the closer's destructor for this thread.
        static_cast<void>(&closer);
        c.state = Cache::open;
    }
    std::size_t const limit = limitBytes.load(std::memory_order_relaxed);
    Cache::Stack& s = c.stacks[k];
    if (c.state == Cache::closed || c.bytes + blockSize(k) > limit || !makeRoom(s)) {
        ::operator delete(p, blockSize(k));
        // The limit may have been lowered on another thread.
        if (c.bytes > limit) trim(c, limit);
        return;
    }
    s.slots[s.count++] = p;
    c.bytes += blockSize(k);
}

}  // namespace detail

std::size_t VFPtrInterface::blockCacheBytes() noexcept {
    return cacheBuilt ? limitBytes.load(std::memory_order_relaxed) : 0;
}

void VFPtrInterface::blockCacheBytesIs(std::size_t n) noexcept {
    limitBytes.store(n, std::memory_order_relaxed);
    trim(cache, n);
}

namespace testing {
std::size_t cachedBlockBytes() noexcept { return cache.bytes; }
}  // namespace testing

}  // namespace Qor
