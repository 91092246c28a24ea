/*
 * Keeps the per-thread callback guard state, throws its refusals, and lets tests inject them.
 */
#include "Qor/Expect.h"

#include "Qor/Testing.h"

namespace Qor {

namespace detail {
constinit thread_local ExpectState expectState __attribute__((tls_model("initial-exec"))){};
void throwExpectRefused() { throwInternalException("callback guard refused"); }
void throwExpectOutOfRange() { throwRangeException("callback guard refused"); }
// Internal failures are used up before range failures. A count must be pending: with both at zero
// this would still decrement and throw.
void throwExpectInjected() {
    auto& s = expectState;
    if (s.toInject[0] > 0) {
        --s.toInject[0];
        throwExpectRefused();
    }
    --s.toInject[1];
    throwExpectOutOfRange();
}
}  // namespace detail

Exception::Id Expect::current() noexcept {
    auto const& s = detail::expectState;
    if (s.depth == 0) return 0;
    // Depth may exceed maxDepth; the index then stays on the last slot.
    return s.ids[(s.depth <= s.maxDepth ? s.depth : s.maxDepth) - 1];
}

namespace testing {
void expectFailuresIs(unsigned int n) noexcept { detail::expectState.toInject[0] = n; }
void expectRangeFailuresIs(unsigned int n) noexcept { detail::expectState.toInject[1] = n; }
}  // namespace testing

}  // namespace Qor
