// Runs each selected test in a process of its own, because the game keeps much of its state in globals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "support/OwnProcess.h"

namespace {

bool passesAlone(const std::string& test) {
    std::cout << "[ RUN      ] " << test << std::endl;
    return kavo::test::passesInOwnProcess(test);
}

class OneProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& unit) override {
        if (unit.test_to_run_count() <= 1) return;
        std::string failures;
        for (int s = 0; s < unit.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *unit.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                const std::string name = std::string(suite.name()) + '.' + test.name();
                if (test.should_run() && !passesAlone(name)) failures += "[  FAILED  ] " + name + '\n';
            }
        }
        std::cout << unit.test_to_run_count() << " tests ran.\n" << (failures.empty() ? "All passed.\n" : failures);
        std::exit(failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

}  // namespace

// The sanitizer guesses the extent of a loaded library's thread-local storage, and after a wrong guess its leak check
// crashes. That storage is reached through the loader's own allocations anyway.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<OneProcessPerTest>().release());
    return RUN_ALL_TESTS();
}
