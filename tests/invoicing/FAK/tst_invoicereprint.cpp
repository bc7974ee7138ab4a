/*
 * Runs the real print windows against a test database and a fake set of printers, and checks which
 * documents they offer, what is printed and which state the invoice ends in. The one-time setup
 * stores a partner, an invoice row and the VAT rates that stay for the whole run; the tables of
 * print images and archived documents are emptied before each data row, and a test fills them
 * through the small helpers before it opens a window. Printing blocks until its nested windows
 * close, so timers started beforehand count those windows and close them, and the results are
 * compared once the call returns.
 */
#include "tests/support/TestRows.h"
#include "tests/support/TestMoney.h"
#include "core/Cisla.h"
#include "core/DocasneSoubory.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "output/LibreOffice.h"
#include "frame/output/QZ_U_FCE_REP.h"
#include "frame/output/QZ_U_Rep02.h"
#include "output/Word.h"
#include "invoicing/logic/DeliveryNoteReprint.h"
#include "invoicing/FAK/InvoiceDocument.h"
#include "invoicing/FAK/QZ_U_FAK05.h"
#include "invoicing/FAK/QZ_U_FAK20.h"
#include "invoicing/FAK/QZ_U_FAK25.h"
#include "records/TDokumenty.h"
#include "tests/frame/output/DocxFixture.h"
#include "tests/frame/output/FakePrintServices.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Printing a booked delivery note again (its archived documents or the
// standard print) and the print of the invoice entry by its state: the
// dialog of a print before booking and the reprint of a booked invoice.
class TestInvoiceReprint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void offeredDocuments_data();
    void offeredDocuments();
    void standardPrintRuns_data();
    void standardPrintRuns();
    void copiesRequired();
    void archivedDocumentNotPrinted_data();
    void archivedDocumentNotPrinted();
    void archivedDocumentPrinted();
    void fileName_data();
    void fileName();
    void emptyMaskGivesUniqueNames();
    void dialogOffers_data();
    void dialogOffers();
    void dialogCopiesAndPrinter();
    void printChoice_data();
    void printChoice();

private:
    TestDatabase m_database;
    // The folder is deleted with the test object. The document and temporary folders, the sample
    // file and the spooler script are all created inside it.
    QTemporaryDir m_root;
    // Created in init() and deleted in cleanup(), so a test may clear its printers or set the
    // chosen one without affecting the next data row.
    FakePrintServices *m_tiskarny = nullptr;
    QString path(const QString &name) const { return QDir(m_root.path()).filePath(name); }
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
};

namespace
{

// Both numbers go into the invoice row of initTestCase() and into the header below. The expected
// file names contain the invoice number, so changing it means changing those texts as well.
constexpr int DodlistReprint = 555;
constexpr int FakturaReprint = 2024017;


// The amounts agree with each other: 21 per cent of 1000 is 210, and 1000 + 210 gives 1210 to pay.
// The same header serves as the stored print image and as the invoice loaded into the entry
// window.
TFakturaHlavicka hlavickaOpisu()
{
    TFakturaHlavicka h;
    h.dodlist = DodlistReprint;
    h.cisfa = FakturaReprint;
    h.pohyb = 51;
    h.obdobi = 202403;
    h.p_ico = 1234;
    h.p_nazev1 = u"Příjemce s.r.o."_s;
    h.kc_zakl2 = castka("1000");
    h.DPH2 = 21;
    h.kc_DPH2 = castka("210");
    h.kc_kplaceni = castka("1210");
    return h;
}

// The stored print image of the booked note: its header and one item.
void ulozTiskovyObraz()
{
    // Both records are written as new ones, which works for repeated calls across tests because
    // init() empties the tables first.
    hlavickaOpisu().Zapis(AkceNew);
    TDataFaktPolozky r;
    r.dodlist = DodlistReprint;
    r.typ = u"POL"_s;
    r.poradi = 1;
    r.oznaceni = u"A1"_s;
    r.nazev = u"Deska"_s;
    r.mnozstvi = 1;
    r.cena = castka("1000");
    // One piece at 1000 gives 1000, the same as the tax base in the header.
    r.celkem = castka("1000");
    r.Zapis(AkceNew);
}

// Archives content under a document code for the tested note. The code need not be registered in
// cis15; such a document is then offered under its bare code.
void archivuj(const QString &kod, const QByteArray &obsah)
{
    TDokumenty d;
    d.dodlist = DodlistReprint;
    d.dokument = kod;
    d.obsah = d.celytext = obsah;
    d.Zapis(AkceNew);
}

// Registers a document type whose offered name is built from its code, so FA becomes "Dokument
// FA". The template file name is needed only where a test prints from the template.
void pridejDokument(const QString &kod, const QString &soubor = {})
{
    Sql::exec(TQZ_F_DATA::instance().Connection(),
              u"insert into cis15 (kod, obsah, soubor, p1, p3) values (?, ?, ?, 'X', 'X')"_s,
              {kod, u"Dokument "_s + kod, soubor});
}

// Reads the first column in model order, so comparing the result checks the order of the offer as
// well as its content.
QStringList radkyMrizky(const QTableView *mrizka)
{
    QStringList texty;
    for (int r = 0; r < mrizka->model()->rowCount(); ++r)
        texty << mrizka->model()->index(r, 0).data().toString();
    return texty;
}

// Closes every preview that comes up and counts them; the first one is
// printed from before it closes.
class ZaviracNahledu
{
public:
    // The timer fires only while an event loop runs. The tests call Tisk() directly, so the
    // previews are handled inside the loop that runs during that call, and pocet is final when it
    // returns.
    explicit ZaviracNahledu(bool vytiskniPrvni = false) : m_vytiskni(vytiskniPrvni)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget *okno : QApplication::topLevelWidgets()) {
                auto *nahled = qobject_cast<TQZ_F_Rep02 *>(okno);
                // A closed window can stay among the top-level widgets until it is deleted.
                // Without the visibility test it would be counted again at the next tick.
                if (!nahled || !nahled->isVisible())
                    continue;
                // pocet is raised only after this test, so with three previews just the first one
                // prints and a single print dialog is recorded.
                if (m_vytiskni && pocet == 0)
                    nahled->Act_Tisk->trigger();
                ++pocet;
                nahled->Act_Konec->trigger();
            }
        });
        m_timer.start(20);
    }
    int pocet = 0;

private:
    bool m_vytiskni;
    // Being a member, the timer ends together with the object its callback captures, so it cannot
    // fire into a destroyed counter.
    QTimer m_timer;
};

// A spooler "lp" in folder that notes each call.
QByteArray zapisSpooler(const QString &slozka, const QString &volani)
{
    // Returns the previous PATH, which the caller has to put back after printing.
    QDir().mkpath(slozka);
    QFile lp(QDir(slozka).filePath(u"lp"_s));
    if (!lp.open(QIODevice::WriteOnly))
        return {};
    // Only %1 is replaced by arg(), the %s is left for the shell's printf. Each call appends its
    // first two arguments as one line, for example "-d Sklad".
    lp.write(u"#!/bin/sh\nprintf '%s\\n' \"$1 $2\" >> '%1'\n"_s.arg(volani).toUtf8());
    lp.close();
    // Without the execute permission the script would be passed over in the search through PATH.
    lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray puvodni = qgetenv("PATH");
    // The folder goes in front, so this lp is found before one installed on the system.
    qputenv("PATH", slozka.toLocal8Bit() + ':' + puvodni);
    return puvodni;
}

} // namespace

void TestInvoiceReprint::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    QVERIFY(m_root.isValid());
    m_database.createSeededAndConnect();
    prihlas(u"fakturant"_s, true);
    Relace().AktualniObdobi = u"202403"_s;
    NactiTiskoveSablony();
    QDir root(m_root.path());
    QVERIFY(root.mkpath(u"dokum"_s) && root.mkpath(u"temp"_s));
    // The folders have to exist before they are handed over, which is why they are made just
    // above.
    wordProstredi() = {path(u"dokum"_s), path(u"temp"_s), m_root.path()};
    Sql::exec(db(), u"insert into partneri (ico, orgj, zkratka, nazev1) values (?, ?, ?, ?)"_s,
              {1234, 0, u"PRIJ"_s, u"Příjemce s.r.o."_s});
    // This row and the partner above are not removed by init(). The short name PRIJ and the
    // invoice number are what the file name placeholders are expected to turn into.
    Sql::exec(db(), u"insert into faktury (dodlist, cisfa, obdobi, ico, orgj) values (?, ?, ?, ?, ?)"_s,
              {DodlistReprint, FakturaReprint, 202403, 1234, 0});
    // Leaves exactly the rates 0 and 21; the test header and item use 21.
    Sql::exec(db(), u"delete from cis02"_s);
    for (int sazba : {0, 21})
        Sql::exec(db(), u"insert into cis02 (kod, obsah) values (?, ?)"_s, {sazba, u"Sazba %1"_s.arg(sazba)});
}

void TestInvoiceReprint::init()
{
    // Whatever an earlier row archived, registered or stored would otherwise show up in the next
    // offer and break the exact list comparisons.
    for (const QString &tabulka : {u"cis15"_s, u"dokumenty"_s, u"faktzahlavi"_s, u"faktpolozky"_s})
        Sql::exec(db(), u"delete from "_s + tabulka);
    // The parameters are removed too, so a test that does not set them runs without a file name
    // mask and without the FORM setting.
    Sql::exec(db(), u"delete from zaklparam where kod in ('MASKA_SOUB_FA', 'TISKFAKTURF')"_s);
    m_tiskarny = new FakePrintServices;
    // Drops the printer remembered from the previous test. The tests then expect "Kancelář" as the
    // current one although none of them sets it.
    nastavAktualniTiskarnu(QString());
}

void TestInvoiceReprint::cleanup()
{
    delete m_tiskarny;
    m_tiskarny = nullptr;
}

void TestInvoiceReprint::offeredDocuments_data()
{
    QTest::addColumn<QStringList>("archivovane");
    QTest::addColumn<bool>("zahlavi");
    QTest::addColumn<QStringList>("nabidka");
    QTest::addColumn<QString>("popisek");
    QTest::addColumn<bool>("vyber");

    // The label asks for a choice of document only when more than one row is offered; with one row
    // or none it asks just for the copies, and the grid is disabled.
    QTest::newRow("nothing to print")
        << QStringList() << false << QStringList() << u"Zadejte počet kopií"_s << false;
    QTest::newRow("the standard print alone")
        << QStringList() << true << QStringList{u"Standardní tisk faktury"_s} << u"Zadejte počet kopií"_s
        << false;
    // XX is archived but not registered in cis15, so it appears under its code, while FA has its
    // name.
    QTest::newRow("documents, the standard print last")
        << QStringList{u"FA"_s, u"XX"_s} << true
        << QStringList{u"Dokument FA"_s, u"XX"_s, u"Standardní tisk faktury"_s}
        << u"Zadejte počet kopií a vyberte dokument"_s << true;
    QTest::newRow("a document without a stored header")
        << QStringList{u"FA"_s} << false << QStringList{u"Dokument FA"_s} << u"Zadejte počet kopií"_s
        << false;
}

void TestInvoiceReprint::offeredDocuments()
{
    QFETCH(QStringList, archivovane);
    QFETCH(bool, zahlavi);
    QFETCH(QStringList, nabidka);
    QFETCH(QString, popisek);
    QFETCH(bool, vyber);
    // FA is registered in every row, even where nothing is archived. The first row thus shows that
    // registration alone does not put a document on offer.
    pridejDokument(u"FA"_s);
    for (const QString &kod : archivovane)
        archivuj(kod, "x");
    if (zahlavi)
        ulozTiskovyObraz();
    TQZ_F_FAK05 okno(nullptr);
    okno.vol_Dodlist = DodlistReprint;
    okno.show();
    QCOMPARE(radkyMrizky(okno.DBGrid), nabidka);
    QCOMPARE(okno.LabelKopie->text(), popisek);
    QCOMPARE(okno.DBGrid->isEnabled(), vyber);
    QCOMPARE(okno.ATisk->isEnabled(), !nabidka.isEmpty());
    QCOMPARE(okno.ButtonTisk->isEnabled(), !nabidka.isEmpty());
    // An empty grid has no current row, so the preselected first row is checked only when
    // something is offered.
    if (!nabidka.isEmpty())
        QCOMPARE(okno.DBGrid->currentIndex().row(), 0);
    okno.reject();
}

void TestInvoiceReprint::standardPrintRuns_data()
{
    QTest::addColumn<bool>("zobrFak");
    QTest::addColumn<int>("nahledu");
    // Three copies are asked for in both rows: with zobrFak set one preview comes up, without it
    // three.
    QTest::newRow("from the register: once whatever the copies") << true << 1;
    QTest::newRow("from the entry: once per copy") << false << 3;
}

void TestInvoiceReprint::standardPrintRuns()
{
    QFETCH(bool, zobrFak);
    QFETCH(int, nahledu);
    ulozTiskovyObraz();
    ScriptedMessages zpravy;
    TQZ_F_FAK05 okno(nullptr);
    okno.vol_Dodlist = DodlistReprint;
    okno.zobrFak = zobrFak;
    okno.show();
    okno.EditKOPIE->setAsInteger(3);
    // Deliberately a different printer from the current "Kancelář", so the checks below can tell
    // the window's choice from the program's setting.
    okno.CB_Tiskarna->setCurrentText(u"Sklad"_s);
    ZaviracNahledu zavirac(true);
    okno.Tisk();
    QCOMPARE(zavirac.pocet, nahledu);
    QVERIFY(okno.Vytistena);
    QVERIFY(!okno.isVisible());
    // In the row that starts with false this checks that the window has set the flag back to true
    // by the end of the print.
    QVERIFY(okno.zobrFak);
    // The preview's print offers the printer chosen in the window; the
    // program's current printer is not changed.
    QCOMPARE(m_tiskarny->printDialogs.size(), 1);
    QCOMPARE(m_tiskarny->printDialogs.at(0).preset.printer, u"Sklad"_s);
    QCOMPARE(aktualniTiskarna(), u"Kancelář"_s);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestInvoiceReprint::copiesRequired()
{
    ulozTiskovyObraz();
    TQZ_F_FAK05 okno(nullptr);
    okno.vol_Dodlist = DodlistReprint;
    okno.show();
    okno.EditKOPIE->clear();
    // Should a preview come up after all, it is closed and counted, so the test fails on the count
    // instead of waiting in an open window.
    ZaviracNahledu zavirac;
    okno.Tisk();
    QCOMPARE(okno.StatusBar->TextChyba(), u"Zadejte počet kopií pro tisk!"_s);
    QCOMPARE(zavirac.pocet, 0);
    QVERIFY(okno.isVisible());
    QVERIFY(!okno.Vytistena);
    okno.reject();
}

void TestInvoiceReprint::archivedDocumentNotPrinted_data()
{
    QTest::addColumn<bool>("tiskarna");
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<bool>("otevreno");
    QTest::newRow("no printing: the window stays for the standard print")
        << false << QByteArray("x") << TextWordNeniProTisk << true;
    // Added only where LibreOffice is installed. Here the window closes after the error, unlike in
    // the row above, where it stays open.
    if (!LibreOffice::program().isEmpty())
        QTest::newRow("not a document") << true << QByteArray("toto není dokument") << u"Chyba číslo: ERR4604"_s
                                        << false;
}

void TestInvoiceReprint::archivedDocumentNotPrinted()
{
    QFETCH(bool, tiskarna);
    QFETCH(QByteArray, obsah);
    QFETCH(QString, zprava);
    QFETCH(bool, otevreno);
    // With both the document and the print image stored, the document is the first row and so the
    // one Tisk() takes without any selection.
    archivuj(u"FA"_s, obsah);
    ulozTiskovyObraz();
    // The printers are removed before the window is created, so it never sees any.
    if (!tiskarna)
        m_tiskarny->printers.clear();
    ScriptedMessages zpravy;
    TQZ_F_FAK05 okno(nullptr);
    okno.vol_Dodlist = DodlistReprint;
    okno.show();
    okno.EditKOPIE->setAsInteger(1);
    okno.Tisk();
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY2(zpravy.shown().at(0).text.contains(zprava), qPrintable(zpravy.shown().at(0).text));
    QCOMPARE(okno.isVisible(), otevreno);
    QVERIFY(!okno.Vytistena);
    // Nothing is left in the temporary folder.
    QVERIFY(QDir(DocasnyAdresar()).entryList({u"*.docx"_s}).isEmpty());
    okno.reject();
}

void TestInvoiceReprint::archivedDocumentPrinted()
{
    if (LibreOffice::program().isEmpty())
        QSKIP("LibreOffice is not installed");
    const QString sablona = path(u"archiv.docx"_s);
    // A real document is written and its bytes archived, since this test goes through the whole
    // way to the spooler.
    DocxFixture::write(sablona, DocxFixture::paragraph({u"Archivovaná faktura 2024017"_s}));
    QFile soubor(sablona);
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    archivuj(u"FA"_s, soubor.readAll());
    // For the tested note the mask gives FA_2024017_24_PRIJ, the name looked for at the end.
    parametr(u"MASKA_SOUB_FA"_s, u"FA_#FAKTURA#_#RR#_#ZKRATKA#"_s);
    const QByteArray cesta = zapisSpooler(path(u"bin"_s), path(u"lp-volani.txt"_s));
    ScriptedMessages zpravy;
    TQZ_F_FAK05 okno(nullptr);
    okno.vol_Dodlist = DodlistReprint;
    okno.show();
    okno.EditKOPIE->setAsInteger(2);
    okno.CB_Tiskarna->setCurrentText(u"Sklad"_s);
    okno.Tisk();
    // PATH is put back before the first check, because a failed check leaves the function at once
    // and would keep the false spooler for the following tests.
    qputenv("PATH", cesta);
    // On an empty list value(0) gives a default entry where at(0) would not be allowed, so the
    // description can be built even when no message was shown.
    QVERIFY2(zpravy.shown().isEmpty(), qPrintable(zpravy.shown().value(0).text));
    QVERIFY(okno.Vytistena);
    QFile volani(path(u"lp-volani.txt"_s));
    QVERIFY(volani.open(QIODevice::ReadOnly));
    // Two copies make two spooler calls, each naming the printer chosen in the window.
    QCOMPARE(QString::fromUtf8(volani.readAll()), u"-d Sklad\n-d Sklad\n"_s);
    QVERIFY(!QFileInfo::exists(DocasnyAdresar() + u"FA_2024017_24_PRIJ.docx"_s));
}

void TestInvoiceReprint::fileName_data()
{
    QTest::addColumn<QString>("maska");
    QTest::addColumn<int>("dodlist");
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("nazev");
    // The leading bytes of the content decide the extension: with the same mask these give .docx
    // and the ones below .doc.
    const QByteArray docx("PK\x03\x04", 4);
    const QByteArray doc("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    QTest::newRow("placeholders from the note")
        << u"FA_#FAKTURA#_#RRRR#_#RR#_#ZKRATKA#"_s << DodlistReprint << docx << u"FA_2024017_2024_24_PRIJ.docx"_s;
    QTest::newRow("no placeholders, same name for any note")
        << u"dodaci"_s << 777 << docx << u"dodaci.docx"_s;
    QTest::newRow("old binary document") << u"dodaci"_s << DodlistReprint << doc << u"dodaci.doc"_s;
    // The slash turns into a dot, so "../2024017" becomes "...2024017" and the result is a plain
    // file name without a folder part.
    QTest::newRow("folder parts made plain") << u"../#FAKTURA#"_s << DodlistReprint << docx << u"...2024017.docx"_s;
}

void TestInvoiceReprint::fileName()
{
    QFETCH(QString, maska);
    QFETCH(int, dodlist);
    QFETCH(QByteArray, obsah);
    QFETCH(QString, nazev);
    // The name is appended without a separator, so the temporary folder's path has to end with
    // one.
    QCOMPARE(reprintFileName(maska, dodlist, obsah), DocasnyAdresar() + nazev);
}

void TestInvoiceReprint::emptyMaskGivesUniqueNames()
{
    const QByteArray docx("PK\x03\x04", 4);
    const QString prvni = reprintFileName(QString(), DodlistReprint, docx);
    // A mask of blanks only counts as empty, just like the null one above.
    const QString druhy = reprintFileName(u"  "_s, DodlistReprint, docx);
    QVERIFY(prvni != druhy);
    for (const QString &nazev : {prvni, druhy}) {
        QVERIFY2(nazev.startsWith(DocasnyAdresar() + u"~"_s), qPrintable(nazev));
        QVERIFY2(nazev.endsWith(u".docx"_s), qPrintable(nazev));
        // Removing succeeds only for an existing file, so this also checks that the file was
        // already created when the unique name was given out.
        QVERIFY(QFile::remove(nazev));
    }
}

void TestInvoiceReprint::dialogOffers_data()
{
    QTest::addColumn<int>("dokumentu");
    QTest::addColumn<QString>("tiskfakturf");
    QTest::addColumn<bool>("tiskarna");
    QTest::addColumn<QStringList>("nabidka");
    QTest::addColumn<QString>("popisek");

    const QString standard = u"Standardní tisk"_s;
    // FORM does not hide the standard print when there is no document to offer in its place.
    QTest::newRow("no invoice documents")
        << 0 << u"FORM"_s << true << QStringList{standard} << u"Uveďte počet kopií"_s;
    QTest::newRow("documents and the standard print")
        << 2 << QString() << true << QStringList{u"Dokument A"_s, u"Dokument B"_s, standard}
        << u"Vyberte dokument pro tisk:"_s;
    QTest::newRow("FORM without a printer keeps the standard print")
        << 2 << u"FORM"_s << false << QStringList{u"Dokument A"_s, u"Dokument B"_s, standard}
        << u"Vyberte dokument pro tisk:"_s;
    // The standard print disappears only when all three meet: registered documents, the FORM
    // setting and working document printing, hence the condition on LibreOffice.
    if (!LibreOffice::program().isEmpty())
        QTest::newRow("FORM with printing: documents only")
            << 2 << u"FORM"_s << true << QStringList{u"Dokument A"_s, u"Dokument B"_s}
            << u"Vyberte dokument pro tisk:"_s;
}

void TestInvoiceReprint::dialogOffers()
{
    QFETCH(int, dokumentu);
    QFETCH(QString, tiskfakturf);
    QFETCH(bool, tiskarna);
    QFETCH(QStringList, nabidka);
    QFETCH(QString, popisek);
    // mid(0, 0) gives no code and mid(0, 2) both of them.
    for (const QString &kod : QStringList{u"A"_s, u"B"_s}.mid(0, dokumentu))
        pridejDokument(kod);
    parametr(u"TISKFAKTURF"_s, tiskfakturf);
    if (!tiskarna)
        m_tiskarny->printers.clear();
    TQZ_F_FAK25 okno(nullptr);
    okno.show();
    QCOMPARE(radkyMrizky(okno.DBGrid), nabidka);
    QCOMPARE(okno.LabelVyber->text(), popisek);
    QCOMPARE(okno.EditKOPIE->text(), u"1"_s);
    QCOMPARE(okno.DBGrid->currentIndex().row(), 0);
    okno.reject();
    QVERIFY(okno.Navrat.isEmpty());
}

void TestInvoiceReprint::dialogCopiesAndPrinter()
{
    pridejDokument(u"A"_s);
    TQZ_F_FAK25 okno(nullptr);
    okno.show();
    okno.EditKOPIE->clear();
    // The refused print leaves the window open with no result, and the rest of the test goes on
    // with the same window.
    okno.Tisk();
    QCOMPARE(okno.StatusBar->TextChyba(), u"Zadejte počet kopií pro tisk!"_s);
    QVERIFY(okno.Navrat.isEmpty());
    QVERIFY(okno.isVisible());

    // This is the answer the fake gives when the window asks for a printer. The choice stays in
    // the window and the program's current printer is unchanged.
    m_tiskarny->chosenPrinter = u"Sklad"_s;
    okno.VolbaTiskarny();
    QCOMPARE(okno.tiskarna(), u"Sklad"_s);
    QCOMPARE(aktualniTiskarna(), u"Kancelář"_s);
    okno.EditKOPIE->setAsInteger(2);
    // Row 0 is document A and row 1 the standard print, which is returned under the code
    // "standard".
    okno.DBGrid->setCurrentIndex(okno.DBGrid->model()->index(1, 0));
    okno.Tisk();
    QCOMPARE(okno.Navrat, u"standard"_s);
    QCOMPARE(okno.kopie(), 2);
    QVERIFY(!okno.isVisible());
}

void TestInvoiceReprint::printChoice_data()
{
    QTest::addColumn<int>("stav");
    QTest::addColumn<int>("odpoved");   // to the question before a print of an unbooked invoice
    QTest::addColumn<QString>("volba"); // in the dialog or the reprint window: a code, or "" to leave
    QTest::addColumn<int>("novyStav");
    QTest::addColumn<int>("pocetNahledu");
    QTest::addColumn<bool>("chybaTisku");

    // Zero means that no question is expected, so no answer is prepared for it.
    const int bez = 0;
    QTest::newRow("entered, No to the question")
        << int(FakturaZadana) << int(QMessageBox::No) << QString() << int(FakturaZadana) << 0 << false;
    QTest::newRow("entered, standard print") << int(FakturaZadana) << int(QMessageBox::Yes) << u"standard"_s
                                             << int(FakturaVytistena) << 1 << false;
    QTest::newRow("entered, dialog left")
        << int(FakturaZadana) << int(QMessageBox::Yes) << QString() << int(FakturaZadana) << 0 << false;
    // The failed print leaves the invoice as entered, so it can still be booked afterwards.
    QTest::newRow("entered, document that fails")
        << int(FakturaZadana) << int(QMessageBox::Yes) << u"A"_s << int(FakturaZadana) << 0 << true;
    QTest::newRow("printed, again without the question")
        << int(FakturaVytistena) << bez << u"standard"_s << int(FakturaVytistena) << 1 << false;
    // A completed reprint moves a booked invoice to FakturaOK; leaving the window, as in the next
    // row, keeps its state.
    QTest::newRow("booked, reprinted")
        << int(FakturaZauctovana) << bez << u"standard"_s << int(FakturaOK) << 1 << false;
    QTest::newRow("booked, reprint left")
        << int(FakturaZauctovana) << bez << QString() << int(FakturaZauctovana) << 0 << false;
    QTest::newRow("booked and printed, printed twice")
        << int(FakturaOK) << bez << u"standard"_s << int(FakturaOK) << 1 << false;
}

void TestInvoiceReprint::printChoice()
{
    QFETCH(int, stav);
    QFETCH(int, odpoved);
    QFETCH(QString, volba);
    QFETCH(int, novyStav);
    QFETCH(int, pocetNahledu);
    QFETCH(bool, chybaTisku);
    // A document whose template is missing cannot be printed.
    pridejDokument(u"A"_s, u"chybi.docx"_s);
    // Booked invoices go to the reprint window, which needs the stored print image for its
    // standard print. The others are printed from the data in the entry window.
    const bool zauctovana = stav == FakturaZauctovana || stav == FakturaOK;
    if (zauctovana)
        ulozTiskovyObraz();

    TQZ_F_FAK20 zadani(nullptr);
    zadani.faktura().VetaHlavicka = hlavickaOpisu();
    TFakturaPolozka p;
    p.PORADI = 1;
    p.DRUH = u"S"_s;
    p.CVYR = u"A1"_s;
    p.NVYR = u"Deska"_s;
    p.MNOZ = 1;
    p.DPH = 21;
    p.CENA = p.CENA_CELK = castka("1000");
    zadani.faktura().MemoryData.radky = {p};
    zadani.faktura().vol_Stav = static_cast<TStavFaktury>(stav);
    // Called once the header, the item and the state are in place, before the enabled actions are
    // checked.
    zadani.Vypocet();
    QVERIFY(zadani.ATisk->isEnabled());
    QCOMPARE(zadani.AUloz->isEnabled(), stav == FakturaZadana);

    ScriptedMessages zpravy;
    // The answer has to be ready beforehand, as the question comes up inside the blocking
    // trigger() below.
    if (odpoved != 0)
        zpravy.answer(static_cast<QMessageBox::StandardButton>(odpoved));
    // Each window is answered the first time it shows: the dialog and the
    // reprint window with the choice (or left), every preview closed.
    int dialogu = 0;
    int tiskovychOken = 0;
    int nahledu = 0;
    bool kopieZadani = false;
    QTimer hlidac;
    connect(&hlidac, &QTimer::timeout, this, [&] {
        TQZ_F_FAK25 *dialog = UschovaneOkno<TQZ_F_FAK25>::instance();
        // The counter goes up at every tick that finds the dialog visible, but only the first one
        // answers it. That is why the checks below ask for more than zero and not for exactly one.
        if (dialog && dialog->isVisible() && dialogu++ == 0) {
            // The choice is made after this handler has returned, because printing can open
            // further windows that need the timer to fire again. With the dialog as context, the
            // call is dropped if the dialog is destroyed first.
            QTimer::singleShot(0, dialog, [dialog, volba] {
                // The grid rows follow the order of MD_Seznam, so the index found by code is also
                // the row to select.
                for (int r = 0; r < int(dialog->MD_Seznam.size()); ++r)
                    if (dialog->MD_Seznam[size_t(r)].kod == volba)
                        dialog->DBGrid->setCurrentIndex(dialog->DBGrid->model()->index(r, 0));
                if (volba.isEmpty())
                    dialog->reject();
                else
                    dialog->ATisk->trigger();
            });
        }
        TQZ_F_FAK05 *tisk = UschovaneOkno<TQZ_F_FAK05>::instance();
        if (tisk && tisk->isVisible() && tiskovychOken++ == 0) {
            // Read while the window is open and still untouched, since printing may change both
            // values.
            kopieZadani = !tisk->zobrFak && tisk->EditKOPIE->asInteger() == 1;
            QTimer::singleShot(0, tisk, [tisk, volba] {
                if (volba.isEmpty())
                    tisk->reject();
                else
                    tisk->ATisk->trigger();
            });
        }
        for (QWidget *okno : QApplication::topLevelWidgets()) {
            if (auto *nahled = qobject_cast<TQZ_F_Rep02 *>(okno); nahled && nahled->isVisible()) {
                ++nahledu;
                nahled->Act_Konec->trigger();
            }
        }
    });
    hlidac.start(10);
    // Returns only after the windows opened by the print have been closed, so the counters are
    // complete when the timer stops.
    zadani.ATisk->trigger();
    hlidac.stop();

    // The print goes on for each state except an entered invoice whose question was answered No.
    const bool okno = stav != FakturaZadana || odpoved == QMessageBox::Yes;
    QCOMPARE(dialogu > 0, okno && !zauctovana);
    QCOMPARE(tiskovychOken > 0, okno && zauctovana);
    // The entry window reprints its booked invoice once per copy, one copy offered.
    QCOMPARE(kopieZadani, okno && zauctovana);
    QCOMPARE(nahledu, pocetNahledu);
    QCOMPARE(int(zadani.faktura().vol_Stav), novyStav);
    const bool otazka = stav == FakturaZadana;
    // Comparing two truth values also covers the states where the question must not appear, and
    // the first condition keeps at(0) away from an empty list.
    QCOMPARE(!zpravy.shown().isEmpty() &&
                 zpravy.shown().at(0).text == u"Doklad nebude zaúčtován, chcete pokračovat ?"_s,
             otazka);
    if (otazka) {
        QCOMPARE(zpravy.shown().at(0).caption, u"Upozornění"_s);
        QCOMPARE(zpravy.shown().at(0).defaultButton, QMessageBox::No);
    }
    // The error is looked for in the last message, because for an entered invoice the question
    // comes first.
    QCOMPARE(!zpravy.shown().isEmpty() && zpravy.shown().last().text.contains(u"ERR4610"_s), chybaTisku);
    // Once printed before booking, the invoice can no longer be booked.
    QCOMPARE(zadani.AUloz->isEnabled(), novyStav == FakturaZadana);
}

// The class with Q_OBJECT is declared in this source and not in a header, so the generated moc
// code has to be included after it.
QTEST_MAIN(TestInvoiceReprint)
#include "tst_invoicereprint.moc"
