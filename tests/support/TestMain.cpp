#include "core/Datumy.h"
#include "tests/support/TestRegistration.h"

#include <cstdio>
#include <map>
#include <string>

namespace
{

std::map<std::string, VelorTests::TestFunction> &registeredTests()
{
    static std::map<std::string, VelorTests::TestFunction> tests;
    return tests;
}

// "/…/tests/core/tst_money.cpp" -> "tst_money"
std::string testName(const std::string &sourceFile)
{
    const std::size_t slash = sourceFile.find_last_of("/\\");
    std::string name = slash == std::string::npos ? sourceFile : sourceFile.substr(slash + 1);
    return name.substr(0, name.find_last_of('.'));
}

} // namespace

VelorTests::Registration::Registration(const char *sourceFile, TestFunction run)
{
    registeredTests().emplace(testName(sourceFile), run);
}

// Runs the test named by the first argument with the remaining arguments; the
// test sees its own name as the program's, as when it was a program of its own.
int main(int argc, char *argv[])
{
    readLocalTimeZoneOnce();
    const auto test = argc > 1 ? registeredTests().find(argv[1]) : registeredTests().end();
    if (test == registeredTests().end()) {
        std::fprintf(stderr, "Usage: %s <test> [QtTest options]\nTests:\n", argv[0]);
        for (const auto &[name, run] : registeredTests())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    return test->second(argc - 1, argv + 1);
}
