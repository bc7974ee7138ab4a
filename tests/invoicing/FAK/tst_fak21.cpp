#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqMemo.h"
#include "frame/controls/TWqStatusBar.h"
#include "invoicing/FAK/QZ_U_FAK21.h"
#include "records/TFakturaDetail.h"
#include "records/TFakturaHlavicka.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// The header window offscreen on a caller's header: the checks of a save
// with their messages and fields, the effects of the movement, the discount
// of the order or partner, the discount questions, the recipient as a
// registered partner or typed, and closing with changes.
class TestFak21 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void checks_data();
    void checks();
    void savesHeaderAndMovesCaller();
    void movementEffects_data();
    void movementEffects();
    void discountFromOrderOrPartner_data();
    void discountFromOrderOrPartner();
    void orderDiscountQuestion_data();
    void orderDiscountQuestion();
    void recipientPartnerOrTyped();
    void closingWithChanges_data();
    void closingWithChanges();

private:
    TestDatabase m_database;
};

namespace
{
constexpr int Partner = 12345678;
constexpr int PartnerBezSlevy = 22222222;
constexpr int ZakazkaSeSlevou = 501;
constexpr int ZakazkaBezSlevy = 502;

QDate prvniDen()
{
    const QDate dnes = QDate::currentDate();
    return QDate(dnes.year(), dnes.month(), 1);
}

void setParameter(const QString &kod, const QString &hodnota)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    Sql::exec(db, u"delete from zaklparam where kod = ?"_s, {kod});
    if (!hodnota.isNull())
        Sql::exec(db, u"insert into zaklparam (kod, poradi, hodnota) values (?, 0, ?)"_s, {kod, hodnota});
}

// The caller's side: its header, items and state, and the window on them.
struct Volajici {
    TFakturaHlavicka hlavicka;
    TFakturaData polozky;
    std::unique_ptr<TQZ_F_FAK21> okno = std::make_unique<TQZ_F_FAK21>(nullptr);

    // A new header with every check passing, shown in AkceNew.
    void ukaz(const QString &funkce = u"FAKTURA"_s)
    {
        hlavicka.pohyb = 51;
        hlavicka.d_b_kod = u"KB"_s;
        hlavicka.dat_vys = hlavicka.dat_dph = QDateTime(prvniDen(), QTime(0, 0));
        hlavicka.dat_spla = QDateTime(prvniDen().addDays(15), QTime(0, 0));
        hlavicka.fuhrady = u"převodním příkazem"_s;
        okno->Nastav({AkceNew, funkce, FakturaPrazdna, hlavicka, polozky});
        okno->show();
    }
};

TFakturaPolozka discountLine()
{
    TFakturaPolozka p;
    p.PORADI = 1;
    p.DRUH = u"%"_s;
    p.DPH = 21;
    p.MNOZ = 5;
    return p;
}
} // namespace

void TestFak21::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    Relace().AktualniObdobi = QDate::currentDate().toString(u"yyyyMM"_s);
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    struct Pohyb {
        int kod, vydej, typ, okruh, prevod;
    };
    // The seeded movements give way to ones with known columns.
    Sql::exec(db, u"delete from cis09"_s);
    Sql::exec(db, u"delete from cis07"_s);
    Sql::exec(db, u"delete from cis01"_s);
    Sql::exec(db, u"delete from poznamky"_s);
    for (const Pohyb &p : {Pohyb{50, 1, 1, 0, 0}, Pohyb{51, 1, 1, 0, 0}, Pohyb{52, 2, 1, 0, 0},
                           Pohyb{53, 8, 1, 0, 61}, Pohyb{55, 3, 1, 0, 0}, Pohyb{60, 1, 1, 99, 0},
                           Pohyb{70, 1, 2, 0, 0}})
        Sql::exec(db,
                  u"insert into cis09 (kod, obsah, vydej, typ, okruh, pohyb_prevod) values (?, ?, ?, ?, ?, ?)"_s,
                  {p.kod, u"Pohyb %1"_s.arg(p.kod), p.vydej, p.typ, p.okruh, p.prevod});
    Sql::exec(db, u"insert into cis07 (kod, obsah, pred, ucet) values ('KB', 'Banka', '19', '123456')"_s);
    Sql::exec(db, u"insert into cis01 (kod, obsah) values (2001, 'Sklad')"_s);
    Sql::exec(db, u"insert into partneri (ico, orgj, drc, nazev1, ulice, mesto, splat, typs, sleva) "
                  "values (?, 0, 'CZ12345678', 'Dřevo s.r.o.', 'Lesní 1', 'Brno', 30, 'S', 2)"_s,
              {Partner});
    Sql::exec(db, u"insert into partneri (ico, orgj, nazev1, mesto) values (?, 0, 'Bez slevy', 'Praha')"_s,
              {PartnerBezSlevy});
    Sql::exec(db, u"insert into zakazky (zakazka, nazev, ico, orgj, objednavka, typs, sleva) "
                  "values (?, 'Se slevou', ?, 0, 'OBJ-1', 'P', 7)"_s,
              {ZakazkaSeSlevou, PartnerBezSlevy});
    Sql::exec(db, u"insert into zakazky (zakazka, nazev, ico, orgj, objednavka) "
                  "values (?, 'Bez slevy', ?, 0, 'OBJ-2')"_s,
              {ZakazkaBezSlevy, Partner});
    Sql::exec(db, u"insert into faktury (cisfa, znak) values (900, '!')"_s);
    Sql::exec(db, u"insert into faktury (cisfa, znak) values (901, '')"_s);
    Sql::exec(db, u"insert into poznamky (typ, kod, obsah) values ('T', 7, ?)"_s,
              {u"#prenDPH#\nDaň odvede zákazník."_s});
}

void TestFak21::init()
{
    setParameter(u"UEPREVOD"_s, {});
}

void TestFak21::checks_data()
{
    QTest::addColumn<std::function<void(TQZ_F_FAK21 &)>>("zmen");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<QString>("pole");
    using Zmena = std::function<void(TQZ_F_FAK21 &)>;
    auto datum = [](TWqDateEdit *TQZ_F_FAK21::*pole, QDate d) {
        return Zmena([pole, d](TQZ_F_FAK21 &o) { (o.*pole)->setDate(d); });
    };
    QTest::newRow("no movement") << Zmena([](TQZ_F_FAK21 &o) { o.EditPohyb->clear(); }) << u"Zadejte pohyb!"_s
                                 << u"pohyb"_s;
    QTest::newRow("movement 50 offered") << Zmena([](TQZ_F_FAK21 &o) { o.EditPohyb->setText(u"50"_s); })
                                         << u"Zadejte pohyb větší než 50!"_s << u"pohyb"_s;
    QTest::newRow("unknown movement") << Zmena([](TQZ_F_FAK21 &o) { o.EditPohyb->setText(u"56"_s); })
                                      << u"Zadejte existující pohyb!"_s << u"pohyb"_s;
    QTest::newRow("movement not for invoices") << Zmena([](TQZ_F_FAK21 &o) { o.EditPohyb->setText(u"55"_s); })
                                               << u"Tento pohyb není přípustný u faktury!"_s << u"pohyb"_s;
    QTest::newRow("unknown centre") << Zmena([](TQZ_F_FAK21 &o) {
        o.ucetnictvi = u"UEKOR"_s;
        o.EditStredisko->setAsInteger(9999);
    }) << u"Zadejte existující středisko!"_s << u"stredisko"_s;
    QTest::newRow("storno only cancelled")
        << Zmena([](TQZ_F_FAK21 &o) { o.EditSTORNO_DOKLADU->setAsInteger(900); })
        << u"Zadejte existující číslo dokladu!"_s << u"storno"_s;
    QTest::newRow("unknown order") << Zmena([](TQZ_F_FAK21 &o) { o.EditZAKAZKA->setAsInteger(999); })
                                   << u"Zadejte existující zakázku!"_s << u"zakazka"_s;
    QTest::newRow("no bank") << Zmena([](TQZ_F_FAK21 &o) { o.EditD_B_KOD->clear(); }) << u"Zadejte banku!"_s
                             << u"banka"_s;
    QTest::newRow("unknown bank") << Zmena([](TQZ_F_FAK21 &o) { o.EditD_B_KOD->setText(u"XX"_s); })
                                  << u"Zadejte existující banku!"_s << u"banka"_s;
    QTest::newRow("issue date no date") << Zmena([](TQZ_F_FAK21 &o) { o.DateEditDAT_VYS->setText(u"x"_s); })
                                        << u"Zadejte platné datum!"_s << u"vystaveni"_s;
    QTest::newRow("issue date already transferred") << Zmena([](TQZ_F_FAK21 &) {
        setParameter(u"UEPREVOD"_s, u"UEKOR 001 "_s + prvniDen().toString(u"d.M.yyyy"_s));
    }) << u"Faktury s tímto datumem už byly odeslány pro zpracování v účetní evidenci."_s << u"vystaveni"_s;
    QTest::newRow("tax date no date") << Zmena([](TQZ_F_FAK21 &o) { o.DateEditDAT_DPH->setText(u"x"_s); })
                                      << u"Zadejte platné datum!"_s << u"dph"_s;
    QTest::newRow("due date no date") << Zmena([](TQZ_F_FAK21 &o) { o.DateEditDAT_SPLA->setText(u"x"_s); })
                                      << u"Zadejte platné datum!"_s << u"splatnost"_s;
    QTest::newRow("tax date outside period") << datum(&TQZ_F_FAK21::DateEditDAT_DPH, prvniDen().addDays(-1))
                                             << u"Zadejte datum v rozmezí současného období!"_s << u"dph"_s;
    QTest::newRow("tax date after issue") << datum(&TQZ_F_FAK21::DateEditDAT_DPH, prvniDen().addDays(1))
                                          << u"Datum je menší než datum zdanitelného plnění!"_s << u"vystaveni"_s;
    QTest::newRow("tax date after due") << Zmena([](TQZ_F_FAK21 &o) {
        o.DateEditDAT_VYS->setDate(prvniDen().addDays(2));
        o.DateEditDAT_DPH->setDate(prvniDen().addDays(1));
        o.DateEditDAT_SPLA->setDate(prvniDen());
    }) << u"Datum je menší než datum zdanitelného plnění!"_s << u"splatnost"_s;
    QTest::newRow("issue after the 15th of next month")
        << datum(&TQZ_F_FAK21::DateEditDAT_VYS, prvniDen().addMonths(1).addDays(15))
        << u"Zadejte datum v platném rozmezí!"_s << u"vystaveni"_s;
    QTest::newRow("no payment form") << Zmena([](TQZ_F_FAK21 &o) { o.EditFUHRADY->clear(); })
                                     << u"Zadejte formu úhrady!"_s << u"fuhrady"_s;
}

void TestFak21::checks()
{
    QFETCH(std::function<void(TQZ_F_FAK21 &)>, zmen);
    QFETCH(QString, zprava);
    QFETCH(QString, pole);
    ScriptedMessages zpravy;
    Volajici v;
    v.ukaz();
    QVERIFY(v.okno->isVisible());
    zmen(*v.okno);
    const TFakturaHlavicka pred = v.hlavicka;
    QVERIFY(!v.okno->Uloz());
    const QHash<QString, QWidget *> pole_ = {
        {u"pohyb"_s, v.okno->EditPohyb},           {u"stredisko"_s, v.okno->EditStredisko},
        {u"storno"_s, v.okno->EditSTORNO_DOKLADU}, {u"zakazka"_s, v.okno->EditZAKAZKA},
        {u"banka"_s, v.okno->EditD_B_KOD},         {u"vystaveni"_s, v.okno->DateEditDAT_VYS},
        {u"dph"_s, v.okno->DateEditDAT_DPH},       {u"splatnost"_s, v.okno->DateEditDAT_SPLA},
        {u"fuhrady"_s, v.okno->EditFUHRADY}};
    QVERIFY(v.okno->StatusBar->JeChyba());
    QCOMPARE(v.okno->StatusBar->TextChyba(), zprava);
    QCOMPARE(v.okno->focusWidget(), pole_.value(pole));
    QVERIFY(v.okno->isVisible());
    QCOMPARE(v.okno->vol_stav, FakturaPrazdna);
    QCOMPARE(v.hlavicka.pohyb_n, pred.pohyb_n);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestFak21::savesHeaderAndMovesCaller()
{
    ScriptedMessages zpravy;
    Volajici v;
    v.ukaz();
    v.okno->EditSTORNO_DOKLADU->setAsInteger(901);
    v.okno->EditP_ICO->setText(QString::number(Partner));
    v.okno->EditPuvKc->setValue(Money::fromWhole(-100));
    QVERIFY(v.okno->Uloz());
    QVERIFY(!v.okno->isVisible());
    QCOMPARE(v.okno->vol_stav, FakturaZadana);
    QCOMPARE(v.okno->Akce, AkceDetail);
    QCOMPARE(v.hlavicka.pohyb, 51);
    QCOMPARE(v.hlavicka.pohyb_n, u"Pohyb 51"_s);
    QCOMPARE(v.hlavicka.pohyb_komponenty, 51);
    QCOMPARE(v.hlavicka.storno_dokladu, 901);
    QVERIFY(v.hlavicka.cena_s_dph);
    QCOMPARE(v.hlavicka.mena, u"CZK"_s);
    // The registered partner's name is taken when the name was left empty.
    QCOMPARE(v.hlavicka.p_nazev1, u"Dřevo s.r.o."_s);
    QCOMPARE(v.hlavicka.p_ico, Partner);
    QCOMPARE(v.hlavicka.puvkc, Money::fromWhole(-100));
    QCOMPARE(v.hlavicka.dat_dph.date(), prvniDen());
    QVERIFY(zpravy.shown().isEmpty());
}

void TestFak21::movementEffects_data()
{
    QTest::addColumn<QString>("pohyb");
    QTest::addColumn<bool>("cisloFaktury");
    QTest::addColumn<bool>("nulaFaktury");
    QTest::addColumn<bool>("sDph");
    QTest::addColumn<int>("komponenty");
    QTest::addColumn<QString>("poznamka");
    QTest::addColumn<QString>("fuhrady");
    QTest::newRow("with VAT") << u"51"_s << true << false << true << 51 << QString() << u"převodním příkazem"_s;
    QTest::newRow("without VAT") << u"52"_s << false << false << false << 52 << QString()
                                 << u"převodním příkazem"_s;
    QTest::newRow("reverse charge") << u"53"_s << true << false << false << 61 << u"Daň odvede zákazník."_s
                                    << u"převodním příkazem"_s;
    QTest::newRow("delivery note only") << u"60"_s << true << true << true << 60 << QString()
                                        << u"převodním příkazem"_s;
    QTest::newRow("cash") << u"70"_s << true << false << true << 70 << QString() << u"hotově"_s;
}

void TestFak21::movementEffects()
{
    QFETCH(QString, pohyb);
    QFETCH(bool, cisloFaktury);
    QFETCH(bool, nulaFaktury);
    QFETCH(bool, sDph);
    QFETCH(int, komponenty);
    QFETCH(QString, poznamka);
    QFETCH(QString, fuhrady);
    ScriptedMessages zpravy;
    setParameter(u"CISFA"_s, u"4711"_s);
    Volajici v;
    v.ukaz();
    v.okno->EditPohyb->setText(pohyb);
    v.okno->OdchodPohyb();
    QCOMPARE(v.okno->EditCisfa->Cteni(), !cisloFaktury);
    QCOMPARE(v.okno->EditCisfa->asInteger(), nulaFaktury ? 0 : 4711);
    QCOMPARE(v.okno->EditFUHRADY->text(), fuhrady);
    if (fuhrady == u"hotově"_s)
        QCOMPARE(v.okno->DateEditDAT_SPLA->date(), QDate::currentDate());
    v.okno->DateEditDAT_VYS->setDate(prvniDen());
    v.okno->DateEditDAT_DPH->setDate(prvniDen());
    v.okno->DateEditDAT_SPLA->setDate(prvniDen().addDays(10));
    QVERIFY2(v.okno->Uloz(), qPrintable(v.okno->StatusBar->TextChyba()));
    QCOMPARE(v.hlavicka.cena_s_dph, sDph);
    QCOMPARE(v.hlavicka.pohyb_komponenty, komponenty);
    QCOMPARE(v.hlavicka.pozn.join(u'\n'), poznamka);
}

void TestFak21::discountFromOrderOrPartner_data()
{
    QTest::addColumn<int>("zakazka");
    QTest::addColumn<bool>("slevaVPolozkach");
    QTest::addColumn<QString>("typs");
    QTest::addColumn<double>("sleva");
    QTest::newRow("order with TYPS") << ZakazkaSeSlevou << false << u"P"_s << 7.0;
    QTest::newRow("order without, partner's") << ZakazkaBezSlevy << false << u"S"_s << 2.0;
    QTest::newRow("discount lines kept") << ZakazkaSeSlevou << true << u"X"_s << 1.0;
}

void TestFak21::discountFromOrderOrPartner()
{
    QFETCH(int, zakazka);
    QFETCH(bool, slevaVPolozkach);
    QFETCH(QString, typs);
    QFETCH(double, sleva);
    ScriptedMessages zpravy;
    Volajici v;
    v.hlavicka.typs = u"X"_s;
    v.hlavicka.sleva = 1;
    if (slevaVPolozkach)
        v.polozky.radky.push_back(discountLine());
    v.ukaz();
    v.okno->EditZAKAZKA->setAsInteger(zakazka);
    v.okno->EditP_ICO->setText(QString::number(zakazka == ZakazkaSeSlevou ? PartnerBezSlevy : Partner));
    QVERIFY2(v.okno->Uloz(), qPrintable(v.okno->StatusBar->TextChyba()));
    QCOMPARE(v.hlavicka.typs, typs);
    QCOMPARE(v.hlavicka.sleva, sleva);
}

void TestFak21::orderDiscountQuestion_data()
{
    QTest::addColumn<int>("zakazka");
    QTest::addColumn<QString>("otazka");
    QTest::addColumn<bool>("ano");
    const QString zakazky = u"Ve faktuře jsou již zadány slevy, chcete je přepsat slevami od zakázky?"_s;
    const QString partnera = u"Ve faktuře jsou již zadány slevy, chcete je přepsat slevami od partnera?"_s;
    QTest::newRow("order's, yes") << ZakazkaSeSlevou << zakazky << true;
    QTest::newRow("order's, no") << ZakazkaSeSlevou << zakazky << false;
    QTest::newRow("partner's, yes") << ZakazkaBezSlevy << partnera << true;
    QTest::newRow("partner's, no") << ZakazkaBezSlevy << partnera << false;
}

void TestFak21::orderDiscountQuestion()
{
    QFETCH(int, zakazka);
    QFETCH(QString, otazka);
    QFETCH(bool, ano);
    ScriptedMessages zpravy;
    zpravy.answer(ano ? QMessageBox::Yes : QMessageBox::No);
    Volajici v;
    v.polozky.radky.push_back(discountLine());
    v.hlavicka.p_ico = 33333333;
    v.ukaz();
    v.okno->EditZAKAZKA->setAsInteger(zakazka);
    v.okno->OdchodZakazka();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().front().text, otazka);
    QCOMPARE(v.polozky.radky.empty(), ano);
    const int ocekavany = !ano ? 33333333 : zakazka == ZakazkaSeSlevou ? PartnerBezSlevy : Partner;
    QCOMPARE(v.okno->EditP_ICO->text(), QString::number(ocekavany));
    QCOMPARE(v.okno->EditOBJEDNAVKA->text() != u"0"_s, ano);
}

void TestFak21::recipientPartnerOrTyped()
{
    ScriptedMessages zpravy;
    Volajici v;
    v.ukaz();
    v.okno->EditP_ICO->setText(u"87654321"_s);
    v.okno->OdchodIco();
    QVERIFY(!v.okno->EditP_NAZEV1->Cteni());
    v.okno->EditP_NAZEV1->setText(u"Soukromník"_s);
    v.okno->EditP_ICO->setText(QString::number(Partner));
    v.okno->OdchodIco();
    QCOMPARE(v.okno->EditP_NAZEV1->text(), u"Dřevo s.r.o."_s);
    QCOMPARE(v.okno->EditP_DRC->text(), u"CZ12345678"_s);
    QVERIFY(v.okno->EditP_NAZEV1->Cteni());
    QVERIFY(v.okno->EditP_MESTO->Cteni());
    QCOMPARE(v.okno->EditO_NAZEV1->text(), u"Dřevo s.r.o."_s);
    // SPLAT 30 of the partner from the issue date on.
    QCOMPARE(v.okno->DateEditDAT_SPLA->date(), prvniDen().addDays(30));
}

void TestFak21::closingWithChanges_data()
{
    QTest::addColumn<bool>("ano");
    QTest::newRow("no keeps it open") << false;
    QTest::newRow("yes closes") << true;
}

void TestFak21::closingWithChanges()
{
    QFETCH(bool, ano);
    ScriptedMessages zpravy;
    zpravy.answer(ano ? QMessageBox::Yes : QMessageBox::No);
    Volajici v;
    v.ukaz();
    QTest::keyClicks(v.okno->EditKsymbol, u"0308"_s);
    QVERIFY(v.okno->zmena);
    QTest::keyClick(v.okno.get(), Qt::Key_Escape);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(v.okno->isVisible(), !ano);
    QCOMPARE(v.okno->vol_stav, FakturaPrazdna);
}

QTEST_MAIN(TestFak21)
#include "tst_fak21.moc"
