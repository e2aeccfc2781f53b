// main() of the test programs without widgets; --engine=postgresql puts their
// database suites on the test server (talix::test::engineUnderTest).
#include "tests/support/Engines.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    talix::test::takeEngineArgument(argc, argv);
    return RUN_ALL_TESTS();
}
