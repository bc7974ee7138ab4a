/*
 * Runs the output, print and export windows against fake print services, so no real printer or
 * dialog takes part. One page file of three pages is saved before the first test, and the tests
 * that print or export a ready file share it. Before a test or data row runs, a new fake is made
 * and the current printer is cleared. A test first sets the answers the fake will give, then
 * starts an output, then compares the dialogs and jobs the fake recorded. Previews block while
 * they are open, so a timer that closes them has to be started beforehand.
 */
#include "core/DocasneSoubory.h"
#include "frame/output/QZ_U_FastRep.h"
#include "frame/output/QZ_U_Rep01.h"
#include "frame/output/QZ_U_Rep02.h"
#include "frame/output/QZ_U_Rep03.h"
#include "output/ReportLayout.h"
#include "output/ReportLayouter.h"
#include "output/ReportPageFile.h"
#include "frame/pattern/ReportWindowOutput.h"
#include "tests/frame/output/FakePrintServices.h"
#include "tests/support/ScriptedMessages.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Output, print and export windows, the document-image output and the
// report windows' output step, with printers and dialogs of the test.
class TestReportPrint : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once before the tests and init before each test function and data
    // row. A slot whose name ends in _data fills the table for the test of the same name, so the
    // two names must stay in step.
    void initTestCase();
    void init();
    void printWithoutPrinterShowsTheBox_data();
    void printWithoutPrinterShowsTheBox();
    void printDialogChoosesRangeAndCopies();
    void cancelledPrintDialogPrintsNothing();
    void printWithoutAskingTakesCurrentPrinter();
    void printFromPreviewAlwaysAsks();
    void exportCancelledWritesNothing_data();
    void exportCancelledWritesNothing();
    void exportWritesFileWithoutPrinter_data();
    void exportWritesFileWithoutPrinter();
    void outputPrintsWithoutDialog();
    void formPrintChoosesPrinterBeforeWriting();
    void cancelledFormPrintWritesNoPageFile();
    void reportWindowOutputShowsPreview();
    void unknownReportGivesNoOutput();
    void faultyLayoutShowsReportError();
    void noData_data();
    void noData();
    void firmLine();
    void documentImagePrints_data();
    void documentImagePrints();
    void documentImagePrintDialogOverPreview();
    void documentImageMarginCorrections();
    void printerSetUpChoosesTheCurrentPrinter_data();
    void printerSetUpChoosesTheCurrentPrinter();

private:
    // Closes the preview that will be shown modally, after the given time.
    static void closePreviewAfter(int ms, bool *wasVisible = nullptr);
    // Builds the data for the R_Test layout: one column, TEXT, holding numbered lines.
    static ReportTable rows(int count);

    // Removes the folder and the page file in it when the test object is destroyed, so the file
    // outlives the single tests.
    QTemporaryDir m_folder;
    // Path of the shared page file. It is set once in initTestCase and the tests only read it, so
    // their order does not matter to it.
    QString m_pageFile;
    // Replaced in init, so the recorded dialogs and jobs count from zero in each data row.
    FakePrintServices *m_printers = nullptr;
};

// Numbering starts at 1, so rows(2) holds "Řádek 1" and "Řádek 2". A count of 0 skips the loop and
// gives a table with its column but no rows.
ReportTable TestReportPrint::rows(int count)
{
    ReportTable table({QStringLiteral("TEXT")});
    for (int i = 1; i <= count; ++i)
        table.appendRow({QStringLiteral("Řádek %1").arg(i)});
    return table;
}

// Lays out six rows directly, without any window, and saves the result for the tests that print or
// export a finished file.
void TestReportPrint::initTestCase()
{
    ReportData data;
    data.tables.insert(QStringLiteral("Radky"), rows(6));
    const ReportDocument document = layOutReport(*ReportLayout::fromResource(QStringLiteral("R_Test")), data);
    // Later tests expect a page range of 1 to 3. If the layout gives another number of pages, the
    // check returns before the file is saved, and Qt Test does not run the tests after a failed
    // initTestCase.
    QCOMPARE(document.pages.size(), 3);
    m_pageFile = m_folder.filePath(QStringLiteral("R_Test.NDR"));
    document.save(m_pageFile);
}

// Resets what would otherwise carry over between tests: the records of the fake and the current
// printer, which is held outside this class. In the first call m_printers is still null, and
// deleting a null pointer does nothing.
void TestReportPrint::init()
{
    delete m_printers;
    m_printers = new FakePrintServices;
    // With an empty name the outputs fall back to "Kancelář", which the tests below expect.
    // Without this line the "Sklad" chosen in the printer set-up test would stay in force for
    // whatever runs after it.
    nastavAktualniTiskarnu(QString());
}

// Must be called before the preview is opened, because opening it blocks the caller and the timer
// fires in the event loop of the modal window. The variable behind wasVisible must still exist
// then. If no visible preview is found, nothing is triggered and the variable keeps its value.
void TestReportPrint::closePreviewAfter(int ms, bool *wasVisible)
{
    QTimer::singleShot(ms, [wasVisible] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // The list of top-level widgets holds hidden windows too, so the type alone does not
            // show that the preview is open.
            if (auto *preview = qobject_cast<TQZ_F_Rep02 *>(widget); preview != nullptr && preview->isVisible()) {
                if (wasVisible != nullptr)
                    *wasVisible = true;
                // Ends the preview through its own action, which lets the blocked call in the test
                // return.
                preview->Act_Konec->trigger();
            }
        }
    });
}

// Both ways of printing must stop at the same message: a finished page file, and a form with its
// print request already filled in.
void TestReportPrint::printWithoutPrinterShowsTheBox_data()
{
    QTest::addColumn<bool>("form");
    QTest::newRow("print") << false;
    QTest::newRow("form print") << true;
}

void TestReportPrint::printWithoutPrinterShowsTheBox()
{
    QFETCH(bool, form);
    ScriptedMessages messages;
    // Emptied before the window is created, so the window cannot have seen a printer at any time.
    m_printers->printers.clear();
    TQZ_F_Rep03 window;
    if (form)
        window.TiskFormulare(m_pageFile, PrintRequest{QStringLiteral("Kancelář"), 1, 1, 1});
    else
        window.Tisk(m_pageFile, false, false);
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().at(0).caption, QStringLiteral("Kontrola instalace tiskárny"));
    QCOMPARE(messages.shown().at(0).text,
             QStringLiteral("V systému nebyla nalezena žádná tiskárna! Pred tiskem musíte nainstalovat tiskárnu!"));
    // The message must come before the dialog, not after it, so neither a dialog nor a job may be
    // recorded.
    QVERIFY(m_printers->printDialogs.isEmpty());
    QVERIFY(m_printers->jobs.isEmpty());
}

void TestReportPrint::printDialogChoosesRangeAndCopies()
{
    // Plays the user: the function changes the request as the dialog would and returns true for
    // confirmed, false for cancelled.
    m_printers->printDialog = [](PrintRequest &request) {
        request.printer = QStringLiteral("Sklad");
        request.copies = 3;
        request.fromPage = 2;
        request.toPage = 3;
        return true;
    };
    // The first flag of Tisk decides about the dialog: false asks, true prints straight away.
    TQZ_F_Rep03 window;
    window.Tisk(m_pageFile, false, false);
    QCOMPARE(m_printers->printDialogs.size(), 1);
    // Holds what the dialog was offered before the function above changed it: the whole document,
    // pages 1 to 3, in one copy.
    const auto &asked = m_printers->printDialogs.at(0);
    QCOMPARE(asked.pageCount, 3);
    QVERIFY(asked.allowRange);
    QCOMPARE(asked.preset.fromPage, 1);
    QCOMPARE(asked.preset.toPage, 3);
    QCOMPARE(asked.preset.copies, 1);
    // Three copies: the chosen pages three times, each a job of its own.
    QCOMPARE(m_printers->jobs.size(), 3);
    // Each job carries the same range, pages 2 to 3, so three copies make six printed pages and
    // come out as complete sets.
    for (const PrintRequest &job : std::as_const(m_printers->jobs)) {
        QCOMPARE(job.printer, QStringLiteral("Sklad"));
        QCOMPARE(job.fromPage, 2);
        QCOMPARE(job.toPage, 3);
    }
    QCOMPARE(window.windowTitle(), QStringLiteral("Tisk sestavy"));
}

void TestReportPrint::cancelledPrintDialogPrintsNothing()
{
    // Only the return value matters here; the request is left as it was offered.
    m_printers->printDialog = [](PrintRequest &) { return false; };
    TQZ_F_Rep03 window;
    window.Tisk(m_pageFile, false, false);
    QCOMPARE(m_printers->printDialogs.size(), 1);
    QVERIFY(m_printers->jobs.isEmpty());
}

// Without a dialog nobody names a printer or a range, so the job must take the fallback printer
// and the full range of pages, 1 to 3.
void TestReportPrint::printWithoutAskingTakesCurrentPrinter()
{
    TQZ_F_Rep03 window;
    window.Tisk(m_pageFile, true, false);
    QVERIFY(m_printers->printDialogs.isEmpty());
    QCOMPARE(m_printers->jobs.size(), 1);
    QCOMPARE(m_printers->jobs.at(0).printer, QStringLiteral("Kancelář"));
    QCOMPARE(m_printers->jobs.at(0).fromPage, 1);
    QCOMPARE(m_printers->jobs.at(0).toPage, 3);
}

// Starts the print action on a preview that has loaded the file but is not shown, so no timer is
// needed. No answer is scripted for the dialog, and the one expected job means that the fake then
// confirms it.
void TestReportPrint::printFromPreviewAlwaysAsks()
{
    TQZ_F_Rep02 preview;
    preview.NactiSestavu(m_pageFile);
    preview.Act_Tisk->trigger();
    QCOMPARE(m_printers->printDialogs.size(), 1);
    QCOMPARE(m_printers->jobs.size(), 1);
}

void TestReportPrint::exportCancelledWritesNothing_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::newRow("PDF") << true;
    QTest::newRow("RTF") << false;
}

// No file name is set in the fake, which stands for a cancelled save dialog. After it neither a
// success message nor an error may appear.
void TestReportPrint::exportCancelledWritesNothing()
{
    QFETCH(bool, pdf);
    ScriptedMessages messages;
    TQZ_F_Rep03 window;
    if (pdf)
        window.ExportPDF(m_pageFile);
    else
        window.ExportRTF(m_pageFile);
    // Comparing the whole list checks two things at once: that the dialog was opened exactly once,
    // and that it offered the filter of the right format first.
    QCOMPARE(m_printers->saveDialogs,
             QStringList{pdf ? QStringLiteral("Formát Adobe PDF (*.pdf)|*.pdf|Všechny soubory (*.*)|*.*")
                             : QStringLiteral("Formát RTF (*.rtf)|*.rtf|Všechny soubory (*.*)|*.*")});
    QVERIFY(messages.shown().isEmpty());
}

// The first bytes tell the two formats apart, and neither matches the old content "stary obsah",
// so a file left unchanged would fail as well.
void TestReportPrint::exportWritesFileWithoutPrinter_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("PDF") << true << QByteArray("%PDF");
    QTest::newRow("RTF") << false << QByteArray("{\\rtf1");
}

void TestReportPrint::exportWritesFileWithoutPrinter()
{
    QFETCH(bool, pdf);
    QFETCH(QByteArray, start);
    ScriptedMessages messages;
    // Unlike printing, an export has to work with no printer installed; the box about the missing
    // printer would show up as a wrong message below.
    m_printers->printers.clear();
    QTemporaryDir folder;
    // The name has no extension, and the result is read back under exactly this name, so an export
    // that added .pdf or .rtf would fail the test.
    m_printers->savedFileName = folder.filePath(QStringLiteral("vystup"));
    // An existing file is overwritten without a question.
    QFile existing(m_printers->savedFileName);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("stary obsah");
    // Closing writes the old content out and releases the file before the export replaces it.
    existing.close();
    TQZ_F_Rep03 window;
    if (pdf)
        window.ExportPDF(m_pageFile);
    else
        window.ExportRTF(m_pageFile);
    QFile written(m_printers->savedFileName);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().startsWith(start));
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().at(0).caption, QStringLiteral("Export sestavy"));
    QCOMPARE(messages.shown().at(0).text, QStringLiteral("Export sestavy byl úspěšně dokončen."));
    QCOMPARE(window.windowTitle(), QStringLiteral("Export sestavy"));
}

// Takes the full way from data to paper: choose the layout, hand over the table, then create the
// output. Six rows give three pages, as in initTestCase.
void TestReportPrint::outputPrintsWithoutDialog()
{
    TQZ_F_Rep01 output;
    QVERIFY(output.SelectReport(QStringLiteral("R_Test")));
    output.SetTable(QStringLiteral("Radky"), rows(6));
    output.VytvorSestavu(TAkceSestava::AkceSestavaTisk, true, false);
    QVERIFY(m_printers->printDialogs.isEmpty());
    QCOMPARE(m_printers->jobs.size(), 1);
    QCOMPARE(m_printers->jobPageCounts.at(0), 3);
    // The page file stays at the path derived from the report name, and sestava() gives that path.
    QCOMPARE(output.sestava(), pageFilePath(QStringLiteral("R_Test")));
    QCOMPARE(output.Orientace(), QStringLiteral("poPortrait"));
}

// A form offers no choice of pages, only printer and copies. Two copies become two jobs, and the
// second is checked to show that the chosen printer holds beyond the first copy.
void TestReportPrint::formPrintChoosesPrinterBeforeWriting()
{
    m_printers->printDialog = [](PrintRequest &request) {
        request.printer = QStringLiteral("Sklad");
        request.copies = 2;
        return true;
    };
    TQZ_F_Rep01 output;
    QVERIFY(output.SelectReport(QStringLiteral("R_Test")));
    output.SetTable(QStringLiteral("Radky"), rows(2));
    output.VytvorSestavu(TAkceSestava::AkceSestavaTiskFormulare, false, false);
    QCOMPARE(m_printers->printDialogs.size(), 1);
    QCOMPARE(m_printers->printDialogs.at(0).preset.copies, 1);
    QVERIFY(!m_printers->printDialogs.at(0).allowRange);
    QCOMPARE(m_printers->jobs.size(), 2);
    QCOMPARE(m_printers->jobs.at(1).printer, QStringLiteral("Sklad"));
}

void TestReportPrint::cancelledFormPrintWritesNoPageFile()
{
    // Other tests write R_Test to this same path. A file left by them would make the check for a
    // missing file fail.
    QFile::remove(pageFilePath(QStringLiteral("R_Test")));
    m_printers->printDialog = [](PrintRequest &) { return false; };
    TQZ_F_Rep01 output;
    QVERIFY(output.SelectReport(QStringLiteral("R_Test")));
    output.VytvorSestavu(TAkceSestava::AkceSestavaTiskFormulare, false, false);
    // The file may not exist after a cancelled dialog, which proves that the dialog comes before
    // the layout is written.
    QVERIFY(!QFile::exists(pageFilePath(QStringLiteral("R_Test"))));
    QVERIFY(m_printers->jobs.isEmpty());
}

// Follows a report window's last step: the filled structure goes in, a preview appears, and the
// page file behind it holds the texts.
void TestReportPrint::reportWindowOutputShowsPreview()
{
    ScriptedMessages messages;
    // Another feature's file in the same folder is left alone.
    const QString foreign = DocasnySoubor(QStringLiteral("dokument.docx"));
    QFile file(foreign);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    VystupSestavy vystup;
    vystup.JmSest = QStringLiteral("R_Test");
    vystup.Zahlsest = Zahlsest(QStringLiteral("12345678"), QStringLiteral("Pila Dubová s.r.o."));
    vystup.NazSest = QStringLiteral("Soupis faktur za období: 202612");
    vystup.tabulky.insert(QStringLiteral("Radky"), rows(1));
    bool previewShown = false;
    // ZobrazSestavu returns only after the preview is closed, so the timer is started first and
    // the flag is read afterwards.
    closePreviewAfter(200, &previewShown);
    ZobrazSestavu(vystup);
    QVERIFY(previewShown);
    QVERIFY(messages.shown().isEmpty());

    // The page file is still there after the preview has closed, so the shown content can be
    // checked from it.
    const ReportDocument shown = ReportDocument::load(pageFilePath(QStringLiteral("R_Test")));
    // Each entry starts with the position of a text on the page. The order is header, title, row
    // and footer, and a single row gives "Strana 1 z 1".
    QCOMPARE(shown.dump(0), (QStringList{QStringLiteral("10 10 N ") + vystup.Zahlsest,
                                         QStringLiteral("10 16 B Soupis faktur za období: 202612"),
                                         QStringLiteral("10 22 N Řádek 1"), QStringLiteral("10 279 N Strana 1 z 1")}));
    QVERIFY(QFile::exists(foreign));
}

// An unknown report is refused quietly: SelectReport returns false and ZobrazSestavu comes back
// without a message. No timer is started, as no preview is expected.
void TestReportPrint::unknownReportGivesNoOutput()
{
    ScriptedMessages messages;
    TQZ_F_Rep01 output;
    QVERIFY(!output.SelectReport(QStringLiteral("R_Neni")));
    // R_Test itself exists, but a name with a path in it must not find it.
    QVERIFY(!output.SelectReport(QStringLiteral("../R_Test")));
    VystupSestavy vystup;
    vystup.JmSest = QStringLiteral("R_Neni");
    ZobrazSestavu(vystup);
    QVERIFY(messages.shown().isEmpty());
}

// The layout R_Vadna names a field that its data does not have. The error must reach the user as
// one message box and not as a preview, so again no timer is started.
void TestReportPrint::faultyLayoutShowsReportError()
{
    ScriptedMessages messages;
    VystupSestavy vystup;
    vystup.JmSest = QStringLiteral("R_Vadna");
    ZobrazSestavu(vystup);
    QCOMPARE(messages.shown().size(), 1);
    const QString text = messages.shown().at(0).text;
    // Only parts of the text are compared, since the box holds more than these two; the full text
    // is printed when a check fails.
    QVERIFY2(text.contains(QStringLiteral("Chyba číslo: ERR4633")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Sestava „R_Vadna“: neznámé pole „Radky.NEZNAME“.")), qPrintable(text));
}

// The enum is passed as int, which a test column takes without further declarations, and cast back
// in the test. With no rows the chosen behaviour decides about output and message; with 3 rows
// there is output and no message even under Upozorneni.
void TestReportPrint::noData_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<bool>("output");
    QTest::addColumn<bool>("message");
    QTest::newRow("no rows, no output") << 0 << int(BezDat::BezVystupu) << false << false;
    QTest::newRow("no rows, message") << 0 << int(BezDat::Upozorneni) << false << true;
    QTest::newRow("no rows, empty report") << 0 << int(BezDat::PrazdnaSestava) << true << false;
    QTest::newRow("rows") << 3 << int(BezDat::Upozorneni) << true << false;
}

void TestReportPrint::noData()
{
    // This local variable hides the helper function rows() for the rest of the method.
    QFETCH(int, rows);
    QFETCH(int, behaviour);
    QFETCH(bool, output);
    QFETCH(bool, message);
    ScriptedMessages messages;
    QCOMPARE(MaBytVystup(rows, static_cast<BezDat>(behaviour)), output);
    QCOMPARE(messages.shown().size(), message ? 1 : 0);
    if (message) {
        QCOMPARE(messages.shown().at(0).caption, QStringLiteral("Upozornění"));
        QCOMPARE(messages.shown().at(0).text, QStringLiteral("Nenašla se žádná data k zadaným podmínkám"));
    }
}

// The line has fixed columns: the number starts at 23, after "VELOR", 14 blanks and "IČO ". It
// takes 8 characters, 13 blanks follow, and the name starts at 23 + 8 + 13 = 44.
void TestReportPrint::firmLine()
{
    const QString line = Zahlsest(QStringLiteral("12345678"), QStringLiteral("Pila"));
    QCOMPARE(line, QStringLiteral("VELOR              IČO 12345678             Pila"));
    QCOMPARE(line.indexOf(QStringLiteral("12345678")), 23);
    QCOMPARE(line.indexOf(QStringLiteral("Pila")), 23 + 8 + 13);
}

void TestReportPrint::documentImagePrints_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<QString>("jobPrinter");
    // A count of 0 and an empty printer name mean "not given": the output then takes one copy and
    // the current printer.
    QTest::newRow("no dialog, current printer, one copy")
        << int(TAkceReport::AkceReportPrintNoAsk) << 0 << QString() << 0 << 1 << QStringLiteral("Kancelář");
    QTest::newRow("no dialog, three copies") << int(TAkceReport::AkceReportPrintNoAsk) << 3 << QString() << 0 << 3
                                             << QStringLiteral("Kancelář");
    QTest::newRow("no dialog, given printer") << int(TAkceReport::AkceReportPrintNoAsk) << 1
                                              << QStringLiteral("Sklad") << 0 << 1 << QStringLiteral("Sklad");
    QTest::newRow("dialog") << int(TAkceReport::AkceReportPrintAsk) << 0 << QString() << 1 << 1
                            << QStringLiteral("Kancelář");
}

// The window is one shared instance, so each row has to clear it before loading the template and
// setting the parameter; otherwise values of the row before could remain.
void TestReportPrint::documentImagePrints()
{
    QFETCH(int, action);
    QFETCH(int, copies);
    QFETCH(QString, printer);
    QFETCH(int, dialogs);
    QFETCH(int, jobs);
    QFETCH(QString, jobPrinter);
    QFile file(ReportLayout::resourcePath(QStringLiteral("TestSablona")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    TQZ_F_FastRep &rep = TQZ_F_FastRep::instance();
    rep.Vycisti();
    rep.NactiSablonu(file.readAll());
    rep.NastavParametr(QStringLiteral("CISFA"), QStringLiteral("260001"));
    rep.VytvorReport(static_cast<TAkceReport>(action), copies, printer);
    QCOMPARE(m_printers->printDialogs.size(), dialogs);
    QCOMPARE(m_printers->jobs.size(), jobs);
    // Reading the first job is possible because the comparison above has already left the method
    // if the count is wrong, and no row expects zero jobs.
    QCOMPARE(m_printers->jobs.at(0).printer, jobPrinter);
    QCOMPARE(rep.akceReport(), static_cast<TAkceReport>(action));
    // The getters give the values after the defaults are filled in: 0 copies reads back as 1, and
    // an empty name as the printer really used.
    QCOMPARE(rep.countOfCopies(), copies == 0 ? 1 : copies);
    QCOMPARE(rep.printerName(), jobPrinter);
}

void TestReportPrint::documentImagePrintDialogOverPreview()
{
    QFile file(ReportLayout::resourcePath(QStringLiteral("TestSablona")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    TQZ_F_FastRep &rep = TQZ_F_FastRep::instance();
    rep.Vycisti();
    rep.NactiSablonu(file.readAll());
    rep.NastavJmeno(QStringLiteral("Faktura 260001"));
    m_printers->printDialog = [](PrintRequest &) { return false; };
    bool previewStillOpen = false;
    // Waits longer than the other tests, so that the print dialog has been opened and cancelled
    // before the timer looks whether the preview is still visible.
    closePreviewAfter(600, &previewStillOpen);
    rep.VytvorReport(TAkceReport::AkceReportShowPrintAsk, 0, QString());
    QCOMPARE(m_printers->printDialogs.size(), 1);
    // The fake notes which windows are open at the moment the dialog is asked for, which proves
    // the order: preview first, dialog over it.
    QVERIFY(m_printers->printDialogs.at(0).openWindows.contains(QStringLiteral("TQZ_F_Rep02")));
    // Cancelling the dialog leaves the preview open.
    QVERIFY(previewStillOpen);
    QVERIFY(m_printers->jobs.isEmpty());
}

void TestReportPrint::documentImageMarginCorrections()
{
    QFile file(ReportLayout::resourcePath(QStringLiteral("TestSablona")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    TQZ_F_FastRep &rep = TQZ_F_FastRep::instance();
    rep.Vycisti();
    // The two numbers are the margin corrections, and they go into the expected text position 15
    // 17 below.
    rep.NactiSablonu(file.readAll(), 5, 7);
    // The number differs from the 260001 used above, so a page file left by another test cannot
    // satisfy the comparison at the end.
    rep.NastavParametr(QStringLiteral("CISFA"), QStringLiteral("260002"));
    bool shown = false;
    closePreviewAfter(200, &shown);
    rep.VytvorReport(TAkceReport::AkceReportShow, 0, QString());
    QVERIFY(shown);
    QVERIFY(m_printers->printDialogs.isEmpty());
    const ReportDocument document = ReportDocument::load(pageFilePath(QStringLiteral("TestSablona")));
    QCOMPARE(document.dump(0), QStringList{QStringLiteral("15 17 B Faktura 260002")});
}

// Each row names one way to print; the test picks its branch by this text, and an unknown text
// would end in the dialog branch.
void TestReportPrint::printerSetUpChoosesTheCurrentPrinter_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("report printed without the dialog") << QStringLiteral("report");
    QTest::newRow("print window without the dialog") << QStringLiteral("print window");
    QTest::newRow("document image without the dialog") << QStringLiteral("document image");
    QTest::newRow("print dialog preset") << QStringLiteral("dialog");
}

// The printer chosen in "Nastavení tiskárny" is the one every output of the
// run prints on (or offers first); cancelling the set-up later keeps it.
void TestReportPrint::printerSetUpChoosesTheCurrentPrinter()
{
    QFETCH(QString, output);
    m_printers->chosenPrinter = QStringLiteral("Sklad");
    NastaveniTiskarny(nullptr);
    // With no name to choose, the second set-up counts as cancelled.
    m_printers->chosenPrinter.clear();
    NastaveniTiskarny(nullptr);
    // The fake records the printer that was current when each set-up opened: first the fallback,
    // then the one chosen the first time.
    QCOMPARE(m_printers->printerSetUps, (QStringList{QStringLiteral("Kancelář"), QStringLiteral("Sklad")}));
    QCOMPARE(aktualniTiskarna(), QStringLiteral("Sklad"));

    if (output == QLatin1String("report")) {
        TQZ_F_Rep01 report;
        QVERIFY(report.SelectReport(QStringLiteral("R_Test")));
        report.SetTable(QStringLiteral("Radky"), rows(2));
        report.VytvorSestavu(TAkceSestava::AkceSestavaTisk, true, false);
    } else if (output == QLatin1String("print window")) {
        TQZ_F_Rep03 window;
        window.Tisk(m_pageFile, true, false);
    } else if (output == QLatin1String("document image")) {
        QFile file(ReportLayout::resourcePath(QStringLiteral("TestSablona")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        TQZ_F_FastRep &rep = TQZ_F_FastRep::instance();
        rep.Vycisti();
        rep.NactiSablonu(file.readAll());
        // The empty printer name leaves the choice to the current printer; a name given here would
        // take precedence over it.
        rep.VytvorReport(TAkceReport::AkceReportPrintNoAsk, 1, QString());
    } else {
        // Confirms without changing the request, so the job shows which printer the dialog had
        // preset.
        m_printers->printDialog = [](PrintRequest &) { return true; };
        TQZ_F_Rep03 window;
        window.Tisk(m_pageFile, false, false);
        QCOMPARE(m_printers->printDialogs.size(), 1);
        QCOMPARE(m_printers->printDialogs.at(0).preset.printer, QStringLiteral("Sklad"));
    }
    // Whatever the branch, exactly one job must reach the chosen printer.
    QCOMPARE(m_printers->jobs.size(), 1);
    QCOMPARE(m_printers->jobs.at(0).printer, QStringLiteral("Sklad"));
}

// Creates the QApplication that the windows need. The moc file is included because the class with
// Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestReportPrint)
#include "tst_reportprint.moc"
