#include "db/Session.h"
#include "frame/shell/QZ_U.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QTest>

using namespace Qt::StringLiterals;

// The main window hides the commands a user may not use without telling
// him so: the rights are tested quietly when the window is shown and when
// the menu is filled again (after "Změna skladu").
class TestOmezenyUzivatel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startsWithoutABox_data();
    void startsWithoutABox();

private:
    TestDatabase m_database;
};

void TestOmezenyUzivatel::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // A clerk who invoices and may not open the movements' windows.
    dejUzivateliPrava(u"prodavac"_s, {{u"FAK20"_s, u"PANZ"_s}, {u"FAK01"_s, u"P"_s}});
}

void TestOmezenyUzivatel::startsWithoutABox_data()
{
    QTest::addColumn<QString>("uzivatel");
    QTest::addColumn<bool>("spravce");
    QTest::addColumn<bool>("preceneniVidet");
    QTest::newRow("clerk without the movements' rights") << u"prodavac"_s << false << false;
    QTest::newRow("administrator") << u"spravce"_s << true << true;
}

void TestOmezenyUzivatel::startsWithoutABox()
{
    QFETCH(QString, uzivatel);
    QFETCH(bool, spravce);
    QFETCH(bool, preceneniVidet);

    prihlas(uzivatel, spravce);
    Relace().AktualniStredisko = 1;
    ScriptedMessages zpravy;
    TQZ_F okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QTest::qWait(50); // the checks that follow the first showing
    QAction *preceneni = okno.akce(u"Sklad/Přecenění příjemek"_s);
    QVERIFY(preceneni);
    QCOMPARE(preceneni->isVisible(), preceneniVidet);

    // The menu filled again, as "Změna skladu" does after the picker.
    okno.NaplnPanelyANabidku();
    QCOMPARE(preceneni->isVisible(), preceneniVidet);
    QVERIFY2(zpravy.shown().isEmpty(), qPrintable(zpravy.shown().value(0).text));
}

QTEST_MAIN(TestOmezenyUzivatel)
#include "tst_omezenyuzivatel.moc"
