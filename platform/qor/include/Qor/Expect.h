#pragma once
// The callback guard that every observer hook runs inside.  It sits on the
// path of every notification, so it is inline over a thread's own state.

#include <cstdint>
#include <cstring>

#include "Qor/Exception.h"

namespace Qor {

namespace detail {
struct ExpectState {
    static constexpr unsigned int maxDepth = 64;
    unsigned int depth;
    // Failures the test knobs still inject, refusals then range failures: a
    // guard reads both as one word.
    alignas(8) unsigned int toInject[2];
    // Guards deeper than maxDepth all write the last slot, which nobody
    // reads: a guard stores its id without comparing its depth.
    Exception::Id ids[maxDepth + 1];
};
// Initial-exec: the framework is loaded with the program, and a guard is on
// every notification.
extern constinit thread_local ExpectState expectState __attribute__((tls_model("initial-exec")));
[[noreturn]] void throwExpectRefused();
[[noreturn]] void throwExpectOutOfRange();
// Spends one injected failure, a refusal first.
[[noreturn]] void throwExpectInjected();
}  // namespace detail

class Expect {
public:
    // May throw: see testing::expectFailuresIs and expectRangeFailuresIs.
    explicit Expect(Exception::Id id) : Expect(Again{}, detail::expectState.depth) {
        idIs(id, outer_);
    }
    // For a caller that opens guard after guard with one id at one depth,
    // and read that depth once: it names the id once (idIs), and each guard
    // then checks the knobs and stores the depth, so that a loop of guards
    // carries no dependency from one store to the next load.  Whatever runs
    // at that depth between two guards may open a guard there itself: the
    // caller names its id again after it.
    struct Again {};
    Expect(Again, unsigned int depth) : outer_(depth) {
        auto& s = detail::expectState;
        std::uint64_t toInject;
        std::memcpy(&toInject, s.toInject, sizeof toInject);
        if (toInject != 0) [[unlikely]] detail::throwExpectInjected();
        s.depth = depth + 1;
    }
    static void idIs(Exception::Id id, unsigned int depth) noexcept {
        auto& s = detail::expectState;
        s.ids[depth < s.maxDepth ? depth : s.maxDepth] = id;
    }
    ~Expect() { detail::expectState.depth = outer_; }
    Expect(Expect const&) = delete;
    Expect& operator=(Expect const&) = delete;

    // Innermost guard's id on this thread, and how many are open.
    static Exception::Id current() noexcept;
    static unsigned int depth() noexcept { return detail::expectState.depth; }

private:
    unsigned int outer_;
};

}  // namespace Qor
