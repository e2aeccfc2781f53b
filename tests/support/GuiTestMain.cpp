// main() of the test programs that need widgets: the environment holds one
// QApplication for all their tests.
#include "tests/support/UiTestEnvironment.h"

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
