// main() of the test programs that need widgets: the environment holds one
// QApplication for all their tests. --engine=postgresql puts the window suites
// on the test server (talix::test::engineUnderTest).
#include "tests/support/Engines.h"
#include "tests/support/UiTestEnvironment.h"

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    talix::test::takeEngineArgument(argc, argv);
    return RUN_ALL_TESTS();
}
