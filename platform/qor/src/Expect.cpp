/*
 * Keeps a per-thread stack of the ids of open guards: constructing one pushes, destroying one
 * pops, so guards must close in reverse order on their own thread.
 */
#include "Qor/Expect.h"

#include "Qor/Testing.h"

namespace Qor {

namespace {
constexpr unsigned int maxDepth = 64;
thread_local Exception::Id ids[maxDepth];
thread_local unsigned int openGuards = 0;
thread_local unsigned int failuresToInject = 0;
}  // namespace

Expect::Expect(Exception::Id id) {
    if (failuresToInject > 0) {
        --failuresToInject;
        throwInternalException("callback guard refused");
    }
    // Guards beyond the 64th are counted but not recorded, so current() keeps answering the 64th
    // one's id.
    if (openGuards < maxDepth) ids[openGuards] = id;
    ++openGuards;
}

Expect::~Expect() { --openGuards; }

Exception::Id Expect::current() noexcept {
    if (openGuards == 0) return 0;
    return ids[(openGuards <= maxDepth ? openGuards : maxDepth) - 1];
}

unsigned int Expect::depth() noexcept { return openGuards; }

namespace testing {
void expectFailuresIs(unsigned int n) noexcept { failuresToInject = n; }
}  // namespace testing

}  // namespace Qor
