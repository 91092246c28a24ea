// The callback guard's test knobs: each injected failure is spent by exactly
// one guard, refusals before range failures, and a guard that throws leaves
// the depth as it was.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Qor/Exception.h"
#include "Qor/Expect.h"
#include "Qor/Testing.h"

namespace {

enum class Outcome { opens, refused, outOfRange };

Outcome openGuard() {
    try {
        Qor::Expect guard(7);
        EXPECT_EQ(Qor::Expect::current(), 7u);
        return Outcome::opens;
    } catch (Qor::InternalException const&) {
        return Outcome::refused;
    } catch (Qor::RangeException const&) {
        return Outcome::outOfRange;
    }
}

class ExpectKnobs : public ::testing::Test {
protected:
    void TearDown() override {
        Qor::testing::expectFailuresIs(0);
        Qor::testing::expectRangeFailuresIs(0);
    }
};

TEST_F(ExpectKnobs, EachInjectedFailureIsSpentByOneGuardRefusalsFirst) {
    struct Case {
        unsigned int refusals;
        unsigned int rangeFailures;
        std::vector<Outcome> guards;
    };
    Case const cases[] = {
        {0, 0, {Outcome::opens}},
        {1, 0, {Outcome::refused, Outcome::opens}},
        {0, 1, {Outcome::outOfRange, Outcome::opens}},
        {0, 2, {Outcome::outOfRange, Outcome::outOfRange, Outcome::opens}},
        {2, 1, {Outcome::refused, Outcome::refused, Outcome::outOfRange, Outcome::opens}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.refusals << " refusals, " << c.rangeFailures << " range failures");
        Qor::testing::expectFailuresIs(c.refusals);
        Qor::testing::expectRangeFailuresIs(c.rangeFailures);
        unsigned int const depth = Qor::Expect::depth();
        for (Outcome expected : c.guards) {
            EXPECT_EQ(openGuard(), expected);
            EXPECT_EQ(Qor::Expect::depth(), depth);
        }
    }
}

// Guards nested past the recorded depth still open and close, and the ids
// within it stay readable.
TEST(Expect, GuardsDeeperThanTheRecordedDepthLeaveTheOuterIdsAlone) {
    constexpr unsigned int deeper = Qor::detail::ExpectState::maxDepth + 8;
    std::function<void(unsigned int)> nest = [&](unsigned int level) {
        Qor::Expect guard(level + 100);
        if (level + 1 < deeper) nest(level + 1);
        if (level < Qor::detail::ExpectState::maxDepth) {
            EXPECT_EQ(Qor::Expect::current(), level + 100);
        }
    };
    unsigned int const depth = Qor::Expect::depth();
    nest(depth);
    EXPECT_EQ(Qor::Expect::depth(), depth);
}

}  // namespace
