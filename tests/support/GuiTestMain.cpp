// main() of the test programs that need widgets: the environment holds one
// QApplication for all their tests. --engine=postgresql puts the window suites
// on the test server (talix::test::engineUnderTest).
#include "tests/support/UiTestEnvironment.h"

#include <cstring>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--engine=postgresql") == 0)
            qputenv("TALIX_TEST_ENGINE", "postgresql");
    return RUN_ALL_TESTS();
}
