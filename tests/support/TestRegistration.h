#pragma once

// The tests of one folder share one program, whose first argument names the
// test to run: the name of the source file that holds its QTEST_MAIN, without
// the extension (tst_money). Fewer programs make a much shorter build.
//
// QTEST_MAIN and QTEST_GUILESS_MAIN keep their meaning (the application
// object, then QTest::qExec on the test object); they only register that
// function under the source file's name instead of defining main().
// tests/support/TestMain.cpp holds the main() that runs the named test. The
// build includes this header before each test source (velor_test).

#include <QCoreApplication>
#include <QStringList>
#include <QtTest/qtest.h>

namespace VelorTests
{

using TestFunction = int (*)(int argc, char *argv[]);

// Registers the test whose QTEST_MAIN stands in sourceFile.
struct Registration
{
    Registration(const char *sourceFile, TestFunction run);
};

// The arguments that run the running test again in a second process of the
// program (QCoreApplication::applicationFilePath()): its name, then more.
inline QStringList argumentsOfThisTest(const QStringList &more)
{
    return QStringList{QCoreApplication::arguments().constFirst()} + more;
}

} // namespace VelorTests

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                            \
    static int velorRunTest_##TestObject(int argc, char *argv[])                                       \
    {                                                                                                  \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                             \
        __VA_ARGS__                                                                                    \
        TestObject tc;                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                          \
    }                                                                                                  \
    static const VelorTests::Registration velorRegistration_##TestObject(__FILE__,                     \
                                                                         velorRunTest_##TestObject);
