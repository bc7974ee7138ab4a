/*
 * Tests the list that maps stock movements to accounting entries (table cis16), its detail window,
 * its deletion question and its export to a transfer file, on a real database. Rows are mostly put
 * in by plain SQL; the tests then drive the windows as a user would and read the result back from
 * the table, the list model or the exported bytes. Before every data row init() empties the tables
 * and logs the user in again, so no test relies on rows of another. Modal windows and message
 * boxes block their caller, so the steps and answers for them have to be prepared before the
 * action that opens them. The expected rows and texts depend on the small code lists that init()
 * fills.
 */
#include "tests/support/TestConnection.h"
#include "accounting/logic/AccountMapExport.h"
#include "accounting/CIS/QZ_U_CIS16.h"
#include "accounting/CIS/QZ_U_CIS16D.h"
#include "accounting/VstupyAccounting.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/controls/TWqComboBox.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "output/AdresarDokumentu.h"
#include "output/TransferFile.h"
#include "frame/pickers/QZ_U_SYS24.h"
#include "masterdata/VstupyMasterdata.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>

using namespace Qt::StringLiterals;

namespace
{

// Adds one entry to a code list. The table name goes into the statement as text, since SQL cannot
// bind it; code and name are bound, so quotes or Czech letters in a name need no escaping.
void kod(const QString &tabulka, const QVariant &kod, const QString &obsah)
{
    Sql::exec(db(), u"insert into "_s + tabulka + u" (kod, obsah) values (?, ?)"_s, {kod, obsah});
}

// Deletes before it inserts, so that one UEPREVOD row is left even when a test calls this after
// init() has already stored UEKOR.
void uePrevod(const QString &hodnota)
{
    Sql::exec(db(), u"delete from zaklparam where kod = 'UEPREVOD'"_s);
    Sql::exec(db(), u"insert into zaklparam (kod, hodnota) values ('UEPREVOD', ?)"_s, {hodnota});
}

// A row of the map: movement, stock account, kind, then the two sides'
// synthetic and analytic accounts and signs.
struct Radek {
    // The order of the fields is the order of the values in the brace lists: {53, 0, 4, 0, 0, "+",
    // 311, 12, "-"} is movement 53, stock account 0, kind 4, debit 0/0 with plus, credit 311/12
    // with minus. A new field in the middle would shift the values after it.
    int pohyb;
    int ucet;
    int pomkod;
    // The fields from here on have defaults, so a test that cares only about order or codes can
    // stop early, as in vloz({50, 1, 4}).
    int mdSu = 0;
    int mdAu = 0;
    QString mdZnamenko = u"+"_s;
    int dalSu = 0;
    int dalAu = 0;
    QString dalZnamenko = u"+"_s;
};

// Writes the row past the detail window, so none of the window's checks apply and a test can store
// codes that no list holds, such as movement 99. What Radek does not carry is fixed: blank
// calculation, VAT 21, booking side 2, centre kinds V and P, centres 0.
qint64 vloz(const Radek &r)
{
    Sql::exec(db(),
              u"insert into cis16 (pohyb, ucet_zasob, kalkulace, dph, pomkod, uctovani, md_typ, md_stredisko, "
              "md_su, md_au, md_znamenko, dal_typ, dal_stredisko, dal_su, dal_au, dal_znamenko) "
              "values (?, ?, '', 21, ?, 2, 'V', 0, ?, ?, ?, 'P', 0, ?, ?, ?)"_s,
              {r.pohyb, r.ucet, r.pomkod, r.mdSu, r.mdAu, r.mdZnamenko, r.dalSu, r.dalAu, r.dalZnamenko});
    // The highest id is taken as the id of the row just inserted. This needs growing ids and no
    // other session adding rows to cis16 between the two statements.
    return Sql::value(db(), u"select max(id) from cis16"_s).toLongLong();
}

int pocetRadku()
{
    return Sql::value(db(), u"select count(*) from cis16"_s).toInt();
}

// One column of a stored row as text.
QString sloupec16(qint64 id, const QString &sloupec)
{
    return Sql::value(db(), u"select "_s + sloupec + u" from cis16 where id = ?"_s, {id}).toString();
}

// Every row as "movement/stock account/kind", in list order.
QStringList poradi(TQZ_F_CIS16 &okno)
{
    // Reads the model's field values, not the displayed cells, which also hold names. Converting
    // to a number drops any padding, so a row reads "7/1/3".
    QStringList radky;
    for (int radek = 0; radek < okno.model().rowCount(); ++radek) {
        QStringList cast;
        for (const QString &pole : {u"pohyb"_s, u"ucet_zasob"_s, u"pomkod"_s})
            cast << QString::number(okno.model().hodnota(radek, pole).toLongLong());
        radky << cast.join(u'/');
    }
    return radky;
}

// The editor of a field of the detail, by its column name.
QWidget *editor(TQZ_F_CIS16D &d, const QString &pole)
{
    // Built anew on each call, because the pointers belong to the detail passed in. The keys are
    // the column names of cis16, so the same name serves for typing here and for reading back with
    // sloupec16().
    const QHash<QString, QWidget *> editory{
        {u"pohyb"_s, d.EditPOHYB},
        {u"ucet_zasob"_s, d.EditUCET_ZASOB},
        {u"kalkulace"_s, d.EditKALKULACE},
        {u"dph"_s, d.EditDPH},
        {u"pomkod"_s, d.ComboPOMKOD},
        {u"uctovani"_s, d.ComboUCTOVANI},
        {u"md_typ"_s, d.MD.ComboTYP},
        {u"md_stredisko"_s, d.MD.EditSTREDISKO},
        {u"md_su"_s, d.MD.EditSU},
        {u"md_au"_s, d.MD.EditAU},
        {u"md_znamenko"_s, d.MD.ComboZNAMENKO},
        {u"dal_typ"_s, d.DAL.ComboTYP},
        {u"dal_stredisko"_s, d.DAL.EditSTREDISKO},
        {u"dal_su"_s, d.DAL.EditSU},
        {u"dal_au"_s, d.DAL.EditAU},
        {u"dal_znamenko"_s, d.DAL.ComboZNAMENKO},
    };
    // A name that is not in the table gives a null pointer, which napis() reports as a failure.
    return editory.value(pole);
}

// Types "column=value" into the detail's editors, as a user would.
void napis(TQZ_F_CIS16D &d, const QStringList &zmeny)
{
    // The changes are applied in the order given, and a later one for the same column replaces the
    // earlier text. saveChecks() uses this to type a valid row first and then only the values of
    // its case.
    for (const QString &zmena : zmeny) {
        const QString pole = zmena.section(u'=', 0, 0);
        // Takes everything after the first "=", so "md_znamenko=- odečíst" gives "- odečíst" and
        // "pohyb=" gives an empty text that clears the editor.
        const QString hodnota = zmena.section(u'=', 1);
        QWidget *w = editor(d, pole);
        // A failed check returns from this helper only: the test is marked as failed, but its
        // caller runs on.
        QVERIFY2(w, qPrintable(pole));
        // A combo box gets free text instead of an index, so a case can also enter something that
        // is not offered, such as "9 - Jiný". The cast in the other branch is unchecked: each
        // remaining widget in editor() has to be a QLineEdit.
        if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->setEditText(hodnota);
        else
            static_cast<QLineEdit *>(w)->setText(hodnota);
    }
}

// Closes a detail that a failed step left open, so that the test goes on.
struct ZavriDetail {
    // May be null. The pointer is not owned; the window must outlive this guard.
    TQZ_F_CIS16D *d;
    ~ZavriDetail()
    {
        // Uses done() because reject() asks about unsaved changes. A failed QVERIFY leaves the
        // step at once, and without this the modal window would stay open and block the test.
        // After a successful save the window is already hidden and nothing happens.
        if (d && d->isVisible())
            d->done(QDialog::Rejected);
    }
};

// A file that cannot be opened gives a marker text instead of empty bytes, so a comparison with
// real content fails and shows the reason.
QByteArray obsahSouboru(const QString &cesta)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("<nelze číst>");
}

// The rows of the export fixture: a two-digit and a one-digit movement, an
// analytic account of five digits, Czech letters and a sign outside the
// code page in a name, a name stored with blanks beyond 50 characters.
void radkyExportu()
{
    kod(Tab_cis09, 53, u"Převod zůstatků – čtvrtletně ✓"_s);
    kod(Tab_cis09, 1, u"Příjem zboží"_s);
    kod(Tab_cis09, 50, u"Prodej na fakturu"_s);
    // The visible name has 28 characters; with 30 blanks it is 58 long, past the limit of 50 only
    // because of the blanks.
    kod(Tab_cis09, 7, u"Příjem - reklamace, dobropis"_s + QString(30, u' '));
    // The rows are inserted in stock-account order: 53/0, 1/1, 50/1, 7/2. This is the order that
    // an export with UEKOR writes, and the expected file holds them so.
    vloz({53, 0, 4, 0, 0, u"+"_s, 311, 12, u"-"_s});
    vloz({1, 1, 1, 504, 1, u"+"_s, 132, 2, u"-"_s});
    vloz({50, 1, 4, 311, 45678, u"+"_s, 604, 100, u"-"_s});
    vloz({7, 2, 6, 131, 0, u"+"_s, 0, 0, u"+"_s});
}
} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data supplies the rows for the slot of the same name without the ending, which then runs once
// per row.
class TestCiselnik16 : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first test; the database it creates serves them all.
    void initTestCase();
    // Runs before every test and before each of its data rows.
    void init();
    void listOrder_data();
    void listOrder();
    void listShowsCodesWithNames();
    void listThatCannotBeRead();
    void positioningByMovement_data();
    void positioningByMovement();
    void newRowStartsWithItsDefaults();
    void saveChecks_data();
    void saveChecks();
    void calculationFoundWithZeros();
    void newChangeAndDelete();
    void deletionAnsweredNo();
    void rowHeldByAnotherUser_data();
    void rowHeldByAnotherUser();
    void changeQuestionOnLeaving();
    void exportFile_data();
    void exportFile();
    void exportFromTheList_data();
    void exportFromTheList();
    void catalogueOpensTheList();

private:
    // Lives as long as the test object. Its settings also let rowHeldByAnotherUser() open the
    // foreign lock on the same database.
    TestDatabase m_database;
    // Handed to the detail by pointer. It tells the detail which row to open, 0 for a new one, and
    // after a save it carries the id of the stored row.
    TCiselnik16Klic m_klic;
};

void TestCiselnik16::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

void TestCiselnik16::init()
{
    prihlas(u"spravce"_s, true);
    // Movements (list 9) are emptied but not refilled below. A test that saves a new row through
    // the detail must add its movement first, or the save is refused.
    for (const QString &tabulka : {Tab_cis16, Tab_cis09, Tab_cis04, Tab_cis02, Tab_cis01, Tab_kalkulace})
        Sql::exec(db(), u"delete from "_s + tabulka);
    // The codes left out matter as much as those put in: stock account 3, VAT rate 15 and centres
    // 200 and 7 stay unknown, and the refusal cases depend on that.
    kod(Tab_cis04, 1, u"Zboží"_s);
    kod(Tab_cis04, 2, u"Materiál"_s);
    kod(Tab_cis02, 0, u"Osvobozeno"_s);
    kod(Tab_cis02, 21, u"Základní sazba"_s);
    kod(Tab_cis01, 100, u"Prodejna"_s);
    // The key has eight digits with leading zeros, while the tests type 3112. The lookup has to
    // bridge the two forms.
    Sql::exec(db(), u"insert into kalkulace (kalkulace, nazev) values ('00003112', 'Montáž rozvaděče')"_s);
    // With UEKOR the list sorts by stock account first, which is the order most tests below
    // expect.
    uePrevod(u"UEKOR"_s);
    // Clears the id that the previous test or data row left in the shared key.
    m_klic.Init();
}

void TestCiselnik16::listOrder_data()
{
    QTest::addColumn<QString>("parametr");
    QTest::addColumn<QStringList>("radky");
    // Sorted by movement, then stock account, then kind. The comparison is numeric: 7 comes before
    // 50, which a text order would turn round.
    const QStringList podlePohybu{u"1/2/1"_s, u"7/1/3"_s, u"50/1/2"_s, u"50/1/4"_s, u"50/2/1"_s};
    // Sorted by stock account, then movement, then kind: 7/1/3 leads because it has the lowest
    // movement of account 1, and 1/2/1 comes only after all rows of account 1.
    const QStringList podleUctu{u"7/1/3"_s, u"50/1/2"_s, u"50/1/4"_s, u"1/2/1"_s, u"50/2/1"_s};
    QTest::newRow("UEHOL: movement first") << u"UEHOL"_s << podlePohybu;
    QTest::newRow("another transfer: stock account first") << u"UEKOR"_s << podleUctu;
    QTest::newRow("no transfer chosen") << QString() << podleUctu;
}

void TestCiselnik16::listOrder()
{
    QFETCH(QString, parametr);
    QFETCH(QStringList, radky);
    // Has to be stored before the window opens, since the list is given no parameter here; the
    // export below gets the same value as an argument.
    uePrevod(parametr);
    // Inserted in an order that matches neither expected result, so a list without sorting would
    // fail.
    vloz({50, 1, 4});
    vloz({1, 2, 1});
    vloz({50, 2, 1});
    vloz({7, 1, 3});
    vloz({50, 1, 2});
    auto okno = otevriSeznam<TQZ_F_CIS16>();
    QVERIFY(okno);
    QCOMPARE(poradi(*okno), radky);

    // The export writes the rows in the same order.
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(u"mapa.txt"_s);
    exportAccountMap(db(), parametr, cesta);
    QStringList zExportu;
    // Cuts the movement from the first two characters and the stock account from the two at offset
    // 60. Trimming removes the padding of one-digit codes, so the pieces compare with the unpadded
    // text of the list.
    for (const QString &radka : readTransferFile(cesta))
        zExportu << radka.left(2).trimmed() + u'/' + radka.mid(60, 2).trimmed();
    QStringList ocekavane;
    // Keeps only movement and stock account, "50/1" from "50/1/2". The two rows of 50/1 are
    // therefore alike here, and the order of their kinds is proved by the list alone.
    for (const QString &radek : radky)
        ocekavane << radek.section(u'/', 0, 1);
    QCOMPARE(zExportu, ocekavane);
}

void TestCiselnik16::listShowsCodesWithNames()
{
    kod(Tab_cis09, 7, u"Příjem - reklamace"_s);
    kod(Tab_cis09, 50, u"Prodej na fakturu"_s);
    // The three rows cover a full match, a stock account without a name (3) and a movement without
    // a name (99). They are inserted out of list order; the expected columns below read 7, 99, 50.
    vloz({7, 1, 8, 311, 12, u"+"_s, 0, 0, u"-"_s});
    vloz({50, 3, 5, 0, 0, u"+"_s, 343, 21100, u"-"_s});
    vloz({99, 2, 2});
    auto okno = otevriSeznam<TQZ_F_CIS16>();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"Číselník pro převod do účetnictví"_s);
    QStringList titulky;
    for (int i = 0; i < okno->model().columnCount(); ++i)
        titulky << okno->model().headerData(i, Qt::Horizontal).toString();
    // The titles "Md" and "Dal" each occur twice, for the centre kind and for the sign, so the
    // checks below pick columns by index, not by title.
    QCOMPARE(titulky, (QStringList{u"Pohyb"_s, u"Účet zásob"_s, u"Kalkulace"_s, u"% DPH"_s, u"Kód"_s,
                                   u"Účtování"_s, u"Md"_s, u"Md Stredisko"_s, u"Md SU"_s, u"Md AU"_s, u"Md"_s,
                                   u"Dal"_s, u"Dal Stredisko"_s, u"Dal SU"_s, u"Dal AU"_s, u"Dal"_s}));
    // Stock account first: 1, 2, then 3, which list 4 lacks; a movement
    // list 9 lacks shows no name either.
    QCOMPARE(sloupecSeznamu(*okno, 0), (QStringList{u" 7 - Příjem - reklamace"_s, QString(), u"50 - Prodej na fakturu"_s}));
    QCOMPARE(sloupecSeznamu(*okno, 1), (QStringList{u" 1 - Zboží"_s, u" 2 - Materiál"_s, QString()}));
    QCOMPARE(sloupecSeznamu(*okno, 3), (QStringList{u"21,00"_s, u"21,00"_s, u"21,00"_s}));
    QCOMPARE(sloupecSeznamu(*okno, 4), (QStringList{u"8 - Zaokr. rozdíl podle znaménka "_s, u"2 - Výkon"_s,
                                             u"5 - DPH podle sazby"_s}));
    // Synthetic accounts are padded to three digits and analytic ones to five: 12 shows as 00012,
    // and 0 as 000 or 00000.
    QCOMPARE(sloupecSeznamu(*okno, 8), (QStringList{u"311"_s, u"000"_s, u"000"_s}));
    QCOMPARE(sloupecSeznamu(*okno, 9), (QStringList{u"00012"_s, u"00000"_s, u"00000"_s}));
    QCOMPARE(sloupecSeznamu(*okno, 14), (QStringList{u"00000"_s, u"00000"_s, u"21100"_s}));
}

void TestCiselnik16::listThatCannotBeRead()
{
    // With a row in the table, the empty list below can only come from the failed read.
    vloz({1, 1, 3});
    Sql::exec(db(), u"alter table cis16 rename to cis16_jinde"_s);
    // Gives the table its name back even when a check ends the test early; otherwise init() would
    // fail for each test that follows. Declared before the window and the messages, it is
    // destroyed after them.
    struct Vrat {
        ~Vrat() { Sql::exec(db(), u"alter table cis16_jinde rename to cis16"_s); }
    } vrat;
    ScriptedMessages zpravy;
    auto okno = otevriSeznam<TQZ_F_CIS16>();
    QVERIFY(okno);
    // A failed read is told once, and the window still opens, but empty.
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY2(zpravy.shown().first().text.contains(u"ERR4670"_s), qPrintable(zpravy.shown().first().text));
    QCOMPARE(okno->model().rowCount(), 0);
    // Without a row there is nothing to change or delete, so both actions must be off.
    QVERIFY(!okno->AOprava->isEnabled());
    QVERIFY(!okno->AZruseni->isEnabled());
}

void TestCiselnik16::positioningByMovement_data()
{
    QTest::addColumn<QString>("hledany");
    QTest::addColumn<QString>("radek");
    // By movement and kind, although the list stands in stock-account order.
    QTest::newRow("exact movement: its first kind") << u"50"_s << u"50/2/1"_s;
    // No row has movement 8, so the search goes on to 50. Its lowest kind is 1, the row 50/2/1,
    // although 50/1/2 stands higher in the list.
    QTest::newRow("between movements: the next one") << u"8"_s << u"50/2/1"_s;
    QTest::newRow("below every movement") << u"0"_s << u"1/2/1"_s;
    // Nothing is at or above 99, so the search falls back to the lowest movement. That is 1/2/1
    // and not the first row of the list, 7/1/3.
    QTest::newRow("beyond the last movement: the lowest one") << u"99"_s << u"1/2/1"_s;
}

void TestCiselnik16::positioningByMovement()
{
    QFETCH(QString, hledany);
    QFETCH(QString, radek);
    vloz({50, 2, 1});
    vloz({1, 2, 1});
    vloz({7, 1, 3});
    vloz({50, 1, 2});
    auto okno = otevriSeznam<TQZ_F_CIS16>();
    QVERIFY(okno);
    QVERIFY(okno->PanelVYBER->isVisible());
    // The text alone moves nothing here; the button starts the search.
    okno->EditPOHYB->setText(hledany);
    okno->ButtonNastav->click();
    QCOMPARE(poradi(*okno).value(okno->aktualniRadek()), radek);
    // The edit then shows the movement of the row the list stands on.
    QCOMPARE(okno->EditPOHYB->text(), radek.section(u'/', 0, 0));

    // A digit typed in the grid starts a new search; a letter is ignored.
    okno->DBGridSeznam->setFocus();
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_A);
    QCOMPARE(okno->EditPOHYB->text(), radek.section(u'/', 0, 0));
    // The digit replaces the old text instead of being added to it: "50" becomes "5", not "505".
    // The focus moves too, so further digits go into the edit.
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_5);
    QCOMPARE(okno->EditPOHYB->text(), u"5"_s);
    QVERIFY(okno->EditPOHYB->hasFocus());
}

void TestCiselnik16::newRowStartsWithItsDefaults()
{
    TQZ_F_CIS16D &d = VytvorCIS16D();
    d.Klic = &m_klic;
    d.Akce = AkceNew;
    d.Zobrazeni();
    QCOMPARE(d.windowTitle(), u"Detail číselníku 16 - Převod do účetnictví - nová"_s);
    // The booking side starts as "1", which no offered text begins with.
    QCOMPARE(d.ComboUCTOVANI->currentText(), u"2 - Dal"_s);
    QCOMPARE(d.ComboPOMKOD->currentText(), u"1 - Výrobní cena(vlastní výrobek)"_s);
    QCOMPARE(d.MD.ComboTYP->currentText(), u"V - výdajové středisko"_s);
    QCOMPARE(d.DAL.ComboZNAMENKO->currentText(), u"+ připočítat"_s);
    // The index of the last text below, 7, depends on this count.
    QCOMPARE(d.ComboPOMKOD->count(), 8);
    QCOMPARE(d.ComboPOMKOD->itemText(7), u"8 - Zaokr. rozdíl podle znaménka "_s);
    QCOMPARE(d.MD.ComboTYP->itemText(1), u"P - přijmové středisko"_s);
    QCOMPARE(d.DAL.ComboZNAMENKO->itemText(1), u"- odečíst"_s);
    QCOMPARE(d.ComboUCTOVANI->itemText(1), u"3 - MD"_s);
    // Filling the editors with defaults must not count as a change, or leaving an untouched new
    // row would ask about unsaved changes.
    QCOMPARE(d.zmena, 0);
}

// An empty message means that the save must succeed. Otherwise the message is the one expected in
// the status bar and the last column names the editor that must get the focus.
void TestCiselnik16::saveChecks_data()
{
    QTest::addColumn<int>("akce");
    QTest::addColumn<QStringList>("zmeny");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<QString>("pole");

    const QString pohyb = u"Zadejte existující pohyb!"_s;
    // Four fields share this message, so only the focused editor shows which of them was refused.
    const QString typ = u"Zadejte platný typ!"_s;
    const QString stredisko = u"Zadejte platné středisko!"_s;
    const QString znamenko = u"Zadejte platné znaménko!"_s;
    QTest::newRow("new: valid row") << int(AkceNew) << QStringList{} << QString() << QString();
    QTest::newRow("new: movement missing") << int(AkceNew) << QStringList{u"pohyb="_s} << pohyb << u"pohyb"_s;
    QTest::newRow("new: movement not in list 9") << int(AkceNew) << QStringList{u"pohyb=8"_s} << pohyb
                                                 << u"pohyb"_s;
    QTest::newRow("new: stock account not in list 4")
        << int(AkceNew) << QStringList{u"ucet_zasob=3"_s} << u"Zadejte platný kód účtu zásob!"_s << u"ucet_zasob"_s;
    // An empty stock account is accepted, while one that is filled in but unknown is refused.
    QTest::newRow("new: no stock account") << int(AkceNew) << QStringList{u"ucet_zasob="_s} << QString() << QString();
    QTest::newRow("new: kind not offered") << int(AkceNew) << QStringList{u"pomkod=9 - Jiný"_s} << typ << u"pomkod"_s;
    QTest::newRow("new: booking side not offered")
        << int(AkceNew) << QStringList{u"uctovani=1 - Strana"_s} << typ << u"uctovani"_s;
    QTest::newRow("calculation not in the price list")
        << int(AkceNew) << QStringList{u"kalkulace=3113"_s} << u"Zadejte platnou kalkulaci!"_s << u"kalkulace"_s;
    QTest::newRow("VAT rate not in list 2") << int(AkceNew) << QStringList{u"dph=15"_s}
                                            << u"Zadejte platnou daň!"_s << u"dph"_s;
    QTest::newRow("debit centre kind") << int(AkceNew) << QStringList{u"md_typ=X"_s} << typ << u"md_typ"_s;
    QTest::newRow("debit centre not in list 1") << int(AkceNew) << QStringList{u"md_stredisko=200"_s} << stredisko
                                                << u"md_stredisko"_s;
    QTest::newRow("debit sign") << int(AkceNew) << QStringList{u"md_znamenko=*"_s} << znamenko << u"md_znamenko"_s;
    QTest::newRow("credit centre kind") << int(AkceNew) << QStringList{u"dal_typ=Q"_s} << typ << u"dal_typ"_s;
    QTest::newRow("credit centre not in list 1") << int(AkceNew) << QStringList{u"dal_stredisko=7"_s}
                                                 << stredisko << u"dal_stredisko"_s;
    QTest::newRow("credit sign") << int(AkceNew) << QStringList{u"dal_znamenko=x"_s} << znamenko
                                 << u"dal_znamenko"_s;
    // With several faults the first in the order of the checks is told.
    QTest::newRow("order: movement before VAT")
        << int(AkceNew) << QStringList{u"dph=15"_s, u"pohyb=8"_s} << pohyb << u"pohyb"_s;
    // In these order cases the field checked later is typed first, so the result cannot come from
    // the order of typing.
    QTest::newRow("order: kind before calculation")
        << int(AkceNew) << QStringList{u"kalkulace=1"_s, u"pomkod=0"_s} << typ << u"pomkod"_s;
    QTest::newRow("order: calculation before VAT")
        << int(AkceNew) << QStringList{u"dph=15"_s, u"kalkulace=1"_s} << u"Zadejte platnou kalkulaci!"_s
        << u"kalkulace"_s;
    QTest::newRow("order: debit side before credit side")
        << int(AkceNew) << QStringList{u"dal_typ=Q"_s, u"md_znamenko=*"_s} << znamenko << u"md_znamenko"_s;
    QTest::newRow("order: credit kind before credit centre")
        << int(AkceNew) << QStringList{u"dal_stredisko=7"_s, u"dal_typ=Q"_s} << typ << u"dal_typ"_s;

    // A change saves the first four fields without the checks of a new row,
    // but checks the rest.
    QTest::newRow("change: movement, account, kind and side unchecked")
        << int(AkceUpdate)
        << QStringList{u"pohyb=8"_s, u"ucet_zasob=3"_s, u"pomkod=9 - Jiný"_s, u"uctovani=1 - Strana"_s} << QString()
        << QString();
    // The checks skipped for a change cover only the fields of the case above; 15 is still refused
    // because list 2 holds just 0 and 21.
    QTest::newRow("change: VAT rate still checked") << int(AkceUpdate) << QStringList{u"dph=15"_s}
                                                    << u"Zadejte platnou daň!"_s << u"dph"_s;
    QTest::newRow("change: credit sign still checked") << int(AkceUpdate) << QStringList{u"dal_znamenko=x"_s}
                                                       << znamenko << u"dal_znamenko"_s;
}

void TestCiselnik16::saveChecks()
{
    QFETCH(int, akce);
    QFETCH(QStringList, zmeny);
    QFETCH(QString, zprava);
    QFETCH(QString, pole);
    kod(Tab_cis09, 50, u"Prodej na fakturu"_s);
    // For a change this is the row edited. For a new row it is a bystander that must keep its
    // values.
    const qint64 id = vloz({50, 1, 4, 311, 0, u"+"_s, 604, 0, u"-"_s});
    m_klic.id = akce == AkceNew ? 0 : id;

    TQZ_F_CIS16D &d = VytvorCIS16D();
    d.Klic = &m_klic;
    d.Akce = static_cast<TTypAkce>(akce);
    // Reset so that a 1 found after the save comes from this save.
    d.Navrat = 0;
    d.show();
    d.Zobrazeni();
    // A complete valid row, then the case's typing.
    napis(d, {u"pohyb=50"_s, u"ucet_zasob=1"_s, u"kalkulace=3112"_s, u"dph=21"_s, u"pomkod=4 - Celkem bez DPH"_s,
              u"uctovani=3 - MD"_s, u"md_typ=P - přijmové středisko"_s, u"md_stredisko=100"_s, u"md_su=311"_s,
              u"md_au=45678"_s, u"md_znamenko=- odečíst"_s, u"dal_typ=V - výdajové středisko"_s,
              u"dal_stredisko="_s, u"dal_su=604"_s, u"dal_au=1"_s, u"dal_znamenko=+ připočítat"_s});
    napis(d, zmeny);
    // Counted before the save, because the row inserted above is already in the table.
    const int pred = pocetRadku();
    d.AUloz->trigger();

    if (!zprava.isEmpty()) {
        QCOMPARE(d.StatusBar->TextChyba(), zprava);
        QVERIFY(d.StatusBar->JeChyba());
        // The focus must land on the editor at fault, so the user can correct it at once.
        QVERIFY2(jeFokusV(d.focusWidget(), editor(d, pole)), qPrintable(pole));
        QCOMPARE(d.Navrat, 0);
        QCOMPARE(pocetRadku(), pred);
        // The stored rate must still be 21. This matters most when a change to 15 was refused.
        QCOMPARE(sloupec16(id, u"dph"_s).toDouble(), 21.0);
        // Marks the detail as unchanged, so that reject() closes it without the question about
        // unsaved changes, for which no answer is prepared here.
        d.zmena = 0;
        d.reject();
        return;
    }
    QVERIFY(!d.StatusBar->JeChyba());
    QCOMPARE(d.Navrat, 1);
    QCOMPARE(pocetRadku(), akce == AkceNew ? pred + 1 : pred);
    // The save writes the id back through the Klic pointer: a new row starts with 0 and ends with
    // its real id, a change keeps its own.
    const qint64 ulozeny = m_klic.id;
    QVERIFY(ulozeny > 0);
    if (akce == AkceUpdate)
        QCOMPARE(ulozeny, id);
    // The combo boxes are stored as the first character of their text.
    const QString ocekavanyPohyb = zmeny.contains(u"pohyb=8"_s) ? u"8"_s : u"50"_s;
    QCOMPARE(sloupec16(ulozeny, u"pohyb"_s), ocekavanyPohyb);
    // The one change case that succeeds types "9 - Jiný" and "1 - Strana", so the action alone
    // decides what to expect: 9 and 1 for a change, 4 and 3 for a new row.
    QCOMPARE(sloupec16(ulozeny, u"pomkod"_s), akce == AkceUpdate ? u"9"_s : u"4"_s);
    QCOMPARE(sloupec16(ulozeny, u"uctovani"_s), akce == AkceUpdate ? u"1"_s : u"3"_s);
    // The calculation is stored as typed, without the zeros of its key in the price list.
    QCOMPARE(sloupec16(ulozeny, u"kalkulace"_s), u"3112"_s);
    QCOMPARE(sloupec16(ulozeny, u"md_typ"_s), u"P"_s);
    QCOMPARE(sloupec16(ulozeny, u"md_stredisko"_s), u"100"_s);
    QCOMPARE(sloupec16(ulozeny, u"md_au"_s), u"45678"_s);
    QCOMPARE(sloupec16(ulozeny, u"md_znamenko"_s), u"-"_s);
    QCOMPARE(sloupec16(ulozeny, u"dal_typ"_s), u"V"_s);
    // The centre was left empty. It passes the check although list 1 has no centre 0, and is
    // stored as 0.
    QCOMPARE(sloupec16(ulozeny, u"dal_stredisko"_s), u"0"_s);
    QCOMPARE(sloupec16(ulozeny, u"dal_znamenko"_s), u"+"_s);
    // Compared as a number, so the count of decimals in the column's text does not matter.
    QCOMPARE(sloupec16(ulozeny, u"dph"_s).toDouble(), 21.0);
    QCOMPARE(sloupec16(ulozeny, u"uziv"_s), u"spravce"_s);
}

void TestCiselnik16::calculationFoundWithZeros()
{
    kod(Tab_cis09, 50, u"Prodej na fakturu"_s);
    TQZ_F_CIS16D &d = VytvorCIS16D();
    d.Klic = &m_klic;
    d.Akce = AkceNew;
    d.Navrat = 0;
    d.show();
    // Focus changes reach the editors only in an active window, and the lookup tested below
    // depends on them.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.Zobrazeni();
    napis(d, {u"pohyb=50"_s, u"dph=21"_s, u"kalkulace=3112"_s});
    // Leaving the field shows the name the price list keys under "00003112".
    d.EditKALKULACE->setFocus();
    // Moving the focus to another editor is what makes the calculation field lose it and look up
    // its name.
    d.EditPOHYB->setFocus();
    QCOMPARE(d.LabelKALKULACE_N->text(), u"Montáž rozvaděče"_s);
    QCOMPARE(d.LabelPOHYB_N->text(), u"Prodej na fakturu"_s);
    d.AUloz->trigger();
    QVERIFY2(!d.StatusBar->JeChyba(), qPrintable(d.StatusBar->TextChyba()));
    QCOMPARE(d.Navrat, 1);
}

void TestCiselnik16::newChangeAndDelete()
{
    kod(Tab_cis09, 1, u"Příjem zboží"_s);
    kod(Tab_cis09, 50, u"Prodej na fakturu"_s);
    // The row that must remain after the deletion at the end, and on which the list must then
    // stand.
    const qint64 prvni = vloz({1, 1, 3, 504, 1, u"+"_s, 132, 2, u"-"_s});
    auto okno = otevriSeznam<TQZ_F_CIS16>();
    QVERIFY(okno);
    QVERIFY(okno->ANovy->isEnabled());
    QVERIFY(okno->AOprava->isEnabled());
    QVERIFY(okno->AZruseni->isEnabled());

    // F5: a new row, saved by F2; the list then stands on it.
    ModalniKroky nova({[](QWidget *w) {
        auto *d = jako<TQZ_F_CIS16D>(w);
        QVERIFY(d);
        // Has to stand before the checks, so that the first one to fail still closes the window.
        ZavriDetail zavri{d};
        QCOMPARE(d->windowTitle(), u"Detail číselníku 16 - Převod do účetnictví - nová"_s);
        QCOMPARE(d->focusWidget(), d->EditPOHYB);
        // Only five fields are typed; the others keep their defaults. The booking side 2 read back
        // below and the kind 1 in the deletion question come from there.
        napis(*d, {u"pohyb=50"_s, u"ucet_zasob=2"_s, u"dph=21"_s, u"md_su=311"_s, u"dal_su=604"_s});
        d->AUloz->trigger();
        QVERIFY2(!d->isVisible(), qPrintable(d->StatusBar->TextChyba()));
    }});
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_F5);
    QVERIFY(nova.hotovo());
    QCOMPARE(pocetRadku(), 2);
    // Movement 50 is unique in the table at this point, so it identifies the new row.
    const qint64 novy = Sql::value(db(), u"select id from cis16 where pohyb = 50"_s).toLongLong();
    QCOMPARE(sloupec16(novy, u"uctovani"_s), u"2"_s);
    QCOMPARE(okno->model().idRadku(okno->aktualniRadek()), novy);
    QCOMPARE(sloupecSeznamu(*okno, 0), (QStringList{u" 1 - Příjem zboží"_s, u"50 - Prodej na fakturu"_s}));

    // F6 on the new row: the focus starts on the calculation.
    ModalniKroky oprava({[](QWidget *w) {
        auto *d = jako<TQZ_F_CIS16D>(w);
        QVERIFY(d);
        ZavriDetail zavri{d};
        QCOMPARE(d->windowTitle(), u"Detail číselníku 16 - Převod do účetnictví - oprava"_s);
        QCOMPARE(d->focusWidget(), d->EditKALKULACE);
        QCOMPARE(d->EditPOHYB->text(), u"50"_s);
        QCOMPARE(d->LabelUCET_ZASOB_N->text(), u"Materiál"_s);
        napis(*d, {u"md_au=45678"_s, u"kalkulace=3112"_s});
        d->AUloz->trigger();
        QVERIFY2(!d->isVisible(), qPrintable(d->StatusBar->TextChyba()));
    }});
    // After a modal window has closed, the list must be active again before it gets the next key.
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_F6);
    QVERIFY(oprava.hotovo());
    QCOMPARE(sloupec16(novy, u"md_au"_s), u"45678"_s);
    QCOMPARE(sloupec16(novy, u"kalkulace"_s), u"3112"_s);
    QCOMPARE(okno->model().idRadku(okno->aktualniRadek()), novy);

    // Detail: read only, nothing to save.
    ModalniKroky detail({[](QWidget *w) {
        auto *d = jako<TQZ_F_CIS16D>(w);
        QVERIFY(d);
        ZavriDetail zavri{d};
        QCOMPARE(d->windowTitle(), u"Detail číselníku 16 - Převod do účetnictví - prohlížení"_s);
        QVERIFY(d->EditPOHYB->Cteni());
        QVERIFY(d->ComboPOMKOD->Cteni());
        QVERIFY(!d->AUloz->isEnabled());
        QCOMPARE(d->MD.EditAU->text(), u"45678"_s);
        QCOMPARE(d->LabelKALKULACE_N->text(), u"Montáž rozvaděče"_s);
        // Nothing was changed, so the window closes without a question.
        d->reject();
    }});
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_Return);
    QVERIFY(detail.hotovo());

    // F7 on the last row, answered Yes: it is gone and the list stands on
    // its first row again.
    ScriptedMessages zpravy;
    // The answer must be waiting before F7, because the question is answered while the key press
    // is still being handled.
    zpravy.answer(QMessageBox::Yes);
    // No steps are listed, since a deletion opens no detail; its question goes to the scripted
    // messages.
    ModalniKroky zadneOkno({});
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_F7);
    QVERIFY(zadneOkno.hotovo());
    QCOMPARE(zpravy.shown().size(), 1);
    const ZpravaOkna &otazka = zpravy.shown().first();
    QCOMPARE(otazka.caption, u"Vymazání položky"_s);
    // The question names the row by movement and kind: 50 as typed and 1 from the default.
    QCOMPARE(otazka.text, u"Chcete opravdu vymazat položku:\n\n pohyb: 50\n kód: 1 ?"_s);
    QCOMPARE(otazka.buttons, QMessageBox::Yes | QMessageBox::No);
    // No is the default, so pressing Enter by reflex does not delete the row.
    QCOMPARE(otazka.defaultButton, QMessageBox::No);
    QCOMPARE(pocetRadku(), 1);
    QCOMPARE(okno->model().idRadku(okno->aktualniRadek()), prvni);
}

void TestCiselnik16::deletionAnsweredNo()
{
    vloz({1, 1, 3});
    auto okno = otevriSeznam<TQZ_F_CIS16>();
    QVERIFY(okno);
    // No Yes is prepared, so the question counts as refused and the row must stay.
    ScriptedMessages zpravy;
    okno->AZruseni->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(pocetRadku(), 1);
}

void TestCiselnik16::rowHeldByAnotherUser_data()
{
    QTest::addColumn<int>("akce");
    QTest::newRow("Oprava") << int(AkceUpdate);
    QTest::newRow("Zrušení") << int(AkceDelete);
}

void TestCiselnik16::rowHeldByAnotherUser()
{
    QFETCH(int, akce);
    const qint64 id = vloz({1, 1, 3, 504});
    auto okno = otevriSeznam<TQZ_F_CIS16>();
    QVERIFY(okno);
    // Holds the lock on the row from here to the end of the test. It is taken after the list has
    // opened and before the action that needs the row.
    CiziZamek zamek(m_database.settings(), Tab_cis16, id);
    ScriptedMessages zpravy;
    // Lets a deletion get past its question. The lock message is therefore looked for as the last
    // one, not the only one.
    zpravy.answer(QMessageBox::Yes);
    ModalniKroky zadneOkno({});
    okno->ProvedAkci(static_cast<TTypAkce>(akce));
    QVERIFY(zadneOkno.hotovo());
    QVERIFY(!zpravy.shown().isEmpty());
    QCOMPARE(zpravy.shown().last().text, ZamcenaVeta);
    QCOMPARE(pocetRadku(), 1);
    // The row must be whole as well as present: neither action may alter it while the lock is
    // held.
    QCOMPARE(sloupec16(id, u"md_su"_s), u"504"_s);
}

void TestCiselnik16::changeQuestionOnLeaving()
{
    const qint64 id = vloz({1, 1, 3, 504});
    m_klic.id = id;
    TQZ_F_CIS16D &d = VytvorCIS16D();
    d.Klic = &m_klic;
    d.Akce = AkceUpdate;
    d.show();
    d.Zobrazeni();
    QCOMPARE(d.zmena, 0);
    // Index 1 is the minus sign, while the stored row has plus, so this is a real change.
    d.MD.ComboZNAMENKO->setCurrentIndex(1);
    QCOMPARE(d.zmena, 1);
    ScriptedMessages zpravy;
    // No: the detail stays open.
    d.reject();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, OtazkaZmeny);
    QVERIFY(d.isVisible());
    // Yes leaves without saving, which is why the stored sign below is still plus.
    zpravy.answer(QMessageBox::Yes);
    d.reject();
    QVERIFY(!d.isVisible());
    QCOMPARE(sloupec16(id, u"md_znamenko"_s), u"+"_s);
}

// The bytes of the file must not depend on the locale, for example on its decimal separator.
void TestCiselnik16::exportFile_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("Czech locale") << u"cs_CZ"_s;
    QTest::newRow("C locale") << u"C"_s;
}

void TestCiselnik16::exportFile()
{
    QFETCH(QString, locale);
    radkyExportu();
    // A default-constructed QLocale copies the current default, so this must come before
    // setDefault().
    const QLocale puvodni;
    QLocale::setDefault(QLocale(locale));
    // Copied into a string because the pointer that setlocale() returns may not stay valid after
    // the next call.
    const std::string puvodniC = std::setlocale(LC_ALL, nullptr);
    // An empty name selects the locale set in the environment.
    std::setlocale(LC_ALL, locale == u"C"_s ? "C" : "");
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(u"QZ_CISdoUE.txt"_s);
    // The error is caught only to restore both locales first: QFAIL leaves the test at once, and
    // the tests that follow would run with the wrong locale.
    try {
        exportAccountMap(db(), u"UEKOR"_s, cesta);
    } catch (const VelorError &chyba) {
        QLocale::setDefault(puvodni);
        std::setlocale(LC_ALL, puvodniC.c_str());
        QFAIL(qPrintable(chyba.zprava()));
    }
    QLocale::setDefault(puvodni);
    std::setlocale(LC_ALL, puvodniC.c_str());

    const QByteArray bajty = obsahSouboru(cesta);
    QCOMPARE(bajty, obsahSouboru(QFINDTESTDATA("fixtures/mapa_uctu.txt")));
    const QList<QByteArray> radky = bajty.split('\n');
    // Four rows, each ended by a line feed, split into five pieces, the last one empty. The loop
    // below stops before that piece.
    QCOMPARE(radky.size(), 5);
    QVERIFY(radky.last().isEmpty());
    for (qsizetype i = 0; i + 1 < radky.size(); ++i)
        QCOMPARE(radky.at(i).size(), 109); // 108 and the CR
}

void TestCiselnik16::exportFromTheList_data()
{
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("written") << u"mapa.txt"_s << QString();
    QTest::newRow("folder missing") << u"chybi/mapa.txt"_s << u"Chyba při otevření souboru"_s;
    QTest::newRow("no file name") << QString() << u"Chyba při přiřazení souboru"_s;
}

void TestCiselnik16::exportFromTheList()
{
    QFETCH(QString, soubor);
    QFETCH(QString, chyba);
    radkyExportu();
    auto okno = otevriSeznam<TQZ_F_CIS16>();
    QVERIFY(okno);
    // Starts on the third row, so that standing on the first at the end proves that the list
    // moved.
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(2, 0));
    QTemporaryDir slozka;
    const QString cesta = soubor.isEmpty() ? QString() : slozka.filePath(soubor);
    QString nabidnuto;
    QString titulek;
    QString popisek;
    // The step only copies the texts out, and they are compared after the window has closed. A
    // failed comparison inside would leave the step before the button is clicked.
    ModalniKroky kroky({[&](QWidget *w) {
        auto *dotaz = jako<TQZ_F_SYS24>(w);
        titulek = dotaz->windowTitle();
        popisek = dotaz->LabelSOUBOR->text();
        // The offered path must be read before the next line overwrites it.
        nabidnuto = dotaz->EditSOUBOR->text();
        dotaz->EditSOUBOR->setText(cesta);
        dotaz->BtnPrevzit->click();
    }});
    ScriptedMessages zpravy;
    okno->Aexport->trigger();
    QVERIFY(kroky.hotovo());
    QCOMPARE(titulek, u"Export číselníku"_s);
    QCOMPARE(popisek, u"Určete aresář a jméno"_s);
    QCOMPARE(QFileInfo(nabidnuto).fileName(), u"QZ_CISdoUE.txt"_s);
    // Both sides are made absolute, so a relative document folder compares equal as well.
    QCOMPARE(QFileInfo(nabidnuto).absolutePath(), QFileInfo(NactiAdresarDokumentu()).absoluteFilePath());
    if (chyba.isEmpty()) {
        QVERIFY(zpravy.shown().isEmpty());
        QCOMPARE(obsahSouboru(cesta), obsahSouboru(QFINDTESTDATA("fixtures/mapa_uctu.txt")));
    } else {
        QCOMPARE(zpravy.shown().size(), 1);
        QVERIFY2(zpravy.shown().first().text.contains(chyba), qPrintable(zpravy.shown().first().text));
        // With no file name there is no path to look at, so that case passes here; with a missing
        // folder no file may have appeared.
        QVERIFY(!QFile::exists(cesta) || cesta.isEmpty());
    }
    // The list then stands on its first row.
    QCOMPARE(okno->aktualniRadek(), 0);
}

void TestCiselnik16::catalogueOpensTheList()
{
    vloz({1, 1, 3});
    // Must come before funkce() is read below, because the registration supplies the function that
    // opens the list.
    RegistrujAccounting();
    const auto &otevri16 = VstupyMasterdata::Ciselniky::CIS16.funkce();
    QVERIFY(otevri16);
    // Stays -1 when the step never runs, which differs from an empty list with 0 rows.
    int radku = -1;
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    ModalniKroky kroky({[&radku](QWidget *w) {
        auto *seznam = jako<TQZ_F_CIS16>(w);
        radku = seznam->model().rowCount();
        // The Yes prepared above answers the question of this deletion, so the list is closed with
        // its only row gone.
        seznam->AZruseni->trigger();
        seznam->reject();
    }});
    // A deletion is a change of the code lists for the catalogue.
    QVERIFY(otevri16());
    QVERIFY(kroky.hotovo());
    QCOMPARE(radku, 1);
    QCOMPARE(pocetRadku(), 0);
    // The window is kept and the shutdown saves its settings.
    QCOMPARE(UschovaneOkno<TQZ_F_CIS16>::instance(), &VytvorCIS16());
    QVERIFY(VstupyFrame::ZapisNastaveni::CIS16.registrovan());
}

// The test class is declared in a source file and not in a header, so the moc output has to be
// included here, after the class.
QTEST_MAIN(TestCiselnik16)
#include "tst_ciselnik16.moc"
