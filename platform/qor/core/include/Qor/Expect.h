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
    explicit Expect(Exception::Id id) : outer_(detail::expectState.depth) {
        knobsCheck();
        auto& s = detail::expectState;
        s.ids[outer_ < s.maxDepth ? outer_ : s.maxDepth] = id;
        s.depth = outer_ + 1;
    }
    ~Expect() { detail::expectState.depth = outer_; }
    Expect(Expect const&) = delete;
    Expect& operator=(Expect const&) = delete;

    // Innermost guard's id on this thread, and how many are open.
    static Exception::Id current() noexcept;
    static unsigned int depth() noexcept { return detail::expectState.depth; }

    // One guard of id 0 for each hook of a pass, at the depth read when the
    // pass began.  Every hook returns to the guard's depth, so the guard
    // stays open from the first hook to the last and each hook only checks
    // the knobs; what runs between two hooks at the pass's own depth (a
    // failure handler, a release) runs through outside(), which closes the
    // guard around it and opens it again with its id named afresh, as a
    // guard opened there may have changed it.
    class Pass {
    public:
        explicit Pass(unsigned int depth) noexcept : outer_(depth) { reopen(); }
        ~Pass() { detail::expectState.depth = outer_; }
        Pass(Pass const&) = delete;
        Pass& operator=(Pass const&) = delete;

        // Before each hook.  May throw, as opening a guard may.
        [[gnu::always_inline]] static void hook() { knobsCheck(); }
        // If f throws, the guard stays closed: the pass is left.
        template <class F>
        void outside(F const& f) const {
            detail::expectState.depth = outer_;
            f();
            reopen();
        }

    private:
        void reopen() const noexcept {
            auto& s = detail::expectState;
            s.ids[outer_ < s.maxDepth ? outer_ : s.maxDepth] = 0;
            s.depth = outer_ + 1;
        }
        unsigned int outer_;
    };

private:
    [[gnu::always_inline]] static void knobsCheck() {
        std::uint64_t toInject;
        std::memcpy(&toInject, detail::expectState.toInject, sizeof toInject);
        if (toInject != 0) [[unlikely]] detail::throwExpectInjected();
    }
    unsigned int outer_;
};

}  // namespace Qor
