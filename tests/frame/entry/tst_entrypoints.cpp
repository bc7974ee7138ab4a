#include "frame/entry/Vstup.h"

#include <QTest>

namespace
{
const Vstup<int(int)> Zdvojnasob{u"Test.Zdvojnasob"};
} // namespace

// A key of an entry point: empty until registered, then running what was
// registered last, and empty again when taken back.
class TestEntryPoints : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Zdvojnasob.zrus(); }
    void missingEntryIsEmpty();
    void registeredEntryRuns();
    void laterRegistrationReplaces();
};

void TestEntryPoints::missingEntryIsEmpty()
{
    QVERIFY(!Zdvojnasob.registrovan());
    QVERIFY(!Zdvojnasob.funkce());
    QCOMPARE(Zdvojnasob.nazev(), QStringLiteral("Test.Zdvojnasob"));
}

void TestEntryPoints::registeredEntryRuns()
{
    Zdvojnasob.registruj([](int x) { return 2 * x; });
    QVERIFY(Zdvojnasob.registrovan());
    QCOMPARE(Zdvojnasob.funkce()(21), 42);
    Zdvojnasob.zrus();
    QVERIFY(!Zdvojnasob.registrovan());
}

void TestEntryPoints::laterRegistrationReplaces()
{
    Zdvojnasob.registruj([](int x) { return 2 * x; });
    Zdvojnasob.registruj([](int x) { return x + x + 1; });
    QCOMPARE(Zdvojnasob.funkce()(1), 3);
}

QTEST_GUILESS_MAIN(TestEntryPoints)
#include "tst_entrypoints.moc"
