/*
 * Starts this same program again with a filter for one test and reads the result from its exit
 * status.
 */
#include "support/OwnProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kavo::test {

OwnProcess::OwnProcess(const std::string& test) {
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + test;
    std::string disabled = "--gtest_also_run_disabled_tests";
    std::string brief = "--gtest_brief=1";
    char* arguments[] = {program.data(), filter.data(), disabled.data(), brief.data(), nullptr};
    if (::posix_spawn(&m_child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) m_child = -1;
}

OwnProcess::~OwnProcess() {
    passed();
}

bool OwnProcess::passed() {
    int status = 0;
    // Zero means a normal exit with code 0, so a crash counts as failed, as does a process that
    // never started.
    if (m_child > 0 && ::waitpid(m_child, &status, 0) == m_child) m_passed = status == 0;
    // Makes a second call, such as the destructor's, return the stored result without waiting.
    m_child = -1;
    return m_passed;
}

bool passesInOwnProcess(const std::string& test) {
    return OwnProcess(test).passed();
}

}  // namespace kavo::test
