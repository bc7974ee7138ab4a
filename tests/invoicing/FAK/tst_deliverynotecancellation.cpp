/*
 * Runs runDeliveryNoteCancellation() against a real test database and compares text snapshots of
 * stock, note and register rows taken before and after. init() refills the tables with one note of
 * each kind, so a test or data row does not depend on what an earlier one left. Message boxes are
 * answered in advance through ScriptedMessages, and the modal reason window is driven by steps
 * handed to ModalniKroky; both must be set up before the call, because it blocks until the windows
 * close. Successful runs are checked through the list of changed lines, while refused or failed
 * ones must leave the snapshot identical.
 */
#include "tests/support/TestConnection.h"
#include "core/Datumy.h"
#include "db/Cislovani.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/Vstup.h"
#include "frame/messages/Zpravy.h"
#include "invoicing/FAK/DeliveryNoteCancellationFlow.h"
#include "invoicing/FAK/QZ_U_FAK02.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"
#include "tests/warehouse/MovementFixture.h"

#include <QAction>
#include <QDialog>
#include <QTest>
#include <QVBoxLayout>
#include <optional>

using namespace Qt::StringLiterals;
using MovementFixture::radek;
using MovementFixture::vyprazdniTabulky;

// Lets std::optional<QString> be a column of the test data in otazky_data() and be fetched again
// with QFETCH.
Q_DECLARE_METATYPE(std::optional<QString>)

// The cancellation of a booked delivery note from the register: the stock
// given back by the note's kind, the row kept as cancelled, the questions
// and refusals before it, and a failure or a held row changing nothing.

namespace
{
constexpr int Zruseny = 100; // cancelled before
constexpr int Rezivo = 201;
constexpr int Kulatina = 301;
constexpr int Zbozi = 401; // from an order, the highest number
// Shares card A with note 401, so giving back too much would show: with its issue of 1 piece for 5
// added, the card would end at 11 pieces instead of 10.
constexpr int JinyZbozi = 102;

// The two questions are written as caption, colon and text, the form in which the tests join a
// shown message before comparing it.
const QString OtazkaPrevodu =
    u"Zrušení faktury: Tato faktura už byla v dávce odeslané pro zpracování v účetní "
    "evidenci.\n\nChcete ji přesto zrušit?"_s;
// Has no caption, because the same text is compared both after the caption of a message box and
// alone on a status bar.
const QString NelzeZrusit = u"Nelze zrušit zrušený dodací list!"_s;

QString otazka(int dodlist)
{
    return u"Vymazání dodacího listu: Chcete opravdu vymazat dodací list \n\nčíslo: %1 ?"_s.arg(dodlist);
}


void nastavParametrStorna(const QString &kod, const QString &hodnota)
{
    // The old row goes first, so a code has at most one value however often it is set. An empty
    // value leaves no row at all, which is how the tests express a parameter that was not set.
    Sql::exec(db(), u"delete from zaklparam where kod = ?"_s, {kod});
    if (!hodnota.isEmpty())
        radek(u"zaklparam"_s, u"kod, poradi, hodnota"_s, {kod, 0, hodnota});
}

QString datum(const QVariant &hodnota)
{
    // The value is read through the dialect, so the snapshot text does not depend on how the
    // database engine returns dates.
    return DatumText(Dialect::readDateTime(hodnota).date());
}

QString cislo(const QVariant &hodnota, int desetin)
{
    // The fixed number of decimals hides rounding noise of doubles: 0.15 + 0.1 prints as 0.250
    // with three decimals.
    return QString::number(hodnota.toDouble(), 'f', desetin);
}

QString castka(const QVariant &hodnota)
{
    return QString::number(Money::fromSql(hodnota).toDouble(), 'f', 2);
}

// Everything a cancellation may change, one line per card, bundle, log row,
// table and note, and register row.
QStringList stav()
{
    // Every query is sorted, and the order of the queries fixes the order of the lines: the three
    // stock tables, the row counts, the register last. The expected lists in
    // vraceniPodleDruhu_data() must follow the same order, since they are compared as ordered
    // lists.
    QStringList radky;
    QSqlQuery q = Sql::exec(db(), u"select stredisko, cvyr, ucet_zasob, mnoz, kc_sklad from sklad "
                                  "order by stredisko, cvyr, ucet_zasob"_s);
    while (q.next())
        radky << u"sklad %1 %2 %3: %4/%5"_s.arg(q.value(0).toString(), q.value(1).toString(),
                                                q.value(2).toString(), cislo(q.value(3), 3),
                                                castka(q.value(4)));
    q = Sql::exec(db(),
                  u"select balik, rozmtlo, kusy, kubiky, kc_nakup from rsklad order by balik, rozmtlo"_s);
    while (q.next())
        radky << u"rsklad %1 %2: %3/%4/%5"_s.arg(q.value(0).toString(), cislo(q.value(1), 2),
                                                 cislo(q.value(2), 0), cislo(q.value(3), 3),
                                                 castka(q.value(4)));
    q = Sql::exec(db(),
                  u"select drevina, prumer, kusy, kubiky, kc_celk from msklad order by drevina, prumer"_s);
    while (q.next())
        radky << u"msklad %1 %2: %3/%4/%5"_s.arg(q.value(0).toString(), cislo(q.value(1), 2),
                                                 q.value(2).toString(), cislo(q.value(3), 3),
                                                 castka(q.value(4)));
    // Only the number of rows per note is recorded. A note without rows in a table gives no line,
    // so deleting its rows shows as a "-" line with no "+" line to match.
    for (const QString &tabulka : {Tab_pohyby, Tab_polozky, Tab_faktzahlavi, Tab_faktpolozky, Tab_dokumenty,
                                   Tab_rpohyby, Tab_porezpol}) {
        q = Sql::exec(db(), u"select dodlist, count(*) from "_s + tabulka +
                                u" group by dodlist order by dodlist"_s);
        while (q.next())
            radky << u"%1 %2: %3"_s.arg(tabulka, q.value(0).toString(), q.value(1).toString());
    }
    // coalesce prints a null mark or remark as '', the same as an empty one, so the two cannot be
    // told apart in the snapshot.
    q = Sql::exec(db(),
                  u"select dodlist, coalesce(znak, ''), coalesce(pozn, ''), dat_vys, dat_spla from faktury "
                  "order by dodlist"_s);
    while (q.next())
        radky << u"faktury %1 '%2' '%3' %4 %5"_s.arg(q.value(0).toString(), q.value(1).toString(),
                                                     q.value(2).toString(), datum(q.value(3)),
                                                     datum(q.value(4)));
    return radky;
}

// The lines of po not in pred ("+") after those of pred not in po ("-").
QStringList zmeny(const QStringList &pred, const QStringList &po)
{
    // Lines are compared by presence, not by count. A changed row therefore appears twice, once
    // with its old values under "-" and once with its new ones under "+", while an untouched row
    // does not appear.
    QStringList vysledek;
    for (const QString &radek : pred)
        if (!po.contains(radek))
            vysledek << u"-"_s + radek;
    for (const QString &radek : po)
        if (!pred.contains(radek))
            vysledek << u"+"_s + radek;
    return vysledek;
}

// A booked (or cancelled) note issued and due on 10.12.2026.
void notaStorna(int dodlist, const QString &druh, const QString &znak, int cisfa)
{
    // The date matters to otazky_data(), whose transfer dates lie one day before, on, and one day
    // after it.
    const QVariant vystaveno =
        TQZ_F_DATA::instance().dialect().dateTimeValue(QDateTime(QDate(2026, 12, 10), QTime()));
    // Only kind Z gets an order number, 55, the one the goods made for the order carry in their
    // movements. The issue and due dates start equal, and the remark starts empty so that the
    // reason written by the cancellation is visible.
    radek(u"faktury"_s,
          u"stredisko, dodlist, druh, znak, cisfa, zakazka, pozn, dat_vys, dat_spla, kc_celkem"_s,
          {1001, dodlist, druh, znak, cisfa, druh == u"Z"_s ? 55 : 0, QString(), vystaveno, vystaveno, 121});
}

void radkyNoty(int dodlist, const QList<QString> &tabulky)
{
    // Adds one row per list entry, so a table named twice gets two rows, as faktpolozky does for
    // note 401.
    for (const QString &tabulka : tabulky)
        radek(tabulka, u"dodlist"_s, {dodlist});
}

// A goods movement of a note as booking leaves it: the value it took from
// the card is kc_prodej − kc_rozdil.
void pohybZbozi(int dodlist, const QString &druh, const QString &cvyr, int ucet, double mnoz, double nakup,
                int zakazka = 0, const QString &polozka = u"S"_s)
{
    // With nakup 10 the sale value is 15 and the difference 5, so 15 − 5 gives back the 10 that
    // the card lost.
    MovementFixture::vlozPohyb({.druh = druh,
                                .cvyr = cvyr,
                                .ucet = ucet,
                                .mnoz = mnoz,
                                .kcNakup = Money::fromDouble(nakup),
                                .kcProdej = Money::fromDouble(nakup * 1.5),
                                .kcRozdil = Money::fromDouble(nakup * 0.5),
                                .polozka = polozka,
                                .dodlist = dodlist,
                                .zakazka = zakazka});
}

void pohybReziva(int dodlist, int balik, double kusy, double kubiky, double nakup)
{
    // The sale value is twice the purchase value, so a return that used the wrong column would
    // show: 40 must come back to bundle 5, not 80.
    radek(u"rpohyby"_s,
          u"stredisko, druh, balik, ucet_zasob, pohyb, drevina, jakost, druhr, rozmtlo, rozmsir, rozmdel, "
          u"kusy, "
          "kubiky, cvyr, obdobi, kc_nakup, kc_prodej, dodlist, uziv"_s,
          {1001, u"V"_s, balik, 132, 60, 1, 2, 3, 25.0, 100.0, 4.0, kusy, kubiky, u"REZ"_s, 202612,
           Money::fromDouble(nakup).toSql(), Money::fromDouble(nakup * 2).toSql(), dodlist, u"prodej"_s});
}

void balik(int cislo, double kusy, double kubiky, double nakup)
{
    // Uses the same account, wood, quality, kind, dimensions and cvyr as pohybReziva(), so a
    // movement of the same bundle number describes the same stock row.
    radek(u"rsklad"_s,
          u"stredisko, balik, ucet_zasob, drevina, jakost, druhr, rozmtlo, rozmsir, rozmdel, kusy, kubiky, "
          u"cvyr, "
          "kc_nakup"_s,
          {1001, cislo, 132, 1, 2, 3, 25.0, 100.0, 4.0, kusy, kubiky, u"REZ"_s,
           Money::fromDouble(nakup).toSql()});
}

qint64 idNotyStorna(int dodlist)
{
    // The lock in drzenaVeta() is placed by the row's id, not by the delivery-note number.
    return Sql::value(db(), u"select id from faktury where dodlist = ?"_s, {dodlist}).toLongLong();
}

// Steps for the reason window: the text typed and "Výmaz", or "Esc - Zpět"
// when there is none.
std::vector<std::function<void(QWidget *)>> duvodem(const std::optional<QString> &duvod)
{
    // The reason is captured by value because the step runs later, once the window is open. If
    // another kind of window comes up, the step leaves it alone.
    return {[duvod](QWidget *w) {
        auto *okno = qobject_cast<TQZ_F_FAK02 *>(w);
        if (!okno)
            return;
        if (duvod) {
            okno->EditDUVOD->setText(*duvod);
            okno->AVymaz->trigger();
        } else {
            okno->AZpet->trigger();
        }
    }};
}

// The cancellation as the register calls it.
bool zrus(int dodlist)
{
    // True means the note was cancelled. The tests expect false for a refusal, an answer of No, a
    // window left without a reason, a locked row and a database error.
    return runDeliveryNoteCancellation(dodlist);
}

// A trigger that refuses to mark a note cancelled: the last step of the
// cancellation fails after the stock has been given back.
struct OdmitnutiZruseni {
    OdmitnutiZruseni()
    {
        // Both variants fire on update only, so init() can still insert the already cancelled note
        // with its '!' mark. PostgreSQL needs a separate function for the trigger body; the other
        // engine takes the body inline.
        if (TQZ_F_DATA::instance().dialect().isPostgres()) {
            Sql::exec(db(), u"create or replace function odmitni_zruseni() returns trigger as $$ begin "
                            "if new.znak = '!' then raise exception 'odmítnuto'; end if; "
                            "return new; end $$ language plpgsql"_s);
            Sql::exec(db(), u"create trigger odmitni_zruseni before update on faktury "
                            "for each row execute function odmitni_zruseni()"_s);
        } else {
            Sql::exec(db(), u"create trigger odmitni_zruseni before update on faktury when new.znak = '!' "
                            "begin select raise(abort, 'odmítnuto'); end"_s);
        }
    }
    ~OdmitnutiZruseni()
    {
        // PostgreSQL wants the table named when a trigger is dropped. The function stays behind
        // there, which is harmless to the next use because the constructor creates it with "or
        // replace".
        Sql::exec(db(), TQZ_F_DATA::instance().dialect().isPostgres()
                            ? u"drop trigger if exists odmitni_zruseni on faktury"_s
                            : u"drop trigger if exists odmitni_zruseni"_s);
    }
};
} // namespace

// Qt Test calls initTestCase() once and init() before each test function and each of its data
// rows. The slots ending in _data supply the rows for the slot of the same name.
class TestDeliveryNoteCancellation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void vraceniPodleDruhu_data();
    void vraceniPodleDruhu();
    void selhaniUprostred_data();
    void selhaniUprostred();
    void otazky_data();
    void otazky();
    void odmitnutiNaStavovemRadku();
    void drzenaVeta();
    void uvolnenaCisla();
    void oknoDuvodu();

private:
    TestDatabase m_database;
};

void TestDeliveryNoteCancellation::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // The current period matches the December 2026 date of the notes and the period stored in the
    // timber movements.
    Relace().AktualniObdobi = u"202612"_s;
}

void TestDeliveryNoteCancellation::init()
{
    // Every table that stav() reads is emptied here, so the snapshot holds nothing but the rows
    // added below.
    vyprazdniTabulky({u"faktury"_s, u"pohyby"_s, u"sklad"_s, u"polozky"_s, u"faktzahlavi"_s, u"faktpolozky"_s,
                      u"dokumenty"_s, u"rpohyby"_s, u"rsklad"_s, u"porezpol"_s, u"msklad"_s});
    // Removes the transfer that a row of otazky() may have set; otherwise the extra question could
    // appear in later tests.
    nastavParametrStorna(u"UEPREVOD"_s, QString());
    // 139 is also the stock account of card W below, the card that holds the goods made for the
    // order.
    nastavParametrStorna(u"VYRNASKLAD"_s, u"139"_s);
    nastavParametrStorna(u"SKLAD_KUL"_s, u"ano"_s);
    nastavParametrStorna(u"CISFA"_s, u"2026004"_s);

    notaStorna(Zruseny, QString(), u"!"_s, 2026001);

    // Goods from an order: two issues from card A, a service, and goods made
    // for the order that came onto card W and left it at once.
    notaStorna(Zbozi, u"Z"_s, QString(), 2026004);
    radek(u"sklad"_s, u"stredisko, cvyr, ucet_zasob, mnoz, kc_sklad"_s, {1001, u"A"_s, 131, 7, u"35.00"_s});
    radek(u"sklad"_s, u"stredisko, cvyr, ucet_zasob, mnoz, kc_sklad"_s, {1001, u"W"_s, 139, 5, u"25.00"_s});
    // These two issues took 2 pieces for 10 and 1 piece for 5, so the card must go from 7 pieces
    // and 35.00 to 10 pieces and 50.00.
    pohybZbozi(Zbozi, u"V"_s, u"A"_s, 131, 2, 10);
    pohybZbozi(Zbozi, u"V"_s, u"A"_s, 131, 1, 5);
    // There is no stock card for SLUZBA and its account is 0; the movement is still deleted with
    // the others, which makes five in all.
    pohybZbozi(Zbozi, u"V"_s, u"SLUZBA"_s, 0, 1, 100, 0, u"V"_s);
    // The receipt and the issue cancel out, so W must stay at 5 pieces and 25.00. Giving back the
    // issue alone would leave 7 pieces and 33.00.
    pohybZbozi(Zbozi, u"P"_s, u"W"_s, 139, 2, 8, 55);
    pohybZbozi(Zbozi, u"V"_s, u"W"_s, 139, 2, 8, 55);
    radkyNoty(Zbozi, {u"polozky"_s, u"faktzahlavi"_s, u"faktpolozky"_s, u"faktpolozky"_s, u"dokumenty"_s});
    // Another note's issue from card A stays.
    notaStorna(JinyZbozi, QString(), QString(), 2026002);
    pohybZbozi(JinyZbozi, u"V"_s, u"A"_s, 131, 1, 5);
    radkyNoty(JinyZbozi, {u"faktzahlavi"_s, u"dokumenty"_s});

    // Sawn timber: 4 pieces of bundle 5 (6 left) and the whole bundle 6.
    notaStorna(Rezivo, u"R"_s, QString(), 2026003);
    balik(5, 6, 0.15, 60);
    // Bundle 5 gets back 4 pieces, 0.1 and 40 on top of 6 pieces, 0.15 and 60, which makes 10
    // pieces, 0.250 and 100.00.
    pohybReziva(Rezivo, 5, 4, 0.1, 40);
    // Bundle 6 has no row in rsklad, so the return has to build one from the data in this
    // movement.
    pohybReziva(Rezivo, 6, 2, 0.05, 20);
    // Belongs to note 202 and must stay. Were it returned too, bundle 5 would end with 11 pieces
    // instead of 10.
    pohybReziva(202, 5, 1, 0.025, 10);
    radkyNoty(Rezivo, {u"faktzahlavi"_s, u"faktpolozky"_s, u"faktpolozky"_s});

    // Logs: 2 of the row that has 3 left.
    notaStorna(Kulatina, u"M"_s, QString(), 0);
    radek(u"msklad"_s,
          u"stredisko, ucet_zasob, drevina, jakost, druhkul, prumer, delka, cvyr, kusy, kubiky, kc_celk"_s,
          {1001, 133, 1, 2, 3, 30.5, 4.5, u"KUL"_s, 3, 0.9, u"900.00"_s});
    // Carries the same account, wood, quality, kind, diameter, length and cvyr as the msklad row,
    // so the logs must join that row and not form a second one.
    radek(u"porezpol"_s,
          u"dodlist, stredisko, pohyb, cvyr, drevina, jakost, druhkul, prumer, delka, kusy, kubiky, kc_celk, "
          "ucet_zasob"_s,
          {Kulatina, 1001, 60, u"KUL"_s, 1, 2, 3, 30.5, 4.5, 2, 0.6, u"600.00"_s, 133});
    radkyNoty(Kulatina, {u"faktzahlavi"_s, u"faktpolozky"_s});
}

void TestDeliveryNoteCancellation::vraceniPodleDruhu_data()
{
    QTest::addColumn<int>("dodlist");
    QTest::addColumn<QStringList>("ocekavane");

    // The cancellation overwrites both the issue and the due date with the current day, so the
    // expected register line is built at run time and uses the date twice.
    const QString dnes = DatumText(QDate::currentDate());
    const auto zruseno = [&dnes](int dodlist) {
        return u"+faktury %1 '!' 'Vráceno' %2 %2"_s.arg(dodlist).arg(dnes);
    };
    // Both issues come back to card A; the made-and-issued goods on W and
    // the service move no card; the other note's rows stay.
    QTest::newRow("goods from an order") << Zbozi
                                         << QStringList{u"-sklad 1001 A 131: 7.000/35.00"_s,
                                                        u"-pohyby 401: 5"_s,
                                                        u"-polozky 401: 1"_s,
                                                        u"-faktzahlavi 401: 1"_s,
                                                        u"-faktpolozky 401: 2"_s,
                                                        u"-dokumenty 401: 1"_s,
                                                        u"-faktury 401 '' '' 10.12.2026 10.12.2026"_s,
                                                        u"+sklad 1001 A 131: 10.000/50.00"_s,
                                                        zruseno(Zbozi)};
    // The sold bundle made whole again and the bundle sold out made anew.
    QTest::newRow("sawn timber") << Rezivo
                                 << QStringList{u"-rsklad 5 25.00: 6/0.150/60.00"_s,
                                                u"-faktzahlavi 201: 1"_s,
                                                u"-faktpolozky 201: 2"_s,
                                                u"-rpohyby 201: 2"_s,
                                                u"-faktury 201 '' '' 10.12.2026 10.12.2026"_s,
                                                u"+rsklad 5 25.00: 10/0.250/100.00"_s,
                                                u"+rsklad 6 25.00: 2/0.050/20.00"_s,
                                                zruseno(Rezivo)};
    // 3 + 2 pieces, 0.9 + 0.6 and 900 + 600 give the 5, 1.500 and 1500.00 of the new line.
    QTest::newRow("logs") << Kulatina
                          << QStringList{u"-msklad 1 30.50: 3/0.900/900.00"_s,
                                         u"-faktzahlavi 301: 1"_s,
                                         u"-faktpolozky 301: 1"_s,
                                         u"-porezpol 301: 1"_s,
                                         u"-faktury 301 '' '' 10.12.2026 10.12.2026"_s,
                                         u"+msklad 1 30.50: 5/1.500/1500.00"_s,
                                         zruseno(Kulatina)};
}

void TestDeliveryNoteCancellation::vraceniPodleDruhu()
{
    // The single scripted Yes answers the deletion question. Exactly one message may be shown, so
    // an unexpected warning or error fails the test even when the data come out right.
    QFETCH(int, dodlist);
    const QStringList pred = stav();
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    ModalniKroky kroky(duvodem(u"Vráceno"_s));
    QVERIFY(zrus(dodlist));
    QVERIFY(kroky.hotovo());
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).caption + u": "_s + zpravy.shown().at(0).text, otazka(dodlist));
    QTEST(zmeny(pred, stav()), "ocekavane");
}

void TestDeliveryNoteCancellation::selhaniUprostred_data()
{
    QTest::addColumn<int>("dodlist");
    QTest::newRow("goods") << Zbozi;
    QTest::newRow("sawn timber") << Rezivo;
    QTest::newRow("logs") << Kulatina;
}

void TestDeliveryNoteCancellation::selhaniUprostred()
{
    QFETCH(int, dodlist);
    const QStringList pred = stav();
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    ModalniKroky kroky(duvodem(u"Vráceno"_s));
    {
        // The block ends the trigger's life before the snapshot is taken. Its destructor also runs
        // when QVERIFY leaves the function early, so the following tests do not meet the trigger.
        OdmitnutiZruseni odmitnuti;
        QVERIFY(!zrus(dodlist));
    }
    QVERIFY(kroky.hotovo());
    // The first message is the usual question, the second the error report.
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().at(1).caption, ChybovyTitulek);
    QVERIFY2(zpravy.shown().at(1).text.contains(u"ERR4613"_s), qPrintable(zpravy.shown().at(1).text));
    // By the time the trigger fires the stock was already changed, so an equal snapshot shows that
    // all of it was rolled back together.
    QCOMPARE(stav(), pred);
}

void TestDeliveryNoteCancellation::otazky_data()
{
    // Goes into the UEPREVOD parameter; its last part is a date that decides whether the extra
    // question about the transfer is asked.
    QTest::addColumn<QString>("prevod"); // the last accounting transfer
    QTest::addColumn<int>("dodlist");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("odpovedi");
    QTest::addColumn<bool>("oknoDuvodu");              // whether the reason is asked
    QTest::addColumn<std::optional<QString>>("duvod"); // none: the reason window is left
    QTest::addColumn<QStringList>("zpravy");
    QTest::addColumn<bool>("zruseno");

    using B = QMessageBox::StandardButton;
    const std::optional<QString> duvod = u"Storno"_s;
    QTest::newRow("no transfer") << QString() << Zbozi << QList<B>{B::Yes} << true << duvod
                                 << QStringList{otazka(Zbozi)} << true;
    // The transfer of 9.12. is older than the note of 10.12., so only the ordinary question
    // appears.
    QTest::newRow("note issued after the last transfer")
        << u"UEKOR 001 9.12.2026"_s << Zbozi << QList<B>{B::Yes} << true << duvod
        << QStringList{otazka(Zbozi)} << true;
    // The limit is inclusive: a transfer on the note's own day already counts as covering it. The
    // transfer question comes first, the deletion question second.
    QTest::newRow("transferred note, cancelled anyway")
        << u"UEKOR 001 10.12.2026"_s << Zbozi << QList<B>{B::Yes, B::Yes} << true << duvod
        << QStringList{OtazkaPrevodu, otazka(Zbozi)} << true;
    // A No to the first question ends the whole run, so neither the second question nor the reason
    // window follows.
    QTest::newRow("transferred note, kept") << u"DARER 002 11.12.2026"_s << Zbozi << QList<B>{B::No} << false
                                            << duvod << QStringList{OtazkaPrevodu} << false;
    QTest::newRow("question answered No")
        << QString() << Zbozi << QList<B>{B::No} << false << duvod << QStringList{otazka(Zbozi)} << false;
    // Here the question is answered Yes, but leaving the window without a reason still calls the
    // cancellation off.
    QTest::newRow("reason window left") << QString() << Zbozi << QList<B>{B::Yes} << true
                                        << std::optional<QString>() << QStringList{otazka(Zbozi)} << false;
    // The refusal comes before any question, so no answers are prepared.
    QTest::newRow("cancelled note") << QString() << Zruseny << QList<B>{} << false << duvod
                                    << QStringList{TitulekUpozorneni + u": "_s + NelzeZrusit} << false;
}

void TestDeliveryNoteCancellation::otazky()
{
    QFETCH(QString, prevod);
    QFETCH(int, dodlist);
    QFETCH(QList<QMessageBox::StandardButton>, odpovedi);
    QFETCH(bool, oknoDuvodu);
    QFETCH(std::optional<QString>, duvod);
    QFETCH(bool, zruseno);
    nastavParametrStorna(u"UEPREVOD"_s, prevod);
    const QStringList pred = stav();
    ScriptedMessages zpravy;
    // Answers are queued in the order in which the questions are expected.
    for (const QMessageBox::StandardButton odpoved : odpovedi)
        zpravy.answer(odpoved);
    ModalniKroky kroky(oknoDuvodu ? duvodem(duvod) : std::vector<std::function<void(QWidget *)>>{});
    QCOMPARE(zrus(dodlist), zruseno);
    QVERIFY(kroky.hotovo());
    QStringList ukazane;
    for (const ZpravaOkna &zprava : zpravy.shown())
        ukazane << zprava.caption + u": "_s + zprava.text;
    QTEST(ukazane, "zpravy");
    // Only the mark is checked after a success, since vraceniPodleDruhu() covers the stock; every
    // other outcome must leave the data unchanged.
    if (zruseno)
        QCOMPARE(Sql::value(db(), u"select znak from faktury where dodlist = ?"_s, {dodlist}).toString(),
                 u"!"_s);
    else
        QCOMPARE(stav(), pred);
}

void TestDeliveryNoteCancellation::odmitnutiNaStavovemRadku()
{
    // The register that asks shows the refusal on its own status-bar line.
    QDialog registr;
    // The dialog owns the status bar and deletes it with itself.
    auto *stavovyRadek = new TWqStatusBar(&registr);
    (new QVBoxLayout(&registr))->addWidget(stavovyRadek);
    registr.show();
    registr.activateWindow();
    // The window has to be active before the call. Without such a window the same refusal comes as
    // a message box, as the "cancelled note" row of otazky_data() expects.
    QVERIFY(QTest::qWaitForWindowActive(&registr));
    ScriptedMessages zpravy;
    QVERIFY(!zrus(Zruseny));
    QVERIFY(zpravy.shown().isEmpty());
    QVERIFY(stavovyRadek->JeChyba());
    QCOMPARE(stavovyRadek->TextChyba(), NelzeZrusit);
}

void TestDeliveryNoteCancellation::drzenaVeta()
{
    const QStringList pred = stav();
    // Holds the register row of the note through its own connection settings until the end of the
    // function, so the lock is still in place while the final snapshot is read.
    CiziZamek zamek(m_database.settings(), Tab_faktury, idNotyStorna(Zbozi));
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    ModalniKroky kroky(duvodem(u"Vráceno"_s));
    QVERIFY(!zrus(Zbozi));
    QVERIFY(kroky.hotovo());
    // The question and the reason window still come first; the locked row is reported as the
    // second message.
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().at(1).text, ZamcenaVeta);
    QCOMPARE(stav(), pred);
}

void TestDeliveryNoteCancellation::uvolnenaCisla()
{
    // Invoice number 2026004 is held by the note of this test, so the next one offered is 2026005.
    // After the cancellation 2026004 must be offered again.
    QVERIFY(ExistujeCisloFaktury(2026004));
    QCOMPARE(DalsiCisloFaktury(), 2026005);
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    ModalniKroky kroky(duvodem(u"Vráceno"_s));
    QVERIFY(zrus(Zbozi));
    QVERIFY(kroky.hotovo());
    // The invoice number is free for the next invoice; the delivery-note
    // number stays taken by the cancelled row.
    QVERIFY(!ExistujeCisloFaktury(2026004));
    QCOMPARE(DalsiCisloFaktury(), 2026004);
    // Gives 402 because 401 is the highest note number in the data; a new fixture note with a
    // higher number would break this.
    QCOMPARE(DalsiCisloDodlistu(), Zbozi + 1);
}

void TestDeliveryNoteCancellation::oknoDuvodu()
{
    TQZ_F_FAK02 &okno = VytvorFAK02();
    QString chyba;
    bool zustaloOtevreno = false;
    // The step runs inside SpustZruseniFaktury(), so it can capture the local variables by
    // reference. A reason of spaces only must be refused with the window left open, and the second
    // attempt then closes it with a real text.
    ModalniKroky kroky({[&](QWidget *w) {
        auto *o = qobject_cast<TQZ_F_FAK02 *>(w);
        o->EditDUVOD->setText(u"  "_s);
        o->AVymaz->trigger();
        chyba = o->StatusBar->TextChyba();
        zustaloOtevreno = o->isVisible();
        o->EditDUVOD->setText(u"Reklamace"_s);
        o->AVymaz->trigger();
    }});
    QCOMPARE(okno.SpustZruseniFaktury(), u"Reklamace"_s);
    QVERIFY(kroky.hotovo());
    QCOMPARE(chyba, u"Zadejte důvod zrušení dodacího listu!"_s);
    QVERIFY(zustaloOtevreno);

    // Shown again with the edit emptied; left with Esc, no reason.
    QString naZacatku = u"?"_s;
    ModalniKroky znovu({[&](QWidget *w) {
        auto *o = qobject_cast<TQZ_F_FAK02 *>(w);
        naZacatku = o->EditDUVOD->text();
        // Text typed before Esc must be dropped: the call returns an empty reason, not "Nechci".
        o->EditDUVOD->setText(u"Nechci"_s);
        QTest::keyClick(o, Qt::Key_Escape);
    }});
    QCOMPARE(okno.SpustZruseniFaktury(), QString());
    QVERIFY(znovu.hotovo());
    QCOMPARE(naZacatku, QString());
}

// Creates the application object that the widgets need and runs the test slots. The .moc include
// below is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestDeliveryNoteCancellation)

#include "tst_deliverynotecancellation.moc"
