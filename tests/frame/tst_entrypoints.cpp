/*
 * Stores a callable under a key, reads it back by key and signature, and expects an empty result
 * when either does not match. The store outlives a single test, so the tests remove the keys they
 * use.
 */
#include "frame/EntryPoints.h"

#include <QTest>

// Entry points that higher layers register for lower ones.
class TestEntryPoints : public QObject
{
    Q_OBJECT
private slots:
    void missingEntryIsEmpty();
    void registeredEntryRuns();
    void otherSignatureIsEmpty();
};

void TestEntryPoints::missingEntryIsEmpty()
{
    EntryPoints::remove(EntryPoints::ArchivDatabaze);
    QVERIFY(!EntryPoints::get<bool()>(EntryPoints::ArchivDatabaze));
}

void TestEntryPoints::registeredEntryRuns()
{
    int calls = 0;
    EntryPoints::set<bool()>(EntryPoints::ArchivDatabaze, [&calls] { return ++calls == 1; });
    const auto archiv = EntryPoints::get<bool()>(EntryPoints::ArchivDatabaze);
    QVERIFY(archiv);
    QVERIFY(archiv());
    // The count is 1 only because of the explicit call above; neither storing nor fetching runs
    // the entry.
    QCOMPARE(calls, 1);
    EntryPoints::remove(EntryPoints::ArchivDatabaze);
}

void TestEntryPoints::otherSignatureIsEmpty()
{
    EntryPoints::set<void()>(EntryPoints::ObnovaDatabaze, [] {});
    QVERIFY(!EntryPoints::get<bool()>(EntryPoints::ObnovaDatabaze));
    QVERIFY(EntryPoints::get<void()>(EntryPoints::ObnovaDatabaze));
    EntryPoints::remove(EntryPoints::ObnovaDatabaze);
}

QTEST_GUILESS_MAIN(TestEntryPoints)
#include "tst_entrypoints.moc"
