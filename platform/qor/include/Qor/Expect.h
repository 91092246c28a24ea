#pragma once
// The callback guard that every observer hook runs inside.  It sits on the
// path of every notification, so it is inline over a thread's own state.

#include "Qor/Exception.h"

namespace Qor {

namespace detail {
struct ExpectState {
    static constexpr unsigned int maxDepth = 64;
    unsigned int depth;
    unsigned int failuresToInject;
    unsigned int rangeFailuresToInject;
    Exception::Id ids[maxDepth];
};
// Initial-exec: the framework is loaded with the program, and a guard is on
// every notification.
extern constinit thread_local ExpectState expectState __attribute__((tls_model("initial-exec")));
[[noreturn]] void throwExpectRefused();
[[noreturn]] void throwExpectOutOfRange();
}  // namespace detail

class Expect {
public:
    // May throw: see testing::expectFailuresIs and expectRangeFailuresIs.
    explicit Expect(Exception::Id id) : Expect(id, detail::expectState.depth) {}
    // For a caller that opens guard after guard at one depth and read that
    // depth once: opening and closing then only store the depth, so that a
    // loop of guards carries no dependency from one store to the next load.
    Expect(Exception::Id id, unsigned int depth) : outer_(depth) {
        auto& s = detail::expectState;
        if (s.failuresToInject > 0) [[unlikely]] {
            --s.failuresToInject;
            detail::throwExpectRefused();
        }
        if (s.rangeFailuresToInject > 0) [[unlikely]] {
            --s.rangeFailuresToInject;
            detail::throwExpectOutOfRange();
        }
        if (depth < s.maxDepth) s.ids[depth] = id;
        s.depth = depth + 1;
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
