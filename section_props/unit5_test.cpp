#include "section_props/section_calc.h"
#include <gtest/gtest.h>
TEST(Placeholder2, Builds) {}
