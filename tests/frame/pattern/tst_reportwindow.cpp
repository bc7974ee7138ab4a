/*
 * Exercises the helpers a report window calls between the press of its button and the end of the
 * run. The validation functions return a message, empty when the value is good; CriteriaCheck
 * strings them together over real controls, shows the first failure on the status bar and moves
 * the focus. The centre tests write stock rows to a test database and follow the result from
 * centresWithStock through presetCentreField to the functions that take a picked code. The
 * ReportRun tests watch the progress window and the buttons while the run object lives and after
 * it is destroyed. The database is shared by the whole class, so initTestCase must connect it
 * before any test calls db().
 */
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/pattern/ReportCentres.h"
#include "frame/pattern/ReportCriteria.h"
#include "frame/pattern/ReportRun.h"
#include "tests/support/TestDatabase.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

// What the report windows share besides their output: the validation
// messages on the status-bar line, the centre field of reports over the
// stock, and the progress of a run.
class TestReportWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void messages_data();
    void messages();
    void firstFailureShown_data();
    void firstFailureShown();
    void centreField_data();
    void centreField();
    void progressOfRun();
    void failedRunEnablesButtons();

private:
    // Asks the shared data object on each call, so the connection is the one that initTestCase
    // opened.
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    TestDatabase m_database;
};

using Check = std::function<QString()>;
// Qt Test keeps column values as QVariant, which needs the types declared to the meta-type system
// before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(ReportStock)

namespace {

// A selection window as the report windows lay it out.
struct CriteriaWindow {
    // The layout makes the controls children of this window, which then deletes them; the raw
    // pointers below must not be used once it is gone.
    QWidget okno;
    TWqEdit *obdobi = new TWqEdit;
    TWqDateEdit *od = new TWqDateEdit;
    TWqDateEdit *doDne = new TWqDateEdit;
    TWqEdit *stredisko = new TWqEdit;
    QPushButton *sestava = new QPushButton(QStringLiteral("Zpracování sestavy"));
    TWqStatusBar *statusBar = new TWqStatusBar;

    CriteriaWindow()
    {
        auto *layout = new QVBoxLayout(&okno);
        for (QWidget *w : std::initializer_list<QWidget *>{obdobi, od, doDne, stredisko, sestava, statusBar})
            layout->addWidget(w);
        okno.show();
    }
    bool validate()
    {
        // The order of the chained calls decides which failure is reported, so it must match the
        // order of the fields in the window. Both dates are checked singly before dateRange
        // compares them. The lambdas read the text when they are called.
        return CriteriaCheck(*statusBar)
            .field(obdobi, [this] { return periodError(obdobi->text()); })
            .date(od)
            .date(doDne)
            .dateRange(od, doDne)
            .field(stredisko, [this] { return centreError(stredisko->text()); })
            .run();
    }
};
} // namespace

void TestReportWindow::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    // Has to come before the inserts, which run on the connection it opens.
    m_database.createSeededAndConnect();
    // The tests below count on centre 1000 and stock account 311 being known. Centres 2000 and 9
    // and account 312 must stay out of the code lists, since they stand for unknown codes.
    Sql::exec(db(), QStringLiteral("insert into cis01 (kod, obsah) values (?, ?)"), {1000, QStringLiteral("Pila")});
    Sql::exec(db(), QStringLiteral("insert into cis04 (kod, obsah) values (?, ?)"), {311, QStringLiteral("Zboží")});
}

void TestReportWindow::messages_data()
{
    QTest::addColumn<Check>("check");
    QTest::addColumn<QString>("message");
    const QString obdobi = QStringLiteral("Zadejte platné období!");
    // The lambda keeps only the pointer, which is enough because string literals live as long as
    // the program.
    const auto period = [](const char *text) { return Check([text] { return periodError(QLatin1String(text)); }); };
    QTest::newRow("period") << period("202602") << QString();
    QTest::newRow("period of five digits") << period("20262") << obdobi;
    QTest::newRow("period of seven digits") << period("2026021") << obdobi;
    QTest::newRow("month 00") << period("202600") << obdobi;
    // A period is four digits of year and two of month: in 202613 the month would be 13, while
    // 202612 is the last good one of that year.
    QTest::newRow("month 13") << period("202613") << obdobi;
    QTest::newRow("month 12") << period("202612") << QString();
    // Six digits long and with a good month, but the year comes to 999.
    QTest::newRow("year below 1000") << period("099912") << obdobi;
    QTest::newRow("empty period") << period("") << obdobi;
    // Six characters long, so the length alone would let it through; the point makes it invalid.
    QTest::newRow("period with a decimal point") << period("2026.1") << obdobi;

    const auto centre = [](const char *kod) { return Check([kod] { return centreError(QLatin1String(kod)); }); };
    QTest::newRow("centre in code list 1") << centre("1000") << QString();
    QTest::newRow("centre not in code list 1") << centre("2000") << QStringLiteral("Zadejte platné středisko!");
    const auto account = [](const char *kod) {
        return Check([kod] { return stockAccountError(QLatin1String(kod)); });
    };
    QTest::newRow("stock account in code list 4") << account("311") << QString();
    QTest::newRow("stock account not in code list 4") << account("312")
                                                      << QStringLiteral("Zadejte platný účet zásob!");

    const QString datumy = QStringLiteral("Zadejte platné rozmezí datumů!");
    const QDate den(2026, 2, 10);
    // The range takes in both ends: 11.2. to 10.2. is refused, while 10.2. to 10.2. is a range of
    // one day.
    QTest::newRow("start after end") << Check([den] { return dateRangeError(den.addDays(1), den); }) << datumy;
    QTest::newRow("one day") << Check([den] { return dateRangeError(den, den); }) << QString();
    QTest::newRow("start before end") << Check([den] { return dateRangeError(den.addDays(-1), den); }) << QString();

    const QString rozmezi = QStringLiteral("Zadejte platné rozmezí!");
    // The lower bound comes first. 20260002 to 20260001 runs backwards and is refused, while 7 to
    // 7 is a range of one number.
    QTest::newRow("upper below lower") << Check([] { return numberRangeError(20260002, 20260001); }) << rozmezi;
    QTest::newRow("upper equals lower") << Check([] { return numberRangeError(7, 7); }) << QString();
    QTest::newRow("beyond 32 bits") << Check([] { return numberRangeError(4294967296LL, 4294967297LL); })
                                    << QString();
    QTest::newRow("beyond 32 bits, reversed") << Check([] { return numberRangeError(4294967297LL, 4294967296LL); })
                                              << rozmezi;
}

void TestReportWindow::messages()
{
    QFETCH(Check, check);
    QFETCH(QString, message);
    // The stored call is made here, so a check that reads a code list does so during the test and
    // not while the table is built.
    QCOMPARE(check(), message);
}

void TestReportWindow::firstFailureShown_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doDne");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QString>("message"); // empty: the run starts
    QTest::addColumn<int>("field");       // 0 period, 1 start date, 2 end date, 3 centre
    // The -1 is never used as an index, because the test returns before it looks at the fields
    // when no message is expected.
    QTest::newRow("all valid") << "202602" << "1.2.2026" << "28.2.2026" << "1000" << "" << -1;
    // The period, the start date "x" and centre 9 are all wrong, but only the period is reported.
    QTest::newRow("the earlier field wins") << "202613" << "x" << "28.2.2026" << "9" << "Zadejte platné období!"
                                            << 0;
    // 31 February does not exist, so the end date fails by itself and the range is never reported.
    QTest::newRow("no date") << "202602" << "1.2.2026" << "31.2.2026" << "1000" << "Zadejte platné datum!" << 2;
    // Each date is good alone, so the range check is the one that fails. It comes before the
    // unknown centre 9 and puts the focus on the start date.
    QTest::newRow("dates reversed") << "202602" << "28.2.2026" << "1.2.2026" << "9"
                                    << "Zadejte platné rozmezí datumů!" << 1;
    QTest::newRow("unknown centre") << "202602" << "1.2.2026" << "1.2.2026" << "9" << "Zadejte platné středisko!"
                                    << 3;
}

// The first failing field in the window's order gives the message on the
// red line and takes the focus; a passing run leaves no line.
void TestReportWindow::firstFailureShown()
{
    QFETCH(QString, obdobi);
    QFETCH(QString, od);
    QFETCH(QString, doDne);
    QFETCH(QString, stredisko);
    QFETCH(QString, message);
    QFETCH(int, field);
    CriteriaWindow okno;
    // A line left by an earlier run goes first.
    okno.statusBar->ZobrazChybu(QStringLiteral("předchozí"));
    okno.obdobi->setText(obdobi);
    okno.od->setText(od);
    okno.doDne->setText(doDne);
    okno.stredisko->setText(stredisko);
    // As when the button was pressed.
    okno.sestava->setFocus();

    QCOMPARE(okno.validate(), message.isEmpty());
    QCOMPARE(okno.statusBar->JeChyba(), !message.isEmpty());
    if (message.isEmpty()) {
        // A passing run must not move the focus, so it is still on the button that was focused
        // above.
        QCOMPARE(okno.okno.focusWidget(), static_cast<QWidget *>(okno.sestava));
        return;
    }
    QCOMPARE(okno.statusBar->TextChyba(), message);
    // The order has to follow the numbers used in the field column of the data table.
    const QList<QWidget *> fields{okno.obdobi, okno.od, okno.doDne, okno.stredisko};
    QCOMPARE(okno.okno.focusWidget(), fields.at(field));
}

void TestReportWindow::centreField_data()
{
    QTest::addColumn<ReportStock>("stock");
    QTest::addColumn<QList<int>>("centres"); // of the stock rows
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("fixed");
    // No stock counts as fixed too: the field is emptied and locked, as there is no centre to
    // choose.
    QTest::newRow("goods, no stock") << ReportStock::Goods << QList<int>{} << "" << true;
    // Two stock rows of the same centre still make one centre, so the field is preset.
    QTest::newRow("goods, one centre") << ReportStock::Goods << QList<int>{1000, 1000} << "1000" << true;
    // Given in descending order, so the check for ascending codes in the test has something to
    // prove.
    QTest::newRow("goods, two centres") << ReportStock::Goods << QList<int>{3000, 1000} << "" << false;
    QTest::newRow("sawn timber, one centre") << ReportStock::SawnTimber << QList<int>{2000, 2000} << "2000" << true;
    QTest::newRow("sawn timber, two centres") << ReportStock::SawnTimber << QList<int>{2000, 1000} << "" << false;
    QTest::newRow("logs, one centre") << ReportStock::Logs << QList<int>{4000} << "4000" << true;
    QTest::newRow("logs, three centres") << ReportStock::Logs << QList<int>{4000, 1000, 2000} << "" << false;
}

// With one centre in the report's stock table the centre field is preset
// with it and cannot be changed: neither picker puts a code into it. The
// other stock tables do not count.
void TestReportWindow::centreField()
{
    QFETCH(ReportStock, stock);
    QFETCH(QList<int>, centres);
    QFETCH(QString, preset);
    QFETCH(bool, fixed);
    // The data rows share one database, so stock left by the previous one has to go first.
    for (const QString &table : {QStringLiteral("sklad"), QStringLiteral("rsklad"), QStringLiteral("msklad")})
        Sql::exec(db(), QStringLiteral("delete from ") + table);
    // Stock of other centres in the tables the report does not read.
    if (stock != ReportStock::Goods)
        Sql::exec(db(), QStringLiteral("insert into sklad (stredisko, cvyr, ucet_zasob) values (?, ?, ?)"),
                  {9000, QStringLiteral("X"), 311});
    // 8000 and 9000 appear in no data row. If goods with the single centre 1000 were read from
    // rsklad, the preset would come out as 8000 and the test would fail.
    if (stock != ReportStock::SawnTimber)
        Sql::exec(db(), QStringLiteral("insert into rsklad (stredisko, balik) values (?, ?)"), {8000, 1});
    // Numbers the stock rows so that rows of one centre still differ, for instance V1 and V2 for
    // the two rows of centre 1000.
    int radek = 0;
    for (const int centre : centres) {
        ++radek;
        if (stock == ReportStock::Goods)
            Sql::exec(db(), QStringLiteral("insert into sklad (stredisko, cvyr, ucet_zasob) values (?, ?, ?)"),
                      {centre, QStringLiteral("V%1").arg(radek), 311});
        else if (stock == ReportStock::SawnTimber)
            Sql::exec(db(), QStringLiteral("insert into rsklad (stredisko, balik) values (?, ?)"), {centre, radek});
        else
            Sql::exec(db(), QStringLiteral("insert into msklad (stredisko, cvyr) values (?, ?)"),
                      {centre, QStringLiteral("K%1").arg(radek)});
    }

    const QStringList found = centresWithStock(db(), stock);
    // The set drops repeats: the list 1000, 1000 must give one found centre. The size also catches
    // a repeated code, which the sort check below would accept.
    QCOMPARE(found.size(), QSet<int>(centres.begin(), centres.end()).size());
    QVERIFY(std::is_sorted(found.begin(), found.end(), [](const QString &a, const QString &b) {
        return a.toInt() < b.toInt();
    }));

    TWqEdit pole;
    // Text put in beforehand shows whether the preset touches the field: a fixed field loses it,
    // an open one keeps it.
    pole.setText(QStringLiteral("typed"));
    presetCentreField(pole, found);
    QCOMPARE(pole.Cteni(), fixed);
    QCOMPARE(pole.text(), fixed ? preset : QStringLiteral("typed"));

    // An open field takes 5000, and the empty result that follows leaves 5000 in place. A fixed
    // field ignores both.
    takeLookupResult(pole, QStringLiteral("5000"));
    QCOMPARE(pole.text(), fixed ? preset : QStringLiteral("5000"));
    takeLookupResult(pole, QString());
    QCOMPARE(pole.text(), fixed ? preset : QStringLiteral("5000"));
    // Zero is written as a code, "0", and is not treated as an empty choice.
    takePickedCentre(pole, 0);
    QCOMPARE(pole.text(), fixed ? preset : QStringLiteral("0"));
}

// A run disables the buttons and shows the progress of the rows without a
// Stop button; closing the progress leaves the buttons off for the output,
// and the end of the run enables them again.
void TestReportWindow::progressOfRun()
{
    // The run is not handed this window and yet shows it, so the window has to exist before the
    // run is made.
    TQZ_F_SYS00 prubeh;
    QPushButton sestava(QStringLiteral("Zpracování sestavy"));
    QPushButton konec(QStringLiteral("Esc - Zpět"));
    {
        // The run lives only inside this block, because its destruction is what enables the
        // buttons again. The 3 becomes the maximum of the progress bar.
        ReportRun run({&sestava, &konec}, 3, 50);
        QVERIFY(prubeh.isVisible());
        QCOMPARE(prubeh.LabelPopis->text(), QStringLiteral("Probíhá zpracování sestavy ..."));
        QVERIFY(!prubeh.ButtonStop->isVisible());
        QCOMPARE(prubeh.ProgressBar->maximum(), 3);
        QVERIFY(!sestava.isEnabled());
        QVERIFY(!konec.isEnabled());
        // Stop is not looked at: the rows go on after it.
        prubeh.ButtonStopClick();
        run.step();
        run.step();
        QCOMPARE(prubeh.ProgressBar->value(), 2);
        // Hides the progress while the run object is still alive, which is why the buttons stay
        // disabled here.
        run.finishProgress();
        QVERIFY(!prubeh.isVisible());
        QVERIFY(!sestava.isEnabled());
    }
    QVERIFY(sestava.isEnabled());
    QVERIFY(konec.isEnabled());
}

void TestReportWindow::failedRunEnablesButtons()
{
    TQZ_F_SYS00 prubeh;
    QPushButton sestava;
    // The lambda is called at once, so the run is made and destroyed inside the macro. The
    // exception unwinds it after one step of ten, with no call to finishProgress, so its
    // destructor has to hide the progress and enable the button.
    QVERIFY_THROWS_EXCEPTION(VelorError, [&] {
        ReportRun run({&sestava}, 10);
        run.step();
        throw VelorError(QStringLiteral("ERR4631"), QStringLiteral("chyba dotazu"));
    }());
    QVERIFY(!prubeh.isVisible());
    QVERIFY(sestava.isEnabled());
}

QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
