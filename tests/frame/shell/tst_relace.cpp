/*
 * Checks how the command line's session switches become a session name, a mutex name, a window
 * title and a settings key. The name found in the arguments is passed on to the mutex and title
 * functions, so one data row checks the whole chain. The last test uses the mutex name as the
 * program would, to see that a second holder of it is refused while another session is admitted.
 */
#include "frame/shell/JedinaInstance.h"
#include "frame/shell/Relace.h"

#include <QTest>

class TestRelace : public QObject
{
    Q_OBJECT
private slots:
    void sessionName_data();
    void sessionName();
    void settingsKeyTakesEverySwitch();
    void oneInstancePerSession();
};

void TestRelace::sessionName_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mutex");
    QTest::addColumn<QString>("title");
    QTest::newRow("no switch") << QStringList{QStringLiteral("velor")} << QString() << "Velor - TAVRIX" << "Velor";
    QTest::newRow("named") << QStringList{QStringLiteral("velor"), QStringLiteral("/session:A")} << "A"
                           << "Velor - TAVRIX A" << "Velor (A)";
    QTest::newRow("blanks trimmed") << QStringList{QStringLiteral("/session:  sklad  ")} << "sklad"
                                    << "Velor - TAVRIX sklad" << "Velor (sklad)";
    QTest::newRow("capitals are no switch") << QStringList{QStringLiteral("/SESSION:A")} << QString() << "Velor - TAVRIX"
                                            << "Velor";
    QTest::newRow("first switch wins") << QStringList{QStringLiteral("/session:A"), QStringLiteral("/session:B")} << "A"
                                       << "Velor - TAVRIX A" << "Velor (A)";
}

void TestRelace::sessionName()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QString, mutex);
    QFETCH(QString, title);
    const QString found = NactiNazevRelace(arguments);
    QCOMPARE(found, name);
    QCOMPARE(NazevMutexu(found), mutex);
    QCOMPARE(TitulekAplikace(found), title);
}

void TestRelace::settingsKeyTakesEverySwitch()
{
    QCOMPARE(KlicRegistru({QStringLiteral("velor")}), QStringLiteral("Software/Tavrix/Velor"));
    // Unlike the session name, the key takes every switch, each as one more level, and keeps the
    // blanks. A slash inside a value becomes an underscore, so B/C adds the single level B_C and
    // not two.
    QCOMPARE(KlicRegistru({QStringLiteral("/session: A "), QStringLiteral("/session:B/C")}),
             QStringLiteral("Software/Tavrix/Velor/ A /B_C"));
}

void TestRelace::oneInstancePerSession()
{
    // The process id keeps test runs going on at the same time from refusing each other.
    const QString session = QStringLiteral("test-%1").arg(QCoreApplication::applicationPid());
    JedinaInstance first(NazevMutexu(session));
    QVERIFY(first.ziskej());
    // The first instance is still in scope here and holds the name.
    JedinaInstance second(NazevMutexu(session));
    QVERIFY(!second.ziskej());
    JedinaInstance other(NazevMutexu(session + QStringLiteral("-jina")));
    QVERIFY(other.ziskej());
}

QTEST_GUILESS_MAIN(TestRelace)
#include "tst_relace.moc"
