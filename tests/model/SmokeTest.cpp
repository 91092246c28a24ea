/*
 * Builds a counted session on its own and checks that it starts in stateUnknown.
 */
#include <gtest/gtest.h>
#include "RuzizuVE/VeredeCommonTypes.h"
TEST(Smoke, Session) { auto s = Qor::newCounted<RuzizuVE::SessionStatus>(Qor::Name("s")); EXPECT_EQ(s->sessionState(), RuzizuVE::stateUnknown); }
