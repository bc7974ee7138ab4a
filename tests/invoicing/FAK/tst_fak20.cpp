#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqStatusBar.h"
#include "invoicing/logic/InvoiceLineOrder.h"
#include "invoicing/FAK/QZ_U_FAK20.h"
#include "records/TPolozkyMD.h"
#include "tests/support/HelperProcess.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QTest>

using namespace Qt::StringLiterals;

// The invoice entry window offscreen: the enabling of its actions, the line
// dispatcher, moving lines, the close question, a failed computation, and
// the entry points with the header window before it and the order's row
// locked while an entry from an order lasts.
class TestFak20 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void shape();
    void enabling_data();
    void enabling();
    void orderLinesRefused_data();
    void orderLinesRefused();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void moveLines_data();
    void moveLines();
    void closeQuestion_data();
    void closeQuestion();
    void failedComputationKeepsBookingOff();
    void headerActionRecomputes();
    void plainEntryAfterHeader_data();
    void plainEntryAfterHeader();
    void orderEntryTakesMarkedItems();
    void orderRowLockedWhileEntryLasts_data();
    void orderRowLockedWhileEntryLasts();

private:
    TestDatabase m_database;
};

namespace
{
constexpr int Zakazka = 4711;
// What the stand-in header window returns, and what the item window got.
TStavFaktury g_stavZahlavi = FakturaZadana;
bool g_zahlaviSelze = false;
int g_zahlavi = 0;
QList<int> g_akceZahlavi;
double g_skontoZahlavi = 0;
QList<int> g_polozka;

// With a quantity of 1 the unit price equals the line total, and the rate is 21 throughout, so an
// expected invoice total is the sum of the lines times 1.21. An empty zdroj means a line that does
// not come from an order.
TFakturaPolozka line(int poradi, const QString &druh, qint64 celkem, const QString &zdroj = {})
{
    TFakturaPolozka p;
    p.PORADI = poradi;
    p.ZDROJ = zdroj;
    p.CVYR = u"V%1"_s.arg(poradi);
    p.NVYR = u"Výrobek %1"_s.arg(poradi);
    p.DRUH = druh;
    p.DPH = 21;
    p.MNOZ = 1;
    p.CENA = p.CENA_CELK = Money::fromWhole(celkem);
    return p;
}

// The header and item windows replaced by stand-ins that record their
// calls, booking and print by ones that do nothing.
void standIns(TQZ_F_FAK20 &okno)
{
    okno.collaborators.zahlavi = [](const VolaniZahlavi &volani) {
        // Counted and recorded before anything can throw, so a failed header still shows as
        // called.
        ++g_zahlavi;
        g_akceZahlavi << int(volani.Akce);
        if (g_skontoZahlavi != 0)
            volani.VetaHlavicka.skontro = g_skontoZahlavi;
        if (g_zahlaviSelze)
            throw VelorError(u"Spojení s databází selhalo."_s);
        return g_stavZahlavi == FakturaPrazdna ? volani.vol_stav : g_stavZahlavi;
    };
    // Returns false and changes no line; a test learns from g_polozka which action reached the
    // item window.
    okno.collaborators.polozka = [](RozpracovanaFaktura &, TTypAkce akce) {
        g_polozka << int(akce);
        return false;
    };
    okno.collaborators.zauctovani = [](TQZ_F_FAK20 &) {};
    okno.collaborators.tisk = [](TQZ_F_FAK20 &) {};
}

// An entry window with lines in the state, computed once.
std::unique_ptr<TQZ_F_FAK20> window(TStavFaktury stav, std::vector<TFakturaPolozka> radky,
                                    const QString &security = u"PANZ"_s)
{
    auto okno = std::make_unique<TQZ_F_FAK20>(nullptr);
    standIns(*okno);
    okno->faktura().vol_Funkce = u"FAKTURA"_s;
    okno->faktura().vol_Stav = stav;
    okno->faktura().VetaHlavicka.cena_s_dph = true;
    okno->faktura().MemoryData.radky = std::move(radky);
    // Keeps the line counter in step with lines that were put in directly instead of through the
    // window.
    okno->faktura().vol_Pocitadlo = static_cast<int>(okno->faktura().MemoryData.radky.size());
    okno->Security = security;
    okno->Vypocet();
    return okno;
}

// Gives the lines' own numbers in their present order, so a moved line can be recognised by its
// number.
QList<int> poradi(const TFakturaData &data)
{
    QList<int> result;
    for (const TFakturaPolozka &p : data.radky)
        result << p.PORADI;
    return result;
}

void setParameter(const QString &kod, const QString &hodnota)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    // Removed and inserted again, so the value is right whether or not the parameter was there
    // before.
    Sql::exec(db, u"delete from zaklparam where kod = ?"_s, {kod});
    Sql::exec(db, u"insert into zaklparam (kod, poradi, hodnota) values (?, 0, ?)"_s, {kod, hodnota});
}

qint64 orderId()
{
    // Used to make sure that the order exists before the lock test relies on it.
    return Sql::value(TQZ_F_DATA::instance().Connection(), u"select id from zakazky where zakazka = ?"_s,
                      {Zakazka})
        .toLongLong();
}

TPolozkaMD orderItem(const QString &x, const QString &typ, int p, int k, int s, const QString &nazev)
{
    TPolozkaMD r;
    r.X = x;
    // The id spells out the place in the tree: product 4 gets 400, component 1 of product 1 gets
    // 110 and its first part 111. The numbers show in the expected lines where each came from.
    r.ID = 100 * p + 10 * k + s;
    r.PORADI_P = p;
    r.PORADI_K = k;
    r.PORADI_S = s;
    r.TYP = typ;
    r.DRUH = u"S"_s;
    r.CVYR = u"C%1%2%3"_s.arg(p).arg(k).arg(s);
    r.NVYR = nazev;
    r.STREDISKO = 2001;
    // PRIKAZ and PROVEDL carry the product's number, so the order entry test can see them arrive
    // in PDodak and PPozn of the right line.
    r.PRIKAZ = u"P-%1"_s.arg(p);
    r.PROVEDL = u"Obj. %1"_s.arg(p);
    r.DPH = 21;
    // Two pieces at 50 make the total of 100 that is later expected in POSLEVE.
    r.MNOZ = 2;
    r.CENA = Money::fromWhole(50);
    r.CENA_CELK = Money::fromWhole(100);
    return r;
}

// The order tree's table: three marked products (named out of Czech order),
// an unmarked one, a marked component and a marked part.
TPolozkyMDData orderItems()
{
    TPolozkyMDData data;
    // An empty TYP is a product, K a component and S a part; an X marks what is to be invoiced.
    // Only products 1, 2 and 4 should become lines, and component 110 should go to the separate
    // component list.
    data.radky = {
        orderItem(u"X"_s, {}, 1, 0, 0, u"Dveře"_s),     orderItem(u"X"_s, u"K"_s, 1, 1, 0, u"Zámek"_s),
        orderItem(u"X"_s, u"S"_s, 1, 1, 1, u"Klika"_s), orderItem(u"X"_s, {}, 2, 0, 0, u"Čep"_s),
        orderItem({}, {}, 3, 0, 0, u"Okno"_s),          orderItem(u"X"_s, {}, 4, 0, 0, u"Cihla"_s)};
    return data;
}

// Whether another session can start an entry from the order: on PostgreSQL
// a second process tries it, on SQLite (one process) a second window does.
// Returns the boxes that the attempt showed.
QStringList secondEntry(const TestDatabase &database)
{
    QStringList boxes;
    if (TestDatabase::postgresRequested()) {
        HelperProcess druhy(QStringLiteral(VELOR_FAK20_HELPER),
                            {database.settings().database, QString::number(Zakazka)});
        // The helper sends one line per message box, starting with ZPRAVA, and ends with KONEC. An
        // empty line means that no answer came; returning at once keeps the loop from going on
        // without end and makes the comparison fail with a readable text.
        for (QString radek = druhy.nextLine(); radek != "KONEC"_L1; radek = druhy.nextLine()) {
            if (radek.isEmpty())
                return {u"no answer from the second process"_s};
            boxes << radek.mid(QStringLiteral("ZPRAVA ").size());
        }
        return boxes;
    }
    // Must exist before the second window starts, so that the boxes it shows are collected instead
    // of waiting for a user.
    ScriptedMessages zpravy;
    const TStavFaktury stav = g_stavZahlavi;
    // An unsaved header ends the second attempt right after it, so when the row is free no second
    // modal entry opens. The previous value is put back because the outer test shares the
    // variable.
    g_stavZahlavi = FakturaPrazdna;
    TQZ_F_FAK20 druhe(nullptr);
    standIns(druhe);
    TPolozkyMDData polozky = orderItems();
    druhe.FakturaProdejZeZakazkySpust(Zakazka, polozky);
    g_stavZahlavi = stav;
    for (const ZpravaOkna &z : zpravy.shown())
        boxes << z.text.simplified();
    return boxes;
}
} // namespace

void TestFak20::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // The centre 2001 and its name inserted into cis01 below give the warehouse part of the title
    // in plainEntryAfterHeader_data.
    Relace().AktualniStredisko = 2001;
    Relace().AktualniObdobi = u"202612"_s;
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    // The seeded rates give way to the test's own.
    Sql::exec(db, u"delete from cis02"_s);
    // The test's lines use the rate 21, so it has to be among these.
    for (int sazba : {0, 12, 21})
        Sql::exec(db, u"insert into cis02 (kod, obsah) values (?, ?)"_s, {sazba, u"Sazba %1"_s.arg(sazba)});
    Sql::exec(db, u"insert into cis01 (kod, obsah) values (2001, 'Sklad Brno')"_s);
    Sql::exec(db, u"insert into zakazky (zakazka, nazev, ico, orgj) values (?, 'Rekonstrukce', 0, 0)"_s,
              {Zakazka});

}

void TestFak20::init()
{
    g_stavZahlavi = FakturaZadana;
    g_zahlaviSelze = false;
    g_zahlavi = 0;
    g_akceZahlavi.clear();
    g_skontoZahlavi = 0;
    g_polozka.clear();
    // Sorting is off and NABIDKA is C unless a test says otherwise. The parameters live in the
    // database and would carry over from an earlier test.
    setParameter(u"TRIDIT_FAK_N"_s, u"Ne"_s);
    setParameter(u"NABIDKA"_s, u"C"_s);
}

// The entry's own actions in the shared menus, its header button before
// the shared ones, the recap below the item grid and the help key.
void TestFak20::shape()
{
    TQZ_F_FAK20 okno(nullptr);
    // Separators have no text of their own, so they are written as a dash and their place is
    // compared too.
    const auto texty = [](const QList<QAction *> &akce) {
        QStringList vysledek;
        for (const QAction *a : akce)
            vysledek << (a->isSeparator() ? u"-"_s : a->text());
        return vysledek;
    };
    QCOMPARE(okno.windowTitle(), u"Prodej na fakturu"_s);
    QCOMPARE(texty(okno.MenuAplikace->actions()),
             (QStringList{u"Ulož"_s, u"Tisk"_s, u"Zahlaví"_s, u"Nastavení přehledu"_s, u"-"_s, u"Zpět"_s}));
    QCOMPARE(texty(okno.MenuPolozka->actions()), (QStringList{u"Nová"_s, u"Oprava"_s, u"Zrušení"_s, u"-"_s,
                                                              u"Posun řádky nahoru"_s, u"Posun řádky dolů"_s}));
    QCOMPARE(texty(okno.Lista->actions()), (QStringList{u"Zpět"_s, u"Nová"_s, u"Oprava"_s, u"Zrušení"_s,
                                                        u"Ulož"_s, u"Tisk"_s, u"Nápověda"_s}));
    QStringList tlacitka;
    for (int i = 0; i < okno.RadaTlacitek->count(); ++i)
        if (const auto *b = qobject_cast<QPushButton *>(okno.RadaTlacitek->itemAt(i)->widget()))
            tlacitka << b->text();
    QCOMPARE(tlacitka,
             (QStringList{u"Záhlaví faktury"_s, u"F2 - Ulož"_s, u"F9 - Tisk"_s, u"Esc - Zpět"_s}));
    // The grid and the recap share one splitter, and index 1 is the place after the grid.
    const auto *delic = qobject_cast<QSplitter *>(okno.DBGridSeznam->parentWidget());
    QVERIFY(delic);
    QCOMPARE(delic->widget(1), okno.DBGridRekap);
    QCOMPARE(okno.AHelp->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(okno.AUloz->toolTip(), u"Uložení faktury"_s);
    QCOMPARE(okno.ATisk->toolTip(), u"Tisk faktury"_s);
}

void TestFak20::enabling_data()
{
    QTest::addColumn<int>("stav");
    QTest::addColumn<QString>("security");
    QTest::addColumn<bool>("radky");
    // Nová, Oprava, Zrušení, Ulož, Tisk, Zahlaví.
    QTest::addColumn<QString>("povoleno");

    // Each letter stands at a fixed place and a dot replaces it when the action is off, so NOZUTH
    // means that all six are on.
    QTest::newRow("entered, all rights, lines") << int(FakturaZadana) << u"PANZ"_s << true << u"NOZUTH"_s;
    // Without lines there is nothing to correct, delete, save or print; only a new line and the
    // header remain.
    QTest::newRow("entered, all rights, no lines") << int(FakturaZadana) << u"PANZ"_s << false << u"N....H"_s;
    // The letters of the rights have fixed places, with a space for a missing one. Saving and
    // printing need no letter beyond P.
    QTest::newRow("entered, view only") << int(FakturaZadana) << u"P   "_s << true << u"...UT."_s;
    // The header goes with the right to update: it is on here and off in the rows with only N or
    // only Z.
    QTest::newRow("entered, update only") << int(FakturaZadana) << u"PA  "_s << true << u".O.UTH"_s;
    QTest::newRow("entered, new only") << int(FakturaZadana) << u"P N "_s << true << u"N..UT."_s;
    QTest::newRow("entered, delete only") << int(FakturaZadana) << u"P  Z"_s << true << u"..ZUT."_s;
    // Once booked or printed, the lines and saving are closed even with full rights; printing and
    // the header stay on.
    QTest::newRow("booked") << int(FakturaZauctovana) << u"PANZ"_s << true << u"....TH"_s;
    QTest::newRow("printed") << int(FakturaVytistena) << u"PANZ"_s << true << u"....TH"_s;
    QTest::newRow("booked and printed") << int(FakturaOK) << u"PANZ"_s << true << u"....TH"_s;
}

void TestFak20::enabling()
{
    QFETCH(int, stav);
    QFETCH(QString, security);
    QFETCH(bool, radky);
    QFETCH(QString, povoleno);
    std::vector<TFakturaPolozka> polozky;
    if (radky)
        polozky = {line(1, u"S"_s, 100), line(2, u"V"_s, 50)};
    auto okno = window(static_cast<TStavFaktury>(stav), polozky, security);
    // The enabling is worth comparing only after a valid computation, since a failed one also
    // switches saving off.
    QVERIFY(okno->vypocetPlatny());
    const auto znak = [](QAction *a, QChar c) { return a->isEnabled() ? c : u'.'; };
    const QString skutecne = QString() + znak(okno->ANovy, u'N') + znak(okno->AOprava, u'O') +
                             znak(okno->AZruseni, u'Z') + znak(okno->AUloz, u'U') + znak(okno->ATisk, u'T') +
                             znak(okno->AZahlavi, u'H');
    QCOMPARE(skutecne, povoleno);
    // Buttons and actions are separate objects, so the buttons are checked to follow the actions.
    QCOMPARE(okno->ButtonUloz->isEnabled(), okno->AUloz->isEnabled());
    QCOMPARE(okno->ButtonTisk->isEnabled(), okno->ATisk->isEnabled());
    QCOMPARE(okno->ButtonZahlavi->isEnabled(), okno->AZahlavi->isEnabled());
}

void TestFak20::orderLinesRefused_data()
{
    QTest::addColumn<QString>("security");
    QTest::addColumn<int>("akce");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QList<int>>("polozka");

    // An empty list means that the item window was not reached at all.
    QTest::newRow("Oprava refused") << u"PANZ"_s << int(AkceUpdate)
                                    << u"Položky ze zakázky nelze opravovat!"_s << QList<int>{};
    QTest::newRow("Zrušení refused") << u"PANZ"_s << int(AkceDelete) << u"Položky ze zakázky nelze zrušit!"_s
                                     << QList<int>{};
    // Without A in the rights, a correction turns into a look at the line. That changes nothing,
    // so it is allowed for an order's line too, and the item window gets AkceDetail.
    QTest::newRow("Oprava without the right is Detail, allowed")
        << u"P N "_s << int(AkceUpdate) << QString() << QList<int>{int(AkceDetail)};
}

void TestFak20::orderLinesRefused()
{
    QFETCH(QString, security);
    QFETCH(int, akce);
    QFETCH(QString, chyba);
    QFETCH(QList<int>, polozka);
    // The first line comes from an order and the second does not. No row is chosen here; the
    // action has to fall on the first.
    auto okno = window(FakturaZadana, {line(1, u"S"_s, 100, u"Z"_s), line(2, u"S"_s, 80)}, security);
    ScriptedMessages zpravy;
    okno->ProvedAkci(static_cast<TTypAkce>(akce));
    // The refusal belongs in the status bar. That no message box appeared is checked separately
    // below.
    QCOMPARE(okno->StatusBar->JeChyba() ? okno->StatusBar->TextChyba() : QString(), chyba);
    QCOMPARE(g_polozka, polozka);
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(poradi(okno->faktura().MemoryData), (QList<int>{1, 2}));
}

void TestFak20::deleteAsksFirst_data()
{
    QTest::addColumn<bool>("ano");
    QTest::addColumn<QList<int>>("zbyva");
    QTest::addColumn<QString>("celkem");
    QTest::newRow("Yes deletes and recomputes") << true << QList<int>{1, 3} << u"Faktura celkem :|||181,50"_s;
    QTest::newRow("No keeps the line") << false << QList<int>{1, 2, 3} << u"Faktura celkem :|||242,00"_s;
}

void TestFak20::deleteAsksFirst()
{
    QFETCH(bool, ano);
    QFETCH(QList<int>, zbyva);
    QFETCH(QString, celkem);
    auto okno = window(FakturaZadana, {line(1, u"S"_s, 100), line(2, u"S"_s, 50), line(3, u"V"_s, 50)});
    // The current row decides what is deleted; index 1 is the line with V2 and Výrobek 2, which
    // the question has to name.
    okno->DBGridSeznam->setCurrentIndex(okno->DBGridSeznam->model()->index(1, 0));
    ScriptedMessages zpravy;
    // The answer is prepared in advance, because the question is asked and answered inside
    // ProvedAkci.
    zpravy.answer(ano ? QMessageBox::Yes : QMessageBox::No);
    okno->ProvedAkci(AkceDelete);
    QCOMPARE(zpravy.shown().size(), 1);
    const ZpravaOkna &otazka = zpravy.shown().first();
    QCOMPARE(otazka.caption, u"Vymazání položky"_s);
    QCOMPARE(otazka.text, u"Chcete opravdu vymazat položku: \n\nV2\n\nVýrobek 2 ?"_s);
    QCOMPARE(otazka.defaultButton, QMessageBox::No);
    QCOMPARE(poradi(okno->faktura().MemoryData), zbyva);
    // The invoice total is the last row but one of the recap, so the index counts from the end.
    const RecapRow &radek = okno->faktura().MemoryDataRekap.at(okno->faktura().MemoryDataRekap.size() - 2);
    QCOMPARE(QStringList({radek.SL1, radek.SL2, radek.SL3, radek.SL4}).join(u'|'), celkem);
}

void TestFak20::moveLines_data()
{
    QTest::addColumn<int>("aktualni");
    QTest::addColumn<bool>("nahoru");
    QTest::addColumn<QList<int>>("poradi");
    QTest::addColumn<int>("potom");
    QTest::newRow("first up: nothing") << 0 << true << QList<int>{1, 2, 3} << 0;
    QTest::newRow("last down: nothing") << 2 << false << QList<int>{1, 2, 3} << 2;
    // The numbers stay with their lines and are not given anew: moving the middle line up gives 2,
    // 1, 3, and the selection goes with it to row 0.
    QTest::newRow("middle up") << 1 << true << QList<int>{2, 1, 3} << 0;
    QTest::newRow("middle down") << 1 << false << QList<int>{1, 3, 2} << 2;
    QTest::newRow("last up") << 2 << true << QList<int>{1, 3, 2} << 1;
}

void TestFak20::moveLines()
{
    QFETCH(int, aktualni);
    QFETCH(bool, nahoru);
    QFETCH(QList<int>, poradi);
    QFETCH(int, potom);
    auto okno = window(FakturaZadana, {line(1, u"S"_s, 100), line(2, u"S"_s, 50), line(3, u"V"_s, 50)});
    okno->DBGridSeznam->setCurrentIndex(okno->DBGridSeznam->model()->index(aktualni, 0));
    const auto rekapPred = okno->faktura().MemoryDataRekap.size();
    nahoru ? okno->PosunNahoru() : okno->PosunDolu();
    // The fetched variable hides the helper of the same name, so the helper needs the leading
    // colons.
    QCOMPARE(::poradi(okno->faktura().MemoryData), poradi);
    QCOMPARE(okno->DBGridSeznam->currentIndex().row(), potom);
    // The key must name the moved line. For the last line moved up, row 1 is current and holds
    // number 3.
    QCOMPARE(okno->faktura().Klic.poradi, qint64(poradi.at(potom)));
    // Moving only changes the order, so the recap keeps its number of rows.
    QCOMPARE(okno->faktura().MemoryDataRekap.size(), rekapPred);

    // A single line moves neither way.
    TFakturaData jedna{{line(7, u"S"_s, 1)}, 0};
    QVERIFY(!PosunRadkuNahoru(jedna));
    QVERIFY(!PosunRadkuDolu(jedna));
}

void TestFak20::closeQuestion_data()
{
    QTest::addColumn<int>("stav");
    QTest::addColumn<QString>("text");
    // Each state has its own wording, but the two tries in closeQuestion go the same way for all
    // four.
    QTest::newRow("entered") << int(FakturaZadana) << u"Doklad nebude zaúčtován, chcete odejít ?"_s;
    QTest::newRow("booked") << int(FakturaZauctovana)
                            << u"Doklad byl zaúčtován, nebyl vytištěn, chcete odejít ?"_s;
    QTest::newRow("printed") << int(FakturaVytistena) << u"Byl proveden tisk, chcete odejít ?"_s;
    QTest::newRow("booked and printed")
        << int(FakturaOK) << u"Doklad byl zaúčtován a vytištěn, chcete odejít ?"_s;
}

void TestFak20::closeQuestion()
{
    QFETCH(int, stav);
    QFETCH(QString, text);
    auto okno = window(static_cast<TStavFaktury>(stav), {line(1, u"S"_s, 100)});
    okno->show();
    ScriptedMessages zpravy;
    // No answer is scripted for this first try, so the window has to stay open; the second try
    // gets a Yes and closes it.
    okno->reject();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, u"Upozornění"_s);
    QCOMPARE(zpravy.shown().first().text, text);
    QCOMPARE(zpravy.shown().first().defaultButton, QMessageBox::No);
    QVERIFY(okno->isVisible());
    zpravy.answer(QMessageBox::Yes);
    okno->reject();
    QVERIFY(!okno->isVisible());

    // With no lines it closes without asking.
    zpravy.clear();
    auto prazdne = window(static_cast<TStavFaktury>(stav), {});
    prazdne->show();
    prazdne->reject();
    QVERIFY(!prazdne->isVisible());
    QVERIFY(zpravy.shown().isEmpty());
}

void TestFak20::failedComputationKeepsBookingOff()
{
    auto okno = window(FakturaZadana, {line(1, u"S"_s, 100)});
    QVERIFY(okno->AUloz->isEnabled());
    // Copied by value before the failure, so it can be compared with what the window holds
    // afterwards.
    const auto rekapPred = okno->faktura().MemoryDataRekap;

    ScriptedMessages zpravy;
    // An amount this large makes the computation fail with ERR4609. The line is pushed straight
    // into the data, past the item window.
    okno->faktura().MemoryData.radky.push_back(line(2, u"S"_s, 900000000000000));
    okno->Vypocet();
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY(zpravy.shown().first().text.contains(u"Nepodařilo se vypočítat fakturu!"_s));
    QVERIFY(zpravy.shown().first().text.contains(u"ERR4609"_s));
    QVERIFY(!okno->vypocetPlatny());
    QVERIFY(!okno->AUloz->isEnabled());
    QVERIFY(!okno->ButtonUloz->isEnabled());
    // Nothing of the failed computation was taken.
    QCOMPARE(okno->faktura().MemoryDataRekap.size(), rekapPred.size());
    // POSLEVE is filled in by the computation, as the order entry test shows with 100.0000, so its
    // empty value here means that no partial result was written back.
    QCOMPARE(okno->faktura().MemoryData.radky.back().POSLEVE, Money());

    // Taking the line away and computing again has to bring saving back; a failure must not stick
    // to the window.
    okno->faktura().MemoryData.radky.pop_back();
    okno->Vypocet();
    QVERIFY(okno->vypocetPlatny());
    QVERIFY(okno->AUloz->isEnabled());
}

// The header window is shown again as it was left after a save, and what
// it changed is computed.
void TestFak20::headerActionRecomputes()
{
    auto okno = window(FakturaZadana, {line(1, u"S"_s, 100)});
    QCOMPARE(okno->faktura().rekap.sleva_skontro, Money());
    // Set only after the window was computed, so the new value can come in only through the header
    // action.
    g_skontoZahlavi = -2;
    okno->AZahlavi->trigger();
    // The header is reopened with AkceDetail, and exactly once.
    QCOMPARE(g_akceZahlavi, QList<int>{int(AkceDetail)});
    QCOMPARE(okno->faktura().rekap.sleva_skontro, Money::fromWhole(-2));
    // From 100 a discount of 2 % leaves 98, and 98 times 1.21 is 118.58.
    QCOMPARE(okno->faktura().VetaHlavicka.kc_zaokr, *Money::fromDecimalText(u"118.58"_s));
}

void TestFak20::plainEntryAfterHeader_data()
{
    QTest::addColumn<int>("stavZahlavi");
    QTest::addColumn<QString>("nabidka");
    QTest::addColumn<QString>("titulek");
    QTest::newRow("header saved") << int(FakturaZadana) << u"C"_s
                                  << u"Prodej na fakturu ze skladu  2001  Sklad Brno"_s;
    QTest::newRow("header saved, NABIDKA S") << int(FakturaZadana) << u"S"_s << u"Prodej na fakturu"_s;
    // An empty title marks the case in which the entry window must not open at all.
    QTest::newRow("header not saved") << int(FakturaPrazdna) << u"C"_s << QString();
}

void TestFak20::plainEntryAfterHeader()
{
    QFETCH(int, stavZahlavi);
    QFETCH(QString, nabidka);
    QFETCH(QString, titulek);
    g_stavZahlavi = static_cast<TStavFaktury>(stavZahlavi);
    setParameter(u"NABIDKA"_s, nabidka);
    TQZ_F_FAK20 okno(nullptr);
    standIns(okno);
    QString videno;
    TStavFaktury stav = FakturaPrazdna;
    // FakturaProdejSpust blocks in a modal loop, so the title and state are read from a step that
    // runs inside it. The reject at its end closes the window; a plain entry has no lines yet, so
    // no question is asked.
    ModalniKroky kroky({[&](QWidget *w) {
        auto *fak20 = jako<TQZ_F_FAK20>(w);
        if (!fak20)
            return;
        videno = fak20->windowTitle();
        stav = fak20->faktura().vol_Stav;
        fak20->reject();
    }});
    okno.FakturaProdejSpust();
    QCOMPARE(g_zahlavi, 1);
    // The step counts as done only if a modal window came up, which must happen exactly when a
    // title is expected.
    QCOMPARE(kroky.hotovo(), !titulek.isEmpty());
    QCOMPARE(videno, titulek);
    if (!titulek.isEmpty()) {
        QCOMPARE(stav, FakturaZadana);
        // The number is only checked to be given, since its value depends on what the database
        // already holds.
        QVERIFY(okno.faktura().VetaHlavicka.dodlist > 0);
        QCOMPARE(okno.faktura().vol_Funkce, u"FAKTURA"_s);
    }
}

void TestFak20::orderEntryTakesMarkedItems()
{
    // ANO turns on the sorting by name that init switches off.
    setParameter(u"TRIDIT_FAK_N"_s, u"ANO"_s);
    TQZ_F_FAK20 okno(nullptr);
    standIns(okno);
    TPolozkyMDData polozky = orderItems();
    QStringList radky;
    ModalniKroky kroky({[&](QWidget *w) {
        auto *fak20 = jako<TQZ_F_FAK20>(w);
        if (!fak20)
            return;
        for (const TFakturaPolozka &p : fak20->faktura().MemoryData.radky)
            radky << u"%1 %2 %3 %4 %5 %6 %7"_s.arg(p.PORADI).arg(p.ID).arg(p.ZDROJ, p.NVYR, p.PDodak, p.PPozn,
                                                                           p.POSLEVE.toDecimalText());
        // With lines left in it the window would ask before closing; with none it closes at once
        // and the modal call returns. The lines are therefore written down first.
        fak20->faktura().MemoryData.radky.clear();
        fak20->reject();
    }});
    QVERIFY(!okno.FakturaProdejZeZakazkySpust(Zakazka, polozky));
    QVERIFY(kroky.hotovo());
    QCOMPARE(okno.faktura().vol_Funkce, u"ZAKAZKA"_s);
    QCOMPARE(okno.faktura().VetaHlavicka.zakazka, Zakazka);
    // Czech order: C, Č, D; numbered as taken, before the sorting.
    QCOMPARE(radky, (QStringList{u"3 400 Z Cihla P-4 Obj. 4 100.0000"_s, u"2 200 Z Čep P-2 Obj. 2 100.0000"_s,
                                 u"1 100 Z Dveře P-1 Obj. 1 100.0000"_s}));
    // Only the marked component 110 belongs here, with the numbers of its product and its own
    // place. The marked part 111 is neither a line nor in this list.
    QCOMPARE(okno.faktura().MD_SeznKomp.size(), size_t(1));
    QCOMPARE(okno.faktura().MD_SeznKomp.front().id, qint64(110));
    QCOMPARE(okno.faktura().MD_SeznKomp.front().poradi_p, 1);
    QCOMPARE(okno.faktura().MD_SeznKomp.front().poradi_k, 1);
}

void TestFak20::orderRowLockedWhileEntryLasts_data()
{
    QTest::addColumn<bool>("chyba");
    QTest::newRow("entry closed") << false;
    QTest::newRow("entry ended with an error") << true;
}

void TestFak20::orderRowLockedWhileEntryLasts()
{
    QFETCH(bool, chyba);
    // A missing order would make the lock checks meaningless, so this is ruled out first.
    QVERIFY(orderId() > 0);
    const QString zamcena = ZamcenaVeta;
    TQZ_F_FAK20 okno(nullptr);
    standIns(okno);
    TPolozkyMDData polozky = orderItems();
    if (chyba) {
        g_zahlaviSelze = true;
        ScriptedMessages zpravy;
        QVERIFY(!okno.FakturaProdejZeZakazkySpust(Zakazka, polozky));
        QCOMPARE(zpravy.shown().size(), 1);
        QVERIFY(zpravy.shown().first().text.contains(u"Spojení s databází selhalo."_s));
        g_zahlaviSelze = false;
    } else {
        QStringList behem;
        ModalniKroky kroky({[&](QWidget *w) {
            auto *fak20 = jako<TQZ_F_FAK20>(w);
            if (!fak20)
                return;
            // Has to run while the first entry's modal loop is still active, because the lock
            // lasts only as long as the entry.
            behem = secondEntry(m_database);
            fak20->faktura().MemoryData.radky.clear();
            fak20->reject();
        }});
        okno.FakturaProdejZeZakazkySpust(Zakazka, polozky);
        QVERIFY(kroky.hotovo());
        QCOMPARE(behem, QStringList{zamcena});
    }
    // No box means that the second attempt got the row. It is checked after both branches, since a
    // lock left behind would block the order for everyone else.
    QCOMPARE(secondEntry(m_database), QStringList{});
}

QTEST_MAIN(TestFak20)
#include "tst_fak20.moc"
