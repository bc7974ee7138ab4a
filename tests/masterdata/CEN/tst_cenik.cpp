/*
 * Tests the price list windows against a real database: the list, its detail, the picker, the
 * price choice and the printed list. init() empties the tables and logs in before each test, which
 * then inserts its own items and stock cards and opens a window. Modal windows block their caller,
 * so the steps to be done in them are handed to ModalniKroky or ulozDetail before they open, and
 * values are copied out while they are up. Results are checked both in the windows and by SQL.
 */
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/GridRoutines.h"
#include "frame/controls/TWqComboBox.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/output/QZ_U_Rep02.h"
#include "frame/pattern/LazyTableModel.h"
#include "frame/pattern/ZamekVety.h"
#include "frame/settings/NastaveniOken.h"
#include "masterdata/CEN/QZ_U_CEN01.h"
#include "masterdata/CEN/QZ_U_CEN01D.h"
#include "masterdata/CEN/QZ_U_CEN01P.h"
#include "masterdata/CEN/QZ_U_CEN02.h"
#include "masterdata/VstupyMasterdata.h"
#include "output/ReportPageFile.h"
#include "records/TCenik.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

// An aggregate, so a test names just the leading fields it needs: {u"T1"_s, u"D"_s, u"Dodávaný"_s,
// "150"} sets the sale price and leaves the percentages at 0. Callers rely on the order of the
// fields. Amounts are decimal texts, which keeps them clear of binary rounding.
struct Polozka {
    QString cvyr;
    QString skupina = u"V"_s;
    QString nvyr = u"Položka"_s;
    const char *prodej = "0";
    const char *procento1 = "0";
    const char *procento2 = "0";
    QString druh = u"S"_s;
};

// Writes the item through the record class and returns the id found in the record after Zapis().
// The amount texts must be valid decimals, because the results of fromDecimalText() are used
// without a test.
qint64 vloz(const Polozka &p)
{
    TCenik veta;
    veta.cvyr = p.cvyr;
    veta.nvyr = p.nvyr;
    veta.skupina = p.skupina;
    veta.druh = p.druh;
    veta.mj = u"ks"_s;
    veta.dph = 21;
    veta.kc_prodej = *Money::fromDecimalText(QString::fromLatin1(p.prodej));
    // The fixed purchase price of 90 differs from the 150 that takeOver() expects to be copied
    // from a sale price.
    veta.kc_nakup = *Money::fromDecimalText(u"90"_s);
    veta.cena1 = *Money::fromDecimalText(QString::fromLatin1(p.procento1));
    veta.cena2 = *Money::fromDecimalText(QString::fromLatin1(p.procento2));
    veta.Zapis(AkceNew);
    return veta.id;
}

// The card is tied to an item by its code alone, with no group, and nothing here checks that such
// an item exists.
void naSklade(int stredisko, const QString &cvyr, int ucet, double mnoz, const QString &cena = u"10"_s)
{
    Sql::exec(db(), u"insert into sklad (stredisko, cvyr, ucet_zasob, mnoz, cena) values (?, ?, ?, ?, ?)"_s,
              {stredisko, cvyr, ucet, mnoz, cena});
}

// The condition is pasted into the statement as SQL; values go through the placeholders in
// hodnoty.
int pocet(const QString &podminka, const QVariantList &hodnoty = {})
{
    return Sql::value(db(), u"select count(*) from cenik where "_s + podminka, hodnoty).toInt();
}

// The rows of the list as (code, group, quantity) texts.
QStringList radky(const TQZ_F_CEN01 &okno)
{
    QStringList vysledek;
    for (int r = 0; r < okno.model().rowCount(); ++r) {
        // A null quantity means that the item has no stock card and is written as "-", which keeps
        // it apart from a card with quantity 0.
        const QVariant mnoz = okno.model().hodnota(r, u"mnoz"_s);
        vysledek << okno.model().hodnota(r, u"cvyr"_s).toString() + u' ' +
                        okno.model().hodnota(r, u"skupina"_s).toString() + u' ' +
                        (mnoz.isNull() ? u"-"_s : QString::number(mnoz.toDouble()));
    }
    return vysledek;
}

// Items "<prefix>000" on, of the group, each with a stock card in each of the centres.
void polozkySeSkladem(const QString &prefix, int kolik, const QString &skupina,
                      const QList<int> &strediska = {})
{
    // The number is padded to three digits, giving A000 to A149 for 150 items, so codes sort as
    // text in number order. The one-letter prefix matters too: countedListHoldsEveryStockRow()
    // takes the number from the second character on. More than 1000 items would break the equal
    // width.
    for (int i = 0; i < kolik; ++i) {
        const QString cvyr = prefix + u"%1"_s.arg(i, 3, 10, QChar(u'0'));
        Sql::exec(db(),
                  u"insert into cenik (cvyr, nvyr, skupina, druh, mj, dph) values (?, ?, ?, 'S', 'ks', 21)"_s,
                  {cvyr, u"Položka "_s + cvyr, skupina});
        // The quantity on the card is the item's running number; without centres no card is made
        // and the item gives one row in the list.
        for (const int stredisko : strediska)
            naSklade(stredisko, cvyr, 112, i);
    }
}

// The list standing on the first row of the code.
std::unique_ptr<TQZ_F_CEN01> seznamNa(const QString &cvyr)
{
    // A window that didn't open comes back as null, so callers check the pointer before using it.
    auto okno = otevriSeznam<TQZ_F_CEN01>();
    if (okno)
        okno->EditCVYR->setText(cvyr);
    return okno;
}
} // namespace

// The database lives for the whole run, while the scripted messages are made anew for each test,
// so that neither answers nor shown texts pass from one test to the next.
class TestCenik : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void itemListedOncePerStockRow();
    void countedListHoldsEveryStockRow_data();
    void countedListHoldsEveryStockRow();
    void wholeListCountedAlongCodes();
    void nameAnywhereOnce();
    void manufacturersReadWhenReached();
    void rightsGateTheTools_data();
    void rightsGateTheTools();
    void deleteGuard_data();
    void deleteGuard();
    void saveOverChangedRowRefused_data();
    void saveOverChangedRowRefused();
    void takeOver_data();
    void takeOver();
    void newItemWithMarginAndCalculation();
    void newItemForAnotherWindow();
    void groupPriceAlike();
    void pickerAccountAndReturn();
    void priceChoice_data();
    void priceChoice();
    void printInScreenOrder();
    void settingsKeptForTheUser();

private:
    TestDatabase m_database;
    std::unique_ptr<ScriptedMessages> m_zpravy;
};

void TestCenik::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // The seeded rates and units give way to the test's own.
    Sql::exec(db(), u"delete from cis02"_s);
    // The unit ks and the rate 21 are the ones that vloz() and the detail tests use.
    Sql::exec(db(), u"delete from cis03"_s);
    Sql::exec(db(), u"insert into cis02 (kod, obsah) values (21, 'Základní')"_s);
    Sql::exec(db(), u"insert into cis03 (kod, obsah) values ('ks', 'kus')"_s);
    // newItemWithMarginAndCalculation() types 15 and expects this full code to be stored.
    Sql::exec(db(), u"insert into kalkulace (kalkulace, nazev) values ('00000015', 'Montáž')"_s);
    // These two parameters appear in the page heading that printInScreenOrder() compares. The
    // seeded ones are deleted first, so that one value of each remains.
    Sql::exec(db(), u"delete from zaklparam where kod in ('ICO', 'NAZEV1')"_s);
    Sql::exec(
        db(),
        u"insert into zaklparam (kod, hodnota) values ('ICO', '12345678'), ('NAZEV1', 'Pila Dubová s.r.o.')"_s);
}

void TestCenik::init()
{
    // Logging in again is needed because rightsGateTheTools() leaves a user with fewer rights
    // logged in.
    prihlas(u"spravce"_s, true);
    for (const char *tabulka : {"cenik", "sklad", "pohyby", "cis90"})
        Sql::exec(db(), u"delete from "_s + QString::fromLatin1(tabulka));
    m_zpravy = std::make_unique<ScriptedMessages>();
}

// Qt Test runs this after a failed test as well, so the scripted messages don't outlive the test
// that made them.
void TestCenik::cleanup()
{
    m_zpravy.reset();
}

void TestCenik::itemListedOncePerStockRow()
{
    vloz({u"A1"_s});
    vloz({u"A1"_s, u"D"_s});
    vloz({u"B2"_s});
    naSklade(1000, u"A1"_s, 112, 5);
    naSklade(2000, u"A1"_s, 112, 7);
    auto okno = otevriSeznam<TQZ_F_CEN01>();
    QVERIFY(okno);
    QStringList seznam = radky(*okno);
    // Sorting leaves the order of rows with the same code out of the comparison.
    seznam.sort();
    // The own item once per stock row; the supplier item sharing its code once, without stock.
    QCOMPARE(seznam, (QStringList{u"A1 D -"_s, u"A1 V 5"_s, u"A1 V 7"_s, u"B2 V -"_s}));
    QCOMPARE(okno->windowTitle(), u"Ceník"_s);
}

// The expected counts come from the items inserted by the test: 150 A items of group V with two
// cards each give 300 rows, 150 A items of group D give 150, 40 B items give 40 and 100 C items
// give 100, together 590.
void TestCenik::countedListHoldsEveryStockRow_data()
{
    QTest::addColumn<QString>("trideni");
    QTest::addColumn<QString>("skupina");
    QTest::addColumn<QString>("hledany");
    QTest::addColumn<QString>("vyrobce");
    QTest::addColumn<int>("radku");
    QTest::addColumn<QString>("cvyrHledane");
    QTest::addColumn<QString>("skupinaHledane");
    const QString &vsechny = KlicCeniku::VsechnySkupiny;
    QTest::newRow("whole list") << KlicCeniku::Oznaceni << vsechny << QString() << QString() << 590
                                << u"A140"_s << u"V"_s;
    // Group V alone: 300 rows of A and 40 of B.
    QTest::newRow("own price list") << KlicCeniku::Oznaceni << KlicCeniku::VlastniCenik << QString()
                                    << QString() << 340 << u"A140"_s << u"V"_s;
    // Group D alone: 150 rows of A and 100 of C.
    QTest::newRow("supplier price list by name") << KlicCeniku::Nazev << KlicCeniku::DodavatelskyCenik
                                                 << QString() << QString() << 250 << u"C090"_s << u"D"_s;
    QTest::newRow("codes from A") << KlicCeniku::Oznaceni << vsechny << u"A"_s << QString() << 450
                                  << u"A140"_s << u"D"_s;
    // Numbers divisible by three belong to M2. That leaves M1 with 100 of the 150 A items in
    // either group, 26 of the 40 B items and 66 of the 100 C items: 200 + 100 + 26 + 66 = 392
    // rows.
    QTest::newRow("one manufacturer")
        << KlicCeniku::Oznaceni << vsechny << QString() << u"M1"_s << 392 << u"A140"_s << u"V"_s;
    QTest::newRow("one manufacturer by name")
        << KlicCeniku::Nazev << vsechny << QString() << u"M1"_s << 392 << u"B038"_s << u"V"_s;
    // Ordered by supplier, the odd numbers of S1 follow the even ones of S0, so C097 lies near the
    // end of the list.
    QTest::newRow("one manufacturer by supplier")
        << KlicCeniku::Dodavatel << vsechny << QString() << u"M1"_s << 392 << u"C097"_s << u"D"_s;
}

// Lists longer than a page are counted apart from their pages, the rows
// above a positioned row too; each count takes in every stock card. Two
// items in three are of manufacturer M1, the others of M2; the even ones
// are of supplier S0, the odd ones of S1.
void TestCenik::countedListHoldsEveryStockRow()
{
    FiltrCeniku filtr;
    QFETCH(QString, trideni);
    QFETCH(QString, skupina);
    QFETCH(QString, hledany);
    filtr.trideni = trideni;
    filtr.skupina = skupina;
    filtr.hledany = hledany;
    QFETCH(QString, vyrobce);
    filtr.vyrobce = vyrobce;
    QFETCH(int, radku);
    QFETCH(QString, cvyrHledane);
    QFETCH(QString, skupinaHledane);
    polozkySeSkladem(u"A"_s, 150, u"V"_s, {1000, 2000});
    polozkySeSkladem(u"A"_s, 150, u"D"_s);
    polozkySeSkladem(u"B"_s, 40, u"V"_s);
    polozkySeSkladem(u"C"_s, 100, u"D"_s);
    // For C097 the number is 97: the remainder by three is 1, hence M1, and the remainder by two
    // is 1, hence S1.
    Sql::exec(db(),
              u"update cenik set vyrobce = case when cast(substr(cvyr, 2) as integer) % 3 = 0 then 'M2' "
              "else 'M1' end, dodavatel = 'S' || cast(cast(substr(cvyr, 2) as integer) % 2 as text)"_s);
    // One query object feeds both models below, so a difference between them can only come from
    // how they page and count.
    const DotazSeznamu dotaz = dotazCeniku(filtr, Dialect::of(db()));

    // This model counts from the start. dopocitej() comes before rowCount() is compared, so that
    // the full count is known rather than just the rows read so far.
    LazyTableModel odZacatku;
    odZacatku.nastavDotaz(db(), dotaz);
    odZacatku.dopocitej();
    QCOMPARE(odZacatku.rowCount(), radku);

    // A row of the list's last part: its place when counted from the start
    // and when the list is shown around it first.
    const qint64 id = Sql::value(db(), u"select id from cenik where cvyr = ? and skupina = ?"_s,
                                 {cvyrHledane, skupinaHledane})
                          .toLongLong();
    // An item with two cards has two rows with the same id; the loop stops at the first. If the id
    // isn't found, the place stays -1 and the check below fails.
    int misto = -1;
    for (int r = 0; r < odZacatku.rowCount() && misto < 0; ++r)
        if (odZacatku.idRadku(r) == id)
            misto = r;
    // The row has to lie beyond the first page, otherwise finding it wouldn't need the rows above
    // it to be counted apart.
    QVERIFY(misto >= LazyTableModel::VelikostStranky);
    LazyTableModel okolo;
    okolo.nastavDotaz(db(), dotaz);
    // Asking for the id before the count makes the model show the list around that row first. The
    // same call after dopocitej() must give the place found from the start.
    okolo.radekId(id);
    okolo.dopocitej();
    QCOMPARE(okolo.rowCount(), radku);
    QCOMPARE(okolo.radekId(id), misto);
}

// SQLite counts the whole list along the code index, so that it looks up
// the stock cards in the order of their own index; along an index of the
// same columns in another order (the manufacturer's first) it looked them
// up scattered, two and a half times as long at a million items.
void TestCenik::wholeListCountedAlongCodes()
{
    // The plan text compared below is that of SQLite, so the test has no meaning on the other
    // engine.
    if (Dialect::of(db()).isPostgres())
        QSKIP("PostgreSQL joins the cards of a count by hash");
    // A default filter gives the whole list, the case with the most rows to count.
    const DotazSeznamu dotaz = dotazCeniku(FiltrCeniku(), Dialect::of(db()));
    QSqlQuery plan = Sql::exec(db(), u"explain query plan select count(*) from "_s + dotaz.tabulkaPoctu);
    QStringList kroky;
    // The fourth column of SQLite's EXPLAIN QUERY PLAN holds the readable step.
    while (plan.next())
        kroky << plan.value(3).toString();
    // "COVERING" matters as much as the name: the count then reads the index without visiting the
    // table. The text is matched as a part, so an index whose name merely begins with cenik_cvyr
    // would pass too.
    QVERIFY2(kroky.join(u'\n').contains(u"SCAN cen USING COVERING INDEX cenik_cvyr"_s),
             qPrintable(kroky.join(u"; "_s)));
}

void TestCenik::nameAnywhereOnce()
{
    vloz({u"S1"_s, u"V"_s, u"Šroub M6"_s});
    vloz({u"S2"_s, u"V"_s, u"Matice pro šroub"_s});
    auto okno = otevriSeznam<TQZ_F_CEN01>();
    QVERIFY(okno);
    // Choosing the order by name also swaps the search field for the code with the one for the
    // name.
    okno->MMTNvyr->trigger();
    QVERIFY(okno->EditNVYR->isVisible());
    QVERIFY(!okno->EditCVYR->isVisible());
    // The search is from the start of the name and ignores case, so "šroub" finds "Šroub M6" but
    // not "Matice pro šroub". Ctrl+F1 then looks anywhere in the name and finds both.
    okno->EditNVYR->setText(u"šroub"_s);
    QCOMPARE(okno->model().rowCount(), 1);
    QTest::keyClick(okno->EditNVYR, Qt::Key_F1, Qt::ControlModifier);
    QCOMPARE(okno->model().rowCount(), 2);
    // The flag is already off although the list still shows both rows; that is what makes the
    // wider search last for one use.
    QVERIFY(!okno->filtrRetezec);
    // The next change searches at the start of the name again.
    okno->EditNVYR->setText(u"šrou"_s);
    QCOMPARE(okno->model().rowCount(), 1);
    QCOMPARE(okno->model().hodnota(0, u"cvyr"_s).toString(), u"S1"_s);
}

// Reading the manufacturers walks the whole price list, so the window
// reads them when the clerk reaches their combo, not before its first
// screen, and again after the items may have changed, keeping the choice.
void TestCenik::manufacturersReadWhenReached()
{
    // Two items share the manufacturer Beta, so the combo must show it once and in alphabetical
    // order. vloz() doesn't set a manufacturer, hence the separate update.
    for (const auto &[cvyr, vyrobce] : {std::pair{u"A1"_s, u"Beta"_s}, {u"A2"_s, u"Alfa"_s}, {u"A3"_s, u"Beta"_s}}) {
        vloz({cvyr});
        Sql::exec(db(), u"update cenik set vyrobce = ? where cvyr = ?"_s, {vyrobce, cvyr});
    }
    auto okno = otevriSeznam<TQZ_F_CEN01>();
    QVERIFY(okno);
    QCOMPARE(okno->CB_Vyrobce->count(), 0);
    QCOMPARE(okno->model().rowCount(), 3);
    // The texts are read from the combo at the time of the call, so the same helper serves after
    // each refill.
    const auto polozky = [&okno] {
        QStringList texty;
        for (int i = 0; i < okno->CB_Vyrobce->count(); ++i)
            texty << okno->CB_Vyrobce->itemText(i);
        return texty;
    };
    // The focus event is sent straight to the combo, so the test doesn't depend on the window
    // being active on the desktop. sendEvent() returns after the event is handled, and the combo
    // can be read at once.
    QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(okno->CB_Vyrobce, &fokus);
    QCOMPARE(polozky(), (QStringList{u"Alfa"_s, u"Beta"_s}));
    okno->CB_Vyrobce->setCurrentText(u"Beta"_s);
    QCOMPARE(okno->model().rowCount(), 2);
    // A new manufacturer appears once the combo is reached after the next
    // query from the menu; the chosen one stays and so does the list.
    vloz({u"A4"_s});
    Sql::exec(db(), u"update cenik set vyrobce = 'Gama' where cvyr = 'A4'"_s);
    // Reaching the combo again without a new query must not read the manufacturers anew: Gama is
    // in the table, but two entries remain.
    QApplication::sendEvent(okno->CB_Vyrobce, &fokus);
    QCOMPARE(polozky().size(), 2);
    // The menu query makes the next visit read them again.
    okno->MMTNvyr->trigger();
    QApplication::sendEvent(okno->CB_Vyrobce, &fokus);
    QCOMPARE(polozky(), (QStringList{u"Alfa"_s, u"Beta"_s, u"Gama"_s}));
    QCOMPARE(okno->CB_Vyrobce->currentText(), u"Beta"_s);
    QCOMPARE(okno->model().rowCount(), 2);
    // An item without a manufacturer gives the empty choice, first.
    vloz({u"A5"_s});
    okno->MMTNvyr->trigger();
    QApplication::sendEvent(okno->CB_Vyrobce, &fokus);
    QCOMPARE(polozky(), (QStringList{QString(), u"Alfa"_s, u"Beta"_s, u"Gama"_s}));
    QCOMPARE(okno->CB_Vyrobce->currentText(), u"Beta"_s);
}

void TestCenik::rightsGateTheTools_data()
{
    // An empty text in the first column means that the sub-right isn't given at all.
    QTest::addColumn<QString>("hromadne");
    QTest::addColumn<bool>("nastroje");
    QTest::newRow("\"A\" without the bulk sub-right") << QString() << false;
    QTest::newRow("\"A\" with the bulk sub-right") << u"A"_s << true;
}

void TestCenik::rightsGateTheTools()
{
    QFETCH(QString, hromadne);
    QFETCH(bool, nastroje);
    // init() doesn't empty the tables of users and rights, and both data rows create the same
    // user, so the records of the previous one are removed first.
    Sql::exec(db(), u"delete from cis12d where kod = 'cenar'"_s);
    Sql::exec(db(), u"delete from cis13 where kod = 'CENAR'"_s);
    Sql::exec(db(), u"delete from cis14 where kod like 'CENAR%'"_s);
    std::vector<std::pair<QString, QString>> prava{{u"CEN01"_s, u"PA"_s}, {u"CEN01D"_s, u"P"_s}};
    if (!hromadne.isEmpty())
        prava.emplace_back(u"CEN01-HROMZMENY"_s, hromadne);
    dejUzivateliPrava(u"cenar"_s, prava);
    // The second argument is false here and true for spravce in init(); this login has to be held
    // to the rights given above.
    prihlas(u"cenar"_s, false);
    vloz({u"R1"_s, u"V"_s, u"Původní"_s});

    auto okno = otevriSeznam<TQZ_F_CEN01>();
    QVERIFY(okno);
    // Editing is allowed while new and delete are not. The three bulk tools follow the sub-right
    // together, and export stays open in both cases.
    QVERIFY(okno->AOprava->isEnabled());
    QVERIFY(!okno->ANovy->isEnabled());
    QVERIFY(!okno->AZruseni->isEnabled());
    QCOMPARE(okno->AHromadneZmeny->isEnabled(), nastroje);
    QCOMPARE(okno->AImport->isEnabled(), nastroje);
    QCOMPARE(okno->ANulove->isEnabled(), nastroje);
    QVERIFY(okno->AExport->isEnabled());
    // Saving goes beyond the enabled button: the detail must open and write with nothing more than
    // the right "P" on CEN01D.
    const Ulozeni oprava = ulozDetail<TQZ_F_CEN01D>(
        *okno, AkceUpdate, [](TQZ_F_CEN01D &detail) { detail.EditNVYR->setText(u"Opravený"_s); });
    QVERIFY(oprava.zobrazeno);
    QCOMPARE(oprava.chyba, QString());
    QCOMPARE(pocet(u"nvyr = 'Opravený'"_s), 1);
}

// Movements block deletion for the groups V and S but not for D.
void TestCenik::deleteGuard_data()
{
    QTest::addColumn<QString>("skupina");
    QTest::addColumn<bool>("pohyby");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("own item with movements") << u"V"_s << true << u"K položce existují pohyby!"_s;
    QTest::newRow("discount item with movements") << u"S"_s << true << u"K položce existují pohyby!"_s;
    QTest::newRow("supplier item with movements") << u"D"_s << true << QString();
    QTest::newRow("own item without movements") << u"V"_s << false << QString();
}

void TestCenik::deleteGuard()
{
    QFETCH(QString, skupina);
    QFETCH(bool, pohyby);
    QFETCH(QString, chyba);
    vloz({u"Z1"_s, skupina, u"Ke zrušení"_s});
    // A movement names the code but no group, so the window has to decide by the group of the item
    // whether it counts.
    if (pohyby)
        Sql::exec(db(), u"insert into pohyby (cvyr) values ('Z1')"_s);
    auto okno = seznamNa(u"Z1"_s);
    QVERIFY(okno);
    QCOMPARE(okno->model().rowCount(), 1);
    // The answer is queued in the refused cases too, where the check below proves that no question
    // was asked.
    m_zpravy->answer(QMessageBox::Yes);
    okno->AZruseni->trigger();
    if (chyba.isEmpty()) {
        QCOMPARE(m_zpravy->shown().size(), 1);
        QCOMPARE(m_zpravy->shown().first().text, u"Chcete opravdu vymazat položku: \n\nZ1 - Ke zrušení ?"_s);
        QCOMPARE(pocet(u"cvyr = 'Z1'"_s), 0);
    } else {
        // The refusal appears in the status bar and not as a message, and the item stays.
        QVERIFY(m_zpravy->shown().isEmpty());
        QCOMPARE(okno->StatusBar->TextChyba(), chyba);
        QCOMPARE(pocet(u"cvyr = 'Z1'"_s), 1);
    }
}

// The first column is a statement run while the detail is open. After a deletion elsewhere the
// expected count is 0: saving must not bring the item back.
void TestCenik::saveOverChangedRowRefused_data()
{
    QTest::addColumn<QString>("jinde");
    QTest::addColumn<int>("polozek");
    QTest::addColumn<QString>("prodej");
    QTest::newRow("price changed elsewhere") << u"update cenik set kc_prodej = 777 where cvyr = 'R2'"_s << 1
                                             << u"777"_s;
    QTest::newRow("item deleted elsewhere") << u"delete from cenik where cvyr = 'R2'"_s << 0 << QString();
}

void TestCenik::saveOverChangedRowRefused()
{
    QFETCH(QString, jinde);
    QFETCH(int, polozek);
    QFETCH(QString, prodej);
    vloz({u"R2"_s, u"V"_s, u"Původní"_s, "10"});
    auto okno = seznamNa(u"R2"_s);
    QVERIFY(okno);
    bool zmenaOpustena = false;
    const Ulozeni oprava = ulozDetail<TQZ_F_CEN01D>(*okno, AkceUpdate, [&](TQZ_F_CEN01D &detail) {
        // Three prices tell the outcomes apart: 10 as read, 20 as typed here and 777 as written by
        // the other user.
        detail.EditKC_PRODEJ->setText(u"20"_s);
        // Another user's change after the detail read the row.
        Sql::exec(db(), jinde);
        // F2 is pressed inside the step so that the state just after the refusal can be seen: the
        // save action is off, while the detail itself stays open.
        QTest::keyClick(&detail, Qt::Key_F2);
        zmenaOpustena = !detail.AUloz->isEnabled();
    });
    QVERIFY(oprava.zobrazeno);
    QVERIFY(oprava.otevreno);
    QVERIFY(zmenaOpustena);
    QCOMPARE(m_zpravy->shown().size(), 1);
    QVERIFY2(m_zpravy->shown().first().text.contains(TextZmeneneVety), qPrintable(m_zpravy->shown().first().text));
    QCOMPARE(pocet(u"cvyr = 'R2'"_s), polozek);
    // There is a price to compare only where the item still exists.
    if (polozek)
        QCOMPARE(Sql::value(db(), u"select kc_prodej from cenik where cvyr = 'R2'"_s).toDouble(), prodej.toDouble());
}

// The first column is the group of a second item with the same code, or empty for none. Groups V
// and S block the takeover; another item of group D doesn't.
void TestCenik::takeOver_data()
{
    QTest::addColumn<QString>("vlastni");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("no own item of the code") << QString() << QString();
    QTest::newRow("an own item has the code") << u"V"_s << u"Zadané označení již existuje!"_s;
    QTest::newRow("a discount item has the code") << u"S"_s << u"Zadané označení již existuje!"_s;
    QTest::newRow("another supplier has the code") << u"D"_s << QString();
}

void TestCenik::takeOver()
{
    QFETCH(QString, vlastni);
    QFETCH(QString, chyba);
    vloz({u"T1"_s, u"D"_s, u"Dodávaný"_s, "150"});
    if (!vlastni.isEmpty())
        vloz({u"T1"_s, vlastni, u"Jiný"_s});
    // The count is 1 or 2 depending on the data row, so the result is compared with it rather than
    // with a fixed number.
    const int predtim = pocet(u"cvyr = 'T1'"_s);
    auto okno = seznamNa(u"T1"_s);
    QVERIFY(okno);
    // The code alone may match items of two groups. Narrowing the list to supplier items first and
    // then searching again puts the window on a supplier item.
    okno->MMFSDodavatelskyCenik->trigger();
    okno->EditCVYR->setText(u"T1"_s);
    QCOMPARE(okno->Klic.skupina, u"D"_s);
    QString titulek;
    QString kod;
    QString nakup;
    bool vlastniCenik = false;
    // The fields are copied before the save, as the detail can't be relied on afterwards.
    const Ulozeni prevzeti = ulozDetail<TQZ_F_CEN01D>(*okno, AkcePrevzeti, [&](TQZ_F_CEN01D &detail) {
        titulek = detail.windowTitle();
        kod = detail.EditCVYR->text();
        nakup = detail.EditKC_NAKUP->text();
        vlastniCenik = detail.RBVlastniCenik->isChecked();
    });
    QVERIFY(prevzeti.zobrazeno);
    QCOMPARE(titulek, u"Detail ceníku - převzetí"_s);
    // The code stays; the supplier's sale price becomes the purchase price.
    QCOMPARE(kod, u"T1"_s);
    QCOMPARE(nakup, u"150,00"_s);
    QVERIFY(vlastniCenik);
    QCOMPARE(prevzeti.chyba, chyba);
    // A successful takeover adds one item and a refused one adds none.
    QCOMPARE(pocet(u"cvyr = 'T1'"_s), predtim + (chyba.isEmpty() ? 1 : 0));
    if (chyba.isEmpty())
        QCOMPARE(pocet(u"cvyr = 'T1' and skupina = 'V' and nvyr = 'Dodávaný' and kc_nakup = 150"_s), 1);
    // The supplier item itself stays in place either way; the name leaves out the second item,
    // called "Jiný".
    QCOMPARE(pocet(u"cvyr = 'T1' and skupina = 'D' and nvyr = 'Dodávaný'"_s), 1);

    // Only supplier items are taken over.
    if (vlastni == u"V"_s) {
        okno->MMFSVlastniCenik->trigger();
        okno->EditCVYR->setText(u"T1"_s);
        QCOMPARE(okno->Klic.skupina, u"V"_s);
        // The empty list of steps stands for no modal window: the takeover has to be refused
        // before a detail opens.
        ModalniKroky zadneOkno({});
        okno->APrevzeti->trigger();
        QVERIFY(zadneOkno.hotovo());
        QCOMPARE(okno->StatusBar->TextChyba(), u"Převzít lze pouze dodavatelské položky!"_s);
    }
}

void TestCenik::newItemWithMarginAndCalculation()
{
    auto okno = otevriSeznam<TQZ_F_CEN01>();
    QVERIFY(okno);
    QString nakup;
    const Ulozeni nova = ulozDetail<TQZ_F_CEN01D>(*okno, AkceNew, [&](TQZ_F_CEN01D &detail) {
        // A failed check inside the step leaves just the step, so the fields after it would stay
        // unfilled.
        QVERIFY(detail.RBVlastniCenik->isChecked());
        QVERIFY(detail.RBSkladova->isChecked());
        detail.EditCVYR->setText(u"N1"_s);
        detail.EditNVYR->setText(u"Nová položka"_s);
        detail.EditMJ->setText(u"ks"_s);
        detail.EditDPH->setText(u"21"_s);
        // The short number is completed to the eight-digit code from initTestCase(), as the stored
        // value shows.
        detail.EditKALK->setText(u"15"_s);
        detail.EditKOEFICIENT->setText(u"1,23456"_s);
        detail.EditKC_VYROB->setText(u"100"_s);
        // The margin is typed with focus in its field, and the prices are read after focus has
        // moved on. The cost of 100 shows as the purchase price, and 25 percent on top gives a
        // sale price of 100 + 25 = 125.
        detail.EditRABAT->setFocus();
        detail.EditRABAT->setText(u"25"_s);
        detail.EditNVYR->setFocus();
        nakup = detail.EditKC_NAKUP->value().toDecimalText() + u'|' + detail.EditKC_PRODEJ->text();
        // A discount item can be of kind % or K only.
        detail.RBSlevaPrirazka->click();
        QVERIFY(detail.RBSlevaPrirazkaProcento->isChecked());
        QVERIFY(!detail.RBSkladova->isEnabled());
        // Going back to the own price list makes the stock kind available again; it is clicked to
        // end with group V and kind S, stored together as "VS".
        detail.RBVlastniCenik->click();
        QVERIFY(detail.RBSkladova->isEnabled());
        detail.RBSkladova->click();
    });
    QVERIFY(nova.zobrazeno);
    QCOMPARE(nova.chyba, QString());
    QCOMPARE(nakup, u"100.0000|125,00"_s);
    QCOMPARE(Sql::value(db(), u"select kalk from cenik where cvyr = 'N1'"_s).toString(), u"00000015"_s);
    QCOMPARE(
        Money::fromSql(Sql::value(db(), u"select kc_prodej from cenik where cvyr = 'N1'"_s)).toDecimalText(),
        u"125.0000"_s);
    QCOMPARE(Sql::value(db(), u"select skupina || druh from cenik where cvyr = 'N1'"_s).toString(), u"VS"_s);
    // Five decimals are typed, so a column or conversion that keeps fewer would show here.
    QCOMPARE(Sql::value(db(), u"select koeficient from cenik where cvyr = 'N1'"_s).toDouble(), 1.23456);
    // The list shows the new item through its search fields.
    QCOMPARE(okno->EditCVYR->text(), u"N1"_s);
    QCOMPARE(okno->model().rowCount(), 1);
}

void TestCenik::newItemForAnotherWindow()
{
    QString titulek;
    QString predvolba;
    bool vzor = true;
    // The steps are set up before CenikVlozit(), which opens the detail itself and returns after
    // it is closed.
    ModalniKroky kroky({[&](QWidget *w) {
        auto *detail = jako<TQZ_F_CEN01D>(w);
        titulek = detail->windowTitle();
        predvolba = detail->EditCVYR->text() + u'|' + detail->EditNVYR->text();
        // Visibility has to be read while the window is up, since a closed window reports its
        // buttons as hidden.
        vzor = detail->ButtonVzor->isVisible();
        detail->EditMJ->setText(u"ks"_s);
        detail->EditDPH->setText(u"21"_s);
        detail->EditKC_PRODEJ->setText(u"0"_s);
        QTest::keyClick(detail, Qt::Key_F2);
    }});
    CenikVlozit(u"V1"_s, u"Vložená z příjmu"_s);
    QVERIFY(kroky.hotovo());
    QCOMPARE(titulek, u"Detail ceníku - nová"_s);
    QCOMPARE(predvolba, u"V1|Vložená z příjmu"_s);
    QVERIFY(vzor);
    // A sale price of 0 is accepted.
    QCOMPARE(pocet(u"cvyr = 'V1' and nvyr = 'Vložená z příjmu' and skupina = 'V' and kc_prodej = 0"_s), 1);
}

// The same group price has to come out in the detail, the picker and the price window. With -10
// percent, 0.45 gives 0.405, shown as 0,40 in all three, and 1234.50 gives 1 111,05.
void TestCenik::groupPriceAlike()
{
    vloz({u"G1"_s, u"V"_s, u"Levná"_s, "0.45", "-10"});
    vloz({u"G2"_s, u"V"_s, u"Dražší"_s, "1234.50", "-10"});
    auto okno = seznamNa(u"G1"_s);
    QVERIFY(okno);
    QString vDetailu;
    ModalniKroky detail({[&](QWidget *w) {
        auto *d = jako<TQZ_F_CEN01D>(w);
        // The second percentage is 0, so the second price is the unchanged sale price.
        vDetailu = d->EditCZK[0]->text() + u'|' + d->EditCZK[1]->text();
        d->reject();
    }});
    okno->ProvedAkci(AkceDetail);
    QVERIFY(detail.hotovo());
    QCOMPARE(vDetailu, u"0,40|0,45"_s);

    TQZ_F_CEN01P vyber(nullptr);
    QStringList vPrehledu;
    ModalniKroky prehled({[&](QWidget *w) {
        auto *p = jako<TQZ_F_CEN01P>(w);
        // The column is found by its name, so a changed column order doesn't matter. data() gives
        // the text as displayed, already rounded and formatted.
        const int sloupec = IndexSloupce(*p->DBGridSeznam, u"czk1"_s);
        for (int r = 0; r < p->model().rowCount(); ++r)
            vPrehledu << p->model().data(p->model().index(r, sloupec)).toString();
        p->reject();
    }});
    vyber.Vyber({u"CVYR"_s, QString(), QString(), true, false, false, 0});
    QVERIFY(prehled.hotovo());
    QCOMPARE(vPrehledu, (QStringList{u"0,40"_s, u"1 111,05"_s}));

    // The same window is filled twice, so the second call must replace the prices of G1.
    TQZ_F_CEN02 ceny(nullptr);
    ceny.Zobrazeni(u"G1"_s);
    QCOMPARE(ceny.EditCENA[0]->text(), u"0,40"_s);
    ceny.Zobrazeni(u"G2"_s);
    QCOMPARE(ceny.EditCENA[0]->text(), u"1 111,05"_s);
}

// P1 has a card in centre 5, P2 has one in centre 6 only, and P3 is a supplier item that the
// picker must not offer with these presets.
void TestCenik::pickerAccountAndReturn()
{
    vloz({u"P1"_s});
    vloz({u"P2"_s});
    vloz({u"P3"_s, u"D"_s});
    naSklade(5, u"P1"_s, 112, 3);
    naSklade(6, u"P2"_s, 131, 4);
    TQZ_F_CEN01P vyber(nullptr);
    const VstupyFrame::Vybery::PredvolbaCeniku predvolba{u"CVYR"_s, QString(), QString(), true,
                                                         false,     false,     5};
    // Opens the picker, notes the codes it offers, takes the wanted one and returns the result
    // together with the codes.
    const auto vezmi = [&](const QString &kod) {
        QStringList kody;
        ModalniKroky kroky({[&](QWidget *w) {
            auto *p = jako<TQZ_F_CEN01P>(w);
            for (int r = 0; r < p->model().rowCount(); ++r)
                kody << p->model().hodnota(r, u"cvyr"_s).toString();
            const int radek = static_cast<int>(kody.indexOf(kod));
            // A code that isn't offered closes the picker without a choice. Otherwise the modal
            // window would stay open and the test would hang.
            if (radek < 0) {
                p->reject();
                return;
            }
            p->prejdiNaRadek(radek);
            p->Prevezmi();
        }});
        const auto vysledek = vyber.Vyber(predvolba);
        return std::pair{vysledek, kody};
    };
    // Stock rows of another centre are not joined: P2 has no account in centre 5.
    const auto [bezSkladu, kody] = vezmi(u"P2"_s);
    // P2 is listed without its card from centre 6, so its account comes back as 0 and not 131.
    QCOMPARE(kody, (QStringList{u"P1"_s, u"P2"_s}));
    QCOMPARE(bezSkladu.EditCVYR, u"P2"_s);
    QCOMPARE(bezSkladu.Uzas, 0);
    const auto [seSkladem, dalsi] = vezmi(u"P1"_s);
    QCOMPARE(seSkladem.EditCVYR, u"P1"_s);
    QCOMPARE(seSkladem.Uzas, 112);

    // Reopened, it stands on the item taken last; Esc returns no code.
    QString stoji;
    // The picker object is the same as in the calls above, which lets it remember P1 as the item
    // taken last.
    ModalniKroky znovu({[&](QWidget *w) {
        auto *p = jako<TQZ_F_CEN01P>(w);
        stoji = p->model().hodnota(p->aktualniRadek(), u"cvyr"_s).toString();
        // Space presses the focused button ButtonZpet, which leaves the picker without taking the
        // item it stands on.
        QTest::keyClick(p->ButtonZpet, Qt::Key_Space);
    }});
    const auto zpet = vyber.Vyber({u"CVYR"_s, QString(), QString(), true, false, false, 5});
    QVERIFY(znovu.hotovo());
    QCOMPARE(stoji, u"P1"_s);
    QCOMPARE(zpet.EditCVYR, QString());
}

// The list of stock prices shows up from two cards on. The single stock price is 0,00 without a
// card and otherwise that of the first one.
void TestCenik::priceChoice_data()
{
    QTest::addColumn<int>("skladu");
    QTest::addColumn<bool>("seznam");
    QTest::addColumn<QString>("skladova");
    QTest::newRow("no stock row") << 0 << false << u"0,00"_s;
    QTest::newRow("one stock row: its price only") << 1 << false << u"12,50"_s;
    QTest::newRow("two stock rows: the list") << 2 << true << u"12,50"_s;
}

void TestCenik::priceChoice()
{
    QFETCH(int, skladu);
    QFETCH(bool, seznam);
    QFETCH(QString, skladova);
    vloz({u"C1"_s, u"V"_s, u"Cenová"_s, "200", "0", "15"});
    // The cards lie in centres 1000 and 2000 with different prices, 12.5 and 13, so it is visible
    // which one the single field shows.
    for (int i = 0; i < skladu; ++i)
        naSklade(1000 * (i + 1), u"C1"_s, 112, 1, i == 0 ? u"12.5"_s : u"13"_s);
    TQZ_F_CEN02 okno(nullptr);
    QString skupina2;
    bool videt = true;
    QString sklad;
    ModalniKroky prevzeti({[&](QWidget *w) {
        auto *c = jako<TQZ_F_CEN02>(w);
        skupina2 = c->EditCENA[1]->text();
        videt = c->GBSklad->isVisible();
        sklad = c->EditKc_sklad->text();
        // Takes over the second group price, 200 plus 15 percent = 230, and this text becomes the
        // result of CenikSeznamCen().
        c->Prevezmi(c->EditCENA[1]);
    }});
    QCOMPARE(okno.CenikSeznamCen(u"C1"_s), u"230,00"_s);
    QVERIFY(prevzeti.hotovo());
    QCOMPARE(skupina2, u"230,00"_s);
    QCOMPARE(videt, seznam);
    QCOMPARE(sklad, skladova);

    // Leaving by Escape gives an empty text, which the caller can tell from a chosen price of
    // 0,00.
    ModalniKroky esc({[](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); }});
    QCOMPARE(okno.CenikSeznamCen(u"C1"_s), QString());
    QVERIFY(esc.hotovo());
}

void TestCenik::printInScreenOrder()
{
    // The items are inserted with K2 first, so a print in the order of insertion would differ from
    // the expected one.
    vloz({u"K2"_s, u"V"_s, u"Beta"_s, "20"});
    vloz({u"K1"_s, u"V"_s, u"Alfa"_s, "10"});
    vloz({u"K3"_s, u"V"_s, u"Gama"_s, "30"});
    naSklade(1000, u"K3"_s, 112, 1);
    naSklade(2000, u"K3"_s, 112, 2);
    auto okno = otevriSeznam<TQZ_F_CEN01>();
    QVERIFY(okno);
    okno->MMTNvyr->trigger();
    // A page file left by an earlier print is removed, so the texts read below can come only from
    // this one. A file that doesn't exist is no error here.
    QFile::remove(pageFilePath(u"R_Cen01o"_s));
    bool nahled = false;
    // The print action returns after its preview has closed, so the preview has to be closed from
    // a timer that fires in the meantime. It looks again every 20 ms until a visible preview is
    // found, and is stopped once the action is over.
    QTimer zavri;
    connect(&zavri, &QTimer::timeout, this, [&nahled] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *preview = qobject_cast<TQZ_F_Rep02 *>(w); preview && preview->isVisible()) {
                nahled = true;
                preview->Act_Konec->trigger();
            }
    });
    zavri.start(20);
    okno->AOpis->trigger();
    zavri.stop();
    QVERIFY(nahled);
    const QStringList texty = PreviewTexts::reportTexts(u"R_Cen01o"_s);
    // value(0) gives an empty text when nothing was printed, so the comparison fails without
    // reading past the end. The number and the name come from the parameters set in
    // initTestCase().
    QCOMPARE(texty.value(0), u"VELOR              IČO 12345678             Pila Dubová s.r.o."_s);
    QVERIFY(texty.contains(u"Opis ceníku"_s));
    QStringList kody;
    // Codes are picked out by shape: two characters beginning with a capital K. The unit "ks" is
    // as long but begins with a small letter and is passed over.
    for (const QString &text : texty)
        if (text.size() == 2 && text.startsWith(u'K'))
            kody << text;
    // By name, as the screen shows it; the item stocked in two centres twice.
    QCOMPARE(kody, (QStringList{u"K1"_s, u"K2"_s, u"K3"_s, u"K3"_s}));
}

void TestCenik::settingsKeptForTheUser()
{
    vloz({u"U1"_s});
    {
        // The window lives in its own block, so it is closed and destroyed before the stored
        // settings are read.
        auto okno = otevriSeznam<TQZ_F_CEN01>();
        QVERIFY(okno);
        okno->MMTNvyr->trigger();
        okno->MMFSVlastniCenik->trigger();
        okno->MMFDVsechny->trigger();
        // This filter is switched on as well, but the reopened window must come up without it,
        // unlike the order and the group.
        okno->MMFVBezVybeh->trigger();
        okno->reject();
    }
    QCOMPARE(NactiUlozenouPolozku(u"CEN01"_s, u"trideni"_s), u"nvyr"_s);
    QCOMPARE(NactiUlozenouPolozku(u"CEN01"_s, u"skupina"_s), u"svlastnicenik"_s);
    QCOMPARE(NactiUlozenouPolozku(u"CEN01"_s, u"druh"_s), u"dvsechny"_s);
    auto znovu = otevriSeznam<TQZ_F_CEN01>();
    QVERIFY(znovu);
    QVERIFY(znovu->MMTNvyr->isChecked());
    QVERIFY(znovu->MMFSVlastniCenik->isChecked());
    QVERIFY(!znovu->MMFVBezVybeh->isChecked());
    // The restored group shows in the title too, so it is in force and not just ticked in the
    // menu.
    QCOMPARE(znovu->windowTitle(), u"Ceník - vlastní ceník"_s);
}

// Running with widgets needs the application object that this macro creates. The moc output
// included after it belongs to the test class defined above.
QTEST_MAIN(TestCenik)
#include "tst_cenik.moc"
