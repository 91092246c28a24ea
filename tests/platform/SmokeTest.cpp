/*
 * Checks that a one-letter counted text compares equal to its literal.
 */
#include <gtest/gtest.h>
#include "Qor/String.h"
TEST(Smoke, Text) { EXPECT_EQ(Qor::String8("a"), "a"); }
