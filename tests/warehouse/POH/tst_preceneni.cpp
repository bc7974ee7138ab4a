/*
 * Checks the revaluation of stock by writing small sets of movements and cards, running a pass or
 * a dialog on them, and comparing the tables with expected rows as text. The helpers write the
 * rows, and stavZbozi and stavReziva read them back in a fixed order, so one list comparison
 * covers changed and unchanged rows alike. QtTest calls init() before each test function and each
 * of its data rows; it empties the tables and sets the session to March 2026, stredisko 1001.
 * Movements, cards and items are tied together by the item code cvyr, and sawn timber also by the
 * bundle number.
 */
#include "tests/support/TestMoney.h"
#include "tests/support/TestConnection.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"
#include "tests/warehouse/MovementFixture.h"
#include "warehouse/logic/ProductionPricePass.h"
#include "warehouse/POH/QZ_U_POH10.h"
#include "warehouse/POH/QZ_U_POH11.h"
#include "warehouse/logic/ReceiptRevaluation.h"
#include "warehouse/logic/RepricingPeriod.h"
#include "warehouse/logic/StockRepricingPass.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using MovementFixture::Pohyb;
using MovementFixture::radek;

// The stock revaluations on both engines: the period checks, the repricing
// pass of goods and sawn timber, the revaluation at production prices, the
// replay of revalued receipts, and failures that must change nothing.
namespace
{

// Passes the stored value through Money, so that an amount reads the same whichever way the engine
// returns it; the expected rows therefore carry four decimals, as in "30.0000".
QString kc(const QVariant &hodnota)
{
    return Money::fromSql(hodnota).toDecimalText();
}

// The code decides the direction: below 50 the movement is a receipt (druh P), from 50 up an issue
// (druh V). The returned id is what the replay tests use to name a receipt. Movements share
// document 100 unless the caller gives another number.
qint64 pohyb(const QString &cvyr, int kod, double mnoz, const char *nakup, int obdobi, const char *prodej = "0",
             int doklad = 100)
{
    Pohyb p;
    p.doklad = doklad;
    p.cvyr = cvyr;
    p.pohyb = kod;
    p.druh = kod < 50 ? u"P"_s : u"V"_s;
    p.mnoz = mnoz;
    p.kcNakup = castka(nakup);
    p.kcProdej = castka(prodej);
    // A receipt's difference is 0 as its posting leaves it (a receipt onto a
    // card without stock aside); an issue's is its margin.
    p.kcRozdil = kod < 50 ? Money() : p.kcProdej - p.kcNakup;
    // The unit price is derived from the total, so 2 pieces for 30.00 get 15.00. A quantity of 0
    // gets the price 0, which avoids dividing by zero.
    p.kcJedn = mnoz == 0 ? Money() : Money::fromLongDouble(p.kcNakup.toLongDouble() / mnoz).rounded(2);
    p.obdobi = obdobi;
    return MovementFixture::vlozPohyb(p);
}

// Write times one second apart, in the order given, so that the replay's
// order does not hang on the clock.
void casyZapisu(const QList<qint64> &ids)
{
    // The first id gets 08:00:00, the second 08:00:01 and so on. prepocetSChybou builds the same
    // times by hand, so a change of this start has to be made there too.
    const QDateTime zacatek(QDate(2026, 3, 10), QTime(8, 0));
    for (qsizetype i = 0; i < ids.size(); ++i)
        Sql::exec(db(), u"update pohyby set datum = ? where id = ?"_s,
                  {Dialect::of(db()).dateTimeValue(zacatek.addSecs(i)), ids[i]});
}

// The stredisko 1001 and account 131 are the defaults of Pohyb, so the card belongs to the
// movements that pohyb() writes for the same item. Quantity, value and price are stored as given;
// the caller keeps them in step with the movements.
void karta(const QString &cvyr, double mnoz, const char *hodnota, const char *cena)
{
    radek(Tab_sklad, u"stredisko, cvyr, ucet_zasob, mnoz, kc_sklad, cena"_s,
          {1001, cvyr, 131, mnoz, castka(hodnota).toSql(), castka(cena).toSql()});
}

// The code alone need not be unique: B1 is written twice, in groups V and D, with different
// production prices.
void polozka(const QString &cvyr, const char *vyrobni, const QString &skupina = u"V"_s)
{
    radek(Tab_cenik, u"cvyr, nvyr, skupina, druh, mj, kc_vyrob, kc_nakup"_s,
          {cvyr, u"Výrobek "_s + cvyr, skupina, u"S"_s, u"ks"_s, castka(vyrobni).toSql(), Money().toSql()});
}

qint64 idKarty(const QString &tabulka, const QString &cvyr)
{
    return Sql::value(db(), u"select min(id) from "_s + tabulka + u" where cvyr = ?"_s, {cvyr}).toLongLong();
}

// Every goods movement as "cvyr pohyb mnoz kc_nakup/kc_jedn/kc_rozdil" and every card as "cvyr mnoz/kc_sklad/cena".
QStringList stavZbozi()
{
    // The movement rows also end with the document and the period, as in "A1 10 2
    // 30.0000/15.0000/0.0000 d100 o202601".
    QStringList radky;
    QSqlQuery p = Sql::exec(db(), u"select cvyr, pohyb, mnoz, kc_nakup, kc_jedn, kc_rozdil, doklad, obdobi from pohyby"
                                  u" order by id"_s);
    while (p.next())
        radky << p.value(0).toString() + u' ' + p.value(1).toString() + u' ' + p.value(2).toString() + u' ' +
                     kc(p.value(3)) + u'/' + kc(p.value(4)) + u'/' + kc(p.value(5)) + u" d"_s + p.value(6).toString() +
                     u" o"_s + p.value(7).toString();
    // Cards follow the movements and are sorted by item, so their position in the list does not
    // depend on the order in which a test or a pass wrote them.
    QSqlQuery k = Sql::exec(db(), u"select cvyr, mnoz, kc_sklad, cena from sklad order by cvyr"_s);
    while (k.next())
        radky << u"karta "_s + k.value(0).toString() + u' ' + k.value(1).toString() + u'/' + kc(k.value(2)) + u'/' +
                     kc(k.value(3));
    return radky;
}

// The sawn-timber counterpart of stavZbozi: first the movements by id as "balik pohyb kubiky
// kc_nakup" with the document, then the cards by bundle. vyrobniCenyReziva cuts this list by
// position, so the order is part of what it relies on.
QStringList stavReziva()
{
    QStringList radky;
    QSqlQuery p = Sql::exec(db(), u"select balik, pohyb, kubiky, kc_nakup, doklad from rpohyby order by id"_s);
    while (p.next())
        radky << p.value(0).toString() + u' ' + p.value(1).toString() + u' ' + p.value(2).toString() + u' ' +
                     kc(p.value(3)) + u" d"_s + p.value(4).toString();
    QSqlQuery k = Sql::exec(db(), u"select balik, kubiky, kc_nakup from rsklad order by balik"_s);
    while (k.next())
        radky << u"karta "_s + k.value(0).toString() + u' ' + k.value(1).toString() + u'/' + kc(k.value(2));
    return radky;
}

// The document number follows from the bundle, so bundle 7 gets document 17. den is a day of
// January 2026 whatever obdobi says; it sets the order of a bundle's movements by write time.
void rpohyb(int balik, int kod, double kubiky, const char *nakup, int obdobi, int den)
{
    radek(Tab_rpohyby,
          u"stredisko, druh, balik, ucet_zasob, pohyb, doklad, rozmtlo, rozmsir, rozmdel, kubiky, cvyr, obdobi,"
          u" kc_nakup, kc_prodej, kc_rozdil, datum"_s,
          {1001, u"P"_s, balik, 131, kod, 10 + balik, 25.0, 100.0, 4.0, kubiky, u"R1"_s, obdobi, castka(nakup).toSql(),
           Money().toSql(), Money().toSql(), Dialect::of(db()).dateTimeValue(QDateTime(QDate(2026, 1, den), QTime(9, 0)))});
}

// Each bundle has a card of its own, but they all carry the item R1, so a trigger on R1 refuses
// the card of any bundle.
void rkarta(int balik, double kubiky, const char *hodnota)
{
    radek(Tab_rsklad, u"stredisko, balik, ucet_zasob, rozmtlo, rozmsir, rozmdel, kubiky, cvyr, kc_nakup"_s,
          {1001, balik, 131, 25.0, 100.0, 4.0, kubiky, u"R1"_s, castka(hodnota).toSql()});
}

// A trigger that refuses to write a card of the item, so that a run fails
// after it has written other rows.
void odmitniKartu(const QString &tabulka, const QString &cvyr, bool zapnout)
{
    // The old trigger is dropped first in every case, so the function can be called twice or only
    // to switch off. PostgreSQL names a trigger together with its table, SQLite by its name alone.
    const bool pg = TQZ_F_DATA::instance().dialect().isPostgres();
    Sql::exec(db(), pg ? u"drop trigger if exists odmitni_kartu on "_s + tabulka : u"drop trigger if exists odmitni_kartu"_s);
    if (!zapnout)
        return;
    // The item code is joined into the text because trigger definitions take no bound values.
    // PostgreSQL needs a function behind the trigger; dropping the trigger leaves that function in
    // place, hence "create or replace".
    if (pg) {
        Sql::exec(db(), u"create or replace function odmitni_kartu() returns trigger as $$ begin if new.cvyr = '"_s +
                            cvyr + u"' then raise exception 'odmítnuto'; end if; return new; end $$ language plpgsql"_s);
        Sql::exec(db(), u"create trigger odmitni_kartu before update on "_s + tabulka +
                            u" for each row execute function odmitni_kartu()"_s);
    } else {
        // In SQLite abort undoes the failing statement but keeps earlier changes of the
        // transaction, so the rows written before it return only if the tested code rolls back.
        Sql::exec(db(), u"create trigger odmitni_kartu before update on "_s + tabulka + u" when new.cvyr = '"_s + cvyr +
                            u"' begin select raise(abort, 'odmítnuto'); end"_s);
    }
}

void nastavPilu(const QString &hodnota)
{
    // Deleting without regard to case and then inserting leaves exactly one MENU_PILA row, so the
    // value read does not depend on what was there before.
    Sql::exec(db(), u"delete from zaklparam where upper(kod) = 'MENU_PILA'"_s);
    radek(u"zaklparam"_s, u"kod, hodnota"_s, {u"MENU_PILA"_s, hodnota});
}

// The goods of the repricing: A1 of kind 1 with an issue costed wrongly,
// B1 of kind 2 with a supplier item sharing its code, C1 of the current
// period already right.
void zboziKPreceneni()
{
    // A1 has 2 for 30.00 and 10 for 150.00, an average of 15.00, but its issue of 4 was costed at
    // 10.00 each. That leaves the card at 140.00 where 120.00 is right. B1 has 5 pieces at 12.00
    // while its production price in group V is 13.00.
    polozka(u"A1"_s, "0");
    polozka(u"B1"_s, "13.00");
    polozka(u"B1"_s, "99.00", u"D"_s);
    polozka(u"C1"_s, "0");
    pohyb(u"A1"_s, 10, 2, "30.00", 202601);
    pohyb(u"A1"_s, 10, 10, "150.00", 202602);
    pohyb(u"A1"_s, 60, 4, "40.00", 202602, "100.00", 200);
    karta(u"A1"_s, 8, "140.00", "17.50");
    pohyb(u"B1"_s, 12, 5, "60.00", 202602);
    karta(u"B1"_s, 5, "60.00", "12.00");
    pohyb(u"C1"_s, 10, 3, "30.00", 202603);
    pohyb(u"C1"_s, 60, 1, "10.00", 202603, "15.00", 200);
    karta(u"C1"_s, 2, "20.00", "10.00");
}

// The A1 issue becomes 4 x 15.00 = 60.00, its margin 100.00 - 60.00 = 40.00 and the card 180.00 -
// 60.00 = 120.00. The B1 receipt becomes 5 x 13.00 = 65.00; taking the group D item would give
// 495.00. The issue keeps its old unit price of 10.00, since the pass rewrites its total and
// margin but not kc_jedn.
const QStringList ZboziPoPreceneni{
    u"A1 10 2 30.0000/15.0000/0.0000 d100 o202601"_s,
    u"A1 10 10 150.0000/15.0000/0.0000 d100 o202602"_s,
    u"A1 60 4 60.0000/10.0000/40.0000 d200 o202602"_s,
    u"B1 12 5 65.0000/13.0000/0.0000 d100 o202602"_s,
    u"C1 10 3 30.0000/10.0000/0.0000 d100 o202603"_s,
    u"C1 60 1 10.0000/10.0000/5.0000 d200 o202603"_s,
    u"karta A1 8/120.0000/15.0000"_s,
    u"karta B1 5/65.0000/13.0000"_s,
    u"karta C1 2/20.0000/10.0000"_s};

// Bundle 7 re-sorted after a kind-2 receipt, bundle 9 after a kind-1 receipt.
void rezivoKPreceneni()
{
    // Both bundles have the same amounts and differ only in the code of their first receipt, 12 or
    // 10, so a different result can come only from that code.
    polozka(u"R1"_s, "120.00");
    rpohyb(7, 12, 1.0, "100.00", 202601, 5);
    rpohyb(7, 26, 0.5, "40.00", 202602, 6);
    rkarta(7, 1.5, "140.00");
    rpohyb(9, 10, 1.0, "100.00", 202601, 5);
    rpohyb(9, 26, 0.5, "40.00", 202602, 6);
    rkarta(9, 1.5, "140.00");
}

// Bundle 7 takes the production price for its re-sorting, 0.5 x 120.00 = 60.00, and its card
// becomes 160.00. Its January receipt stays at 100.00 because it lies before the repriced period.
// Bundle 9 stays as it was.
const QStringList RezivoPoPreceneni{u"7 12 1 100.0000 d17"_s,  u"7 26 0.5 60.0000 d17"_s,
                                    u"9 10 1 100.0000 d19"_s,  u"9 26 0.5 40.0000 d19"_s,
                                    u"karta 7 1.5/160.0000"_s, u"karta 9 1.5/140.0000"_s};
} // namespace

// One object and one database serve the whole run, so a test must not rely on rows left by another
// one. A slot ending in _data supplies the rows for the test of the same name.
class TestPreceneni : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void kontrolaObdobi_data();
    void kontrolaObdobi();
    void dialogObdobi();
    void preceneniZbozi();
    void preceneniReziva();
    void chybaVPrubehu_data();
    void chybaVPrubehu();
    void rezivoJenSPilou_data();
    void rezivoJenSPilou();
    void vyrobniCeny();
    void vyrobniCenyReziva();
    void prepocetPohybu_data();
    void prepocetPohybu();
    void prepocetSChybou();
    void prehraniPrijmu_data();
    void prehraniPrijmu();
    void oknoPrijemek();

private:
    TestDatabase m_database;
};

void TestPreceneni::initTestCase()
{
    // The macro skips by returning from this function, so it has to stand before the database is
    // created. A skip in initTestCase also skips the tests that follow.
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

void TestPreceneni::init()
{
    // The movement codes are cleared as well, so that a test which picks a code by its flags finds
    // none but the six written below.
    MovementFixture::vyprazdniTabulky({Tab_pohyby, Tab_sklad, Tab_rpohyby, Tab_rsklad, Tab_cenik, Tab_cis09, Tab_partneri});
    radek(Tab_cis09, u"kod, obsah, prijem"_s, {10, u"Příjem nákupem"_s, 1});
    radek(Tab_cis09, u"kod, obsah, prijem"_s, {12, u"Příjem výrobní cenou"_s, 2});
    radek(Tab_cis09, u"kod, obsah, prijem"_s, {26, u"Přetřídění"_s, 6});
    // Two codes carry the revaluation flag, and the higher one is written first. vyrobniCeny
    // expects 41, so the choice cannot simply follow the order of insertion.
    radek(Tab_cis09, u"kod, obsah, preceneni"_s, {45, u"Přecenění"_s, u"A"_s});
    radek(Tab_cis09, u"kod, obsah, preceneni"_s, {41, u"Přecenění jiné"_s, u"A"_s});
    radek(Tab_cis09, u"kod, obsah, vydej"_s, {60, u"Výdej"_s, 1});
    nastavPilu(u"ne"_s);
    prihlas(u"spravce"_s, true);
    // The stredisko has to match the cards and movements of the helpers. The period makes February
    // the month before, which the dialog proposes, and it is also the period of the movements that
    // a production-price pass adds.
    Relace().AktualniStredisko = 1001;
    Relace().AktualniObdobi = u"202603"_s;
}

void TestPreceneni::cleanup()
{
    // A failed check leaves the test function at once, possibly with the trigger still set, which
    // would break the tests after it. Both tables are named because PostgreSQL drops a trigger
    // only from the table given.
    odmitniKartu(Tab_sklad, {}, false);
    odmitniKartu(Tab_rsklad, {}, false);
}

void TestPreceneni::kontrolaObdobi_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<bool>("jenPohybyZbozi");
    QTest::addColumn<QString>("pozdejsi"); // "pohyby" or "rpohyby": a movement of April there
    QTest::addColumn<QString>("chyba");

    const QString Vyssi = u"V pohybech jsou položky s vyšším obdobím, než je současné!"_s;
    QTest::newRow("February in March") << "202602" << false << "" << "";
    // The spaces around the period are deliberate: the entered text is accepted with them.
    QTest::newRow("the current period") << " 202603 " << true << "" << "";
    QTest::newRow("January refused")
        << "202601" << false << "" << "Období musí být současné, nebo bezprostředně předcházející!";
    QTest::newRow("April refused") << "202604" << false << ""
                                   << "Období musí být současné, nebo bezprostředně předcházející!";
    QTest::newRow("nothing entered") << "" << false << "" << "Není vyplněno období!";
    QTest::newRow("zero") << "0" << true << "" << "Není vyplněno období!";
    QTest::newRow("an April movement blocks the repricing") << "202602" << false << "pohyby" << Vyssi;
    QTest::newRow("an April movement blocks the receipt revaluation") << "202603" << true << "pohyby" << Vyssi;
    // This row and the next differ in jenPohybyZbozi: a later sawn-timber movement counts only
    // when the check is not limited to goods.
    QTest::newRow("April sawn timber blocks the repricing with the sawmill") << "202602" << false << "rpohyby" << Vyssi;
    QTest::newRow("April sawn timber does not block the goods only") << "202602" << true << "rpohyby" << "";
}

void TestPreceneni::kontrolaObdobi()
{
    QFETCH(QString, obdobi);
    QFETCH(bool, jenPohybyZbozi);
    QFETCH(QString, pozdejsi);
    QFETCH(QString, chyba);

    // April lies after the current period 202603, which is passed to the check below as an
    // argument and not taken from the session.
    if (pozdejsi == u"pohyby"_s)
        pohyb(u"A1"_s, 10, 1, "1.00", 202604);
    if (pozdejsi == u"rpohyby"_s)
        rpohyb(1, 10, 1, "1.00", 202604, 1);
    // An empty text means that the period is accepted.
    QCOMPARE(ChybaObdobiPreceneni(obdobi, u"202603"_s, jenPohybyZbozi), chyba);
}

// The receipt revaluation's period dialog proposes the month before, keeps
// a refused period on its status line and gives nothing when left.
void TestPreceneni::dialogObdobi()
{
    QString navrh;
    QString titulek;
    bool chybaNaRadku = false;
    // The step works on the dialog while PreceneniSpust is still running, so it has to be set up
    // before that call. Values are stored and checked afterwards, because a failed QVERIFY inside
    // the lambda would leave only the lambda.
    ModalniKroky kroky({[&](QWidget *w) {
        auto *d = jako<TQZ_F_POH10>(w);
        if (!d)
            return;
        navrh = d->E_Obdobi->text();
        titulek = d->windowTitle();
        // January is two months before the current March, so the dialog refuses it and stays open;
        // the way out is then B_Zpet, for which PreceneniSpust returns an empty period.
        d->E_Obdobi->setText(u"202601"_s);
        d->B_Spustit->click();
        chybaNaRadku = d->StatusBar->JeChyba() && d->isVisible();
        d->B_Zpet->click();
    }});
    TQZ_F_POH10 dialog;
    QCOMPARE(dialog.PreceneniSpust(u"POH11"_s), QString());
    QVERIFY(kroky.hotovo());
    QCOMPARE(navrh, u"202602"_s);
    QCOMPARE(titulek, u"Přecenění příjemek"_s);
    QVERIFY(chybaNaRadku);

    // Confirmed without typing, the dialog returns the period it proposed.
    ModalniKroky potvrzeni({[](QWidget *w) {
        if (auto *d = jako<TQZ_F_POH10>(w))
            d->B_Spustit->click();
    }});
    TQZ_F_POH10 druhy;
    QCOMPARE(druhy.PreceneniSpust(u"POH11"_s), u"202602"_s);
    QVERIFY(potvrzeni.hotovo());
}

void TestPreceneni::preceneniZbozi()
{
    zboziKPreceneni();
    // The result counts the movements from the given period on: two of A1, one of B1 and two of
    // C1. The January receipt of A1 is left out, though it still enters the average. The second
    // run also returns 5, so the number is not one of changed rows.
    QCOMPARE(PrecenSkladAPohyby(SkladPreceneni::Zbozi, 202602), 5);
    QCOMPARE(stavZbozi(), ZboziPoPreceneni);
    // Run again on the repriced rows, nothing moves.
    QCOMPARE(PrecenSkladAPohyby(SkladPreceneni::Zbozi, 202602), 5);
    QCOMPARE(stavZbozi(), ZboziPoPreceneni);
    // There are no movements from April on, so the count is 0.
    QCOMPARE(PrecenSkladAPohyby(SkladPreceneni::Zbozi, 202604), 0);
}

void TestPreceneni::preceneniReziva()
{
    rezivoKPreceneni();
    // The two re-sortings of February are counted, the two January receipts are not.
    QCOMPARE(PrecenSkladAPohyby(SkladPreceneni::Rezivo, 202602), 2);
    QCOMPARE(stavReziva(), RezivoPoPreceneni);
}

void TestPreceneni::chybaVPrubehu_data()
{
    QTest::addColumn<bool>("rezivo");
    QTest::addColumn<QString>("selhani"); // "trigger": the last card refused; "zamek": a card held elsewhere
    QTest::addColumn<bool>("vyrobniCeny");

    QTest::newRow("goods repricing, card refused") << false << "trigger" << false;
    QTest::newRow("goods repricing, card held") << false << "zamek" << false;
    QTest::newRow("sawn-timber repricing, card refused") << true << "trigger" << false;
    QTest::newRow("production prices, card refused") << false << "trigger" << true;
    QTest::newRow("production prices, card held") << false << "zamek" << true;
}

// A pass that fails after it has written other rows leaves every card and
// movement as before.
void TestPreceneni::chybaVPrubehu()
{
    QFETCH(bool, rezivo);
    QFETCH(QString, selhani);
    QFETCH(bool, vyrobniCeny);

    zboziKPreceneni();
    rezivoKPreceneni();
    karta(u"D1"_s, 10, "1000.00", "100.00");
    polozka(u"D1"_s, "120.00");
    // With its production price of 0, A1 would be left out of the production-price pass. At 20.00
    // its card is due to go from 140.00 to 8 x 20.00 = 160.00, which puts a change before the
    // failing card of D1.
    Sql::exec(db(), u"update cenik set kc_vyrob = ? where cvyr = 'A1'"_s, {castka("20.00").toSql()});
    // Goods and timber are both recorded, so a pass that writes to the wrong kind of stock shows
    // up too.
    const QStringList predtim = stavZbozi() + stavReziva();
    const QString karty = rezivo ? Tab_rsklad : Tab_sklad;
    // The item whose card the pass writes last: the rows before it are written when it fails.
    const QString posledni = rezivo ? u"R1"_s : (vyrobniCeny ? u"D1"_s : u"B1"_s);
    // The lock lives until the end of the function, so the card is held throughout the pass and
    // during the comparison.
    std::unique_ptr<RowLock> zamek;
    if (selhani == u"trigger"_s)
        odmitniKartu(karty, posledni, true);
    else
        zamek = RowLock::tryLock(db(), karty, idKarty(karty, posledni));
    const SkladPreceneni sklad = rezivo ? SkladPreceneni::Rezivo : SkladPreceneni::Zbozi;
    QVERIFY_THROWS_EXCEPTION(VelorError, vyrobniCeny ? PrecenSkladVyrobnimiCenami(sklad)
                                                     : PrecenSkladAPohyby(sklad, 202602));
    QCOMPARE(stavZbozi() + stavReziva(), predtim);
}

void TestPreceneni::rezivoJenSPilou_data()
{
    QTest::addColumn<QString>("pila");
    QTest::addColumn<int>("otazek");
    QTest::newRow("sawmill off") << "ne" << 1;
    QTest::newRow("sawmill on") << "ano" << 2;
}

// The dialog runs the goods pass and, only with the sawmill on, the sawn-timber pass.
void TestPreceneni::rezivoJenSPilou()
{
    QFETCH(QString, pila);
    QFETCH(int, otazek);

    nastavPilu(pila);
    zboziKPreceneni();
    rezivoKPreceneni();
    const QStringList rezivoPredtim = stavReziva();
    // The answers are given in the order of the boxes: Yes to the goods question, Ok to the box
    // after that pass, Yes to the timber question. With the sawmill off the last one is not
    // needed.
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    zpravy.answer(QMessageBox::Ok);
    zpravy.answer(QMessageBox::Yes);
    ModalniKroky kroky({[](QWidget *w) {
        if (auto *d = jako<TQZ_F_POH10>(w))
            d->B_Spustit->click();
    }});
    TQZ_F_POH10 dialog;
    // The empty mode runs the repricing itself, while "POH11" in dialogObdobi only asks for a
    // period.
    QCOMPARE(dialog.PreceneniSpust(QString()), u"202602"_s);
    QVERIFY(kroky.hotovo());
    QCOMPARE(stavZbozi(), ZboziPoPreceneni);
    QCOMPARE(stavReziva(), otazek == 2 ? RezivoPoPreceneni : rezivoPredtim);
    QStringList otazky;
    // Boxes that merely inform are left out; the comparison covers the questions and their order.
    for (const ZpravaOkna &zprava : zpravy.shown())
        if (zprava.icon == QMessageBox::Question)
            otazky << zprava.text;
    QStringList ocekavane{u"Ostatní výroba. Chcete opravdu přecenit sklad a pohyby uvedeného období ?"_s};
    if (otazek == 2)
        ocekavane << u"Řezivo. Chcete opravdu přecenit sklad a pohyby uvedeného období ?"_s;
    QCOMPARE(otazky, ocekavane);
}

void TestPreceneni::vyrobniCeny()
{
    // The cards cover one case each. D1 rises from 1000.00 to 10 x 120.00, D2 already has its
    // value, D3 has a negative quantity, D4 has no production price and D5 has a value but no
    // quantity.
    polozka(u"D1"_s, "120.00");
    polozka(u"D2"_s, "120.00");
    polozka(u"D3"_s, "10.00");
    polozka(u"D4"_s, "0");
    polozka(u"D5"_s, "50.00");
    karta(u"D1"_s, 10, "1000.00", "100.00");
    karta(u"D2"_s, 10, "1200.00", "120.00");
    karta(u"D3"_s, -2, "0", "7.00");
    karta(u"D4"_s, 5, "50.00", "10.00");
    karta(u"D5"_s, 0, "3.00", "0");
    // This movement has the highest document number, 500, so the new ones are expected to be 501
    // and 502.
    pohyb(u"D1"_s, 10, 10, "1000.00", 202601, "0", 500);

    QCOMPARE(KodPohybuPreceneni(), 41);
    // The count is not that of the movements written: 4 is returned, but only D1 and D3 get one.
    QCOMPARE(PrecenSkladVyrobnimiCenami(SkladPreceneni::Zbozi), 4);
    // A revaluation is a movement of quantity 0 that carries the difference in value: 1200.00 -
    // 1000.00 = 200.00 for D1 and -2 x 10.00 - 0 = -20.00 for D3. The card takes the new value but
    // keeps its price, so D1 still shows 100.0000. D4 and D5 stay untouched.
    const QStringList ocekavane{u"D1 10 10 1000.0000/100.0000/0.0000 d500 o202601"_s,
                                u"D1 41 0 200.0000/0.0000/0.0000 d501 o202603"_s,
                                u"D3 41 0 -20.0000/0.0000/0.0000 d502 o202603"_s,
                                u"karta D1 10/1200.0000/100.0000"_s,
                                u"karta D2 10/1200.0000/120.0000"_s,
                                u"karta D3 -2/-20.0000/7.0000"_s,
                                u"karta D4 5/50.0000/10.0000"_s,
                                u"karta D5 0/3.0000/0.0000"_s};
    QCOMPARE(stavZbozi(), ocekavane);
    QSqlQuery novy = Sql::exec(db(), u"select druh, polozka, dat_poh from pohyby where doklad = 501"_s);
    QVERIFY(novy.next());
    QCOMPARE(novy.value(0).toString(), u"P"_s);
    QCOMPARE(novy.value(1).toString(), u"S"_s);
    QCOMPARE(Dialect::readDateTime(novy.value(2)).date(), QDate::currentDate());

    // Once no code is flagged, 49 is the code used.
    Sql::exec(db(), u"update cis09 set preceneni = '' where preceneni is not null"_s);
    QCOMPARE(KodPohybuPreceneni(), 49);
}

void TestPreceneni::vyrobniCenyReziva()
{
    rezivoKPreceneni();
    // Document 40 is higher than 17 and 19 of the bundles, so the new movements must be numbered
    // 41 and 42. It stands under another druh and bundle, which shows that the numbering spans
    // both.
    radek(Tab_rpohyby, u"stredisko, druh, balik, ucet_zasob, pohyb, doklad, kubiky, cvyr, obdobi, kc_nakup"_s,
          {1001, u"S"_s, 3, 131, 10, 40, 0.0, u"R1"_s, 202601, Money().toSql()});
    QCOMPARE(PrecenSkladVyrobnimiCenami(SkladPreceneni::Rezivo), 2);
    QStringList stav = stavReziva();
    // The first five rows are the four movements of the bundles and the one added above. Each card
    // goes from 140.00 to 1.5 x 120.00 = 180.00, so each new movement carries 40.00.
    QCOMPARE(stav.mid(5), (QStringList{u"7 41 0 40.0000 d41"_s, u"9 41 0 40.0000 d42"_s,
                                       u"karta 7 1.5/180.0000"_s, u"karta 9 1.5/180.0000"_s}));
}

void TestPreceneni::prepocetPohybu_data()
{
    // The index points into the ids of prepocetPohybu: 0 and 1 are the receipt and issue of P1, 2
    // to 5 the receipt, issue, receipt and issue of P2, and 6 the receipt of P3.
    QTest::addColumn<QStringList>("zmeny"); // "index:new total" over the movements made
    QTest::addColumn<QStringList>("ocekavane");

    // The receipt now costs 120.00 apiece, so the issue of 4 costs 480.00, its margin is 600.00 -
    // 480.00 = 120.00 and 720.00 stays on the card.
    QTest::newRow("10 at 1000.00 revalued to 1200.00, a later issue of 4")
        << QStringList{u"0:1200.00"_s}
        << QStringList{u"P1 10 10 1200.0000/120.0000/0.0000 d100 o202603"_s,
                       u"P1 60 4 480.0000/100.0000/120.0000 d200 o202603"_s, u"karta P1 6/720.0000/120.0000"_s};
    // After 260.00 for 5, the issue of 2 costs 104.00 and leaves 3 for 156.00. The second receipt
    // makes it 8 for 516.00, or 64.50 each, so the issue of 6 costs 387.00 and 129.00 remains. The
    // second change must build on the result of the first.
    QTest::newRow("two changed lines of one item in one slip")
        << QStringList{u"2:260.00"_s, u"4:360.00"_s}
        << QStringList{u"P1 10 10 1000.0000/100.0000/0.0000 d100 o202603"_s,
                       u"P1 60 4 400.0000/100.0000/200.0000 d200 o202603"_s,
                       u"P2 10 5 260.0000/52.0000/0.0000 d300 o202603"_s,
                       u"P2 60 2 104.0000/40.0000/-4.0000 d301 o202603"_s,
                       u"P2 10 5 360.0000/72.0000/0.0000 d300 o202603"_s,
                       u"P2 60 6 387.0000/53.7500/13.0000 d302 o202603"_s,
                       u"karta P1 6/600.0000/100.0000"_s, u"karta P2 2/129.0000/64.5000"_s};
    // The unchanged second receipt still joins the new balance: 156.00 + 310.00 = 466.00 for 8 is
    // 58.25 each, and 6 x 58.25 = 349.50.
    QTest::newRow("only the first line: the issues at the resulting averages")
        << QStringList{u"2:260.00"_s}
        << QStringList{u"P1 10 10 1000.0000/100.0000/0.0000 d100 o202603"_s,
                       u"P1 60 4 400.0000/100.0000/200.0000 d200 o202603"_s,
                       u"P2 10 5 260.0000/52.0000/0.0000 d300 o202603"_s,
                       u"P2 60 2 104.0000/40.0000/-4.0000 d301 o202603"_s,
                       u"P2 10 5 310.0000/62.0000/0.0000 d300 o202603"_s,
                       u"P2 60 6 349.5000/53.7500/50.5000 d302 o202603"_s,
                       u"karta P1 6/600.0000/100.0000"_s, u"karta P2 2/116.5000/58.2500"_s};
    // Without a quantity there is no unit price to derive, so the 30.00 goes to the card as value
    // alone and the price stays 0.
    QTest::newRow("a line of quantity 0")
        << QStringList{u"6:30.00"_s}
        << QStringList{u"P1 10 10 1000.0000/100.0000/0.0000 d100 o202603"_s,
                       u"P1 60 4 400.0000/100.0000/200.0000 d200 o202603"_s,
                       u"P2 10 5 200.0000/40.0000/0.0000 d300 o202603"_s,
                       u"P2 60 2 80.0000/40.0000/20.0000 d301 o202603"_s,
                       u"P2 10 5 310.0000/62.0000/0.0000 d300 o202603"_s,
                       u"P2 60 6 322.5000/53.7500/77.5000 d302 o202603"_s,
                       u"P3 10 0 30.0000/0.0000/0.0000 d400 o202603"_s,
                       u"karta P1 6/600.0000/100.0000"_s, u"karta P2 2/107.5000/53.7500"_s,
                       u"karta P3 0/30.0000/0.0000"_s};
}

// The revalued receipts of the period's slips replayed through their cards.
void TestPreceneni::prepocetPohybu()
{
    QFETCH(QStringList, zmeny);
    QFETCH(QStringList, ocekavane);

    // The order of these calls gives the ids their index and, through casyZapisu, their write
    // times. A braced list is evaluated from left to right, so the receipt is written before the
    // issue.
    QList<qint64> ids{pohyb(u"P1"_s, 10, 10, "1000.00", 202603), pohyb(u"P1"_s, 60, 4, "400.00", 202603, "600.00", 200)};
    karta(u"P1"_s, 6, "600.00", "100.00");
    // The number of expected rows decides which items are written: 3 rows mean P1 alone, 8 add P2
    // and more than 8 add P3. A new data row has to list every resulting movement and card to get
    // the right set.
    const bool druhaPolozka = ocekavane.size() > 3;
    if (druhaPolozka) {
        ids << pohyb(u"P2"_s, 10, 5, "200.00", 202603, "0", 300)
            << pohyb(u"P2"_s, 60, 2, "80.00", 202603, "100.00", 301)
            << pohyb(u"P2"_s, 10, 5, "310.00", 202603, "0", 300)
            << pohyb(u"P2"_s, 60, 6, "322.50", 202603, "400.00", 302);
        karta(u"P2"_s, 2, "107.50", "53.75");
    }
    if (ocekavane.size() > 8) {
        ids << pohyb(u"P3"_s, 10, 0, "0", 202603, "0", 400);
        karta(u"P3"_s, 0, "0", "0");
    }
    casyZapisu(ids);
    std::vector<ZmenenyPrijem> prijmy;
    for (const QString &zmena : zmeny) {
        // "2:260.00" is split into the index 2, which is looked up in ids, and the new total
        // 260.00.
        const qint64 id = ids[zmena.section(u':', 0, 0).toInt()];
        QSqlQuery radek = Sql::exec(db(), u"select stredisko, cvyr, ucet_zasob, datum from pohyby where id = ?"_s, {id});
        QVERIFY(radek.next());
        // The key of the card and the write time are read from the stored movement, so they agree
        // with what the replay finds in the table.
        prijmy.push_back({id, radek.value(0).toInt(), radek.value(1).toString(), radek.value(2).toInt(),
                          Dialect::readDateTime(radek.value(3)),
                          *Money::fromDecimalText(zmena.section(u':', 1, 1))});
    }
    UlozCenyPrijemky(prijmy);
    QCOMPARE(stavZbozi(), ocekavane);
    // Saving also stamps the card with the date of the day.
    const QDateTime datPoh = Dialect::readDateTime(
        Sql::value(db(), u"select dat_poh from sklad where cvyr = ?"_s, {prijmy.front().cvyr}));
    QCOMPARE(datPoh.date(), QDate::currentDate());
}

void TestPreceneni::prehraniPrijmu_data()
{
    QTest::addColumn<QString>("novaHodnota");   // the receipt's new total
    QTest::addColumn<QStringList>("zmeneno");   // the rows of stavZbozi that change, as they become
    QTest::addColumn<bool>("prodejBezSkladu");  // the issue came first, from a card without stock

    // The issue line costed 2.5 at 100.00 / 3 = 33.3333 as 83.33; the
    // card's rounded 33.33 would make it 83.32.
    QTest::newRow("unchanged receipt: the issue keeps its cost") << "100.00" << QStringList() << false;
    // 2.5 pieces were sold at 7 900 and then covered at 5 200, so the receipt's difference is 2.5
    // x 2 700 = 6 750. At 54 000.00 the price is 5 400, the difference 2.5 x 2 500 = 6 250 and the
    // card 7.5 x 5 400 = 40 500.
    QTest::newRow("unchanged receipt onto a card sold short") << "52000.00" << QStringList() << true;
    QTest::newRow("receipt onto a card sold short, revalued")
        << "54000.00"
        << QStringList{u"P1 10 10 54000.0000/5400.0000/6250.0000 d100 o202603"_s,
                       u"karta P1 7.5/40500.0000/5400.0000"_s}
        << true;
}

// A revalued receipt replayed through its card: the issues costed as the
// issue line costs them, a receipt onto a card without stock at its own price.
void TestPreceneni::prehraniPrijmu()
{
    QFETCH(QString, novaHodnota);
    QFETCH(QStringList, zmeneno);
    QFETCH(bool, prodejBezSkladu);
    QList<qint64> ids;
    qint64 idPrijmu = 0;
    if (prodejBezSkladu) {
        // Sold 2.5 at 7 900 without stock, then 10 received at 5 200: the
        // receipt revalued the short 2.5 by 6 750.
        ids << pohyb(u"P1"_s, 60, 2.5, "19750.00", 202603, "19750.00", 200);
        idPrijmu = pohyb(u"P1"_s, 10, 10, "52000.00", 202603);
        ids << idPrijmu;
        // pohyb() gives a receipt the difference 0, so the amount of this special case is written
        // afterwards.
        Sql::exec(db(), u"update pohyby set kc_rozdil = ? where id = ?"_s, {castka("6750.00").toSql(), idPrijmu});
        karta(u"P1"_s, 7.5, "39000.00", "5200.00");
    } else {
        idPrijmu = pohyb(u"P1"_s, 10, 3, "100.00", 202603);
        ids << idPrijmu << pohyb(u"P1"_s, 60, 2.5, "83.33", 202603, "100.00", 200);
        // The card holds what the issue left: 100.00 - 83.33 = 16.67 for half a piece, which is
        // 33.34 each.
        karta(u"P1"_s, 0.5, "16.67", "33.34");
    }
    casyZapisu(ids);
    // The expected state is the present one with the changed rows replaced. Rows are matched by
    // their first two words, such as "P1 10" or "karta P1", which works while an item has no two
    // movements with the same code.
    QStringList ocekavane = stavZbozi();
    for (const QString &radek : zmeneno)
        for (QString &puvodni : ocekavane)
            if (puvodni.section(u' ', 0, 1) == radek.section(u' ', 0, 1))
                puvodni = radek;
    const QDateTime datum =
        Dialect::readDateTime(Sql::value(db(), u"select datum from pohyby where id = ?"_s, {idPrijmu}));
    UlozCenyPrijemky({{idPrijmu, 1001, u"P1"_s, 131, datum, castka(novaHodnota.toLatin1().constData())}});
    QCOMPARE(stavZbozi(), ocekavane);
}

// A save whose second line fails keeps nothing of the first.
void TestPreceneni::prepocetSChybou()
{
    const QList<qint64> ids{pohyb(u"P1"_s, 10, 10, "1000.00", 202603),
                            pohyb(u"P2"_s, 10, 5, "200.00", 202603, "0", 100)};
    karta(u"P1"_s, 10, "1000.00", "100.00");
    karta(u"P2"_s, 5, "200.00", "40.00");
    casyZapisu(ids);
    const QStringList predtim = stavZbozi();
    // The card of P1 can still be written, so the save has something to undo when it reaches P2.
    odmitniKartu(Tab_sklad, u"P2"_s, true);
    // These are the times casyZapisu has just given the two receipts.
    const QDateTime den(QDate(2026, 3, 10), QTime(8, 0));
    QVERIFY_THROWS_EXCEPTION(VelorError, UlozCenyPrijemky({{ids[0], 1001, u"P1"_s, 131, den, castka("1200.00")},
                                                          {ids[1], 1001, u"P2"_s, 131, den.addSecs(1), castka("300.00")}}));
    QCOMPARE(stavZbozi(), predtim);
    // The trigger is removed so that the next refusal cannot come from it: there the id of the P2
    // receipt is passed with the card of P1.
    odmitniKartu(Tab_sklad, {}, false);
    // A receipt that is not among the card's movements is refused too.
    QVERIFY_THROWS_EXCEPTION(VelorError, UlozCenyPrijemky({{ids[1], 1001, u"P1"_s, 131, den, castka("1200.00")}}));
    QCOMPARE(stavZbozi(), predtim);
}

// The window lists each slip once, recomputes the unit price of a changed
// total, drops changes on Esc and carries a saved change through the card.
void TestPreceneni::oknoPrijemek()
{
    // Both partners have the same ico and differ in orgj, so the name in the list is right only if
    // both numbers are compared.
    radek(Tab_partneri, u"ico, orgj, nazev1"_s, {12345678, 1, u"Dodavatel jedna"_s});
    radek(Tab_partneri, u"ico, orgj, nazev1"_s, {12345678, 2, u"Dodavatel dva"_s});
    polozka(u"P1"_s, "0");
    polozka(u"P2"_s, "0");
    // Document 100 has two receipt lines but must appear as one slip; the issue is on document 200
    // and must not be listed.
    const QList<qint64> ids{pohyb(u"P1"_s, 10, 10, "1000.00", 202603), pohyb(u"P2"_s, 10, 5, "200.00", 202603),
                            pohyb(u"P1"_s, 60, 4, "400.00", 202603, "600.00", 200)};
    Sql::exec(db(), u"update pohyby set d_ico = 12345678, d_orgj = 1 where doklad = 100"_s);
    karta(u"P1"_s, 6, "600.00", "100.00");
    karta(u"P2"_s, 5, "200.00", "40.00");
    casyZapisu(ids);

    TQZ_F_POH11 okno;
    // The period is set before the window is shown, because the lists are expected to be filled
    // right after that.
    okno.vol_obdobi = u"202603"_s;
    okno.show();
    QAbstractItemModel *seznam = okno.GridSeznam->model();
    QAbstractItemModel *radky = okno.GridPrijemka->model();
    QCOMPARE(seznam->rowCount(), 1);
    QCOMPARE(seznam->index(0, 5).data().toString(), u"Dodavatel jedna"_s);
    QCOMPARE(okno.PanelPrijemka->title(), u"Příjemka - doklad 100"_s);
    QCOMPARE(radky->rowCount(), 2);
    QCOMPARE(radky->index(0, 1).data().toString(), u"Výrobek P1"_s);

    // Enter in the list goes to the lines; Enter in the lines recomputes and moves down.
    QTest::keyClick(okno.GridSeznam, Qt::Key_Return);
    QVERIFY(okno.oblast == TQZ_F_POH11::TOblast::prijemka);
    // Column 4 is the total of the line, entered here with a space and a comma; further down
    // "1200" is accepted as well.
    radky->setData(radky->index(0, 4), u"1 200,00"_s);
    QCOMPARE(okno.GridPrijemka->currentIndex().row(), 0);
    QTest::keyClick(okno.GridPrijemka, Qt::Key_Return);
    QCOMPARE(okno.GridPrijemka->currentIndex().row(), 1);
    QCOMPARE(okno.GridPrijemka->currentIndex().column(), 4);
    QVERIFY(okno.zmena);
    // The unit price in column 3 becomes 1200.00 / 10 = 120.00, and the sum of the slip 1200.00 +
    // 200.00 = 1400.00.
    QVERIFY(okno.PrepocitejPrijemku());
    QCOMPARE(radky->index(0, 3).data().toString(), u"120,00"_s);
    QCOMPARE(okno.E_CelkemKc->text(), u"1 400,00"_s);
    // Esc in the lines goes back to the list and drops the change.
    okno.reject();
    QVERIFY(okno.oblast == TQZ_F_POH11::TOblast::seznam);
    QCOMPARE(radky->index(0, 4).data().toString(), u"1 000,00"_s);

    okno.VstupDoPrijemky();
    radky->setData(radky->index(0, 4), u"1200"_s);
    {
        // Leaving with an unsaved change asks once; no consent is scripted, so the window stays in
        // the lines. Each block has its own ScriptedMessages, so the boxes are counted separately.
        ScriptedMessages zpravy;
        okno.Preruseni();
        QCOMPARE(zpravy.shown().size(), 1);
        QVERIFY(okno.oblast == TQZ_F_POH11::TOblast::prijemka);
    }
    {
        ScriptedMessages zpravy;
        zpravy.answer(QMessageBox::Yes);
        okno.UlozCeny();
        QCOMPARE(zpravy.shown().size(), 1);
        QCOMPARE(zpravy.shown().front().text, u"Opravdu chcete provést změnu záznamů ?"_s);
    }
    QVERIFY(okno.oblast == TQZ_F_POH11::TOblast::seznam);
    QCOMPARE(radky->index(0, 4).data().toString(), u"1 200,00"_s);
    // The saved change has gone through the replay: the issue of 4 costs 4 x 120.00 = 480.00 and
    // the card keeps 720.00. P2 was on the same slip but not changed, so its card stays the same.
    const QStringList stav = stavZbozi();
    QVERIFY2(stav.contains(u"P1 60 4 480.0000/100.0000/120.0000 d200 o202603"_s), qPrintable(stav.join(u'|')));
    QVERIFY2(stav.contains(u"karta P1 6/720.0000/120.0000"_s), qPrintable(stav.join(u'|')));
    QVERIFY2(stav.contains(u"karta P2 5/200.0000/40.0000"_s), qPrintable(stav.join(u'|')));
    okno.hide();
}

// In this program the macro registers the test under the name tst_preceneni instead of defining
// main(). The moc file is included below because the Q_OBJECT class is declared in this source
// file.
QTEST_MAIN(TestPreceneni)
#include "tst_preceneni.moc"
