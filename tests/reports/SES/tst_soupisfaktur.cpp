/*
 * Tests the criteria windows TQZ_F_SES01E (invoice list) and TQZ_F_SES05 (forecast) against one
 * seeded database. initTestCase() logs in, sets the current period and loads the invoices before
 * any window is built. The data-driven tests fill fields, call Zpracuj() directly and then read
 * the status bar, the focus and the buttons; the preview test reads the saved page file back as
 * texts. Qt Test runs the slots in the order declared and the database lasts for all of them, so
 * rows added by one test are still there for the next.
 */
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/shell/HlavniNabidka.h"
#include "output/ReportDocument.h"
#include "output/ReportPageFile.h"
#include "reports/SES/QZ_U_SES01E.h"
#include "reports/SES/QZ_U_SES05.h"
#include "reports/VstupyReports.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_soupisfaktur
{
// A criteria window shown (not modally), so that the focus can be checked.
template <typename Okno> bool ukaz(Okno &okno)
{
    // show() returns at once, where exec() would block the test. QApplication::focusWidget() gives
    // a widget only while a window of the application is active, so the callers must see this
    // return true before they compare the focus.
    okno.show();
    return QTest::qWaitForWindowActive(&okno);
}
} // namespace tst_soupisfaktur

using namespace tst_soupisfaktur;

class TestSoupisFaktur : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void checks_data();
    void checks();
    void modes();
    void sawnTimberKindFollowsTheSawmill();
    void previewRepeatsColumnHeader();
    void forecastChecks_data();
    void forecastChecks();
    void forecastShowsNothingFromTheMenus();

private:
    TestDatabase m_database;
};

void TestSoupisFaktur::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // Set before any window is built, because modes() expects 202601 in EditOBDOBI and January's
    // first and last day in the date fields without typing anything.
    Relace().AktualniObdobi = u"202601"_s;
    ReportFixture::naplnFaktury();
    // Comes before forecastShowsNothingFromTheMenus(), which looks the entry SES05 up by its code
    // and calls it.
    RegistrujReports();
}

// Each row: the mode button, the fields typed (name=value), the message and
// the field that takes the focus.
void TestSoupisFaktur::checks_data()
{
    QTest::addColumn<QString>("rezim");
    QTest::addColumn<QStringList>("pole");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("fokus");
    QTest::newRow("invalid period") << u"RBDatum"_s << QStringList{u"EditOBDOBI=202613"_s}
                                    << u"Zadejte platné období!"_s << u"EditOBDOBI"_s;
    // Only the "do" period is typed. It is compared with the preset "od" 202601, and 202512 lies
    // one month before it.
    QTest::newRow("do before od") << u"RBDatum"_s << QStringList{u"EditObdobiDo=202512"_s}
                                  << u"Chybně zadané období \"do\" !"_s << u"EditObdobiDo"_s;
    // February has no day 31. The message is left empty on purpose: checks() then accepts any text
    // in the status bar, as long as there is one.
    QTest::newRow("bad date") << u"RBDatum"_s << QStringList{u"EditDATKON=31.2.2026"_s} << QString()
                              << u"EditDATKON"_s;
    QTest::newRow("dates reversed") << u"RBDatum"_s
                                    << QStringList{u"EditDATZAC=20.1.2026"_s, u"EditDATKON=10.1.2026"_s}
                                    << u"Zadejte platné rozmezí datumů!"_s << u"EditDATZAC"_s;
    // Both numbers are emptied, yet the error falls on "do" alone, since an empty "od" counts as
    // 0. checks() has an extra comparison for this row.
    QTest::newRow("number to missing") << u"RBDoklad"_s << QStringList{u"EditDOKLADOD="_s, u"EditDOKLADDO="_s}
                                       << u"Zadejte číslo dokladu!"_s << u"EditDOKLADDO"_s;
    // Each number would do by itself; only the order is refused, 1005 being above 1002. As with
    // the reversed dates, the focus goes to the first field of the pair.
    QTest::newRow("numbers reversed") << u"RBDoklad"_s
                                      << QStringList{u"EditDOKLADOD=1005"_s, u"EditDOKLADDO=1002"_s}
                                      << u"Zadejte platné rozmezí!"_s << u"EditDOKLADOD"_s;
    QTest::newRow("IČO whose partner has no unit 0") << u"RBIco"_s << QStringList{u"EditIco=300"_s}
                                                     << u"Zadejte IČO existujícího partnera!"_s << u"EditIco"_s;
}

void TestSoupisFaktur::checks()
{
    QFETCH(QString, rezim);
    QFETCH(QStringList, pole);
    QFETCH(QString, chyba);
    QFETCH(QString, fokus);
    TQZ_F_SES01E okno;
    QVERIFY(ukaz(okno));
    // Any name other than the first two selects RBIco, so a row for a further mode needs a branch
    // of its own here.
    QRadioButton *tlacitko = rezim == u"RBDatum"_s ? okno.RBDatum : rezim == u"RBDoklad"_s ? okno.RBDoklad : okno.RBIco;
    // The mode is chosen before the fields are filled, because a click on RBDatum takes the dates
    // from the periods again and would overwrite the typed ones.
    tlacitko->click();
    // Maps the names used in the rows to the edits of this window. value() gives a null pointer
    // for a name not listed, and setText() is called on it unchecked, so a field used in a new row
    // must be added here first.
    const QHash<QString, TWqEdit *> edity{{u"EditOBDOBI"_s, okno.EditOBDOBI},   {u"EditObdobiDo"_s, okno.EditObdobiDo},
                                          {u"EditDATZAC"_s, okno.EditDATZAC},   {u"EditDATKON"_s, okno.EditDATKON},
                                          {u"EditDOKLADOD"_s, okno.EditDOKLADOD}, {u"EditDOKLADDO"_s, okno.EditDOKLADDO},
                                          {u"EditIco"_s, okno.EditIco}};
    // "EditDATKON=31.2.2026" splits at the equals sign into the name and the text. With nothing
    // after the sign, as in "EditDOKLADOD=", the text is empty and the field is cleared.
    for (const QString &p : pole)
        edity.value(p.section(u'=', 0, 0))->setText(p.section(u'=', 1));
    QVERIFY(!okno.Zpracuj());
    if (chyba.isEmpty())
        QVERIFY(!okno.StatusBar->TextChyba().isEmpty());
    else
        QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    QCOMPARE(QApplication::focusWidget(), edity.value(fokus));
    if (rezim == u"RBDoklad"_s && okno.EditDOKLADDO->text().isEmpty())
        QCOMPARE(okno.EditDOKLADOD->text(), u"0"_s); // an empty "od" counts as 0
}

// Each mode makes its own edits writable; the date mode takes its dates
// from the periods, the "do" period's last day when one is given.
void TestSoupisFaktur::modes()
{
    // The window is never shown in this test, so the presets checked below must be in place once
    // the constructor has finished.
    TQZ_F_SES01E okno;
    QVERIFY(okno.RBDatum->isChecked());
    QCOMPARE(okno.EditOBDOBI->text(), u"202601"_s);
    QCOMPARE(okno.EditDATZAC->date(), QDate(2026, 1, 1));
    QCOMPARE(okno.EditDATKON->date(), QDate(2026, 1, 31));
    QCOMPARE(okno.EditDOKLADOD->text(), u"1105"_s); // the highest number in use
    QVERIFY(okno.EditDOKLADOD->Cteni());
    QVERIFY(okno.EditIco->Cteni());

    okno.RBIco->click();
    QVERIFY(!okno.EditIco->Cteni());
    QVERIFY(okno.EditDATZAC->Cteni());
    QVERIFY(okno.EditDOKLADDO->Cteni());
    // A writable edit can be reached with Tab, while a read-only one is passed over; the mode
    // change has to switch both properties together.
    QCOMPARE(okno.EditIco->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    QCOMPARE(okno.EditDATZAC->focusPolicy() & Qt::TabFocus, 0);

    // Typed while the IČO mode is on; the dates are checked only after the click on RBDatum. The
    // start stays at the first day of 202601 and the end becomes the last day of 202602, which is
    // 28 February 2026.
    okno.EditObdobiDo->setText(u"202602"_s);
    okno.RBDatum->click();
    QVERIFY(!okno.EditDATKON->Cteni());
    QVERIFY(okno.EditIco->Cteni());
    QCOMPARE(okno.EditDATZAC->date(), QDate(2026, 1, 1));
    QCOMPARE(okno.EditDATKON->date(), QDate(2026, 2, 28));
}

void TestSoupisFaktur::sawnTimberKindFollowsTheSawmill()
{
    // The parameter must be set before each window is built, so each check makes a new one.
    // isHidden() tells whether the button itself was hidden; isVisible() would be false both
    // times, as the window is not shown.
    parametr(u"MENU_PILA"_s, u"ne"_s);
    QVERIFY(TQZ_F_SES01E().RB_Pilarina->isHidden());
    parametr(u"MENU_PILA"_s, u"ano"_s);
    QVERIFY(!TQZ_F_SES01E().RB_Pilarina->isHidden());
}

// The preview over two pages repeats the column header on each; an empty
// selection still shows the report.
void TestSoupisFaktur::previewRepeatsColumnHeader()
{
    // The numbers run from 2000 to 2069, so finding "2069" below shows that the last invoice was
    // printed. The remainder by 28 keeps the day between 1 and 28: i = 27 gives the 28th and i =
    // 28 starts again at the 1st. Seventy invoices at 10 make the 700,00 expected as the total.
    for (int i = 0; i < 70; ++i)
        ReportFixture::faktura(202605, 2000 + i, 100, 0, u"Z"_s, QString(), u"Alfa"_s,
                               ReportFixture::datum(2026, 5, 1 + i % 28), ReportFixture::datum(2026, 5, 30), u"10"_s);
    TQZ_F_SES01E okno;
    okno.EditOBDOBI->setText(u"202605"_s);
    // RBDatum is already checked, but the click is still needed: it takes the dates from the newly
    // typed period, giving 1.5.2026 - 31.5.2026 in the heading.
    okno.RBDatum->click();
    // With the old page file gone, the texts read below can only come from this run.
    QFile::remove(pageFilePath(InvoiceListReport));
    // The outer check demands that a preview was opened, the inner one that Zpracuj() reported
    // success. A failing QVERIFY inside the lambda leaves only the lambda, not the test.
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    const QStringList vypis = ReportDocument::load(pageFilePath(InvoiceListReport)).dumpAll();
    const QStringList texty = PreviewTexts::reportTexts(InvoiceListReport);
    // Each page begins with a "-- page" line in the dump, so counting these gives the number of
    // pages, and the column title "Faktura" must occur exactly as often.
    const qsizetype stran = vypis.filter(QRegularExpression(u"^-- page"_s)).size();
    QVERIFY(stran >= 2);
    QCOMPARE(texty.count(u"Faktura"_s), stran);
    for (const QString &text : {u"Soupis faktur za období: 202605"_s, u"Vystavené: 1.5.2026 - 31.5.2026"_s,
                                u"VELOR              IČO 12345678             Pila Dubina s.r.o."_s, u"2069"_s,
                                u"700,00"_s, u"Celkem dokladů: 70"_s})
        QVERIFY2(texty.contains(text), qPrintable(text));

    // No invoice is created for 202611 here. The run must still succeed without a message, and the
    // new period in the heading shows that the page file was written again.
    okno.EditOBDOBI->setText(u"202611"_s);
    okno.RBDatum->click();
    ScriptedMessages zpravy;
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    QVERIFY(zpravy.shown().isEmpty());
    QVERIFY(PreviewTexts::reportTexts(InvoiceListReport).contains(u"Soupis faktur za období: 202611"_s));
}

void TestSoupisFaktur::forecastChecks_data()
{
    QTest::addColumn<QString>("ico");
    QTest::addColumn<QString>("zakazka");
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QString>("chyba");
    // Index of the field that takes the focus: 0 is the IČO, 1 the order, 2 the period; -1 leaves
    // the focus unchecked.
    QTest::addColumn<int>("fokus");
    QTest::newRow("unknown partner") << u"300"_s << QString() << QString() << u"Zadejte IČO existjícího partnera!"_s << 0;
    QTest::newRow("unknown order") << u"100"_s << u"999"_s << QString() << u"Zadejte platnou zakázku!"_s << 1;
    QTest::newRow("invalid period") << QString() << QString() << u"202600"_s << u"Zadejte platné období!"_s << 2;
    // Zpracuj() returns false for this row too, but with an empty status bar: the checks have
    // passed and the run simply has no report to show.
    QTest::newRow("all empty passes") << QString() << QString() << QString() << QString() << -1;
}

void TestSoupisFaktur::forecastChecks()
{
    QFETCH(QString, ico);
    QFETCH(QString, zakazka);
    QFETCH(QString, obdobi);
    QFETCH(QString, chyba);
    QFETCH(int, fokus);
    TQZ_F_SES05 okno;
    QVERIFY(ukaz(okno));
    okno.EditICO->setText(ico);
    okno.EditZAKAZKA->setText(zakazka);
    okno.EditOBDOBI->setText(obdobi);
    ScriptedMessages zpravy;
    QVERIFY(!okno.Zpracuj());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    // The outer parentheses are needed, because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    if (fokus >= 0)
        QCOMPARE(QApplication::focusWidget(), (QList<QWidget *>{okno.EditICO, okno.EditZAKAZKA, okno.EditOBDOBI}[fokus]));
    QVERIFY(zpravy.shown().isEmpty());
    QVERIFY(okno.ButtonSestava->isEnabled());
}

void TestSoupisFaktur::forecastShowsNothingFromTheMenus()
{
    ModalniKroky kroky({});
    ScriptedMessages zpravy;
    // Both the pointer to the entry and the function it holds can be empty, so both are checked
    // before the call.
    const Vstup<void()> *zMenuSestav = VstupSestavy(u"SES05"_s);
    QVERIFY(zMenuSestav && zMenuSestav->funkce());
    zMenuSestav->funkce()();
    // The same report started through the frame's own entry instead of the lookup by code; neither
    // way may bring up a message.
    VstupyFrame::Sestavy::SES05.funkce()();
    QVERIFY(kroky.hotovo());
    QVERIFY(zpravy.shown().isEmpty());
}

QTEST_MAIN(TestSoupisFaktur)
#include "tst_soupisfaktur.moc"
