#pragma once
// Hooks through which tests steer and read the framework.  Nothing in the
// framework's users calls them.

#include <cstdint>

namespace Qor::testing {

// Bytes handed out by the sized allocation of counted objects and not yet
// returned, and how many allocations it has made.
std::int64_t sizedBytesOutstanding() noexcept;
std::uint64_t sizedAllocations() noexcept;
// The allocations this thread has made from the framework's own heap
// (counted objects, bucket arrays, the storage of texts) where that heap is
// not the program's operator new, so that a count of operator new misses
// them; 0 where it is.
std::uint64_t heapAllocationsOfThread() noexcept;

// While on, the stream adapters' base handlers, the message channel's entries
// and directory entries record what they were asked to do
// (testing::adapterLog, QorEntry::modeLog, Dir::Entry::modes); off, they keep
// nothing, as in a program that is not a test.  Off by default; every test
// program of the library turns it on at its start.
void adapterRecordingIs(bool on) noexcept;
bool adapterRecording() noexcept;

// The next n callback guards constructed on this thread throw
// Qor::InternalException "callback guard refused".
void expectFailuresIs(unsigned int n) noexcept;
// The same with Qor::RangeException "callback guard refused": what an inbound
// enumeration conversion's guard catches and counts.
void expectRangeFailuresIs(unsigned int n) noexcept;

}  // namespace Qor::testing
