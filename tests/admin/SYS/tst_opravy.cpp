#include "admin/SYS/QZ_U_SYSP1.h"
#include "admin/SYS/QZ_U_SYSP2.h"
#include "admin/SYS/QZ_U_SYSP5.h"
#include "frame/controls/TWqEdit.h"
#include "db/Session.h"
#include "db/ZakladniData.h"
#include "frame/upgrade/SkriptVerzi.h"
#include "frame/upgrade/UpgradeDB.h"
#include "frame/upgrade/VerzeDB.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace OpravyTest
{
bool groupHolds(const QString &pravo)
{
    return Sql::exists(db(), u"select 1 from cis13 where kod = 'SPRAVCI' and opravneni = ?"_s, {pravo}) &&
           Sql::exists(db(), u"select 1 from cis14 where kod = ? and prohlizeni = 'X'"_s, {pravo});
}
} // namespace OpravyTest

using namespace OpravyTest;

class TestOpravy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void renumberingShowsItsBox();
    void duplicatesShowItsBox();
    void revaluationAsksFirst();
    void userWithoutTheRightIsRefused();
    void administratorsHoldTheRights();
    void upgradeGrantsTheRights();

private:
    TestDatabase m_database;
};

void TestOpravy::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

void TestOpravy::init()
{
    prihlas(u"spravce"_s, true);
}

void TestOpravy::renumberingShowsItsBox()
{
    Sql::exec(db(), u"delete from kalkulace"_s);
    radek("kalkulace", u"kalkulace"_s, {u"60512304"_s});
    ScriptedMessages zpravy;
    TQZ_F_SYSP1 okno;
    okno.show();
    okno.B_Spustit->click();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).caption, u"Převod"_s);
    QCOMPARE(zpravy.shown().at(0).text, u"Převod je dokončen"_s);
    QCOMPARE(Sql::value(db(), u"select kalkulace from kalkulace"_s).toString(), u"60512306"_s);
    QVERIFY(!okno.isVisible());
}

void TestOpravy::duplicatesShowItsBox()
{
    ScriptedMessages zpravy;
    TQZ_F_SYSP2 okno;
    okno.show();
    okno.B_Spustit->click();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).caption, u"Likvidace duplicit"_s);
    QCOMPARE(zpravy.shown().at(0).text, u"Hotovo"_s);
}

void TestOpravy::revaluationAsksFirst()
{
    Sql::exec(db(), u"delete from sklad"_s);
    Sql::exec(db(), u"delete from cenik where cvyr = 'A1'"_s);
    radek("sklad", u"stredisko, cvyr, ucet_zasob, mnoz, kc_sklad"_s, {1, u"A1"_s, 1, 3.0, u"100"_s});
    radek("cenik", u"cvyr, nvyr, kc_vyrob"_s, {u"A1"_s, u"Prkno"_s, u"40"_s});
    const auto hodnota = [] { return Sql::value(db(), u"select kc_sklad from sklad"_s).toDouble(); };
    {
        ScriptedMessages zpravy;
        TQZ_F_SYSP5 okno;
        okno.show();
        QCOMPARE(okno.E_Pohyb->text(), u"10"_s);
        QCOMPARE(okno.E_Obdobi->text(), u"200901"_s);
        okno.E_Obdobi->setText(u"202313"_s);
        okno.B_Spustit->click();
        QCOMPARE(zpravy.shown().size(), 1);
        QCOMPARE(zpravy.shown().at(0).text, u"Chyba období"_s);
        QVERIFY(!okno.isVisible());
    }
    {
        ScriptedMessages zpravy; // the question answered No
        TQZ_F_SYSP5 okno;
        okno.show();
        okno.B_Spustit->click();
        QCOMPARE(zpravy.shown().at(0).text, u"Opravdu chcete pustit přecenění poč. stavů ?"_s);
        QCOMPARE(hodnota(), 100.0);
    }
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    TQZ_F_SYSP5 okno;
    okno.show();
    okno.B_Spustit->click();
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().at(1).caption, u"oprava stavu"_s);
    QCOMPARE(zpravy.shown().at(1).text, u"Hotovo"_s);
    QCOMPARE(hodnota(), 120.0);
}

void TestOpravy::userWithoutTheRightIsRefused()
{
    dejUzivateliPrava(u"karel"_s, {{u"SYS16"_s, u"P"_s}});
    prihlas(u"karel"_s, false);
    for (const QString &kod : {u"SYSP1"_s, u"SYSP2"_s, u"SYSP5"_s}) {
        ScriptedMessages zpravy;
        TQZ_F_SYSP1 okno;
        okno.spust(kod);
        QCOMPARE(zpravy.shown().size(), 1);
        QCOMPARE(zpravy.shown().at(0).text, ZakazVstupu);
    }
}

void TestOpravy::administratorsHoldTheRights()
{
    QVERIFY(groupHolds(u"SYSP1"_s));
    QVERIFY(groupHolds(u"SYSP2"_s));
    QVERIFY(groupHolds(u"SYSP5"_s));
}

void TestOpravy::upgradeGrantsTheRights()
{
    for (const QString &kod : {u"SYSP1"_s, u"SYSP2"_s, u"SYSP5"_s}) {
        Sql::exec(db(), u"delete from cis13 where opravneni = ?"_s, {kod});
        Sql::exec(db(), u"delete from cis14 where kod = ?"_s, {kod});
    }
    Sql::exec(db(), u"delete from versions"_s);
    ZapisVerzi(db(), u"1.2.1.9"_s);
    {
        ScriptedMessages zpravy;
        QStringList protokol;
        UpgradeDB upgrade(db(), SkriptVerzi::vestaveny(), CisloVerze(ZakladniData::VerzeStruktury),
                          [&protokol](const QString &radek) { protokol << radek; });
        upgrade.nastavCekani(1, 0, [](int) {});
        QVERIFY(upgrade.VyberVerzi());
        QVERIFY2(upgrade.ProvedUpgrade(), qPrintable(protokol.join(u'\n')));
    }
    QCOMPARE(VerzeDatabaze(db()), CisloVerze(ZakladniData::VerzeStruktury));
    QVERIFY(groupHolds(u"SYSP1"_s));
    QVERIFY(groupHolds(u"SYSP2"_s));
    QVERIFY(groupHolds(u"SYSP5"_s));
}

QTEST_MAIN(TestOpravy)
#include "tst_opravy.moc"
