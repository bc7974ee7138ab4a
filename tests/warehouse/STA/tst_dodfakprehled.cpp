/*
 * Drives the supplier invoice window by its actions and keys, then compares what it shows with
 * what the database holds. Before a test function or row the tables are emptied and given two
 * partners, one order and two price list items, with the administrator signed in. Invoices are
 * stored, prepared and posted through the fixture, mostly before the window opens; a change made
 * behind an open window has to be reloaded. The windows it would open are replaced by functions in
 * okno->okna, and message boxes are captured by ScriptedMessages, so both must be set up before
 * the action is triggered.
 */
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/controls/GridRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/shell/Registr.h"
#include "services/stock/StockDocumentPosting.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"
#include "tests/warehouse/MovementFixture.h"
#include "tests/warehouse/STA/SupplierInvoiceFixture.h"
#include "warehouse/STA/QZ_U_STA06.h"
#include "warehouse/logic/SupplierInvoicePosting.h"

#include <QAction>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using namespace SupplierInvoiceFixture;

// The supplier invoice window: its lists, the new invoice by the header
// window and the import of its file, the line window's result stored as
// prepared, Space, the posting, the correction and deletion of an invoice,
// the slip, the rights and the saved columns of the lines.
namespace
{
std::unique_ptr<TQZ_F_STA06> otevri()
{
    return otevriSeznam<TQZ_F_STA06>();
}

// The invoice numbers as listed.
QStringList faktury(const TQZ_F_STA06 &okno)
{
    // Rows are read in the order of the model, so a position in this list is also the row of the
    // grid; naFakturu() relies on that.
    QStringList cisla;
    for (int radek = 0; radek < okno.model().rowCount(); ++radek)
        cisla << okno.model().hodnota(radek, u"cisfa"_s).toString();
    return cisla;
}

// Makes the invoice current as a user would, by moving the grid's cursor, and then checks that the
// window's record followed. False means that the number is not listed or that the record did not
// follow.
bool naFakturu(TQZ_F_STA06 &okno, const QString &cisfa)
{
    const int radek = faktury(okno).indexOf(cisfa);
    if (radek < 0)
        return false;
    okno.DBGridSeznam->setCurrentIndex(okno.model().index(radek, 0));
    return okno.Rec_DodFak.cisfa == cisfa;
}

QStringList titulky(const QAbstractItemModel &model)
{
    QStringList texty;
    for (int sloupec = 0; sloupec < model.columnCount(); ++sloupec)
        texty << model.headerData(sloupec, Qt::Horizontal).toString();
    return texty;
}

int pocetFaktur()
{
    return Sql::value(db(), u"select count(*) from dodfak"_s).toInt();
}

// A CSV file of one line with a heading, in Windows-1250.
void zapisCsv(const QString &cesta)
{
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    // The literal is split after \xf3 because the d that follows is a hexadecimal digit and would
    // be taken into the escape. The one line is 10 x 2,50, which gives the total of 25 expected in
    // novaFaktura().
    soubor.write("Doklad;K\xf3" "d;N\xe1zev;MJ;Mno\x9e" "stv\xed;Cena\r\n123;ABC;\x8aroub;ks;10;2,50\r\n");
}

// Boxes are joined with " | " in the order shown, so section(" | ", 1) gives what came after the
// first box. Without boxes the result is empty.
QString textZprav(const ScriptedMessages &zpravy)
{
    QStringList texty;
    for (const ZpravaOkna &z : zpravy.shown())
        texty << z.caption + u": "_s + z.text;
    return texty.join(u" | "_s);
}
} // namespace

// The _data slots supply the rows for the slot named without the suffix. The order of the tests
// does not matter to them, as init() rebuilds the stored data.
class TestDodFakPrehled : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void seznamy();
    void akce_data();
    void akce();
    void novaFaktura_data();
    void novaFaktura();
    void editacePolozky();
    void mezernik();
    void zapisDoSkladu_data();
    void zapisDoSkladu();
    void opravaZahlavi_data();
    void opravaZahlavi();
    void vymazani_data();
    void vymazani();
    void prijemka();
    void nastaveniSloupcu();

private:
    TestDatabase m_database;
    QTemporaryDir m_nastaveni;
    // Holds the CSV files to import, apart from the settings, and is removed with the test object.
    QTemporaryDir m_soubory;
};

void TestDodFakPrehled::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    QVERIFY(m_nastaveni.isValid());
    QVERIFY(m_soubory.isValid());
    // Has to precede the first use of the settings, as existing QSettings objects keep their old
    // path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_nastaveni.path());
    m_database.createSeededAndConnect();
    // The letters are rights to the window STA06. P alone lets a user view, N adds new invoices,
    // and A with Z allows changes, deletion, posting and work on the lines; akce() checks these
    // combinations.
    dejUzivateliPrava(u"prohlizi"_s, {{u"STA06"_s, u"P"_s}});
    dejUzivateliPrava(u"zaklada"_s, {{u"STA06"_s, u"PN"_s}});
    dejUzivateliPrava(u"opravuje"_s, {{u"STA06"_s, u"PAZ"_s}});
}

void TestDodFakPrehled::init()
{
    // The lines are deleted before their invoices. Joining the name into the statement is possible
    // because the names come from this fixed list.
    for (const char *tabulka : {"dodfakpol", "dodfak", "pohyby", "sklad", "cenik", "partneri", "zakazky"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    // Parameters whose code starts with NASKLAD are removed, so a value stored by one test cannot
    // affect the posting in another.
    Sql::exec(db(), u"delete from zaklparam where kod like 'NASKLAD%'"_s);
    // Both partners have the same ico and differ in orgj. An invoice matched by ico alone would be
    // listed twice or under the wrong name, which seznamy() would notice.
    MovementFixture::radek(u"partneri"_s, u"ico, orgj, nazev1"_s, {12345678, 1, u"Dodavatel Brno"_s});
    MovementFixture::radek(u"partneri"_s, u"ico, orgj, nazev1"_s, {12345678, 2, u"Dodavatel Praha"_s});
    MovementFixture::radek(u"zakazky"_s, u"zakazka, nazev"_s, {500, u"Stavba"_s});
    // Only A and B exist in the price list. A test that needs a missing item uses another code,
    // such as X in zapisDoSkladu().
    for (const QString &cvyr : {u"A"_s, u"B"_s})
        MovementFixture::radek(u"cenik"_s, u"cvyr, nvyr, skupina, druh, mj"_s,
                               {cvyr, u"Zboží "_s + cvyr, u"V"_s, u"S"_s, u"ks"_s});
    // The value is the first argument and the key the second: no import folder is remembered at
    // the start.
    Registr::ZapisDoRegistru(QString(), u"DodFakCesta"_s);
    prihlas(u"spravce"_s, true);
}

void TestDodFakPrehled::seznamy()
{
    TRec_DodFak prvni = ulozFakturu(u"FA-1"_s, 3);
    // The invoice is moved to the second unit and given an order, so the list has to find both
    // names through these keys.
    Sql::exec(db(), u"update dodfak set orgj = 2, zakazka = 500 where id = ?"_s, {prvni.id});
    ulozFakturu(u"FA-2"_s, 1);
    auto okno = otevri();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"Přehled dodavatelských faktur"_s);
    // The order of the titles matters beyond the display: the tests address some cells by column
    // number, such as 0 in this list and 5 and 10 in the lines.
    QCOMPARE(titulky(okno->model()),
             (QStringList{u"Zapsáno"_s, u"Čís.faktury"_s, u"IČ"_s, u"Partner"_s, u"Datum"_s, u"Zakázka"_s,
                          u"Název zakázky"_s, u"Období"_s, u"Pohyb"_s, u"Středisko"_s, u"Doklad skladu"_s}));
    QCOMPARE(titulky(okno->modelPolozek()),
             (QStringList{u"Připraveno"_s, u"Zapsáno"_s, u"Označení"_s, u"Název"_s, u"MJ"_s, u"Množství"_s,
                          u"Cena"_s, u"DPH"_s, u"Označení pův."_s, u"Název původní"_s, u"Cena celkem"_s,
                          u"Pořadí"_s}));
    // The supplier of each unit once; the window opens on the last invoice.
    QCOMPARE(faktury(*okno), (QStringList{u"FA-1"_s, u"FA-2"_s}));
    QCOMPARE(okno->model().hodnota(0, u"nazpartner"_s).toString(), u"Dodavatel Praha"_s);
    QCOMPARE(okno->model().hodnota(0, u"nazzakazka"_s).toString(), u"Stavba"_s);
    QCOMPARE(okno->Rec_DodFak.cisfa, u"FA-2"_s);
    QCOMPARE(okno->LabelPolozky->text(), u"Položky dod. faktury FA-2"_s);
    QCOMPARE(okno->modelPolozek().rowCount(), 1);
    // The total belongs to the lines of the current invoice. Line n of the fixture comes to n x
    // 10, so one line gives 10 and the three lines of FA-1 give 10 + 20 + 30 = 60.
    QCOMPARE(okno->EditCenaCelkem->value().toDecimalText(), u"10.0000"_s);

    QVERIFY(naFakturu(*okno, u"FA-1"_s));
    QCOMPARE(okno->LabelPolozky->text(), u"Položky dod. faktury FA-1"_s);
    QCOMPARE(okno->modelPolozek().rowCount(), 3);
    QCOMPARE(okno->EditCenaCelkem->value().toDecimalText(), u"60.0000"_s);
    // Column 5 is the quantity and column 10 the line total: the third line has 3 pieces for
    // 30,00.
    QCOMPARE(okno->modelPolozek().data(okno->modelPolozek().index(2, 5)).toString(), u"3"_s);
    QCOMPARE(okno->modelPolozek().data(okno->modelPolozek().index(2, 10)).toString(), u"30,00"_s);

    // Enter in the list goes to the lines; leaving them shows the list as
    // stored now, still on the invoice.
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_Return);
    QVERIFY(okno->DBGridPol->hasFocus());
    // The number is changed behind the window's back, so 77 can appear only if the list is read
    // again.
    Sql::exec(db(), u"update dodfak set doklad = 77 where id = ?"_s, {prvni.id});
    okno->AZpetSeznam->trigger();
    QVERIFY(okno->DBGridSeznam->hasFocus());
    // Polls for the new value, so the test also holds if the list is refreshed only once events
    // are processed.
    QTRY_COMPARE(okno->model().hodnota(0, u"doklad"_s).toInt(), 77);
    // Reading the list again must neither jump to the last invoice, as opening does, nor leave the
    // old values in the record.
    QCOMPARE(okno->Rec_DodFak.cisfa, u"FA-1"_s);
    QCOMPARE(okno->Rec_DodFak.doklad, 77);
}

void TestDodFakPrehled::akce_data()
{
    QTest::addColumn<QString>("uzivatel");
    // The five places follow the order in the comment beside this line, with "-" for a disabled
    // action.
    QTest::addColumn<QString>("povoleno"); // Nová, Editace, Zrušení, F2, Editace položky

    QTest::newRow("all rights") << u"spravce"_s << u"N E Z U P"_s;
    QTest::newRow("view right only") << u"prohlizi"_s << u"- - - - -"_s;
    QTest::newRow("new invoices only") << u"zaklada"_s << u"N - - - -"_s;
    QTest::newRow("changes without new invoices") << u"opravuje"_s << u"- E Z U P"_s;
}

void TestDodFakPrehled::akce()
{
    QFETCH(QString, uzivatel);
    QFETCH(QString, povoleno);
    prihlas(uzivatel, uzivatel == u"spravce"_s);
    ulozFakturu(u"FA-1"_s, 2);
    auto okno = otevri();
    QVERIFY(okno);
    // Gives the letter of an enabled action or "-", so one comparison covers five actions and a
    // failure shows which of them differs.
    const auto znak = [](QAction *a, const char *p) { return a->isEnabled() ? QString::fromLatin1(p) : u"-"_s; };
    QCOMPARE(QStringList({znak(okno->ANovy, "N"), znak(okno->AOprava, "E"), znak(okno->AZruseni, "Z"),
                          znak(okno->AUloz, "U"), znak(okno->AEditacePolozky, "P")})
                 .join(u' '),
             povoleno);
    // Both actions on a line need the same right, so the second has no letter of its own.
    QCOMPARE(okno->AZapisPolozky->isEnabled(), okno->AEditacePolozky->isEnabled());
    // Without the right Space takes nothing back.
    const int id = idPolozek(okno->Rec_DodFak.id).first();
    Sql::exec(db(), u"update dodfakpol set pripraveno = 1 where id = ?"_s, {id});
    // The line was prepared directly in the database, so the window has to read it before Space
    // can act on it.
    okno->NactiPolozky();
    okno->DBGridPol->setFocus();
    QTest::keyClick(okno->DBGridPol, Qt::Key_Space);
    // The states are written posted/prepared. With the right, Space turns 0/1 into 0/0; without it
    // the line stays 0/1. The letter U stands in for that right here, since both come with the
    // same letters.
    QCOMPARE(stavyPolozek(okno->Rec_DodFak.id).first(), povoleno.contains(u'U') ? u"0/0"_s : u"0/1"_s);
}

void TestDodFakPrehled::novaFaktura_data()
{
    QTest::addColumn<bool>("ulozeno");     // the header window saved
    QTest::addColumn<QString>("soubor");   // the file the header window chose: "csv" there, "gone", "" none
    QTest::addColumn<QString>("registr");  // DodFakCesta before
    QTest::addColumn<QString>("vyber");    // the file the open dialog gives: "csv", "" cancelled
    QTest::addColumn<QString>("dialog");   // the folder the dialog started in, "-" no dialog, "docs"
    QTest::addColumn<bool>("importovano");

    // An existing file goes straight to the import, so no dialog is expected.
    QTest::newRow("the file of the header window") << true << "csv" << "" << "" << "-" << true;
    QTest::newRow("that file gone: chosen in the dialog at the kept folder")
        << true << "gone" << "/kept" << "csv" << "/kept" << true;
    // With nothing kept the dialog starts in the documents folder. Its path differs between
    // machines, so the row says "docs" and the test looks it up.
    QTest::newRow("no folder kept: the documents folder") << true << "gone" << "" << "csv" << "docs" << true;
    QTest::newRow("the dialog cancelled") << true << "gone" << "" << "" << "docs" << false;
    // Saving the header window is not enough: without a file no invoice is made and no dialog is
    // offered.
    QTest::newRow("no file chosen: no invoice") << true << "" << "" << "" << "-" << false;
    QTest::newRow("the header window left") << false << "csv" << "" << "" << "-" << false;
}

void TestDodFakPrehled::novaFaktura()
{
    QFETCH(bool, ulozeno);
    QFETCH(QString, soubor);
    QFETCH(QString, registr);
    QFETCH(QString, vyber);
    QFETCH(QString, dialog);
    QFETCH(bool, importovano);
    const QString slozka = m_soubory.path() + u"/faktury"_s;
    // The folder is shared by the rows; mkpath() also succeeds when it exists already.
    QVERIFY(QDir().mkpath(slozka));
    zapisCsv(slozka + u"/FA2023-001.csv"_s);
    Registr::ZapisDoRegistru(registr, u"DodFakCesta"_s);
    // An invoice stored beforehand shows what an abandoned import must leave: a count of 1 and
    // FA-1 still current.
    ulozFakturu(u"FA-1"_s, 1);

    QList<TTypAkce> akce;
    auto okno = otevri();
    QVERIFY(okno);
    // Plays the header window. It fills in the call even when it returns false, so the last row
    // also shows that the values of a window left without saving are dropped.
    okno->okna.zahlavi = [&](VolaniZahlaviDodFak &volani) {
        akce << volani.Akce;
        volani.Hlavicka = hlavicka(u"FA2023-001"_s);
        if (!soubor.isEmpty()) {
            volani.cesta = slozka + u'/';
            // zmizel.csv is not created anywhere, which makes it the missing file of the "gone"
            // rows.
            volani.soubor = soubor == u"csv"_s ? u"FA2023-001.csv"_s : u"zmizel.csv"_s;
        }
        // zapisCsv() writes a heading, which would otherwise be read as an invoice line.
        volani.prvniRadekNadpis = true;
        return ulozeno;
    };
    QStringList dialogy;
    okno->okna.vyberSouboru = [&](const QString &titulek, const QString &start, const QStringList &filtry) {
        // Title, start folder and filters go into one string, so a single comparison covers the
        // whole call. An empty return value stands for a cancelled dialog.
        dialogy << titulek + u" @ "_s + start + u" ["_s + filtry.join(u',') + u']';
        return vyber.isEmpty() ? QString() : slozka + u"/FA2023-001.csv"_s;
    };
    ScriptedMessages zpravy;
    okno->ANovy->trigger();

    QCOMPARE(akce, QList<TTypAkce>{AkceNew});
    const QString start =
        dialog == u"docs"_s ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : dialog;
    QCOMPARE(dialogy, dialog == u"-"_s ? QStringList()
                                       : QStringList{u"Určete soubor pro import @ "_s + start +
                                                     u" [*.xml,*.csv,*.*]"_s});
    // No row expects a box: giving up at some step is not an error.
    QCOMPARE(textZprav(zpravy), QString());
    QCOMPARE(pocetFaktur(), importovano ? 2 : 1);
    if (importovano) {
        // The new invoice is current with its line; its folder is kept.
        QCOMPARE(okno->Rec_DodFak.cisfa, u"FA2023-001"_s);
        QCOMPARE(faktury(*okno), (QStringList{u"FA-1"_s, u"FA2023-001"_s}));
        QCOMPARE(okno->modelPolozek().rowCount(), 1);
        // The file holds the byte 8A, so this also shows that it was read as Windows-1250.
        QCOMPARE(okno->modelPolozek().hodnota(0, u"nazev_n"_s).toString(), u"Šroub"_s);
        QCOMPARE(okno->EditCenaCelkem->value().toDecimalText(), u"25.0000"_s);
        // The kept folder has no slash at the end, although the header window handed it over with
        // one.
        QCOMPARE(Registr::NactiZRegistru(u"DodFakCesta"_s), slozka);
    } else {
        QCOMPARE(okno->Rec_DodFak.cisfa, u"FA-1"_s);
        // An import that did not take place leaves the remembered folder as it was.
        QCOMPARE(Registr::NactiZRegistru(u"DodFakCesta"_s), registr);
    }
}

void TestDodFakPrehled::editacePolozky()
{
    const TRec_DodFak h = ulozFakturu(u"FA-1"_s, 3);
    QStringList volani;
    bool ulozit = true;
    auto okno = otevri();
    QVERIFY(okno);
    // Plays the line window: the supplier's marking moves to oznaceni and the item A takes its
    // place. The record is changed before the result is known, so with false the window has to
    // discard it.
    okno->okna.polozka = [&](const TRec_DodFak &hlavicka, TRec_DodFakPol &polozka) {
        volani << hlavicka.cisfa + u'/' + QString::number(polozka.poradi);
        polozka.oznaceni = polozka.oznaceni_n;
        polozka.oznaceni_n = u"A"_s;
        polozka.ucet_zasob = 131;
        return ulozit;
    };
    okno->DBGridPol->setFocus();
    // The cursor is set explicitly, because the checks below depend on starting at the first line.
    okno->DBGridPol->setCurrentIndex(okno->modelPolozek().index(0, 0));
    QTest::keyClick(okno->DBGridPol, Qt::Key_Return);
    // Saved: the line is prepared and the next one current, the lines keep the focus.
    QCOMPARE(volani, QStringList{u"FA-1/1"_s});
    QCOMPARE(stavyPolozek(h.id), (QStringList{u"0/1"_s, u"0/0"_s, u"0/0"_s}));
    QCOMPARE(okno->modelPolozek().hodnota(0, u"oznaceni_n"_s).toString(), u"A"_s);
    QCOMPARE(okno->modelPolozek().hodnota(0, u"oznaceni"_s).toString(), u"D1"_s);
    QCOMPARE(okno->DBGridPol->currentIndex().row(), 1);
    QVERIFY(okno->DBGridPol->hasFocus());

    // Left without saving: nothing changes.
    ulozit = false;
    // The cursor stands on the second line since the save above, which is why the next call is
    // FA-1/2.
    okno->AZapisPolozky->trigger();
    QCOMPARE(volani, (QStringList{u"FA-1/1"_s, u"FA-1/2"_s}));
    QCOMPARE(stavyPolozek(h.id), (QStringList{u"0/1"_s, u"0/0"_s, u"0/0"_s}));

    // A posted line is refused before the line window opens.
    QCOMPARE(postSupplierInvoice(h.id, ParametryNaskladneni{}), 1);
    // The line was posted past the window, so its rows are read again before the refusal is tried.
    okno->NactiPolozky();
    okno->DBGridPol->setCurrentIndex(okno->modelPolozek().index(0, 0));
    ScriptedMessages zpravy;
    okno->AEditacePolozky->trigger();
    QCOMPARE(textZprav(zpravy), u"Nelze provést: Už se zapisovalo do skladu"_s);
    QCOMPARE(zpravy.shown().first().icon, QMessageBox::Critical);
    // Still two calls, so the line window was not opened for the posted line.
    QCOMPARE(volani.size(), 2);
}

void TestDodFakPrehled::mezernik()
{
    const TRec_DodFak h = ulozFakturu(u"FA-1"_s, 3);
    // Only the first line is prepared, so the two presses of Space below meet one line of each
    // kind.
    priprav(idPolozek(h.id).at(0), u"A"_s, 1, "10.00");
    auto okno = otevri();
    QVERIFY(okno);
    okno->DBGridPol->setFocus();
    okno->DBGridPol->setCurrentIndex(okno->modelPolozek().index(0, 0));
    QTest::keyClick(okno->DBGridPol, Qt::Key_Space);
    QCOMPARE(stavyPolozek(h.id), (QStringList{u"0/0"_s, u"0/0"_s, u"0/0"_s}));
    // The grid must show the change as well as the database.
    QCOMPARE(okno->modelPolozek().hodnota(0, u"pripraveno"_s).toInt(), 0);
    QCOMPARE(okno->DBGridPol->currentIndex().row(), 1);
    // A line that is not prepared stays so; the cursor goes on.
    QTest::keyClick(okno->DBGridPol, Qt::Key_Space);
    QCOMPARE(stavyPolozek(h.id), (QStringList{u"0/0"_s, u"0/0"_s, u"0/0"_s}));
    QCOMPARE(okno->DBGridPol->currentIndex().row(), 2);
}

void TestDodFakPrehled::zapisDoSkladu_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("odpoved");
    // An empty part leaves its line unprepared: "A," prepares the first line with item A and skips
    // the second.
    QTest::addColumn<QString>("pripravene"); // the prepared lines' items, ',' between
    QTest::addColumn<QStringList>("stavy");  // the lines afterwards, posted/prepared
    QTest::addColumn<QString>("zprava");     // the box after the question, empty when none

    QTest::newRow("Cancel keeps everything") << QMessageBox::Cancel << "A,A" << QStringList{u"0/1"_s, u"0/1"_s} << "";
    // Posting part of an invoice is allowed. The unprepared line stays 0/0 and can be posted
    // later.
    QTest::newRow("OK posts the prepared lines") << QMessageBox::Ok << "A," << QStringList{u"1/0"_s, u"0/0"_s} << "";
    // Once no line is left unposted, the invoice itself counts as posted.
    QTest::newRow("the last line posts the invoice") << QMessageBox::Ok << "A,B" << QStringList{u"1/0"_s, u"1/0"_s} << "";
    QTest::newRow("a missing item: nothing posted")
        << QMessageBox::Ok << "A,X" << QStringList{u"0/1"_s, u"0/1"_s}
        << "Upozornění: Požadovaný záznam je právě zpracováván jiným uživatelem!";
}

void TestDodFakPrehled::zapisDoSkladu()
{
    QFETCH(QMessageBox::StandardButton, odpoved);
    QFETCH(QString, pripravene);
    QFETCH(QStringList, stavy);
    QFETCH(QString, zprava);
    const TRec_DodFak h = ulozFakturu(u"FA-1"_s, 2);
    const QList<int> ids = idPolozek(h.id);
    // split() keeps empty parts, so the position in the list always matches the line with the same
    // index.
    const QStringList polozky = pripravene.split(u',');
    for (qsizetype i = 0; i < polozky.size(); ++i)
        if (!polozky.at(i).isEmpty())
            priprav(ids.at(i), polozky.at(i), 1, "10.00");
    auto okno = otevri();
    QVERIFY(okno);
    okno->DBGridPol->setFocus();
    ScriptedMessages zpravy;
    // The answer is queued before the key is pressed, because the question is asked while the key
    // is being handled.
    zpravy.answer(odpoved);
    QTest::keyClick(okno.get(), Qt::Key_F2);

    QVERIFY(!zpravy.shown().isEmpty());
    const ZpravaOkna otazka = zpravy.shown().first();
    QCOMPARE(otazka.caption + u": "_s + otazka.text, u"Kontrola Ceny celkem: Byla provedena kontrola Ceny celkem?"_s);
    QCOMPARE(otazka.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    // With Cancel as the default, pressing Enter without reading posts nothing.
    QCOMPARE(otazka.defaultButton, QMessageBox::Cancel);
    QCOMPARE(otazka.icon, QMessageBox::Question);
    // The first box is the question checked above; what remains is the error, or nothing.
    QCOMPARE(textZprav(zpravy).section(u" | "_s, 1), zprava);
    QCOMPARE(stavyPolozek(h.id), stavy);
    // The window shows what is stored: the lines, the header and its state.
    const bool vse = !stavy.contains(u"0/0"_s) && !stavy.contains(u"0/1"_s);
    // vse holds when no line is left as 0/0 or 0/1. Only then is the header marked as posted,
    // shown as X in the first column.
    QCOMPARE(okno->Rec_DodFak.zapsano, vse);
    QCOMPARE(okno->model().data(okno->model().index(0, 0)).toString(), vse ? u"X"_s : QString());
    QCOMPARE(okno->modelPolozek().hodnota(0, u"zapsano"_s).toInt(), stavy.first().startsWith(u'1') ? 1 : 0);
    // The document number is assigned with the first posted line, even if others remain.
    QCOMPARE(okno->Rec_DodFak.doklad != 0, stavy.first().startsWith(u'1'));
    // Focus returns to the list when the invoice is finished. With lines left to post, the list
    // must not take it.
    QCOMPARE(okno->DBGridSeznam->hasFocus(), vse);
}

void TestDodFakPrehled::opravaZahlavi_data()
{
    QTest::addColumn<QString>("stav");     // "", "posted" a line posted, "held" by another user
    QTest::addColumn<bool>("ulozeno");     // the header window saved
    QTest::addColumn<QString>("zprava");   // the box shown, empty when none
    QTest::addColumn<int>("stredisko");    // afterwards

    // 1001 is the value the fixture stores and 1002 the one set by the header window, so the last
    // column tells whether the correction was stored.
    QTest::newRow("saved") << "" << true << "" << 1002;
    QTest::newRow("left") << "" << false << "" << 1001;
    // The window would save here, yet it must not open at all: one posted line of two is enough to
    // refuse the correction.
    QTest::newRow("a line posted") << "posted" << true << "Nelze opravovat: Už se zapisovalo do skladu" << 1001;
    QTest::newRow("held by another user")
        << "held" << true << "Upozornění: Požadovaný záznam je právě zpracováván jiným uživatelem!" << 1001;
}

void TestDodFakPrehled::opravaZahlavi()
{
    QFETCH(QString, stav);
    QFETCH(bool, ulozeno);
    QFETCH(QString, zprava);
    QFETCH(int, stredisko);
    const TRec_DodFak h = ulozFakturu(u"FA-1"_s, 2);
    if (stav == u"posted"_s) {
        priprav(idPolozek(h.id).first(), u"A"_s, 1, "10.00");
        postSupplierInvoice(h.id, ParametryNaskladneni{});
    }
    QStringList volani;
    auto okno = otevri();
    QVERIFY(okno);
    okno->okna.zahlavi = [&](VolaniZahlaviDodFak &v) {
        volani << QString::number(v.Akce) + u'/' + v.Hlavicka.cisfa;
        // Set even when the window is left, so the "left" row shows that an unsaved change is
        // dropped.
        v.Hlavicka.stredisko = 1002;
        return ulozeno;
    };
    // Holding the lock in a pointer lets one row have it and lets the test release it at a chosen
    // moment.
    std::unique_ptr<CiziZamek> zamek;
    if (stav == u"held"_s)
        zamek = std::make_unique<CiziZamek>(m_database.settings(), Tab_DodFak, h.id);
    ScriptedMessages zpravy;
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_F6);
    // Released before the checks, as the last one asks whether the row is still locked and would
    // find this lock instead.
    zamek.reset();

    QCOMPARE(textZprav(zpravy).section(u" | "_s, 0, 0), zprava);
    // A refusal comes before the header window, so no call is expected when a box was shown.
    QCOMPARE(volani, zprava.isEmpty() ? QStringList{QString::number(AkceUpdate) + u"/FA-1"_s} : QStringList());
    QCOMPARE(readSupplierInvoice(h.id)->stredisko, stredisko);
    // The list must show the same value as the database, after a refusal too.
    QCOMPARE(okno->model().hodnota(0, u"stredisko"_s).toInt(), stredisko);
    QCOMPARE(okno->Rec_DodFak.id, h.id);
    // The correction holds no lock afterwards.
    QVERIFY(!RowLock::isHeldElsewhere(db(), Tab_DodFak, h.id));
}

void TestDodFakPrehled::vymazani_data()
{
    QTest::addColumn<QString>("aktualni");
    QTest::addColumn<QMessageBox::StandardButton>("odpoved");
    QTest::addColumn<bool>("drzena");
    QTest::addColumn<QStringList>("zbyva");
    QTest::addColumn<QString>("potom"); // the current invoice afterwards

    QTest::newRow("Yes: the following invoice is current")
        << "FA-2" << QMessageBox::Yes << false << QStringList{u"FA-1"_s, u"FA-3"_s} << "FA-3";
    // Nothing follows the last invoice, so the first one becomes current.
    QTest::newRow("the last one: the first is current")
        << "FA-3" << QMessageBox::Yes << false << QStringList{u"FA-1"_s, u"FA-2"_s} << "FA-1";
    // A posted invoice can be deleted as well; its stock movements stay, as checked at the end.
    QTest::newRow("a posted invoice") << "FA-1" << QMessageBox::Yes << false << QStringList{u"FA-2"_s, u"FA-3"_s}
                                      << "FA-2";
    QTest::newRow("No") << "FA-2" << QMessageBox::No << false << QStringList{u"FA-1"_s, u"FA-2"_s, u"FA-3"_s}
                        << "FA-2";
    QTest::newRow("held by another user")
        << "FA-2" << QMessageBox::Yes << true << QStringList{u"FA-1"_s, u"FA-2"_s, u"FA-3"_s} << "FA-2";
}

void TestDodFakPrehled::vymazani()
{
    QFETCH(QString, aktualni);
    QFETCH(QMessageBox::StandardButton, odpoved);
    QFETCH(bool, drzena);
    QFETCH(QStringList, zbyva);
    QFETCH(QString, potom);
    // FA-1 is posted, FA-2 partly, FA-3 not at all.
    const TRec_DodFak prvni = ulozFakturu(u"FA-1"_s, 1);
    const TRec_DodFak druha = ulozFakturu(u"FA-2"_s, 2);
    ulozFakturu(u"FA-3"_s, 1);
    // One line of each is posted. FA-1 has just one and is complete, while FA-2 has two and stays
    // partly posted. That makes two movements.
    for (const TRec_DodFak &h : {prvni, druha}) {
        priprav(idPolozek(h.id).first(), u"A"_s, 1, "10.00");
        postSupplierInvoice(h.id, ParametryNaskladneni{});
    }
    auto okno = otevri();
    QVERIFY(okno);
    // Has to come before the lock is taken, since the lock uses the id of the current record.
    QVERIFY(naFakturu(*okno, aktualni));
    std::unique_ptr<CiziZamek> zamek;
    if (drzena)
        zamek = std::make_unique<CiziZamek>(m_database.settings(), Tab_DodFak, okno->Rec_DodFak.id);
    ScriptedMessages zpravy;
    zpravy.answer(odpoved);
    okno->AZruseni->trigger();
    zamek.reset();

    const ZpravaOkna otazka = zpravy.shown().first();
    QCOMPARE(otazka.caption, u"Vymazání položky"_s);
    // The second sentence of the question is added for an invoice with unposted lines, which here
    // means FA-2 and FA-3.
    QCOMPARE(otazka.text, u"Chcete opravdu vymazat dod. fakturu  "_s + aktualni + u" ?"_s +
                              (aktualni == u"FA-1"_s ? QString() : u"\nNejsou zapsány všechny položky do skladu."_s));
    QCOMPARE(otazka.defaultButton, QMessageBox::No);
    QCOMPARE(textZprav(zpravy).section(u" | "_s, 1),
             drzena ? u"Upozornění: Požadovaný záznam je právě zpracováván jiným uživatelem!"_s : QString());
    // Compares the whole list, so a wrong invoice deleted is noticed as well as one too many.
    QCOMPARE(faktury(*okno), zbyva);
    QCOMPARE(okno->Rec_DodFak.cisfa, potom);
    // The lines go with their invoice; the posted movements stay.
    const QHash<QString, int> polozek{{u"FA-1"_s, 1}, {u"FA-2"_s, 2}, {u"FA-3"_s, 1}};
    // Adds up the lines of the invoices that stay: with FA-2 deleted, 1 for FA-1 and 1 for FA-3
    // make 2.
    int zbyvaPolozek = 0;
    for (const QString &cisfa : zbyva)
        zbyvaPolozek += polozek.value(cisfa);
    QCOMPARE(Sql::value(db(), u"select count(*) from dodfakpol"_s).toInt(), zbyvaPolozek);
    // The two postings above made one movement each, and no row may change that, whichever invoice
    // is deleted.
    QCOMPARE(Sql::value(db(), u"select count(*) from pohyby"_s).toInt(), 2);
}

void TestDodFakPrehled::prijemka()
{
    const TRec_DodFak h = ulozFakturu(u"FA-1"_s, 2);
    QStringList opisy;
    auto okno = otevri();
    QVERIFY(okno);
    // Stands in for the slip and records the document number and the movement it is asked for.
    okno->okna.opis = [&](const QString &doklad, int pohyb) { opisy << doklad + u'/' + QString::number(pohyb); };
    // No document before the first posting.
    QVERIFY(!okno->ATisk->isEnabled());
    priprav(idPolozek(h.id).first(), u"A"_s, 1, "10.00");
    // The comma operator finishes the posting before the header is read, so the new document
    // number is there to be read.
    const int doklad = (postSupplierInvoice(h.id, ParametryNaskladneni{}), readSupplierInvoice(h.id)->doklad);
    // The action depends on the record the window holds, which knows of the document only after
    // the list is read again.
    okno->NactiSeznam();
    QVERIFY(okno->ATisk->isEnabled());
    QTest::keyClick(okno.get(), Qt::Key_F9);
    QCOMPARE(opisy, QStringList{QString::number(doklad) + u"/10"_s});
}

void TestDodFakPrehled::nastaveniSloupcu()
{
    ulozFakturu(u"FA-1"_s, 1);
    {
        auto okno = otevri();
        QVERIFY(okno);
        // The column is found by its field name, so the test does not depend on its position.
        okno->DBGridPol->setColumnHidden(IndexSloupce(*okno->DBGridPol, u"dph"_s), true);
        // Written explicitly while the window exists. The block then destroys it, so the second
        // window can learn of the hidden column only from the settings.
        okno->ZapisNastaveni();
    }
    auto okno = otevri();
    QVERIFY(okno);
    QVERIFY(okno->DBGridPol->isColumnHidden(IndexSloupce(*okno->DBGridPol, u"dph"_s)));
    // The list of invoices must not take over what was saved for the lines.
    QVERIFY(!okno->DBGridSeznam->isColumnHidden(0));
}

// The windows and key presses need a full GUI application, which this main creates. The moc
// include after it belongs to the Q_OBJECT class defined above.
QTEST_MAIN(TestDodFakPrehled)
#include "tst_dodfakprehled.moc"
