/*
 * Checks that two default-constructed players compare as equal by age.
 */
#include <gtest/gtest.h>
#include "ui/Comparators.h"
TEST(Dummy, Builds) { CPlayer a, b; EXPECT_EQ(LessByAge(&a, &b), 0); }
